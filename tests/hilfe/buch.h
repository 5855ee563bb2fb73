#pragma once
// A ledger of the goods of the world: at every frame the goods in the world (stocks, cargo
// of settlers and vehicles, the depot store) equal what was there at the start plus what
// was made and less what was used, read off the buildings' cycles, the felled trees, the
// chipped rocks, the reserves under the islands, what the strategy map took from the depots
// and (when asked for) the prices of the buildings set down.
#include <map>
#include <set>
#include <vector>

#include "core/basisobjekt.h"
#include "core/position.h"
#include "core/ware.h"

class PRODGEB;
class FELS;

// What one building did between two frames, read off its state: a cycle starts (working
// flag set) with its inputs taken and ends (flag cleared) with its product made.
struct ZUSTAND {
  bool arbeitet = false;
  double fortschritt = 0.0;
  double uhr = 0.0;  // the burn time, the village's tax clock
};

class BUCH {
 public:
  // Keeps the books of the islands of the fields given: their trees, rocks, reserves and
  // production buildings. With `baukosten`, every building that appears later is booked
  // with its price from the type table (the headquarters is free; a later one comes as a
  // construction site whose debt is its first stock).
  explicit BUCH(POSITION insel, bool baukosten = false);
  BUCH(const std::vector<POSITION>& inseln, bool baukosten);

  // Stocks and cargo of the world (vehicles too) and the depot store, settlers left out.
  static WARENMENGE Zaehle();
  // The reserves under the books' islands (soil and time are no goods).
  WARENMENGE Reserve() const;
  // Reads every production building of the islands after a frame.
  void Beobachte();
  // The building's state is taken as it is now (after the test changed it by hand).
  void Merke(PRODGEB* p) { zustaende[p] = Lies(p); }
  void Vergiss(PRODGEB* p) { zustaende.erase(p); }
  // Takes an island into the books from now on (its trees, rocks and reserve as they are).
  void NimmInselAuf(POSITION insel);

  WARENMENGE Erwartet() const;
  int32_t Gemacht(int32_t ware) const { return gemacht[ware]; }
  int32_t Verbraucht(int32_t ware) const { return verbraucht[ware]; }
  int32_t Siedler() const { return siedler; }
  int32_t Gefaellt() const;
  int32_t Gehauen() const;  // Stein from the rocks

  // Frames at which the farm ended a cycle.
  std::vector<int> ernten;
  int bild = 0;

 private:
  static ZUSTAND Lies(PRODGEB* p);
  void Buche(PRODGEB* p, const ZUSTAND& alt, const ZUSTAND& neu);
  void BucheNeuenBau(BASISOBJEKT* o);

  std::vector<POSITION> inseln;
  bool baukosten;
  WARENMENGE anfang, reserve, gemacht, verbraucht;
  WARENMENGE schonAnDerFront;  // what the strategy map had taken from the depots before
  int32_t siedler = 0;
  std::vector<VERWEIS<BASISOBJEKT>> baeume;
  std::vector<VERWEIS<FELS>> felsen;
  std::vector<int32_t> steine;  // each rock's units when it came into the books
  std::map<PRODGEB*, ZUSTAND> zustaende;
  std::set<const BASISOBJEKT*> gebaeude;  // buildings already booked
};
