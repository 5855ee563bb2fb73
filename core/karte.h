#pragma once
// The world map: layers of fields grouped into islands.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ebene.h"
#include "core/feld.h"
#include "core/insel.h"
#include "core/position.h"

class BASISOBJEKT;

// The display redraws the ground picture while this is set, then clears it.
extern bool kartegeaendert;
// Raised by every change of a field that a path search reads (its land, road and shore
// marks, its island, the object on it) and by every new map: a result kept from a search
// holds while it is unchanged, or while the chronicle (kartenchronik.h) names no changed
// field in the region the search reads.
extern uint64_t kartenstand;

// True while a saved game is being loaded (the loading flag of the save store).
bool WirdGeladen();

class KARTE {
 public:
  KARTE() = default;
  ~KARTE();
  KARTE(const KARTE&) = delete;
  KARTE& operator=(const KARTE&) = delete;

  std::vector<std::unique_ptr<EBENE>> ebenen;  // index = z
  int32_t breite = 0;
  int32_t hoehe = 0;
  int32_t anzahlEbenen = 0;

  // Builds a new random world (while loading only the empty grids).
  void Erstelle(int32_t breite, int32_t hoehe, int32_t ebenen);
  // Told how far Erstelle has come (share 0..1 and what it does); the start of the
  // program hands the loading screen's progress bar in here.
  std::function<void(double anteil, const char* text)> fortschritt;
  // Discards the old world and makes empty grids of fresh fields, without islands.
  void ErstelleLeer(int32_t breite, int32_t hoehe, int32_t ebenen);

  bool IstGueltig(POSITION p) const {
    return p.x >= 0 && p.x < breite && p.y >= 0 && p.y < hoehe && p.z >= 0 && p.z < anzahlEbenen;
  }
  // The field at a valid position.
  FELD& GibFeld(POSITION p) { return ebenen[p.z]->Feld(p.x, p.y); }
  FELD& GibFeld(int32_t x, int32_t y, int32_t z) { return ebenen[z]->Feld(x, y); }
  INSEL* GibInsel(POSITION p) { return GibFeld(p).insel; }

  // Row-major key breite * y + x: the order of the sorted object lists.
  int32_t GibSortierschluessel(double x, double y, double z = 0.0) const;
  int32_t GibSortierschluessel(POSITION p) const { return breite * p.y + p.x; }
  // (breite - x) + y * breite: the order in which the display paints objects.
  int32_t GibZeichenschluessel(double x, double y, double z = 0.0) const;

  // Every field of the rectangle of size (w, h) at the corner is inside, land, without
  // object and not held (IstVorgemerkt). A negative size extends toward smaller x or y;
  // size 0 tests nothing.
  bool IstFrei(POSITION ecke, POSITION groesse) const;
  // The field is held for a building that the object on the field above makes at its
  // first tick (the lower lift under a newly placed upper one).
  bool IstVorgemerkt(POSITION feld) const;
  // Makes one change mark for the field's island and enters each field whose object it
  // sets or clears in the chronicle (kartenchronik.h). With an object: puts it on every
  // field of its footprint (the building's size (w, h), ranges as in IstFrei); refuses
  // (false, one log line, nothing changed) when a field of the footprint lies outside the
  // map or already carries another object. With none: clears the object standing on the
  // field from every field of its footprint (the connected fields it covers); nothing
  // else when none stands there.
  bool SetzeObjekt(POSITION feld, BASISOBJEKT* objekt, POSITION groesse = POSITION());

  // Roads, bridges, shores and lift sites (directions 0 north, 1 east, 2 south, 3 west).
  // The mask of the directions in which a bridge from the station's field reaches a free
  // land field of another island over sky alone.
  int32_t SucheBrueckenziele(POSITION station);
  // Lays the bridge over the sky in that direction and makes the station at its far end
  // (returned; none while the factory makes none). Changes nothing when the direction
  // has no land at its end.
  BASISOBJEKT* BaueBruecke(POSITION station, int32_t richtung);
  // Whether a shore extension may grow on a field that is not land, and next to which land
  // field (the first in direction order that is not itself an extension).
  bool SucheUferfeld(POSITION p, POSITION& land);
  // Builds a shore extension there when the site qualifies and the island pays the cost.
  void BaueUfer(POSITION p);
  // Whether a lift (2 by 1) may stand with its first field here, above another island.
  bool KannAufzugBauen(POSITION p);

 private:
  // Takes the size (negative values as 0) and replaces the layers by new empty ones.
  void LegeEbenenAn(int32_t breite, int32_t hoehe, int32_t ebenen);
};
