#pragma once
// The time power plant: while switched on it gives its island energy and slows the
// island's time by taking Zeitspule from its reserve; switched off, both come back. It has
// no workers and moves no goods.
#include "economy/prodgeb.h"

class ZEITKR : public PRODGEB {
 public:
  ZEITKR();
  ~ZEITKR() override;
  void Ticke() override;

 private:
  // Switches on (with the time taken) or off (with the time given back).
  void Schalte(bool an);
};

// Zeitspule the time power plant and the time monastery move in the island's reserve.
constexpr int32_t ZEITSPULEN_JE_WERK = 115;
