#pragma once
// The game's globals as a fresh process has them. Several tests share one process (a
// program runs whole), so before each test (tests/testhaupt.cpp) every global the game
// changes while it runs gets back its value at the start of the program: flags, counters,
// stores, hooks, the random seed, the clock, the sound, the log's first line, the save and
// load tables, the factory, the blit's draw counters, the save pair's fault list, and the
// launcher's flags and hand-over.
//
// The list in frischer_prozess.cpp is kept by hand: whoever adds a global that a test or a
// run of the game changes adds it there too (Merke for a value that can be copied back, a
// call in GibFrischenProzessZurueck for one kept out of reach), or the next test in the
// same process starts from what the last one left.
//
// Left as they run: the counters that only tell objects, islands and path searches apart
// (never seen, and kept unique so that a reference from an earlier test can never pass for
// a new object); the long-lived objects (spielstand, karte, anzeige, ..., and the
// launcher's), which each test builds and tears down itself; and SDL's own state.

// Notes the values; call once at the start of the program, before any test has run.
void MerkeFrischenProzess();
// Gives every noted value back and resets what the game keeps out of reach.
void GibFrischenProzessZurueck();
