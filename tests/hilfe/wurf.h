#pragma once
// A script of the strategy map's random draws: each entry names the range the game must
// ask for (n in "0 to n - 1") and the number it gets. A draw beyond the script or with a
// different range fails the test; so does an entry left over when the script is checked.
#include <cstdint>
#include <deque>
#include <utility>

class WURFSKRIPT {
 public:
  // Puts the script in the place of the game's random source; the destructor puts the
  // game's source back.
  WURFSKRIPT();
  ~WURFSKRIPT();
  WURFSKRIPT(const WURFSKRIPT&) = delete;
  WURFSKRIPT& operator=(const WURFSKRIPT&) = delete;

  // Appends draws of range n.
  WURFSKRIPT& Wurf(int32_t n, int32_t wert);
  WURFSKRIPT& Wuerfe(int32_t n, int32_t wert, int32_t anzahl);
  // Every entry has been drawn.
  bool Leer() const { return offen.empty(); }
  int32_t Gezogen() const { return gezogen; }

 private:
  static int32_t Ziehe(int32_t n);
  std::deque<std::pair<int32_t, int32_t>> offen;
  int32_t gezogen = 0;
};
