#pragma once
// Counts of the work the game's inner loops do, so that a test can bound what one step of
// a world costs without timing it: each loop that may grow with the size of a save adds
// its steps to one of the counters. Plain counters, never read by the game itself.
#include <cstdint>

struct AUFWAND {
  uint64_t wegfelder = 0;      // fields a path search or flood took from its frontier
  uint64_t verweisproben = 0;  // lookups in the registry of live objects
  uint64_t listenschritte = 0; // entries walked in lists of objects, links and neighbours

  uint64_t Summe() const { return wegfelder + verweisproben + listenschritte; }
};

extern AUFWAND aufwand;
