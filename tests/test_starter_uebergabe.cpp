// The hand-over between the two programs: the launcher writes "Konfig.cfg" and replaces
// its process with the game, the game (here a stand-in script that notes what it got)
// returns to the launcher on Esc by the same call: one process id throughout.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "hilfe/starter.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "testhilfe.h"

namespace {

// The stand-in game: notes its process id, its arguments and the settings it was given,
// then leaves as the game does on Esc, by replacing itself with the launcher.
const char* const SPIEL =
    "#!/bin/sh\n"
    "echo $$ > tb.pid\n"
    "echo \"$@\" > tb.argumente\n"
    "cp Konfig.cfg tb.konfig\n"
    "exec ./Trebolandium _execl two\n";

std::string Programm(pid_t pid) {
  std::error_code fehler;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", fehler).string();
}

}  // namespace

class Uebergabe : public StarterTest {};

TEST_F(Uebergabe, StarterSpielUndZurueckInEinemProzess) {
  const std::string starter = std::filesystem::canonical(TB_BAUORDNER "/Trebolandium").string();
  SchreibeDatei("TB", SPIEL);
  chmod("TB", 0755);
  std::filesystem::create_symlink(starter, "Trebolandium");
  std::filesystem::create_directory("Spielstaende");
  SchreibeDatei("Konfig.cfg", "GrafikName:Tag\n");
  setenv("SDL_VIDEODRIVER", "dummy", 1);

  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    Starter::uebergabe = Starter::UebergibProzess;
    Starte();
    TippeTaste(SDLK_p, true);
    TippeTaste(SDLK_1);
    Klicke(440, 320);  // nicer sky
    Klicke(550, 130);  // start
    Starter::BearbeiteEreignisse();
    _exit(99);  // only reached when the hand-over failed
  }

  // Wait until the launcher runs again in the child's process.
  bool zurueck = false;
  int status = 0;
  for (int i = 0; i < 200 && !zurueck; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(kind, &status, WNOHANG) == kind) break;
    zurueck = Gibt("tb.konfig") && Programm(kind) == starter;
  }
  ASSERT_TRUE(zurueck) << "Status " << status;
  // It stands on its start screen rather than failing.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(kind, &status, WNOHANG), 0);
  kill(kind, SIGKILL);
  waitpid(kind, &status, 0);

  EXPECT_EQ(LiesDatei("tb.pid"), std::to_string(kind) + "\n");
  EXPECT_EQ(LiesDatei("tb.argumente"), "_execl two\n");
  EXPECT_EQ(LiesDatei("tb.konfig"),
            "AufloesungY:0\nAufloesungBPP:0\nAlpha:0\nAufloesungX:0\nKarteX:0\nKarteY:0\nInsel:0\n"
            "Rohstoffe:0\nProvGeschw:0\nFenster:0\nHimmel:2\nSpielName:P1\nGrafikName:Tag\n");
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "P1\n");
}
