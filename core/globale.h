#pragma once
// The world's long-lived objects and the flags of the main loop. They are built in one
// place, in a fixed order, and torn down in the reverse order (core/start/aufbau.h); the
// display, menu list, music and strategy map have their pointers in their own headers.
#include <cstdint>

#include "core/position.h"

class SPIELSTAND;
class KARTE;
class OBJEKTLISTE;

extern SPIELSTAND* spielstand;
extern KARTE* karte;
extern OBJEKTLISTE* objektliste;
extern POSITION maus;  // the pointer, handed to the display and the menus

// The four flags of the main loop.
extern bool beenden;     // leave the loop at the start of the next pass
extern bool spielende;   // the game is won or lost
extern bool zumStarter;  // hand over to the launcher at exit
// The pause flag; not called `pause`, which <unistd.h> declares as a function.
extern bool spielpause;  // the world and the strategy map stand still

// Pixels per arrow-key step; also the display's edge-scroll speed. 10; nothing changes it.
extern int32_t scrolltempo;
