// The game's half of the round trip in tests/test_starter_uebergabe.cpp: the launcher
// there replaces its process with this program, started as "TB". It is the real game:
// every global object built, the world generated or the saved game named in "Konfig.cfg"
// loaded at start, the main loop run on the artificial clock until Esc, which writes the
// autosave, and the hand-over to the launcher. To "spiel.txt" it appends its process id,
// the arguments it was started with, the settings it read and, at the start and at the
// end, the game clock and the number of world objects.
#include <unistd.h>

#include <fstream>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

// The arguments this process was started with, separated by blanks.
std::string EigeneArgumente() {
  std::string text = LiesDatei("/proc/self/cmdline");
  if (!text.empty() && text.back() == '\0') text.pop_back();
  for (char& c : text)
    if (c == '\0') c = ' ';
  return text;
}

void Berichte(const char* wann) {
  std::ofstream bericht("spiel.txt", std::ios::app);
  bericht << wann << " Spielzeit " << spielstand->spielzeit << " Objekte "
          << objektliste->GibAnzahl() << "\n";
}

}  // namespace

int main() {
  SetzeKuenstlicheUhr(0);  // frames without waiting
  ErzeugeGlobaleObjekte();
  {
    std::ofstream bericht("spiel.txt", std::ios::app);
    bericht << getpid() << "\n"
            << EigeneArgumente() << "\n"
            << spielstand->SpielName << " " << spielstand->AufloesungX << "x"
            << spielstand->AufloesungY << " Himmel " << spielstand->Himmel << " "
            << spielstand->GrafikName << "\n";
  }
  StarteSpiel(1);
  Berichte("Start");
  for (int i = 0; i < 60 && Durchlauf(); ++i) {
  }
  DrueckeTaste(SDLK_ESCAPE);
  while (Durchlauf()) {
  }
  Berichte("Ende");
  Herunterfahren();  // hands over to ./Trebolandium
  return 1;          // only reached when the launcher could not be started
}
