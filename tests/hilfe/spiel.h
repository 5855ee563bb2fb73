#pragma once
// The whole game built headless: every global object made by the start of the program,
// in a folder holding the generated pictures and the font, a small world generated, and
// the main loop run pass by pass on the artificial clock. Scenario tests of the economy,
// the menus and the strategy map play through this.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "testhilfe.h"

struct SPIELEINSTELLUNGEN {
  int32_t karteX = 50, karteY = 50;  // the smallest world the settings allow
  int32_t breite = 800, hoehe = 600;
  int32_t fenster = 1;  // a window, or 0 for the full screen
  int32_t insel = 400, rohstoffe = 100;  // the launcher's middle settings
  unsigned int saat = 7;
};

// Writes "Konfig.cfg" for a game with these settings (32 bits, the Tag pack, the game
// named "Probe").
void SchreibeKonfig(const SPIELEINSTELLUNGEN& einstellungen);

// What the program holds on the heap right now (the sanitizer's count under
// AddressSanitizer, else malloc's, large blocks included).
std::size_t BelegterSpeicher();
// What is allocated between these two is left out of the leak check at exit (under
// AddressSanitizer; nothing otherwise): for what a test leaves to the process's end.
void LeckpruefungAus();
void LeckpruefungAn();

// Copies the generated game folder's pictures and font into the working folder and makes
// an empty "Spielstaende/".
void KopiereSpielordner();

// For the programs that write saved games: makes the folder, moves into it and starts the
// whole game there headless (the game folder's pictures and font, "Konfig.cfg" with the
// given settings, the artificial clock, the world generated from the seed). False when the
// folder cannot be entered.
bool StarteSpielIn(const std::string& ordner, unsigned int saat,
                   const SPIELEINSTELLUNGEN& einstellungen = SPIELEINSTELLUNGEN());

// The log lines of refused loads.
std::vector<std::string> Ladefehlerzeilen();

class SpielTest : public LeererOrdnerTest {
 protected:
  void SetUp() override { Starte(SPIELEINSTELLUNGEN()); }
  void TearDown() override;
  // Copies the game folder's pictures and font here, writes "Konfig.cfg", builds every
  // global object and starts the game (world generation included).
  void Starte(const SPIELEINSTELLUNGEN& einstellungen);
  // Runs passes of the main loop; before each, `arbeit` ms pass on the clock.
  void Laufe(int durchlaeufe, uint32_t arbeit = 0);
  // Ends the running game as the program does and starts the program anew in the same
  // folder with the same "Konfig.cfg" (SpielName "Probe"), with an empty log.
  void StarteNeu();

 private:
  bool gestartet = false;
};
