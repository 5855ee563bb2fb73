#pragma once
// The game's long-lived objects. They are built in one place, in this order, and torn
// down in the reverse order (see ErzeugeGlobaleObjekte). Tests build only what they need
// and leave the others null.
#include <cstdint>

#include "core/position.h"

class SPIELSTAND;
class ANZEIGE;
class KARTE;
class OBJEKTLISTE;
class MENULISTE;
class MUSIK;
namespace STRATMOD { class WELTKARTE; }

extern SPIELSTAND* spielstand;
extern STRATMOD::WELTKARTE* weltkarte;
extern ANZEIGE* anzeige;
extern KARTE* karte;
extern OBJEKTLISTE* objektliste;
extern MENULISTE* menueliste;
extern MUSIK* musik;
extern POSITION maus;  // the pointer, handed to the display and the menus

// The four flags of the main loop.
extern bool beenden;     // leave the loop at the start of the next pass
extern bool spielende;   // the game is won or lost
extern bool zumStarter;  // hand over to the launcher at exit
// The pause flag; not called `pause`, which <unistd.h> declares as a function.
extern bool spielpause;  // the world and the strategy map stand still

// Pixels per arrow-key step; also the display's edge-scroll speed. 10; nothing changes it.
extern int32_t scrolltempo;

// Builds the global objects in order: save store (reads "Konfig.cfg" and puts unplayable
// settings right), strategy map, display, object registry and load table, map, object
// list, menu list, music (then the sound device); the pointer starts at (0, 0, 0).
void ErzeugeGlobaleObjekte();
// Destroys them in the reverse order; the pointers become null.
void ZerstoereGlobaleObjekte();
