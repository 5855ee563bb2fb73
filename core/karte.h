#pragma once
// The world map: layers of fields grouped into islands. (Placeholder until the world lands.)
#include <cstdint>

class KARTE {
 public:
  // Creates a world of x by y fields and the given number of layers.
  void Erstelle(int32_t x, int32_t y, int32_t ebenen);
};
