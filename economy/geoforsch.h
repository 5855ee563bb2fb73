#pragma once
// The geologist's hut: its menu shows the island's soil and reserves; the hut itself only
// draws power while it is switched on. It has no workers and moves no goods.
#include "economy/prodgeb.h"

class GEOFORSCH : public PRODGEB {
 public:
  GEOFORSCH();
  ~GEOFORSCH() override;
  void Ticke() override;
};
