#pragma once
// A field address: column x, row y, layer z. Also used for screen points (z 0) and
// for steps (x, y in pixels, z in layers).
#include <cstdint>
#include <cstdlib>
#include <string>

struct POSITION {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr POSITION() = default;
  constexpr POSITION(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}

  POSITION operator+(const POSITION& o) const { return POSITION(x + o.x, y + o.y, z + o.z); }
  POSITION operator-(const POSITION& o) const { return POSITION(x - o.x, y - o.y, z - o.z); }
  POSITION& operator+=(const POSITION& o) { x += o.x; y += o.y; z += o.z; return *this; }
  bool operator==(const POSITION& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const POSITION& o) const { return !(*this == o); }
  // Ordering by layer, then row, then column: the position order of the object lists.
  bool operator<(const POSITION& o) const {
    if (z != o.z) return z < o.z;
    if (y != o.y) return y < o.y;
    return x < o.x;
  }
};

// Whether b lies on a's layer within `schritte` four-neighbour steps of it: where a path
// search or flood of that many steps from a, which keeps to a's layer, can reach.
inline bool InSchritten(POSITION a, POSITION b, int32_t schritte) {
  return a.z == b.z && std::abs(a.x - b.x) + std::abs(a.y - b.y) <= schritte;
}

// The four neighbours; this order (north, east, south, west) is also the bit order of direction masks.
inline const POSITION NORD(0, -1, 0);
inline const POSITION OST(1, 0, 0);
inline const POSITION SUED(0, 1, 0);
inline const POSITION WEST(-1, 0, 0);
inline const POSITION RICHTUNGEN[4] = {NORD, OST, SUED, WEST};

// Every picture and archive name is taken relative to this folder.
inline const std::string GRAFIKPFAD = "Grafik/";
