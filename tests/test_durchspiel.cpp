// The whole game played through real input: the launcher's start screen, the settlement
// and its production chain, the strategy map, saving and loading halfway, the war to its
// end, the end screen and the way back to the launcher. Goods are booked at every pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "core/karte.h"
#include "core/insel.h"
#include "economy/bahnhof.h"
#include "economy/hauptq.h"
#include "hilfe/buch.h"
#include "hilfe/durchspiel.h"
#include "hilfe/transport.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"
#include "testhilfe.h"

namespace {

class Durchspiel : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    spiel.reset();
    LeererOrdnerTest::TearDown();
  }
  std::unique_ptr<DURCHSPIEL> spiel = std::make_unique<DURCHSPIEL>();
};

// The way back: the game hands over to the launcher (a stand-in here, in a child process),
// and the launcher, built again, lists the game among the saved ones.
void PruefeRueckkehrZumStarter(DURCHSPIEL& spiel) {
  LegeArgumentzeugeAn("Trebolandium");
  EXPECT_EQ(ImKindprozess([] { return Herunterfahren(); }), 0);
  EXPECT_EQ(LiesDatei("argumente.txt"), "Trebolandium\n_execl\ntwo\n");
  spiel.RaeumeSpielAuf();
  spiel.StarteStarterWieder();
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "durchspiel\n");
  Starter::spielstandliste->geheVor();  // from the new-game entry to the first saved game
  EXPECT_EQ(Starter::spielstandliste->gibName(), "durchspiel");
}

// The end screen runs out with its line in the log ("Sieg nach" or "Niederlage nach"), then
// the way back to the launcher.
void PruefeEndeUndRueckkehr(DURCHSPIEL& spiel, const std::string& zeile) {
  ASSERT_TRUE(spiel.LaufeBisZumEnde(400)) << spiel.fehler;
  EXPECT_EQ(spiel.fehler, "");
  const std::vector<std::string> zeilen = ProtokollZeilen();
  EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                          [&](const std::string& z) { return z.rfind(zeile, 0) == 0; }));
  EXPECT_TRUE(zumStarter);
  PruefeRueckkehrZumStarter(spiel);
}

// The far station turned to the war by its transport settings: the building goods and
// settlers imported as needed, the second island's Gold and Kohle sent to the first
// island's mint.
bool StelleAufKriegUm(DURCHSPIEL& spiel) {
  return spiel.StelleTransportEin(spiel.plan.fernbahnhof,
                                  {{HOLZ, MODUS_BEDARF_IMPORT}, {BRETT, MODUS_BEDARF_IMPORT},
                                   {MUENZE, MODUS_BEDARF_IMPORT}, {STEIN, MODUS_BEDARF_IMPORT},
                                   {ZALP_WARE, MODUS_BEDARF_IMPORT}, {GOLD, MODUS_IMMER_EXPORT},
                                   {KOHLE, MODUS_IMMER_EXPORT}});
}

// The war economy: on the first island a mint with its Gold and Kohle mines; on the second
// power, a large Gold mine, a Kohle mine, a woodcutter and a Stein mine.
using AUSBAU = DURCHSPIEL::AUSBAU;
const AUSBAU KRIEGSWIRTSCHAFT[] = {
    {TYP_MINEL, false, GOLD}, {TYP_MUNZPR, false},     {TYP_MINEL, false, KOHLE},
    {TYP_ZEITKR, true},       {TYP_MINEG, true, GOLD}, {TYP_MINEL, true, KOHLE},
    {TYP_HOLZF, true, KEINE_WARE, false, TYP_BAUM, 5}, {TYP_MINEM, true, STEIN}};

// For the whole war: the war economy with a second mint, and power and a large Stein mine
// on the first island too.
const AUSBAU KRIEGSWIRTSCHAFT_GROSS[] = {
    {TYP_MINEL, false, GOLD}, {TYP_MUNZPR, false},      {TYP_ZEITKR, true},
    {TYP_MINEG, true, GOLD},  {TYP_MINEL, true, KOHLE}, {TYP_HOLZF, true, KEINE_WARE, false, TYP_BAUM, 5},
    {TYP_MINEM, true, STEIN}, {TYP_MUNZPR, false},      {TYP_ZEITKR, false},
    {TYP_MINEG, false, STEIN}};
constexpr size_t GOLDMINE_B = 3;  // the large mine of the second island

int32_t EigeneProvinzen() {
  int32_t n = 0;
  for (const auto& [id, p] : weltkarte->provinzen) n += p->Besitzer == 1 ? 1 : 0;
  return n;
}

}  // namespace

// Easy enemies: the busy world halfway, saved with "s" and loaded with "l" (the goods, the
// train on the bridge and the strategy map the same), played on, then left with Esc: the
// autosave is written and the game hands back.
TEST_F(Durchspiel, HalbzeitGespeichertGeladenUndVerlassen) {
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(STARTWAHL(), 4711)) << spiel->fehler;
  EXPECT_EQ(spielstand->ProvGeschw, 5);
  EXPECT_EQ(spielstand->KarteX, 50);
  // The chain runs: trees felled, rocks chipped, Holz sawn into Brett.
  EXPECT_GT(spiel->buch->Gefaellt(), 0);
  EXPECT_GT(spiel->buch->Gehauen(), 0);
  EXPECT_GT(spiel->buch->Gemacht(BRETT), 0);
  EXPECT_EQ(weltkarte->schlachten.size(), 1u);
  EXPECT_FALSE(weltkarte->angezeigt);
  EXPECT_TRUE(spiel->ZugAufDerBruecke());
  EXPECT_GT(static_cast<HAUPTQ*>(karte->GibFeld(spiel->plan.hqB).objekt)->lager[STEIN], -6)
      << "the site on the second island receives its goods by train";

  // What the strategy map holds when "s" is pressed comes back with "l".
  struct KARTENSTAND {
    int32_t waffen, munition, schlachten;
    std::vector<int32_t> besitzer;
    bool operator==(const KARTENSTAND& o) const {
      return waffen == o.waffen && munition == o.munition && schlachten == o.schlachten && besitzer == o.besitzer;
    }
  };
  auto Kartenstand = [] {
    KARTENSTAND k{weltkarte->Waffenvorrat, weltkarte->Munitionsvorrat,
                  static_cast<int32_t>(weltkarte->schlachten.size()), {}};
    for (const auto& [id, p] : weltkarte->provinzen) k.besitzer.push_back(p->Besitzer);
    return k;
  };
  spiel->Druecke(SDLK_p);  // paused, nothing moves between the count, "s" and "l"
  const KARTENSTAND vorher = Kartenstand();
  const size_t zuege = AlleZuege().size();
  ASSERT_GE(zuege, 1u);
  ASSERT_TRUE(spiel->SpeichereUndLade(0)) << spiel->fehler;
  EXPECT_TRUE(Kartenstand() == vorher);
  EXPECT_EQ(AlleZuege().size(), zuege);
  EXPECT_TRUE(spiel->ZugAufDerBruecke());
  EXPECT_EQ(spiel->nachDemLaden, spiel->vorDemSpeichern);
  spiel->Druecke(SDLK_p);
  // Running: saved after one pass's step, loaded 200 passes later.
  ASSERT_TRUE(spiel->SpeichereUndLade(200)) << spiel->fehler;
  EXPECT_EQ(spiel->nachDemLaden, spiel->vorDemSpeichern);
  EXPECT_GT(spiel->nachDemLaden[BRETT], 0);
  spiel->Laufe(1000);
  EXPECT_EQ(spiel->fehler, "");
  EXPECT_GT(spiel->buch->Gefaellt() + spiel->buch->Gehauen(), 0) << "the economy runs on after the load";

  spiel->Druecke(SDLK_ESCAPE);
  EXPECT_TRUE(beenden);
  EXPECT_TRUE(zumStarter);
  EXPECT_TRUE(std::filesystem::exists("Spielstaende/Autosave.tsz"));
  PruefeRueckkehrZumStarter(*spiel);
}

// Hard enemies: from halfway the general plays the war for 30000 passes through the
// strategy screen (training, marching, attacking, and the catapult the second island builds
// once it can pay), while the economy runs on with its goods booked at every pass.
TEST_F(Durchspiel, KriegUeberDieKarte) {
  STARTWAHL wahl;
  wahl.schwereGegner = true;
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(wahl, 4711)) << spiel->fehler;
  EXPECT_EQ(spielstand->ProvGeschw, 40);
  const int32_t munition = weltkarte->Munitionsvorrat;
  EXPECT_FALSE(spiel->FuehreKrieg(30000, 12));
  EXPECT_EQ(spiel->fehler.rfind("Der Krieg ist nach 30000", 0), 0u) << spiel->fehler;
  int32_t eigene = 0;
  for (const auto& [id, p] : weltkarte->provinzen) eigene += p->Besitzer == 1 ? 1 : 0;
  EXPECT_GE(eigene, 2);  // province 1, taken halfway, and what the general won since
  EXPECT_NE(weltkarte->Munitionsvorrat, munition);  // battles fought, provinces delivered
  EXPECT_FALSE(spielende);
  // The second island paid for a catapult; its Stein came by train, and the general fired
  // it through the order panel.
  EXPECT_GT(spiel->katapultschuesse, 0);
}

// Easy enemies: from halfway the player turns both islands to the war, all by clicks. The
// first island mints coins from Gold and Kohle; the second island mines Gold, Kohle and
// Stein with settlers brought by train, fells its trees, and sets down catapults as the
// coins come. The general fires them at the foreign province nearest to the enemy and
// marches into what they empty. Goods are booked at every pass.
TEST_F(Durchspiel, KriegswirtschaftMitKatapulten) {
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(STARTWAHL(), 4711)) << spiel->fehler;
  ASSERT_TRUE(StelleAufKriegUm(*spiel)) << spiel->fehler;
  // The station at the near end takes the opposite modes.
  const auto* nah = static_cast<BAHNHOF*>(karte->GibFeld(spiel->plan.bahnhof).objekt);
  EXPECT_EQ(nah->GibModus(GOLD), MODUS_IMMER_IMPORT);
  EXPECT_EQ(nah->GibModus(ZALP_WARE), MODUS_BEDARF_EXPORT);

  spiel->ausbau.assign(std::begin(KRIEGSWIRTSCHAFT), std::end(KRIEGSWIRTSCHAFT));
  for (int i = 0; i < 12; ++i) spiel->ausbau.push_back(AUSBAU{TYP_KATA, true, KEINE_WARE, true});

  const int32_t vorher = EigeneProvinzen();
  const INSEL& zweite = *karte->GibInsel(spiel->plan.hqB);
  EXPECT_FALSE(spiel->FuehreKrieg(120000, 1000));
  EXPECT_EQ(spiel->fehler.rfind("Der Krieg ist nach", 0), 0u) << spiel->fehler;
  // Every step found room, and the coins paid for all twelve catapults.
  EXPECT_TRUE(spiel->ohnePlatz.empty());
  EXPECT_EQ(spiel->gebaut.size(), spiel->ausbau.size());
  EXPECT_GT(spiel->buch->Gemacht(MUENZE), 3 * 12);
  // The second island's Gold is mined by settlers who came by train.
  EXPECT_LT(zweite.vorrat[1][GOLD] + zweite.vorrat[2][GOLD],
            zweite.anfangsvorrat[1][GOLD] + zweite.anfangsvorrat[2][GOLD] - 50);
  EXPECT_GT(spiel->katapultschuesse, 20);
  EXPECT_GT(EigeneProvinzen(), vorher) << "a province emptied by the catapults and taken";
}

// Easy enemies, the whole game to victory, on a world whose islands hold the Stein and
// Gold a long war needs (seed 2). Halfway saved with "s" and loaded with "l", then the war
// economy grows to a second mint, Stein mines down to the deepest stratum and sixty
// catapults. Between rounds of the war the player switches the sawmill off once the Brett
// suffice, sends the second island's idle settlers back once every mine has its workers,
// and turns that island's large mine to Stein when its Gold is gone. The catapults wear
// the provinces down on the road to the enemy; the troops march into what they empty and
// attack what they outnumber two to one, with twenty rounds for each defender. About
// 360,000 passes; the end screen, the hand-over and the launcher follow.
TEST_F(Durchspiel, SiegUndZurueckZumStarter) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "360,000 busy passes: the normal build plays them";
#endif
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(STARTWAHL(), 2)) << spiel->fehler;
  ASSERT_TRUE(spiel->SpeichereUndLade(100)) << spiel->fehler;
  EXPECT_EQ(spiel->nachDemLaden, spiel->vorDemSpeichern);
  ASSERT_TRUE(StelleAufKriegUm(*spiel)) << spiel->fehler;
  spiel->ausbau.assign(std::begin(KRIEGSWIRTSCHAFT_GROSS), std::end(KRIEGSWIRTSCHAFT_GROSS));
  ASSERT_EQ(spiel->ausbau[GOLDMINE_B].typ, TYP_MINEG);
  for (int i = 0; i < 60; ++i) spiel->ausbau.push_back(AUSBAU{TYP_KATA, false, KEINE_WARE, true});

  const INSEL& zweite = *karte->GibInsel(spiel->plan.hqB);
  bool saegeAus = false, steinStattGold = false, siedlerZurueck = false;
  for (int runde = 0; runde < 40 && !spielende; ++runde) {
    if (!spiel->FuehreKrieg(20000, 20, 20)) {
      ASSERT_EQ(spiel->fehler.rfind("Der Krieg ist nach", 0), 0u) << spiel->fehler;
      spiel->fehler.clear();
    }
    // What the player decides between the rounds, looking at the stock and the reserves.
    if (!saegeAus && spiel->hq->lager[BRETT] >= 100) {
      ASSERT_TRUE(spiel->SchalteUm(spiel->plan.saege)) << spiel->fehler;
      saegeAus = true;
    }
    if (!siedlerZurueck && spiel->ausgebaut >= std::size(KRIEGSWIRTSCHAFT_GROSS)) {
      // Every mine has its settlers: the idle ones on the second island go back.
      ASSERT_TRUE(spiel->StelleTransportEin(spiel->plan.fernbahnhof, {{ZALP_WARE, MODUS_BEDARF_EXPORT}}))
          << spiel->fehler;
      siedlerZurueck = true;
    }
    if (!steinStattGold && spiel->gebaut.size() > GOLDMINE_B &&
        zweite.vorrat[1][GOLD] + zweite.vorrat[2][GOLD] <= 0) {
      ASSERT_TRUE(spiel->WaehleRohstoff(spiel->gebaut[GOLDMINE_B], STEIN)) << spiel->fehler;
      ASSERT_TRUE(spiel->StelleTransportEin(spiel->plan.fernbahnhof, {{STEIN, MODUS_BEDARF_EXPORT}}))
          << spiel->fehler;
      steinStattGold = true;
    }
  }
  ASSERT_TRUE(spielende) << "not decided after " << spiel->durchlaeufe << " passes";
  EXPECT_EQ(weltkarte->PruefeSieg(), 1);
  EXPECT_TRUE(saegeAus && siedlerZurueck && steinStattGold);
  // Every step found room; the mints paid for all sixty catapults, whose shots (about 1,200)
  // took the provinces on the road to the enemy down.
  EXPECT_TRUE(spiel->ohnePlatz.empty());
  EXPECT_EQ(spiel->gebaut.size(), spiel->ausbau.size());
  EXPECT_GT(spiel->katapultschuesse, 500);
  PruefeEndeUndRueckkehr(*spiel, "Sieg nach");
}

// Hard enemies, the second run: halfway saved and loaded, then the general fights on, with
// the catapult, while the enemy grows and takes one province after another, until the
// player has none left (about a million passes). The end screen runs out, the game hands back to the launcher,
// and the launcher lists the game saved halfway. Goods are booked at every pass.
TEST_F(Durchspiel, NiederlageUndZurueckZumStarter) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a million passes: the normal build plays it, the soak the sanitizers";
#endif
  STARTWAHL wahl;
  wahl.schwereGegner = true;
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(wahl, 4711)) << spiel->fehler;
  ASSERT_TRUE(spiel->SpeichereUndLade(100)) << spiel->fehler;
  EXPECT_EQ(spiel->nachDemLaden, spiel->vorDemSpeichern);
  ASSERT_TRUE(spiel->FuehreKrieg(2000000, 12)) << spiel->fehler;
  EXPECT_GT(spiel->katapultschuesse, 0);
  EXPECT_EQ(weltkarte->PruefeSieg(), -1);
  EXPECT_TRUE(spielende);
  EXPECT_FALSE(beenden) << "the end screen is still to run";
  PruefeEndeUndRueckkehr(*spiel, "Niederlage nach");
}
