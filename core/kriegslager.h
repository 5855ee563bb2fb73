#pragma once
// What the islands hand to the strategy map: the goods the depot buildings have collected
// for it, the number of loaded catapults, and the way a catapult is fired. The economy
// fills them, the strategy map takes from them; neither knows the other.
#include <cstdint>

#include "core/ware.h"

class BASISOBJEKT;

// Weapons and ammunition collected by the depots; the strategy step takes them over while a
// depot stands anywhere on the islands.
extern WARENMENGE depotlager;
// What the strategy map has taken over from the depot store since start-up: gone from the
// islands' goods, kept apart so that their books can be balanced.
extern WARENMENGE andieFront;

// Catapults whose charge has reached a shot.
extern int32_t geladenekatapulte;

// Fires the catapult when it is loaded: its charge drops back and the answer is true; an
// unloaded catapult answers false and stays as it is. Entered by the catapult's class;
// until then no catapult fires.
extern bool (*FeuereKatapult)(BASISOBJEKT* katapult);

// Whether the enemy's troops far outnumber the player's (the strategy map's test). Entered
// with the strategy map; until then the answer is no.
extern bool (*PruefeUebermacht)();
