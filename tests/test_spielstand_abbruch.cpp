// A save cut off by the end of the process, at many points of a save on a busy world, and
// at each step of a save and of the launcher's takeover of the autosave.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "core/globale.h"
#include "core/karte.h"
#include "hilfe/durchspiel.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "launcher/spielstandliste.h"
#include "savegame/spielpaar.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

class Abbruch : public LeererOrdnerTest {};

// The process killed while saving, at 100 random points over the length of a save on the
// busy world of the play-through halfway (a settlement with its production chain at work,
// troops trained, a battle under way): after the clean-up that every start does, no
// working file is left, and the pair loads whole as the previous save or the new one. Each
// save marks both of its files with one number (the game clock in the record file, a sky
// island's stock in the list file), so a pair of two saves shows.
TEST_F(Abbruch, EinAbgebrochenesSpeichernLaesstDenAltenStandLadbar) {
  DURCHSPIEL spiel;
  ASSERT_TRUE(spiel.SpieleBisZurHalbzeit(STARTWAHL(), 4711)) << spiel.fehler;
  const auto markiere = [](int32_t zahl) {
    spielstand->spielzeit = zahl;
    karte->ebenen[0]->Himmel()->vorrat[0].menge[1] = zahl;
  };
  // The longest of a few first saves of a child process, as each round's child makes it:
  // its first save touches copied memory, which costs far more under the sanitizers (and
  // on a busy machine) than a save in the parent.
  int64_t dauer = 0;
  for (int32_t n = 3; n >= 1; --n) {
    markiere(n);
    ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) _exit(spielstand->SpeichereNach("Probe") ? 0 : 1);
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    dauer = std::max<int64_t>(dauer, std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::steady_clock::now() - anfang).count());
  }
  std::minstd_rand zufall(4711);
  int32_t vorige = 1;
  int neue = 0;
  for (int runde = 1; runde <= 100; ++runde) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      close(rohr[0]);
      for (int32_t n = 1;; ++n) {
        markiere(runde * 1000 + n);
        if (n == 1 && write(rohr[1], "s", 1) != 1) _exit(1);
        spielstand->SpeichereNach("Probe");
      }
    }
    // Anywhere in the child's first two saves.
    close(rohr[1]);
    char zeichen = 0;
    ASSERT_EQ(read(rohr[0], &zeichen, 1), 1);
    close(rohr[0]);
    usleep(static_cast<useconds_t>(zufall() % static_cast<unsigned>(2 * dauer + 1)));
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);

    VollendeAllePaare("Spielstaende/");
    for (const auto& datei : std::filesystem::directory_iterator("Spielstaende")) {
      const std::string name = datei.path().filename().string();
      EXPECT_TRUE(name == "Probe.tsz" || name == "Probe.tlz" || name == "liste.sav")
          << runde << ": " << name;
    }
    ASSERT_TRUE(spielstand->LadeVon("Probe")) << runde;
    const int32_t zahl = spielstand->spielzeit;
    ASSERT_EQ(karte->ebenen[0]->Himmel()->vorrat[0].menge[1], zahl) << runde;
    EXPECT_TRUE(zahl == vorige || zahl / 1000 == runde) << runde << ": " << zahl;
    neue += zahl != vorige;
    vorige = zahl;
  }
  // Both sides of the race were met: some kills came before the new pair was in place.
  EXPECT_GT(neue, 0);
  EXPECT_LT(neue, 100);
}

// The process ended at each step of replacing a pair in turn (the step's number counted
// in a child process, which ends there): a save of "Probe" over an older one, and the
// launcher's takeover of the autosave under "Probe". After the clean-up that every start
// does, "Probe" loads whole as one of the two games (each marks both of its files with one
// number), and no working file is left.
class Schritte : public SpielTest {
 protected:
  static void Markiere(int32_t zahl) {
    spielstand->spielzeit = zahl;
    karte->ebenen[0]->Himmel()->vorrat[0].menge[1] = zahl;
  }
  // Runs `tue` in a child that ends at the step numbered `ende` (from 1); true when the
  // child got there, false when it finished before.
  static bool EndeBeiSchritt(int ende, const std::function<void()>& tue) {
    const pid_t kind = fork();
    if (kind == 0) {
      static int schritt = 0;
      static int bei = 0;
      bei = ende;
      paarSchritt = [](const char*) {
        if (++schritt == bei) _exit(7);
      };
      tue();
      _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << ende;
    return WEXITSTATUS(status) == 7;
  }
  // Which game the pair of the name holds (0 when it does not load).
  static int32_t Spiel(const std::string& name) {
    Markiere(0);
    if (!spielstand->LadeVon(name)) return 0;
    const int32_t zahl = spielstand->spielzeit;
    EXPECT_EQ(karte->ebenen[0]->Himmel()->vorrat[0].menge[1], zahl) << name << ": halb alt, halb neu";
    return zahl;
  }
  // The pair of "Probe" after the clean-up: which game it holds (0 when it does not load).
  static int32_t ProbeNachDemNeustart() {
    VollendeAllePaare("Spielstaende/");
    for (const auto& datei : std::filesystem::directory_iterator("Spielstaende"))
      EXPECT_NE(datei.path().extension(), ".neu") << datei.path();
    return Spiel("Probe");
  }
  void TearDown() override {
    paarSchritt = nullptr;
    paarStoerung = nullptr;
    SpielTest::TearDown();
  }
};

TEST_F(Schritte, EndeBeiJedemSchrittLaesstEinGanzesPaar) {
  struct FALL {
    const char* was;
    std::function<void()> tue;
    int32_t neu;  // the game "Probe" holds once the step is done
  } faelle[] = {
      {"Speichern", [] { Markiere(2); spielstand->SpeichereNach("Probe"); }, 2},
      {"Autospeicherung uebernehmen", [] { Starter::Spielstandliste::uebernimmAutoSave("Probe"); }, 3},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    int schritte = 0;
    std::vector<int32_t> gefunden;
    for (int ende = 1;; ++ende) {
      std::filesystem::remove_all("Spielstaende");
      std::filesystem::create_directory("Spielstaende");
      Markiere(1);
      ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
      Markiere(3);
      ASSERT_TRUE(spielstand->SpeichereNach("Autosave"));
      const bool beendet = EndeBeiSchritt(ende, f.tue);
      const int32_t zahl = ProbeNachDemNeustart();
      EXPECT_TRUE(zahl == 1 || zahl == f.neu) << "Schritt " << ende << ": " << zahl;
      // The autosave's game is never lost: it is still the autosave, or "Probe" holds it.
      EXPECT_TRUE(zahl == 3 || Spiel("Autosave") == 3) << "Schritt " << ende;
      if (!beendet) {
        EXPECT_EQ(zahl, f.neu) << "fertig";
        break;
      }
      gefunden.push_back(zahl);
      ++schritte;
      ASSERT_LT(schritte, 20);
    }
    // Ended before the new pair was in and after it: both outcomes were met.
    EXPECT_GE(schritte, 5);
    EXPECT_NE(std::find(gefunden.begin(), gefunden.end(), 1), gefunden.end());
    EXPECT_NE(std::find(gefunden.begin(), gefunden.end(), f.neu), gefunden.end());
  }
}

// A load asked for in play ("l") finds the list file of a new save in place and the record
// file to follow it, and the system refuses the move that finishes the pair: the old record
// file beside the new list file is no game, so nothing is loaded and the running game goes
// on. Once the move works, the load takes the new game.
TEST_F(Schritte, LadenBehaeltDasSpielWennDasPaarNichtZuVollendenIst) {
  std::filesystem::create_directory("Spielstaende");
  Markiere(1);
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  Markiere(2);
  ASSERT_TRUE(spielstand->SpeichereNach("Neu"));
  std::filesystem::rename("Spielstaende/Neu.tlz", "Spielstaende/Probe.tlz");
  std::filesystem::rename("Spielstaende/Neu.tsz", "Spielstaende/Probe.tsz.neu");
  Markiere(5);
  spielstand->SpielName = "Probe";
  {
    PaarStoerung stoerung({"Umbenennen"});
    spielstand->Lade();
  }
  EXPECT_EQ(spielstand->spielzeit, 5);
  EXPECT_EQ(karte->ebenen[0]->Himmel()->vorrat[0].menge[1], 5);
  EXPECT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz.neu"));
  bool gemeldet = false;
  for (const std::string& zeile : ProtokollZeilen())
    gemeldet |= zeile.find("Spielstaende/Probe nicht geladen") != std::string::npos;
  EXPECT_TRUE(gemeldet);

  spielstand->Lade();
  EXPECT_EQ(spielstand->spielzeit, 2);
  EXPECT_EQ(karte->ebenen[0]->Himmel()->vorrat[0].menge[1], 2);
}

}  // namespace
