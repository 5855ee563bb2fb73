#pragma once
// The sawmill: cuts one Holz into two Brett with power. With its wood reserve switched on
// it takes Holz only while the headquarters holds at least twice as much Holz as Brett.
#include "economy/prodgeb.h"

class SAEGE : public PRODGEB {
 public:
  SAEGE();
  ~SAEGE() override;
  void Ticke() override;

  bool reserve = false;  // the sawmill menu's switch
};
