#pragma once
// The map tools of the build menu and the switch of production buildings: what a click
// does to the field under the pointer. Each changes nothing where it does not apply.
#include "core/position.h"

// Road tool: a land field without a building gets a road (set again when it has one).
void LegeStrasse(POSITION feld);
// Demolish tool: a land field without a building loses its road; a building on the field
// is removed, unless it is protected (a finished headquarters). Bridges stay.
void ReisseAb(POSITION feld);
// A production building on the field is switched off, or on again when it is off.
void SchalteBetriebUm(POSITION feld);
