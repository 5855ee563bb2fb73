// Whole games on the strategy map: seeded wars played by scripted orders, one to victory
// and one to defeat; the end screen runs and the game hands over to the launcher, and
// after the end nothing is saved or loaded.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

using namespace STRATMOD;

namespace {

int speicherungen = 0;
int ladungen = 0;
void ZaehleSpeichern(bool) { ++speicherungen; }
void ZaehleLaden() { ++ladungen; }

class KriegTest : public SpielTest {
 protected:
  void SetUp() override {
    SpielTest::SetUp();
    SpeichereSpiel = ZaehleSpeichern;
    LadeSpiel = ZaehleLaden;
    speicherungen = ladungen = 0;
    weltkarte->angezeigt = true;  // the strategy screen is drawn all along
  }
  PROVINZ& P(int32_t id) { return *weltkarte->provinzen.at(id); }
  TRUPPEN& G(int32_t id) { return weltkarte->GarnisonVon(P(id)); }
  int32_t Panzer(int32_t id) { return Zaehle<PANZER>(G(id).Einheiten); }

  // Runs passes until the battle over the province is over and dropped, or the war is;
  // false when it lasts too long.
  bool KaempfeAus(int32_t ziel, int grenze = 20000) {
    for (int i = 0; i < grenze && !spielende && !weltkarte->PruefeFrieden(P(ziel)); ++i) Laufe(1);
    if (!spielende) Laufe(1);
    return spielende || weltkarte->PruefeFrieden(P(ziel));
  }
  // The end screen runs until it asks the main loop to quit.
  int LaufeBisZumEnde(int grenze) {
    int durchlaeufe = 0;
    while (!beenden && durchlaeufe < grenze) {
      Laufe(1);
      ++durchlaeufe;
    }
    return durchlaeufe;
  }
  void PruefeNachDemEnde() {
    EXPECT_TRUE(spielende);
    EXPECT_TRUE(zumStarter);
    EXPECT_TRUE(beenden);
    // Saving and loading do nothing any more.
    for (SDLKey taste : {SDLK_s, SDLK_l, SDLK_ESCAPE}) {
      SDL_Event ereignis{};
      ereignis.type = SDL_KEYDOWN;
      ereignis.key.keysym.sym = taste;
      BehandleEreignis(ereignis);
    }
    EXPECT_EQ(speicherungen, 0);
    EXPECT_EQ(ladungen, 0);
  }
};

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& anfang) {
  return std::any_of(zeilen.begin(), zeilen.end(),
                     [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
}

}  // namespace

TEST_F(KriegTest, GesetzterKriegBisZumSieg) {
  // The depots have sent a great deal of weapons and ammunition.
  weltkarte->Munitionsvorrat = 1000000;
  weltkarte->Waffenvorrat = 8 * (40 * 5 + 40 * 7 + 80);

  // The road to the enemy: 0 -> 1 -> 3 -> 6 -> 9 -> 13 -> 14, then 15 and 16 from 14. At
  // every step the front province trains 40 artillery, 40 tanks and 80 infantry, which
  // attack the next province.
  const int32_t weg[][2] = {{0, 1}, {1, 3}, {3, 6}, {6, 9}, {9, 13}, {13, 14}, {14, 15}, {14, 16}};
  for (const auto& schritt : weg) {
    const int32_t von = schritt[0], nach = schritt[1];
    SCOPED_TRACE(testing::Message() << von << " -> " << nach);
    ASSERT_EQ(P(von).Besitzer, 1);
    ASSERT_TRUE(P(von).PruefeNachbar(nach));
    weltkarte->BildeAusWaffen(G(von), 40, 40, 80);
    weltkarte->Marschiere(G(von), P(nach), 40, 40, 80);
    ASSERT_FALSE(weltkarte->PruefeFrieden(P(nach)));
    ASSERT_TRUE(KaempfeAus(nach));
    ASSERT_EQ(P(nach).Besitzer, 1) << "the attack failed";
    for (const auto& [id, t] : weltkarte->truppen) ASSERT_EQ(t->Staerke, RechneStaerke(t->Einheiten));
  }
  EXPECT_EQ(weltkarte->PruefeSieg(), 1);
  EXPECT_TRUE(spielende);  // the step after the last conquest ended the war
  LaufeBisZumEnde(400);
  EXPECT_TRUE(Enthaelt(ProtokollZeilen(), "Sieg nach "));
  PruefeNachDemEnde();
}

TEST_F(KriegTest, GesetzterKriegBisZurNiederlage) {
  spielstand->ProvGeschw = 40;  // the enemy's provinces tick every 100 passes
  // The enemy stands next door in province 1 with a strong garrison.
  P(1).Besitzer = -1;
  double vorrat = 700.0;
  weltkarte->BildeAus(G(1), 0, 100, 0, vorrat);
  // The player's order: everything of province 0 attacks province 1. While that battle
  // goes on, the enemy sends half of what province 1 holds against the empty province 0
  // as soon as its dice say so, and takes it.
  weltkarte->Marschiere(G(0), P(1), 100, 100, 100);
  EXPECT_EQ(G(0).Staerke, 0);
  int durchlaeufe = 0;
  while (!spielende && durchlaeufe < 30000) {
    Laufe(1);
    ++durchlaeufe;
  }
  ASSERT_TRUE(spielende);
  EXPECT_EQ(P(0).Besitzer, -1);
  LaufeBisZumEnde(400);
  EXPECT_TRUE(Enthaelt(ProtokollZeilen(), "Niederlage nach"));
  PruefeNachDemEnde();
}
