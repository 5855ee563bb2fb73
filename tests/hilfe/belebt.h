#pragma once
// The busy world of a game under way: the scripted player (hilfe/durchspiel.h) plays from
// the launcher's start screen to halftime: a settlement with its production chain running,
// a station with a bridge to a second island whose headquarters site imports the building
// goods (a train on the bridge), troops trained and a battle on the strategy map. Its goods
// ledger (`spiel->buch`) stays open over both islands. The soak and the benchmarks of a
// busy world play on this.
#include <memory>
#include <string>

#include "hilfe/durchspiel.h"

struct BELEBTEWELT {
  std::unique_ptr<DURCHSPIEL> spiel = std::make_unique<DURCHSPIEL>();
  std::string fehler;  // why it could not be built; empty when it stands
};

// Builds it in the working folder (which gets the game folder's pictures and font); false
// with `fehler` when a step failed.
bool BaueBelebteWelt(BELEBTEWELT& welt);

// Keeps the war going without ending it: when no battle is fought, a province of the
// player with a foreign neighbour gets fresh troops (not paid from the stores) and attacks
// it, unless the enemy is down to two provinces; a player down to two provinces is sent
// fresh troops instead. True when a battle is being fought afterwards.
bool HalteKriegAm();

// The provinces of the owner (1 the player, -1 the enemy).
int32_t ZaehleProvinzen(int32_t besitzer);
