/*
 * Steps a 32-bit state that wraps on overflow; from state 1 the first number is 41.
 */
#include "platform/zufall.h"

#include <cstdint>

namespace {
uint32_t zustand = 1;
}

int Zufall() {
  zustand = zustand * 214013u + 2531011u;
  return static_cast<int>((zustand >> 16) & 0x7fff);
}

void SetzeZufall(unsigned int saat) { zustand = saat; }
