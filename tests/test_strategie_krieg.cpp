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
bool ZaehleSpeichern(bool) {
  ++speicherungen;
  return true;
}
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

// The player's road through the main loop: the main menu's world-map button, a province,
// its neighbour, the order panel's arrows and confirm button, the training panel, and the
// back hot spot. The strategy picture is stretched from 640 x 480 to 800 x 600.
TEST_F(KriegTest, KlicksDurchDieHauptschleife) {
  weltkarte->angezeigt = false;
  auto Klick = [&](int x, int y) {
    KlickeMaus(x, y, SDL_BUTTON_LEFT);
    Laufe(1);
  };
  EXPECT_EQ(P(0).Position.x, 96);  // 77 x 1.25
  EXPECT_EQ(P(1).Position.y, 98);  // 79 x 1.25
  Klick(175, 75);                  // "Auf die Weltkarte schalten"
  ASSERT_TRUE(weltkarte->angezeigt);
  Klick(96, 125);
  EXPECT_EQ(weltkarte->erstgewaehlt, &P(0));
  Klick(193, 106);
  ASSERT_NE(weltkarte->schlachtmenu, nullptr);
  Klick(200 + 265, 100 + 305);  // infantry + 10
  Klick(200 + 265, 100 + 305);
  Klick(200 + 95, 100 + 105);   // artillery - 10: stays below 0, sends none
  Klick(200 + 352, 100 + 342);  // confirm
  EXPECT_EQ(weltkarte->schlachtmenu, nullptr);
  ASSERT_EQ(weltkarte->schlachten.size(), 1u);
  EXPECT_EQ(weltkarte->schlachten.front()->Angreifer->Staerke, 20);
  EXPECT_EQ(weltkarte->schlachten.front()->Provinz, &P(1));

  Klick(96, 125);
  Klick(30, 570);  // "Truppen ausbilden"
  ASSERT_NE(weltkarte->ausbildungsmenu, nullptr);
  const int32_t vorher = G(0).Staerke;
  Klick(280, 130);  // one infantry
  EXPECT_EQ(weltkarte->Waffenvorrat, 9);
  EXPECT_EQ(G(0).Staerke, vorher + 1);
  Klick(295, 160);  // close
  EXPECT_EQ(weltkarte->ausbildungsmenu, nullptr);
  EXPECT_EQ(weltkarte->erstgewaehlt, &P(0));

  Klick(50, 50);  // back to the islands; the selection stays
  EXPECT_FALSE(weltkarte->angezeigt);
  EXPECT_EQ(weltkarte->erstgewaehlt, &P(0));
}

// In a window the end screen takes 154 steps; the pass that ends the war runs two of them.
TEST_F(KriegTest, EndbildschirmLaeuftBisZurUebergabe) {
  for (int32_t id : {14, 15, 16}) P(id).Besitzer = 1;
  Laufe(1);
  ASSERT_TRUE(spielende);
  EXPECT_FALSE(beenden);
  const int durchlaeufe = LaufeBisZumEnde(400);
  EXPECT_EQ(durchlaeufe + 1, 153);
  EXPECT_TRUE(Enthaelt(ProtokollZeilen(), "Sieg nach 0 : 0 : "));
  PruefeNachDemEnde();
}

// After the end screen the main loop ends and the game replaces itself with the launcher.
TEST_F(KriegTest, NachDemKriegStartetDerStarter) {
  LegeArgumentzeugeAn("Trebolandium");
  const int ergebnis = ImKindprozess([this] {
    P(0).Besitzer = -1;  // the player's last province is lost
    int durchlaeufe = 0;
    while (Durchlauf() && durchlaeufe < 1000) ++durchlaeufe;
    return Herunterfahren();  // replaces the process; returns only when that failed
  });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(LiesDatei("argumente.txt"), "Trebolandium\n_execl\ntwo\n");
  const std::string protokoll = LiesDatei("Protokoll.log");
  EXPECT_NE(protokoll.find("Niederlage nach"), std::string::npos);
  EXPECT_NE(protokoll.find("Beende Programm"), std::string::npos);
}
