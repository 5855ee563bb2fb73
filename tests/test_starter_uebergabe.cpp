// The round trip between the two programs in one process: the launcher writes
// "Konfig.cfg" and replaces its process with the game; the game (tests/rundreise_spiel.cpp,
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
#include <thread>

#include "hilfe/starter.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "testhilfe.h"

namespace {

std::string Programm(pid_t pid) {
  std::error_code fehler;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", fehler).string();
}

}  // namespace

class Rundreise : public StarterTest {};

TEST_F(Rundreise, StarterSpielEscUndZurueckInEinemProzess) {
  const std::string starter = std::filesystem::canonical(TB_BAUORDNER "/Trebolandium").string();
  const std::string spiel = std::filesystem::canonical(TB_RUNDREISE_SPIEL).string();
  std::filesystem::create_symlink(spiel, "TB");
  std::filesystem::create_symlink(starter, "Trebolandium");
  std::filesystem::create_directory("Spielstaende");
  SchreibeDatei("Konfig.cfg", "GrafikName:Tag\n");

  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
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
