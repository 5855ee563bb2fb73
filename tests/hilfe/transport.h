#pragma once
// Stations and vehicles on small worlds: two islands joined by a bridge with a station at
// each end, and a search for such a pair on a generated world.
#include <vector>

#include "economy/bahnhof.h"
#include "economy/lhafen.h"
#include "economy/zug.h"
#include "hilfe/wirtschaft.h"

// Two islands of one layer, a bridge of four sky fields between them:
//   island A (west): finished headquarters 'h', station 's' on the coast, road between;
//   island B (east): station 't' at the bridge's far end, headquarters site 'g', road.
extern const std::vector<std::string> ZWEI_INSELN_MIT_BRUECKE;

// The two ends of a bridge and the headquarters of their islands.
struct STRECKE {
  HAUPTQ* hqA = nullptr;
  HAUPTQ* hqB = nullptr;  // a construction site (the second of the world), or none
  BAHNHOF* a = nullptr;   // the station placed by the player
  BAHNHOF* b = nullptr;   // the station the bridge builder made at the far end
  std::vector<POSITION> bruecke;  // the bridge fields, from a's side
};

// On ZWEI_INSELN_MIT_BRUECKE (already built): the headquarters (B's only with mitHQB),
// station a through the factory, the bridge east to b, both linked both ways.
STRECKE BaueStrecke(const TESTWELT& welt, bool mitHQB = true);

// Builds the bridge from station a in the direction (0 north .. 3 east) and links the two
// stations both ways, as the bridge menu does; the far station, or none.
BAHNHOF* BaueBrueckeUndVerbinde(BAHNHOF* a, int32_t richtung);

// Goods in the world, vehicles' cargo included: every building's stock, every settler's
// and every train's and airship's cargo.
WARENMENGE ZaehleAlleWaren();
// The same with one good left out (one that is used up, as Öl burnt for fuel).
WARENMENGE ZaehleAlleWarenAusser(int32_t ware);

// The objects of class T (or derived from it) in the world, layer by layer in sorted order.
template <class T>
std::vector<T*> AlleVon() {
  std::vector<T*> gefunden;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (auto* t = dynamic_cast<T*>(o)) gefunden.push_back(t);
  return gefunden;
}

// The trains and airships in the world.
std::vector<ZUG*> AlleZuege();

// Two islands of one layer on the generated world, joined by a bridge: on the first a
// finished headquarters (the world's first) with a road to a station on the coast, the
// bridge to the station at its far end, and on the second island a headquarters site with a
// road to that station. With haefen, an airship port next to each headquarters as well.
// The stations are linked both ways. Members none when no place fits.
struct INSELPAAR {
  STRECKE strecke;
  LHAFEN* hafenA = nullptr;
  LHAFEN* hafenB = nullptr;
  std::vector<POSITION> strasseA, strasseB;  // the road fields laid, from the station
};
INSELPAAR BaueInselpaar(bool haefen = false, int32_t hoechsteStrasse = 6);
