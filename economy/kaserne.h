#pragma once
// The depot: gathers Waffe and Munition of its island and hands everything it holds to
// the depot store `depotlager`, from which the strategy map takes them over.
#include <cstdint>

#include "economy/prodgeb.h"

class KASERNE : public PRODGEB {
 public:
  KASERNE();
  // The flag's animation, one frame further every four drawings.
  int32_t GibBild() override;
  void Ticke() override;

  int32_t zaehler = 0;  // drawings, counted round
};
