#pragma once
// The sawmill: cuts one Holz into two Brett with power. With its wood reserve switched on
// it takes Holz only while the headquarters holds at least twice as much Holz as Brett.
#include "economy/prodgeb.h"

class SAEGE : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  SAEGE();
  ~SAEGE() override;
  void Ticke() override;

  bool reserve = false;  // the sawmill menu's switch
};
