// A save cut off by the end of the process, at many points of a save on a busy world.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "core/globale.h"
#include "core/karte.h"
#include "hilfe/durchspiel.h"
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

}  // namespace
