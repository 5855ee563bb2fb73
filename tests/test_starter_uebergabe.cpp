// The round trip between the two programs, each replacing the other in one process: the
// launcher writes "Konfig.cfg" and hands over to the real game (tests/rundreise_spiel.cpp,
// started as "TB": the game's own start-up and main loop), which plays a few frames, takes
// Esc, writes the autosave and hands over to the launcher program. A second trip takes
// that autosave over under the game's name on the launcher's screen, and the game started
// then loads it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "core/start/aufbau.h"
#include "hilfe/spiel.h"
#include "hilfe/starter.h"
#include "launcher/spielstandliste.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "testhilfe.h"

namespace {

std::string Programm(pid_t pid) {
  std::error_code fehler;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", fehler).string();
}

// The lines of the game's report that begin with `wort`.
std::vector<std::string> Berichtzeilen(const std::string& wort) {
  std::istringstream bericht(LiesDatei("spiel.txt"));
  std::vector<std::string> zeilen;
  for (std::string zeile; std::getline(bericht, zeile);)
    if (zeile.rfind(wort, 0) == 0) zeilen.push_back(zeile.substr(wort.size()));
  return zeilen;
}

// Whether a saved pair reads and passes every check of a load.
bool LaedtGanz(const std::string& name, std::string& fehler) {
  SPIELBILD bild;
  SPIELDATEN daten;
  return LiesKomprimiert("Spielstaende/" + name + ".tsz", bild.saetze, fehler) &&
         LiesKomprimiert("Spielstaende/" + name + ".tlz", bild.listen, fehler) &&
         LiesSpiel(bild, daten, fehler);
}

}  // namespace

class Rundreise : public StarterTest {
 protected:
  void SetUp() override {
    StarterTest::SetUp();
    MeldeKlassenAn();  // for reading the saves here
    KopiereSpielordner();
    starter = std::filesystem::canonical(TB_BAUORDNER "/Trebolandium").string();
    std::filesystem::create_symlink(std::filesystem::canonical(TB_RUNDREISE_SPIEL), "TB");
    std::filesystem::create_symlink(starter, "Trebolandium");
    SchreibeDatei("Konfig.cfg", "GrafikName:Tag\n");
  }

  // One trip: the launcher, in a child process, is worked by `bedienen` and started; the
  // game runs and hands back to the launcher program, which is then ended. The child's
  // process id, or -1 when the launcher program did not come back.
  pid_t Reise(const std::function<void()>& bedienen) {
    const pid_t kind = fork();
    if (kind < 0) return -1;
    if (kind == 0) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      Starter::uebergabe = Starter::UebergibProzess;
      Starte();
      bedienen();
      Klicke(550, 130);  // start
      Starter::BearbeiteEreignisse();
      _exit(99);  // only reached when the hand-over failed
    }
    // Wait until the launcher program runs in the child's process (the game generates a
    // world of 100 by 100 fields on the way, slowly under the sanitizers).
    bool zurueck = false;
    int status = 0;
    for (int i = 0; i < 1200 && !zurueck; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (waitpid(kind, &status, WNOHANG) == kind) return -1;
      zurueck = Programm(kind) == starter;
    }
    if (!zurueck) {
      kill(kind, SIGKILL);
      waitpid(kind, &status, 0);
      return -1;
    }
    // It stands on its start screen rather than failing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(waitpid(kind, &status, WNOHANG), 0);
    kill(kind, SIGKILL);
    waitpid(kind, &status, 0);
    return kind;
  }

  std::string starter;
};

TEST_F(Rundreise, EscSchreibtDieAutospeicherungUndDerStarterUebernimmtSie) {
  // A new game P1 in 800 by 600 with the nicer sky.
  const pid_t erste = Reise([] {
    TippeTaste(SDLK_p, true);
    TippeTaste(SDLK_1);
    Klicke(100, 280);  // 800 by 600
    Klicke(440, 320);  // nicer sky
  });
  ASSERT_GT(erste, 0) << LiesDatei("spiel.txt") << LiesDatei("Protokoll.log");
  const std::string kopf = std::to_string(erste) + "\nTB _execl two\nP1 800x600 Himmel 2 Tag\n";
  EXPECT_EQ(LiesDatei("spiel.txt").substr(0, kopf.size()), kopf);
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "P1\n");

  // Esc left the autosave, whole, and no working file; the game's own name has no save.
  std::string fehler;
  EXPECT_TRUE(LaedtGanz("Autosave", fehler)) << fehler;
  const std::string autosave = LiesDatei("Spielstaende/Autosave.tsz");
  for (const auto& datei : std::filesystem::directory_iterator("Spielstaende")) {
    const std::string name = datei.path().filename().string();
    EXPECT_TRUE(name == "liste.sav" || name == "Autosave.tsz" || name == "Autosave.tlz") << name;
  }

  const std::vector<std::string> ende = Berichtzeilen("Ende");
  ASSERT_EQ(ende.size(), 1u);
  EXPECT_EQ(Berichtzeilen("Start").at(0).substr(0, 12), " Spielzeit 0");  // a new game

  // The launcher finds the autosave: the new game P1 again, the autosave taken over.
  std::filesystem::remove("spiel.txt");
  const pid_t zweite = Reise([] {
    TippeTaste(SDLK_p, true);
    TippeTaste(SDLK_1);
    Klicke(130, 130);  // continue the autosave under this name
    Starter::BearbeiteEreignisse();
    if (!Starter::autoSaveFortsetzen) _exit(98);
  });
  ASSERT_GT(zweite, 0) << LiesDatei("spiel.txt") << LiesDatei("Protokoll.log");
  // The autosave became P1's pair, and the game started as P1 loaded it: it began where
  // the first game ended, with the clock and the world objects of that moment.
  EXPECT_EQ(LiesDatei("Spielstaende/P1.tsz"), autosave);
  EXPECT_TRUE(LaedtGanz("P1", fehler)) << fehler;
  const std::vector<std::string> anfang = Berichtzeilen("Start");
  ASSERT_EQ(anfang.size(), 1u);
  EXPECT_EQ(anfang[0], ende[0]);
  // Esc wrote a new autosave from the loaded game, and the next launcher lists P1.
  EXPECT_TRUE(LaedtGanz("Autosave", fehler)) << fehler;
  Starter::Spielstandliste liste;
  liste.geheEnde();
  EXPECT_EQ(liste.gibName(), "P1");
}
