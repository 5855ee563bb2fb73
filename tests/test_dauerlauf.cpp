// The soak: the busy world (tests/hilfe/belebt.h: the scripted player's game at halftime,
// trains running to a second island, a battle) played through the main loop for an hour
// of the game's clock, with keys and clicks pushed as a player would:
// scrolling, changing layers, the strategy map shown and left, the game paused for seven
// minutes, saved with "s". At every frame the goods are booked; every minute of the clock
// the heap is read. Under the sanitizer pass any error fails the run and the leak checker
// looks at what is left when the test ends.
//
// The length is set from outside: TB_DAUERLAUF_BILDER frames (default 3000) with
// TB_DAUERLAUF_MS milliseconds of the clock before each (default 1200, so the short run
// still covers the hour's script and its twelve autosaves). scripts/dauerlauf.sh runs
// 108,000 frames of 33 ms, an hour at the game's frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/belebt.h"
#include "hilfe/buch.h"
#include "hilfe/transport.h"
#include "hilfe/spiel.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

constexpr uint32_t MINUTE = 60000;
constexpr uint32_t AUTOSAVE_ABSTAND = 5 * MINUTE;

int32_t Umgebung(const char* name, int32_t sonst) {
  const char* wert = std::getenv(name);
  return wert && std::atoi(wert) > 0 ? std::atoi(wert) : sonst;
}

std::vector<uint32_t> autosaves;  // the clock at each autosave
int autosavesInDerPause = 0;
int saves = 0;
bool (*echtesSpeichern)(bool) = nullptr;
bool ZaehleUndSpeichere(bool autosave) {
  if (autosave) autosaves.push_back(Jetzt());
  saves += autosave ? 0 : 1;
  if (autosave && spielpause) ++autosavesInDerPause;
  return echtesSpeichern(autosave);
}

class Dauerlauf : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(BaueBelebteWelt(welt)) << welt.fehler;
    autosaves.clear();
    autosavesInDerPause = saves = 0;
    echtesSpeichern = SpeichereSpiel;
    SpeichereSpiel = ZaehleUndSpeichere;
  }
  void TearDown() override {
    if (echtesSpeichern) SpeichereSpiel = echtesSpeichern;
    welt.spiel.reset();
    LeererOrdnerTest::TearDown();
  }

  // The player's part at clock time t (ms since the soak began), done once when the pass
  // crosses its mark: a scroll every 10 s, a layer change every 2 minutes, the strategy
  // map from minute 10 to 12 and again from 40 to 42, the pause from 20 to 27, "s" at
  // half past every ten minutes.
  void Spiele(uint32_t vorher, uint32_t jetzt) {
    auto Ueber = [&](uint32_t marke) { return vorher < marke && jetzt >= marke; };
    auto Alle = [&](uint32_t abstand, uint32_t versatz) {
      return jetzt >= versatz && (vorher < versatz || (vorher - versatz) / abstand != (jetzt - versatz) / abstand);
    };
    if (Alle(10000, 0)) DrueckeTaste(++scrolls % 2 ? SDLK_RIGHT : SDLK_LEFT);
    if (Alle(2 * MINUTE, MINUTE)) DrueckeTaste(++ebenen % 2 ? SDLK_PAGEUP : SDLK_PAGEDOWN);
    for (uint32_t m : {10u, 40u}) {
      if (Ueber(m * MINUTE)) KlickeMaus(175, 75, SDL_BUTTON_LEFT);  // "Auf die Weltkarte schalten"
      if (Ueber((m + 2) * MINUTE)) KlickeMaus(50, 50, SDL_BUTTON_LEFT);  // back to the islands
    }
    if (Ueber(20 * MINUTE) || Ueber(27 * MINUTE)) DrueckeTaste(SDLK_p);
    if (Alle(10 * MINUTE, 30000)) DrueckeTaste(SDLK_s);
  }

  BELEBTEWELT welt;
  int scrolls = 0, ebenen = 0;
};

// An hour of play: no error, goods conserved at every frame, an autosave every five
// minutes of the clock (one while paused), the war fought all along without ending, trains
// under way, and the heap no bigger at the end than in the first minutes.
TEST_F(Dauerlauf, EineStundeSpiel) {
  const int32_t bilder = Umgebung("TB_DAUERLAUF_BILDER", 3000);
  const uint32_t ms = static_cast<uint32_t>(Umgebung("TB_DAUERLAUF_MS", 1200));
  ASSERT_NE(welt.spiel->buch, nullptr);
  BUCH& buch = *welt.spiel->buch;
  std::vector<std::size_t> speicher;  // the heap at each minute of the clock
  std::set<const ZUG*> zuege;
  int32_t schlachtbilder = 0, zugbilder = 0, angezeigt = 0;
  uint32_t t = 0;
  for (int32_t bild = 0; bild < bilder; ++bild) {
    const uint32_t vorher = t;
    t += ms;
    Spiele(vorher, t);
    if (vorher / 15000 != t / 15000) HalteKriegAm();
    StelleUhrVor(ms);
    ASSERT_TRUE(Durchlauf()) << "Bild " << bild;
    ASSERT_FALSE(beenden) << "Bild " << bild;
    ASSERT_FALSE(spielende) << "der Krieg endete, Bild " << bild;
    ++buch.bild;
    buch.Beobachte();
    ASSERT_EQ(BUCH::Zaehle(), buch.Erwartet()) << "Bild " << bild;
    schlachtbilder += weltkarte->schlachten.empty() ? 0 : 1;
    angezeigt += weltkarte->angezeigt ? 1 : 0;
    const std::vector<ZUG*> jetzt = AlleZuege();
    zugbilder += jetzt.empty() ? 0 : 1;
    zuege.insert(jetzt.begin(), jetzt.end());
    if (vorher / MINUTE != t / MINUTE) speicher.push_back(BelegterSpeicher());
  }
  // Five minutes of the clock apart, to the pass.
  EXPECT_GE(autosaves.size(), t / AUTOSAVE_ABSTAND);
  for (size_t i = 1; i < autosaves.size(); ++i) {
    EXPECT_GE(autosaves[i] - autosaves[i - 1], AUTOSAVE_ABSTAND) << i;
    EXPECT_LT(autosaves[i] - autosaves[i - 1], AUTOSAVE_ABSTAND + ms) << i;
  }
  if (t >= 27 * MINUTE) {
    EXPECT_GE(autosavesInDerPause, 1);
    EXPECT_GT(angezeigt, 0);
  }
  EXPECT_EQ(saves, t < 30000 ? 0 : static_cast<int>((t - 30000) / (10 * MINUTE) + 1));
  EXPECT_GT(schlachtbilder, bilder / 2) << "battles in " << schlachtbilder << " of " << bilder;
  EXPECT_GT(zugbilder, bilder / 4) << "trains in " << zugbilder << " of " << bilder;
  EXPECT_GT(buch.Gefaellt(), 0);
  EXPECT_GT(buch.Gehauen(), 0);
  EXPECT_GT(buch.Gemacht(BRETT), 0);
  // The heap of minutes 3 to 5 is the yardstick: it has settled by then. The last ten
  // minutes hold no more, and the strategy map's second showing no more than its first
  // (sample k is read as minute k + 1 begins).
  if (speicher.size() >= 50) {
    const std::size_t anfang = *std::max_element(speicher.begin() + 3, speicher.begin() + 6);
    const std::size_t ende = *std::max_element(speicher.end() - 10, speicher.end());
    EXPECT_LT(ende, anfang + 128 * 1024) << anfang << " -> " << ende;
    EXPECT_LT(speicher[40], speicher[10] + 64 * 1024) << speicher[10] << " -> " << speicher[40];
  }
  std::string verlauf;
  for (std::size_t s : speicher) verlauf += std::to_string(s / 1024) + " ";
  RecordProperty("Speicher_KB", verlauf);
  RecordProperty("Autosaves", static_cast<int>(autosaves.size()));
  RecordProperty("Zuege", static_cast<int>(zuege.size()));
  RecordProperty("Schlachtbilder", schlachtbilder);
  std::printf("Bilder %d, Uhr %u ms, Autosaves %d (in der Pause %d), Speichern %d, Zuege %zu, "
              "Schlachtbilder %d, Provinzen %d : %d, Brett %d, gefaellt %d\nSpeicher (KB je Minute): %s\n",
              bilder, t, static_cast<int>(autosaves.size()), autosavesInDerPause, saves, zuege.size(), schlachtbilder,
              ZaehleProvinzen(1), ZaehleProvinzen(-1), buch.Gemacht(BRETT), buch.Gefaellt(),
              verlauf.c_str());
  // The last autosave loads whole.
  EXPECT_TRUE(spielstand->LadeVon(SPIELSTAND::AUTOSAVENAME));
}

}  // namespace
