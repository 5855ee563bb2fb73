#pragma once
// The launcher's long-lived objects and its event loop. They are built in one place, in
// this order: the control list (empty), the saved-game list (reads
// "Spielstaende/liste.sav"), the settings (read "Konfig.cfg") and the screen (opens the
// window and the font); they are torn down in the reverse order. Tests build them the
// same way, push SDL events and run the loop.
#include <cstdint>
#include <list>

namespace Tasten {
class Taste;
class Eingabefeld;
}

namespace Starter {

class Bildschirm;
class Konfig;
class Spielstandliste;

extern Bildschirm* bildschirm;
extern Konfig* konfig;
extern Spielstandliste* spielstandliste;

// Every control in creation order, and the name field among them (the first).
extern std::list<Tasten::Taste*> tastenliste;
extern Tasten::Eingabefeld* namensfeld;

extern bool beenden;              // leave the loop at the next empty event queue
extern int32_t zeigerX, zeigerY;  // last known pointer position
extern bool autoSaveFortsetzen;   // continue the autosave under the game's name at the start
extern bool loeschenBereit;       // the delete button is armed

// The process hand-over to the game; returns only when it failed. Tests replace it.
using UebergabeFunktion = void (*)(const char* programm);
extern UebergabeFunktion uebergabe;
extern bool uebergabeFehlgeschlagen;  // the game program could not be started

// Builds the four objects in order; ZerstoereStarterObjekte removes them in reverse order
// (the controls too). Flags and pointer position are reset.
void ErzeugeStarterObjekte();
void ZerstoereStarterObjekte();

// Handles every pending event (pointer motion, button presses, the keys of the name
// field) and returns when the queue is empty.
void BearbeiteEreignisse();
// Draws one frame of the start screen and handles events until the quit flag is set
// at an empty queue.
void Ereignisschleife();
// The whole launcher: objects, controls, loop. Returns the exit code: non-zero when the
// window or the font could not be opened, or when the game could not be started.
int StarterHauptprogramm();

}  // namespace Starter
