// The game's half of the round trip in tests/test_starter_uebergabe.cpp: the launcher
// there replaces its process with this program, started as "TB". It runs the game's own
// start-up and main loop, writes to "spiel.txt" its process id, the arguments it was
// started with and the settings it read, takes Esc and replaces itself with the launcher.
#include <unistd.h>

#include <fstream>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "menus/menueliste.h"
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

}  // namespace

int main() {
  StarteSdlOhneBild();
  spielstand = new SPIELSTAND();
  menueliste = new MENULISTE();
  {
    std::ofstream bericht("spiel.txt");
    bericht << getpid() << "\n"
            << EigeneArgumente() << "\n"
            << spielstand->SpielName << " " << spielstand->AufloesungX << "x" << spielstand->AufloesungY
            << " Himmel " << spielstand->Himmel << " " << spielstand->GrafikName << "\n";
  }
  StarteSpiel(1);
  DrueckeTaste(SDLK_ESCAPE);
  while (Durchlauf()) {
  }
  Herunterfahren();  // hands over to ./Trebolandium
  return 1;          // only reached when the launcher could not be started
}
