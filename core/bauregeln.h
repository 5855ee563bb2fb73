#pragma once
// The single placement rules of buildings, asked by the factory (which decides whether a
// building is set down) and by the build markers of the island view (which only show a
// field's state). Each rule lives here once; how the two combine them stays theirs.
#include "core/position.h"

class BASISOBJEKT;

// The headquarters of the field's island, or none.
BASISOBJEKT* GibHauptquartier(POSITION feld);
// The island may take a headquarters: it has none yet.
bool IstHauptquartierFrei(POSITION feld);
// A station here: a bridge from the field reaches another island.
bool IstBrueckenstandort(POSITION feld);
// A lift here: its site one layer below is fit (see KARTE::KannAufzugBauen).
bool IstAufzugstandort(POSITION feld);
// The island's first airship port costs nothing: it has no port and no finished
// headquarters.
bool IstHafenFrei(POSITION feld);
// The headquarters (hq, or the island's own when none is given) covers the cost table of
// the armed building. An island without a headquarters cannot pay.
bool KannBezahlen(POSITION feld, BASISOBJEKT* hq = nullptr);
