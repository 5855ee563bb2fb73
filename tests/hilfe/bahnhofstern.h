#pragma once
// A station linked with as many others as play lets one station have, built by clicks in
// the running game: the station menu's "Brueckenbau", the bridge menu's direction buttons
// and the build menu's shore tool on the first field of a bridge. For the tests and for
// the saves the real game is started on (tb_grenzstand).
//
// The station S stands alone on a one-field island of layer 2, with sky on its four sides
// and one sky field to the next land in each direction: island A in the north (it also
// holds the field north-west of S), B in the east, C in the west and D in the south. A and
// B each have a finished headquarters with Stein for the shore extensions; the shore on
// the north and the west bridge field joins A, the one on the east field B. The field
// south of S would join S's own island.
#include <cstdint>

#include "core/position.h"

class BAHNHOF;

// S's field, and the view that shows it at screen point (650, 350): the start-up view, so
// that the real game shows the station as soon as it has loaded the save.
inline const POSITION STERNBAHNHOF(3, 10, 2);

// Replaces the running game's world by the star's (50 x 50 fields, three layers) and sets
// down S and the two headquarters directly; none of S's bridges exists yet.
void BaueSternwelt();

// The steps of play by clicks, in this order; S's links after each: far bridges north,
// east and west (1, 2, 3), shore and near bridge north (4), east (5), west (6), the far
// bridge south (7). Runs the steps from S's present links until it has `verbindungen`
// (at most 7); false when a click did not give what it should (the step is named on
// stderr).
bool VerbindeSternbahnhof(int32_t verbindungen);

// S, or none when its field holds no station.
BAHNHOF* Sternbahnhof();
