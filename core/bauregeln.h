#pragma once
// The single placement rules of buildings, asked by the factory (which decides whether a
// building is set down) and by the build markers of the island view (which only show a
// field's state). Each rule lives here once; how the two combine them stays theirs.
#include <cstdint>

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
// The most airship ports a world holds. Every port is linked with every other, so the
// links' memory, their making when a game is loaded and their undoing when it ends grow
// with the square of the ports: at 1000 a load, l and the game's end each take under 2 s;
// at 4000 they take a minute and more (0.9 GB). The launcher's largest world at its richest
// setting pays for more than either (its trees give the Brett for up to 3,940 ports with
// each island's free first one, the mines' Stein for more, the rocks' Stein alone for about
// 1,200; tb_haefenstand reckons it), so no bound lies above what play can pay for, and
// placement is the guard: it keeps the bound (IstHafenErlaubt, asked by the factory before
// it makes a port and by the build markers), the writer checks it (IstSpeicherbar) and the
// loader refuses a save beyond it, so that a save play writes always loads.
constexpr int32_t LHAFEN_MAX = 1000;

// Another airship port may stand: the world holds fewer than LHAFEN_MAX.
bool IstHafenErlaubt();
// The island's first airship port costs nothing: it has no port and no finished
// headquarters.
bool IstHafenFrei(POSITION feld);
// The headquarters (hq, or the island's own when none is given) covers the cost table of
// the armed building. An island without a headquarters cannot pay.
bool KannBezahlen(POSITION feld, BASISOBJEKT* hq = nullptr);
