#pragma once
// Large battles set up on a strategy map, for the program that writes saves with them and
// for the benchmarks.
#include <cstdint>

#include "strategy/weltkarte.h"

// Empties the province's garrison and fills it with n units of each class, then sends an
// army of n of each class against it: the enemy's where the province is the player's, else
// the player's. The army the units marched out of leaves the table again, as a save holds
// no garrison that is neither a province's nor a battle's. False (nothing attacked) while
// the province is fought over.
bool GreifeMitVollenHeerenAn(STRATMOD::WELTKARTE& karte, STRATMOD::PROVINZ& provinz, int32_t n);
