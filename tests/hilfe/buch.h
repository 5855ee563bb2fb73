#pragma once
// The goods ledger of the whole world: what there is (every building's stock, every
// settler's, train's and wagon's cargo, the depot store) must at every frame equal what
// there was at the start, plus what the producers made, less what they used, plus what
// was taken out of the raw reserves (the islands' strata, trees felled, rock chips
// broken). Production and use are read off the buildings' cycles frame by frame: a cycle
// starts (working flag set) with its inputs taken and ends (flag cleared) with its product
// made, so the ledger must look after every frame. Settlers are left out (they are no
// goods). Not booked: the weapons and ammunition the strategy map takes from the depot
// store, and the Öl an airship port burns for fuel.
#include <cstdint>
#include <map>
#include <vector>

#include "core/basisobjekt.h"
#include "core/ware.h"
#include "economy/prodgeb.h"

class BUCH {
 public:
  // Opens the ledger on the world as it stands.
  BUCH();
  // Stocks and cargo of the world and the depot store, settlers left out.
  static WARENMENGE Zaehle();
  // The raw reserves: every island's strata (soil and time are no goods), one Holz per
  // tree, two Stein per rock chip left.
  static WARENMENGE Reserve();
  // Reads every production building after a frame.
  void Beobachte();
  // The building's state is taken as it is now (after a test changed it by hand).
  void Merke(PRODGEB* p) { zustaende[p] = Lies(p); }
  void Vergiss(PRODGEB* p) { zustaende.erase(p); }

  // What the world should hold now.
  WARENMENGE Erwartet() const;
  int32_t Gemacht(int32_t ware) const { return gemacht[ware]; }
  int32_t Verbraucht(int32_t ware) const { return verbraucht[ware]; }
  // Settlers the villages made.
  int32_t Siedler() const { return siedler; }
  // Trees standing at the start that are gone.
  int32_t Gefaellt() const;

  // Frames at which a farm ended a cycle.
  std::vector<int> ernten;
  int bild = 0;

 private:
  struct ZUSTAND {
    bool arbeitet = false;
    double fortschritt = 0.0;
    double uhr = 0.0;  // the burn time, the village's tax clock
  };
  static ZUSTAND Lies(PRODGEB* p);
  void Buche(PRODGEB* p, const ZUSTAND& alt, const ZUSTAND& neu);

  WARENMENGE anfang, reserve, gemacht, verbraucht;
  int32_t siedler = 0;
  std::vector<VERWEIS<BASISOBJEKT>> baeume;
  std::map<PRODGEB*, ZUSTAND> zustaende;
};
