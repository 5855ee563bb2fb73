#pragma once
// A busy world on the running game (every global built, the world generated): two islands
// joined by a bridge, the first with the world's headquarters and a production chain
// along its roads, the second a headquarters site fed by trains over the bridge, and a
// battle on the strategy map. Set down through the game's own factory and the strategy
// map's orders; the main loop then runs it. The soak and the benchmarks of a busy world
// play on this.
#include <cstddef>

#include "hilfe/transport.h"

struct BELEBTEWELT {
  INSELPAAR paar;      // headquarters, stations, bridge; members none when nothing fits
  size_t werke = 0;    // producers set down on the first island
};

// Builds it on the generated world (the 50 x 50 world of seed 7 has room for all): the
// producers of WERKE near the first headquarters, each with a road to it; the
// headquarters' stock raised so the chains run for an hour; the second island importing
// the building goods, so trains keep crossing; and a battle started.
BELEBTEWELT BaueBelebteWelt();

// The producers the busy world sets down, in that order.
extern const std::vector<int32_t> WERKE;

// Keeps the war going without ending it: when no battle is fought, a province of the
// player with a foreign neighbour gets fresh troops (not paid from the stores) and attacks
// it, unless the enemy is down to two provinces; a player down to two provinces is sent
// fresh troops instead. True when a battle is being fought afterwards.
bool HalteKriegAm();

// The player's provinces, the enemy's.
int32_t ZaehleProvinzen(int32_t besitzer);
