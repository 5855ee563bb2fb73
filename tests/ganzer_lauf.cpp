// One whole run of a program, from building its global objects to tearing them down at
// the end of main, as the program itself does it; the player ends it at once. Under the
// leak checker every allocation left at exit is reported, so a test that runs this
// program shows that nothing is left but what the program leaves to the system on
// purpose (tests/lsan_unterdrueckungen.txt).
//
//   tb_ganzer_lauf spiel     the game: start-up, 100 frames, window closed, shut-down
//   tb_ganzer_lauf starter   the launcher: its screen drawn, the quit button clicked
#include <cstring>

#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "launcher/menue.h"
#include "launcher/starter.h"
#include "platform/uhr.h"
#include "testhilfe.h"

namespace {

int Spiel() {
  SetzeKuenstlicheUhr(0);  // frames without waiting
  ErzeugeGlobaleObjekte();
  StarteSpiel(1);
  for (int i = 0; i < 100 && Durchlauf(); ++i) StelleUhrVor(33);
  SchliesseFenster();
  while (Durchlauf()) {
  }
  const int ergebnis = Herunterfahren();
  ZerstoereGlobaleObjekte();
  return ergebnis;
}

int Starter_() {
  Starter::ErzeugeStarterObjekte();
  if (!Starter::bildschirm) return 1;
  Starter::baueMenue();
  KlickeMaus(610, 450, SDL_BUTTON_LEFT);  // the quit button
  Starter::Ereignisschleife();
  Starter::ZerstoereStarterObjekte();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "spiel") == 0) return Spiel();
  if (argc == 2 && std::strcmp(argv[1], "starter") == 0) return Starter_();
  return 2;
}
