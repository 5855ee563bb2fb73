#pragma once
// The farm: three workers grow Korn at the pace of the island's soil quality and time; it
// needs no power.
#include "economy/prodgeb.h"

class FARM : public PRODGEB {
 public:
  FARM();
  void Ticke() override;
};
