#pragma once
// Helpers for the launcher's tests: a fixture that builds the launcher's objects in an
// empty folder (with a font copied as HATTEN.TTF), SDL events to push, and a hand-over
// that only records what would have been started.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "hilfe/speicherbild.h"

#include "testhilfe.h"

namespace Tasten {
class Taste;
}

// The programs the launcher tried to hand over to, in order.
extern std::vector<std::string> gestarteteProgramme;
void MerkeUebergabe(const char* programm);

// Copies a free font into the folder as "HATTEN.TTF".
void LegeSchriftAb();
// Writes "Grafik/FE.bmp": a 640 by 480 picture of one colour.
void LegeHintergrundAb(Uint8 rot, Uint8 gruen, Uint8 blau);

// A left click pushed into SDL's queue.
void Klicke(int x, int y);
// Pushes a key, with or without shift held, and has the launcher handle it at once
// (the launcher asks for the shift state when it handles the key).
void TippeTaste(SDLKey taste, bool umschalt = false);

// Creates the saved game "Spielstaende/<name>.tsz" and ".tlz", holding inhalt + ".tsz"
// and inhalt + ".tlz".
void LegeSpielAn(const std::string& name, const std::string& inhalt = "x");

// Creates the saved game as the game writes it: "Spielstaende/<name>.tsz" and ".tlz",
// holding inhalt + ".tsz" and inhalt + ".tlz" compressed.
void LegeGanzesSpielAn(const std::string& name, const std::string& inhalt);
// The decompressed text of a compressed file (a failure of the test when it is missing or
// not whole).
std::string Entpackt(const std::string& pfad);
// The plain files in "Spielstaende/" with their bytes.
std::map<std::string, std::string> Spielstaende();

// Whether a file or folder of exactly this name exists.
bool Gibt(const std::string& pfad);

// The colour of one pixel of the screen surface.
SDL_Color Bildpunkt(int x, int y);

class StarterTest : public LeererOrdnerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the launcher's objects from the files now in the folder, and the controls.
  void Starte();
  // Handles every queued event.
  void Laufe();
  // The control of row n (1 to 38) of the start screen.
  Tasten::Taste* Nr(int n);
};
