#pragma once
// One layer of the world map: a grid of fields and the islands they form.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/feld.h"
#include "core/insel.h"
#include "core/position.h"

class KARTE;

// The most trees, and rocks, that stand on one field (counted by the field under their
// place): EBENE::Erstelle makes them so, 1 to BAEUME_JE_FELD_MAX trees and at most one rock
// a field, and play makes none. The loader refuses a save with more.
constexpr int32_t BAEUME_JE_FELD_MAX = 3;
constexpr int32_t FELSEN_JE_FELD_MAX = 1;

class EBENE {
 public:
  EBENE() = default;
  EBENE(const EBENE&) = delete;
  EBENE& operator=(const EBENE&) = delete;

  std::vector<std::unique_ptr<INSEL>> inseln;  // the sky island first, then in creation order
  std::map<uint32_t, INSEL*> inselkennungen;   // saved island id -> island, while loading
  int32_t breite = 0;
  int32_t hoehe = 0;
  int32_t z = 0;
  KARTE* karte = nullptr;

  FELD& Feld(int32_t x, int32_t y) { return raster[static_cast<size_t>(x) * hoehe + y]; }
  const FELD& Feld(int32_t x, int32_t y) const { return raster[static_cast<size_t>(x) * hoehe + y]; }
  INSEL* Himmel() const { return inseln.empty() ? nullptr : inseln.front().get(); }
  // Appends a new island to the list.
  INSEL* NeueInsel();

  // Builds layer z: the grid, and unless a saved game is being loaded the islands, the
  // trees and rocks and the reserves.
  void Erstelle(int32_t breite, int32_t hoehe, int32_t z, KARTE* karte);
  // Only the grid of fresh fields, no islands.
  void ErstelleRaster(int32_t breite, int32_t hoehe, int32_t z, KARTE* karte);
  // One random walk that turns at most one field into land.
  void Wachse(POSITION start, int32_t schritte, int32_t gemieden, int32_t halten);
  // Makes the sky island and one island per connected piece of land, columns first.
  void BildeInseln();
  // Gathers the land connected to start that has no island yet into the island.
  void FuelleInsel(POSITION start, INSEL* insel);
  // Border bits and forms of all land fields.
  void MarkiereRaender();

 private:
  std::vector<FELD> raster;  // column by column: x * hoehe + y
};
