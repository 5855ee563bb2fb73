#pragma once
// The game's long-lived objects. They are built in one place, in this order, and torn
// down in the reverse order (see ErzeugeGlobaleObjekte). Tests build only what they need.
#include <cstdint>
#include <map>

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
extern POSITION maus;

// The four flags of the main loop.
extern bool beenden;     // leave the loop at the start of the next pass
extern bool spielende;   // the game is won or lost
extern bool zumStarter;  // hand over to the launcher at exit
extern bool pause;       // the world and the strategy map stand still

// Builds the global objects in order: save store (reads "Konfig.cfg"), strategy map,
// display, object registry, map, object list, menu list, music.
void ErzeugeGlobaleObjekte();
// Destroys them in the reverse order; pointers become null.
void ZerstoereGlobaleObjekte();
