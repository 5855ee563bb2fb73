#pragma once
// Owner and index of every world object. (Placeholder until the world objects land.)
#include <cstdint>

class OBJEKTLISTE {
 public:
  void SetzeEbenen(int32_t ebenen);
  // One step of the world objects.
  void Ticke();
};
