#pragma once
// The chronicle of the map's changes: every field changed during play, entered under the
// map's state (kartenstand) that its change mark raised. A result kept from a search that
// reads a bounded region of one layer (a headquarters' road tree, a woodcutter's memory of
// no target) holds across changes elsewhere: asked again, it walks the entries since it
// last looked, not the search.
#include <cstddef>
#include <cstdint>

#include "core/position.h"

// Entries kept (24 bytes each, 768 KB): a full chronicle forgets its older half, and a
// result older than what it still holds is searched anew. Half of it is more changes than
// a whole search of the largest region (11,401 fields) walks.
constexpr std::size_t KARTENCHRONIK_MAX = std::size_t{1} << 15;

// Enters a field changed under the present kartenstand: FELD::MeldeAenderung enters its
// own field, KARTE::SetzeObjekt every field of the footprint it sets or clears.
void VermerkeAenderung(POSITION feld);

// Forgets every entry (a new map): no result kept from before is known to hold.
void LeereKartenchronik();

// Whether a field on layer mitte.z at most `weite` steps (rows plus columns) from mitte
// changed after the map's state `stand`, or the chronicle no longer reaches back so far
// (not known: true). Each entry walked is a list step of aufwand. A caller that gets false
// keeps its result and takes the present kartenstand as its new stand.
bool GeaendertImUmkreis(uint64_t stand, POSITION mitte, int32_t weite);
