// The production chains on small islands, frame by frame with a fixed seed: wood to boards,
// grain to bread to new settlers, coal and ore to iron and steel, the factory feeding the
// depot, and the time monastery changing how fast the island works. At every frame the
// goods in the world (stocks, cargo, the depot store) equal what was there at the start
// plus what the buildings made and less what they used, read off their cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "economy/back.h"
#include "economy/baum.h"
#include "economy/dorf.h"
#include "economy/eisenh.h"
#include "economy/fabrik.h"
#include "economy/farm.h"
#include "economy/kaserne.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zeitkr.h"
#include "economy/zkloster.h"
#include "hilfe/buch.h"
#include "hilfe/wirtschaft.h"
#include "platform/zufall.h"

namespace {

class ProduktionSzenario : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    SetzeZufall(4711);
    depotlager = WARENMENGE();
    geladenekatapulte = 0;
  }
  void TearDown() override {
    buch.reset();
    WirtschaftTest::TearDown();
    depotlager = WARENMENGE();
    geladenekatapulte = 0;
  }
  template <class T>
  T* Baue(int32_t typ, POSITION feld) {
    T* t = dynamic_cast<T*>(Setze(typ, feld));
    EXPECT_NE(t, nullptr) << GibKlassenname(typ);
    return t;
  }
  void Beginne(HAUPTQ* h) {
    hq = h;
    buch = std::make_unique<BUCH>(hq->GibFeld());
    siedler = ZaehleSiedler(hq);
  }
  // Frames with the goods and the settlers checked after each.
  void Laufe(int n) {
    for (int i = 0; i < n && !HasFatalFailure(); ++i) {
      objektliste->Ticke();
      ++buch->bild;
      buch->Beobachte();
      ASSERT_EQ(BUCH::Zaehle(), buch->Erwartet()) << "Bild " << buch->bild;
      ASSERT_EQ(ZaehleSiedler(hq), siedler + buch->Siedler()) << "Bild " << buch->bild;
    }
  }
  template <class F>
  int LaufeBis(F&& bedingung, int grenze) {
    for (int i = 0; i < grenze; ++i) {
      if (bedingung()) return i;
      Laufe(1);
      if (HasFatalFailure()) return -1;
    }
    return bedingung() ? grenze : -1;
  }
  INSEL* Insel() { return karte->GibInsel(hq->GibFeld()); }

  HAUPTQ* hq = nullptr;
  std::unique_ptr<BUCH> buch;
  int32_t siedler = 0;
};

}  // namespace

// A woodcutter fells the trees, a sawmill powered by a time power plant cuts the Holz into
// Brett; the plant slows the island, and the sawmill with it.
TEST_F(ProduktionSzenario, HolzWirdZuBrettern) {
  const std::vector<std::string> zeilen = {
      "================",
      "#h##z##s##w#####",
      "################",
      "################",
      "########t#t#t#t#",
      "#########t#t#t##",
  };
  auto welt = WirtschaftTest::Baue(zeilen);
  for (size_t y = 0; y < zeilen.size(); ++y)
    for (size_t x = 0; x < zeilen[y].size(); ++x)
      if (zeilen[y][x] == 't') Neu(TYP_BAUM, x, y);
  HAUPTQ* h = SetzeHQ(welt['h']);
  auto* kraft = Baue<ZEITKR>(TYP_ZEITKR, welt['z']);
  auto* saege = Baue<SAEGE>(TYP_SAEGE, welt['s']);
  auto* holzf = Baue<HOLZF>(TYP_HOLZF, welt['w']);
  ASSERT_TRUE(h && kraft && saege && holzf);
  Beginne(h);
  Laufe(20);
  EXPECT_TRUE(kraft->arbeitet);
  EXPECT_EQ(Insel()->energieAngebot, 45);
  // 96 fields of 5 Zeitspule, 115 of them taken by the plant.
  const double faktor = saege->VerbraucheZeit(0);
  EXPECT_DOUBLE_EQ(faktor, (480.0 - 115.0) / 480.0);
  Laufe(20000);
  // A cycle takes 700 / (30 x factor) whole steps of 30 frames; Holz: 10 in the
  // headquarters and 8 trees.
  const int32_t zyklen = buch->Gemacht(BRETT) / 2;
  const int32_t schnellstens = 20000 / (30 * static_cast<int32_t>(std::ceil(700 / (30 * faktor))));
  EXPECT_GE(zyklen, 8);
  EXPECT_LE(zyklen, std::min(schnellstens + 1, 18));
  EXPECT_GE(buch->Verbraucht(HOLZ), zyklen);
  EXPECT_GE(h->lager[BRETT], 20 + 2 * zyklen - 3);  // what the sawmill keeps and carries
  EXPECT_GE(buch->Gefaellt(), 4);
}

// A farm grows Korn, the bakery bakes it into Brot, the village eats the Brot, makes new
// settlers and pays Muenze to the headquarters; a time power plant gives the power.
TEST_F(ProduktionSzenario, KornWirdBrotUndDasDorfWaechst) {
  auto welt = WirtschaftTest::Baue({
      "====================",
      "#h##f##b#d###z######",
      "####################",
      "####################",
      "####################",
      "####################",
  });
  HAUPTQ* h = SetzeHQ(welt['h']);
  auto* farm = Baue<FARM>(TYP_FARM, welt['f']);
  auto* back = Baue<BACK>(TYP_BACK, welt['b']);
  auto* dorf = Baue<DORF>(TYP_DORF, welt['d']);
  auto* kraft = Baue<ZEITKR>(TYP_ZEITKR, welt['z']);
  ASSERT_TRUE(h && farm && back && dorf && kraft);
  Beginne(h);
  int32_t muenze = h->lager[MUENZE];
  for (int i = 0; i < 30000 && !HasFatalFailure(); ++i) {
    Laufe(1);
    ASSERT_GE(h->lager[MUENZE], muenze);  // only the tax changes it
    muenze = h->lager[MUENZE];
  }
  // 0.76 of the time: a settler per 2000 / (30 x 0.76) steps of 30 frames, a coin per
  // twice that while the village works.
  EXPECT_GE(buch->Gemacht(KORN), 10);
  EXPECT_GE(buch->Gemacht(BROT), 5);
  EXPECT_GE(buch->Siedler(), 6);
  EXPECT_LE(buch->Siedler(), 11);
  EXPECT_EQ(buch->Verbraucht(BROT), 2 * (buch->Siedler() + (dorf->arbeitet ? 1 : 0)));
  EXPECT_GE(buch->Gemacht(MUENZE), 3);
  EXPECT_LE(buch->Gemacht(MUENZE), 6);
  EXPECT_EQ(h->lager[MUENZE], 25 + buch->Gemacht(MUENZE));
  EXPECT_EQ(Insel()->energieBedarf, (dorf->HaeltStrom() ? 20 : 0) + (back->arbeitet ? 10 : 0));
}

// Two small mines win Kohle and Eisenerz, the ironworks makes Eisen, the steelworks (on
// the power of a coal power plant) Stahl; removing the working steelworks takes its 20
// from the island's demand.
TEST_F(ProduktionSzenario, KohleUndErzWerdenEisenUndStahl) {
  auto welt = WirtschaftTest::Baue({
      "====================",
      "#h##k#e#i##s##p#####",
      "####################",
      "####################",
      "####################",
  });
  HAUPTQ* h = SetzeHQ(welt['h']);
  auto* kohle = Baue<MINEL>(TYP_MINEL, welt['k']);
  auto* erz = Baue<MINEL>(TYP_MINEL, welt['e']);
  auto* huette = Baue<EISENH>(TYP_EISENH, welt['i']);
  auto* stahl = Baue<EISENH>(TYP_STAHLW, welt['s']);
  auto* kraft = Baue<KOHLEKR>(TYP_KOHLEKR, welt['p']);
  ASSERT_TRUE(h && kohle && erz && huette && stahl && kraft);
  erz->SetzeRohstoff(EISENERZ);
  INSEL* insel = karte->GibInsel(welt['h']);
  for (int32_t ware : {KOHLE, EISENERZ}) insel->vorrat[0][ware] = insel->anfangsvorrat[0][ware] = 400;
  Beginne(h);
  Laufe(30000);
  EXPECT_GE(400 - insel->vorrat[0][KOHLE], 40);   // a unit per 18 steps of 30 frames
  EXPECT_LE(400 - insel->vorrat[0][KOHLE], 56);
  EXPECT_GE(400 - insel->vorrat[0][EISENERZ], 40);
  EXPECT_GE(buch->Verbraucht(KOHLE), 40);
  EXPECT_GE(buch->Gemacht(EISEN), 10);
  EXPECT_LE(buch->Gemacht(EISEN), 40);   // one per 75 steps of 10 frames at most
  EXPECT_GE(buch->Gemacht(STAHL), 3);
  EXPECT_EQ(Insel()->energieAngebot, kraft->arbeitet ? 55 : 0);
  ASSERT_GE(LaufeBis([&] { return stahl->arbeitet && kraft->arbeitet; }, 20000), 0);
  EXPECT_EQ(Insel()->energieBedarf, 20);
  buch->Vergiss(stahl);
  // The goods of its running cycle and its stock go with it.
  WARENMENGE erwartet = BUCH::Zaehle();
  for (int32_t g = 0; g < WARENANZAHL; ++g) erwartet[g] -= g == ZALP_WARE ? 0 : stahl->lager[g];
  objektliste->Entferne(stahl);
  EXPECT_EQ(Insel()->energieBedarf, 0);
  EXPECT_EQ(BUCH::Zaehle(), erwartet);
}

// The factory makes Munition, is switched to Waffe in the middle of a cycle (its inputs
// lost, its power given back), makes Waffe; the depot gathers both into the depot store.
// A new catapult charges to a shot without any Stein.
TEST_F(ProduktionSzenario, FabrikBeliefertDasDepot) {
  auto welt = WirtschaftTest::Baue({
      "====================",
      "#h##f###p##d##c#####",
      "####################",
      "####################",
      "####################",
  });
  HAUPTQ* h = SetzeHQ(welt['h']);
  auto* fabrik = Baue<FABRIK>(TYP_FABRIK, welt['f']);
  auto* kraft = Baue<KOHLEKR>(TYP_KOHLEKR, welt['p']);
  auto* depot = Baue<KASERNE>(TYP_KASERNE, welt['d']);
  auto* kata = Baue<KATA>(TYP_KATA, welt['c']);
  ASSERT_TRUE(h && fabrik && kraft && depot && kata);
  h->lager[EISEN] = h->lager[SCHWEFEL] = 6;
  h->lager[STAHL] = 6;
  Beginne(h);
  ASSERT_GE(LaufeBis([&] { return kata->IstGeladen(); }, 200), 0);
  EXPECT_EQ(geladenekatapulte, 1);
  EXPECT_EQ(kata->GibBild(), 6);
  ASSERT_GE(LaufeBis([&] { return depotlager[MUNITION] >= 2; }, 20000), 0);
  ASSERT_GE(LaufeBis([&] { return fabrik->arbeitet && fabrik->fortschritt > 200; }, 5000), 0);
  EXPECT_EQ(Insel()->energieBedarf, 35);
  const int32_t munition = buch->Gemacht(MUNITION);
  fabrik->produkt = WAFFE;
  fabrik->Setzezurueck();
  buch->Merke(fabrik);  // the broken-off cycle's Eisen and Schwefel are gone
  EXPECT_EQ(Insel()->energieBedarf, 0);
  ASSERT_GE(LaufeBis([&] { return buch->Gemacht(WAFFE) >= 2; }, 20000), 0);
  EXPECT_EQ(buch->Gemacht(MUNITION), munition);
  ASSERT_GE(LaufeBis([&] { return depotlager[WAFFE] >= 5 + 1; }, 20000), 0);
  EXPECT_EQ(depot->lager, WARENMENGE());  // all it gets goes on at its next step
  EXPECT_EQ(geladenekatapulte, 1);
}

// The time monastery winds up: the island slows and the farm's cycles grow longer; wound
// down with the Zeitspule it made, the island runs faster than before. Each cycle takes the
// whole steps the island's time gives it.
TEST_F(ProduktionSzenario, ZeitklosterAendertDasTempoDerInsel) {
  auto welt = WirtschaftTest::Baue({
      "================",
      "#h##f##k########",
      "################",
      "################",
      "################",
  });
  HAUPTQ* h = SetzeHQ(welt['h']);
  auto* farm = Baue<FARM>(TYP_FARM, welt['f']);
  auto* kloster = Baue<ZKLOSTER>(TYP_ZKLOSTER, welt['k']);
  ASSERT_TRUE(h && farm && kloster);
  Beginne(h);
  // The length of the next whole farm cycle, and the one the island's time factor gives.
  auto zyklus = [&]() {
    const size_t n = buch->ernten.size();
    if (LaufeBis([&] { return buch->ernten.size() >= n + 2; }, 20000) < 0) return -1;
    return buch->ernten[n + 1] - buch->ernten[n];
  };
  auto erwartet = [&]() {
    return 30 * (1 + static_cast<int>(std::ceil(750.0 / (30 * farm->VerbraucheZeit(0)))));
  };
  const int normal = zyklus();
  EXPECT_EQ(normal, 26 * 30);
  kloster->SetzeRichtung(true);
  ASSERT_GE(LaufeBis([&] { return kloster->arbeitet; }, 200), 0);
  const double langsam = farm->VerbraucheZeit(0);
  EXPECT_DOUBLE_EQ(langsam, (400.0 - 115.0) / 400.0);
  zyklus();  // the one running through the change
  EXPECT_EQ(zyklus(), erwartet());
  EXPECT_GT(erwartet(), normal);
  ASSERT_GE(LaufeBis([&] { return buch->Gemacht(ZEITSPULE) >= 1; }, 20000), 0);
  kloster->SetzeRichtung(false);
  buch->Merke(kloster);
  EXPECT_DOUBLE_EQ(farm->VerbraucheZeit(0), 1.0);
  ASSERT_GE(LaufeBis([&] { return kloster->arbeitet; }, 5000), 0);
  EXPECT_DOUBLE_EQ(farm->VerbraucheZeit(0), (400.0 + 115.0) / 400.0);
  zyklus();
  const int schnell = zyklus();
  EXPECT_EQ(schnell, erwartet());
  EXPECT_LT(schnell, normal);
  EXPECT_EQ(buch->Verbraucht(ZEITSPULE), 1);
}
