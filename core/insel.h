#pragma once
// An island: connected land fields of one layer with their share of the economy
// (object lists, energy balance, raw-material reserves in three strata). The first
// island of every layer, the sky island, holds every field that is not land.
#include <cstdint>
#include <vector>

#include "core/objektliste.h"
#include "core/ware.h"

class FELD;

constexpr int32_t SCHICHTEN = 3;  // raw-material strata: 0 top, 2 deepest
// The largest energy figure and the largest reserve of one good in one stratum, either
// sign: play holds them there, and a saved game beyond them is refused, so no sum of them
// runs over.
constexpr int32_t ENERGIEGRENZE = 1000000000;  // INSEL::BilanziereEnergie adds within it
constexpr int32_t VORRATSGRENZE = 1000000000;  // INSEL::NimmFeld and the factors add within it

class INSEL {
 public:
  // Gets its two object lists from the global object list (none while that is absent).
  explicit INSEL(int32_t z);
  INSEL(const INSEL&) = delete;
  INSEL& operator=(const INSEL&) = delete;

  std::vector<FELD*> felder;              // in the order they joined; the layer owns them
  OBJEKTZEIGERLISTE* objekte = nullptr;   // every object on the island
  TYPLISTEN* typlisten = nullptr;         // the same, per type code
  int32_t energieAngebot = 0;
  int32_t energieBedarf = 0;
  WARENMENGE vorrat[SCHICHTEN];           // current reserves
  WARENMENGE anfangsvorrat[SCHICHTEN];    // what the reserves are measured against
  int32_t aenderungen = 0;                // change counter, watched by the path check
  int32_t z = 0;                          // the layer
  const uint32_t kennung;                 // never reused within a run

  // Takes a field in (it is not taken from an island that held it before). Outside
  // loading each field brings 5 Korn and 5 Zeitspule to stratum 0.
  void NimmFeld(FELD* feld);
  // One extraction attempt of a mine reaching the given number of strata.
  bool Foerdere(int32_t ware, int32_t schichten);
  // Adds n to the Zeitspule reserve of stratum 0 and returns the time factor.
  double VerbraucheZeit(int32_t n);
  // Adds n to the Korn reserve of stratum 0 and returns the soil quality.
  double VerbraucheBoden(int32_t n);
  // Registers a change of demand and supply; true when the supply covers the demand.
  bool BilanziereEnergie(int32_t bedarf, int32_t angebot);
  bool IstEnergieKnapp() const;
  // Sets the initial reserves of a newly generated island (random draws).
  void VerteileRohstoffe();
};
