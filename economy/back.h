#pragma once
// The bakery: bakes one Korn into one Brot with power; its oven smokes while it bakes.
#include "economy/prodgeb.h"

class BACK : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  BACK();
  ~BACK() override;
  // The oven's animation, advancing with the island's time at every drawing.
  int32_t GibBild() override;
  void Ticke() override;

  double animation = 0.0;
};
