#pragma once
// The game program's spine: start-up, the main loop (one pass per frame) with its key and
// mouse routing, frame pacing, frame rate, game clock and autosave, and the shut-down with
// the hand-over to the launcher. Split so that a test can start the game, run passes with
// pushed SDL events on the artificial clock (platform/uhr.h) and read the flags.
#include <SDL.h>

#include <cstdint>

#include "core/position.h"

// Frames drawn since the last one-second mark, and those of the last full second.
extern int32_t bildzaehler;
extern int32_t bildrate;

// Save and load requests (keys s, l, Esc and the autosave) go through these; they call
// the save store. Tests put recorders in their place. A save returns false when the game
// is not on the disk: its sign is shown, and Esc stays in the game.
extern bool (*SpeichereSpiel)(bool autosave);
extern void (*LadeSpiel)();

// Runs the whole game: globals, start-up, loop, shut-down. Returns the exit code.
int SpielHauptprogramm();

// Start-up after the global objects are built: seeds the random numbers, opens the main
// menu, generates the world, loads the saved game of SpielName if there is one, key repeat.
void StarteSpiel(unsigned int saat);

// One pass of the main loop. False (and nothing done) once `beenden` is set.
bool Durchlauf();

// One frame of the world: unless paused the objects and the strategy map step; the music
// keeps playing and the frame is drawn.
void SpieleBild();

// Waits until 33 ms after the end of the previous wait; a slow pass is not made up.
void WarteBild();

// The routing of one SDL event (keys, mouse, window close).
void BehandleEreignis(const SDL_Event& ereignis);

// Switches the production building standing on the field off or on; anything else on the
// field, or nothing, is left alone (middle mouse button).
void SchalteProduktionUm(POSITION feld);

// Shut-down after the loop: log, archives closed, the panels and the display's pictures
// freed, SDL down, and when `zumStarter` is set
// the hand-over to the launcher. Returns the exit code: 0, or 1 when the hand-over failed.
int Herunterfahren();

// Forgets the marks and counters of the loop, as at program start (for tests).
void SetzeHauptschleifeZurueck();
