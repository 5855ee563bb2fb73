#pragma once
// The village: eats two Brot per new settler and, while it works, pays the headquarters a
// Muenze now and then. It needs no workers or carriers of its own, but power: its demand
// is booked from its first working step until it runs out of Brot or is switched off.
#include "economy/prodgeb.h"

class DORF : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  DORF();
  ~DORF() override;
  void Ticke() override;

  // Whether the village's power demand is booked (the tax clock runs).
  bool HaeltStrom() const { return steueruhr >= 0.0; }

  double siedleruhr = 0.0;   // work towards the next settler
  double steueruhr = -1.0;   // work towards the next coin; below 0: no demand booked
};
