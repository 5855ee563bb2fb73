// The round trip between the two programs in one process: the launcher writes
// "Konfig.cfg" and replaces its process with the game; the game (this test program,
// started as "TB", running the game's own start-up and main loop) reads the settings,
// takes Esc and replaces itself with the launcher program, which then stands on its
// start screen, still under the same process id.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/starter.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

const char* const ALS_SPIEL = "TB_RUNDREISE";  // set: this program was started as the game

std::string Programm(pid_t pid) {
  std::error_code fehler;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", fehler).string();
}

// The arguments this process was started with, separated by blanks.
std::string EigeneArgumente() {
  std::string text = LiesDatei("/proc/self/cmdline");
  if (!text.empty() && text.back() == '\0') text.pop_back();
  for (char& c : text)
    if (c == '\0') c = ' ';
  return text;
}

}  // namespace

// The game's half of the round trip; skipped unless the launcher started this program.
TEST(Rundreise, Spielseite) {
  if (!std::getenv(ALS_SPIEL)) GTEST_SKIP() << "only as the game of the round trip";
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
  FAIL() << "the launcher could not be started";
}

class Rundreise_ : public StarterTest {};

TEST_F(Rundreise_, StarterSpielEscUndZurueckInEinemProzess) {
  const std::string starter = std::filesystem::canonical(TB_BAUORDNER "/Trebolandium").string();
  const std::string spiel = std::filesystem::canonical("/proc/self/exe").string();
  std::filesystem::create_symlink(spiel, "TB");
  std::filesystem::create_symlink(starter, "Trebolandium");
  std::filesystem::create_directory("Spielstaende");
  SchreibeDatei("Konfig.cfg", "GrafikName:Tag\n");

  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv(ALS_SPIEL, "1", 1);
    setenv("GTEST_FILTER", "Rundreise.Spielseite", 1);
    Starter::uebergabe = Starter::UebergibProzess;
    Starte();
    TippeTaste(SDLK_p, true);
    TippeTaste(SDLK_1);
    Klicke(100, 280);  // 800 by 600
    Klicke(440, 320);  // nicer sky
    Klicke(550, 130);  // start
    Starter::BearbeiteEreignisse();
    _exit(99);  // only reached when the hand-over failed
  }

  // Wait until the launcher program runs in the child's process.
  bool zurueck = false;
  int status = 0;
  for (int i = 0; i < 300 && !zurueck; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(kind, &status, WNOHANG) == kind) break;
    zurueck = Programm(kind) == starter;
  }
  ASSERT_TRUE(zurueck) << "Status " << status << ", Spiel: " << LiesDatei("spiel.txt");
  // It stands on its start screen rather than failing.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(kind, &status, WNOHANG), 0);
  kill(kind, SIGKILL);
  waitpid(kind, &status, 0);

  EXPECT_EQ(LiesDatei("spiel.txt"), std::to_string(kind) + "\nTB _execl two\nP1 800x600 Himmel 2 Tag\n");
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "P1\n");
}
