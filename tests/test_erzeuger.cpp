// Every producer's cycle: what it takes, what it makes and how many frames a cycle lasts at
// the island's time factor, as one table; the power booked and given back by every class
// that books power; and the rules of single classes (mine history, farm workers, factory
// product, depot, catapult, time monastery).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektfabrik.h"
#include "economy/back.h"
#include "economy/dorf.h"
#include "economy/eisenh.h"
#include "economy/fabrik.h"
#include "economy/farm.h"
#include "economy/geoforsch.h"
#include "economy/kaserne.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zeitkr.h"
#include "economy/zkloster.h"
#include "hilfe/wirtschaft.h"

namespace {

const std::vector<std::string> EILAND = {
    "##########",
    "##########",
    "##########",
    "##########",
};

class ErzeugerTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    Baue(EILAND);
    insel = karte->GibInsel(POSITION(1, 1, 0));
  }
  // A building of the type set down on the island without a headquarters: it asks for
  // nobody and delivers nothing, so all it makes stays in its stock.
  PRODGEB* Stelle(int32_t typ, POSITION feld = POSITION(1, 1, 0)) {
    return dynamic_cast<PRODGEB*>(
        objektliste->Erzeuge(typ, feld.x, feld.y, feld.z, PLATZIERUNG::MARKIEREN));
  }
  // The island's time factor: its Zeitspule reserve against 100000.
  void SetzeZeitfaktor(double faktor, int32_t ausgleich = 0) {
    insel->anfangsvorrat[0][ZEITSPULE] = 100000;
    insel->vorrat[0][ZEITSPULE] = static_cast<int32_t>(faktor * 100000) + ausgleich;
  }
  INSEL* insel = nullptr;
};

// One row: the building, what it is given, the time factor; what one cycle makes (or, for
// the power plants and the monastery winding down, uses) and the frames between two.
struct ZYKLUSFALL {
  int32_t typ;
  WARENMENGE eingang;
  double faktor;
  int32_t ware;    // the good counted
  int32_t menge;   // per cycle: made (> 0) or used (< 0)
  int32_t bilder;  // frames from one cycle's end to the next
};

WARENMENGE Waren(std::initializer_list<std::pair<int32_t, int32_t>> liste) {
  WARENMENGE m;
  for (const auto& e : liste) m[e.first] = e.second;
  return m;
}

}  // namespace

TEST_F(ErzeugerTest, JederErzeugerMachtSeinenZyklusImTaktDerInselzeit) {
  const ZYKLUSFALL faelle[] = {
      // mines: a start step, then the work; 500 / 30 at factor 1
      {TYP_MINEL, {}, 1.0, KOHLE, 1, 18 * 30},
      {TYP_MINEL, {}, 0.5, KOHLE, 1, 35 * 30},
      {TYP_MINEM, {}, 1.0, KOHLE, 1, 134 * 3},
      {TYP_MINEM, {}, 0.5, KOHLE, 1, 268 * 3},
      {TYP_MINEG, {}, 1.0, KOHLE, 1, 151 * 2},
      {TYP_MINEG, {}, 0.5, KOHLE, 1, 301 * 2},
      {TYP_BOHRTURM, {}, 1.0, OEL, 1, 168 * 3},
      {TYP_BOHRTURM, {}, 0.5, OEL, 1, 334 * 3},
      {TYP_FARM, {}, 1.0, KORN, 1, 26 * 30},
      {TYP_FARM, {}, 0.5, KORN, 1, 51 * 30},
      // the sawmill: 24 steps against 47 at half the time
      {TYP_SAEGE, Waren({{HOLZ, 4}}), 1.0, BRETT, 2, 24 * 30},
      {TYP_SAEGE, Waren({{HOLZ, 4}}), 0.5, BRETT, 2, 47 * 30},
      {TYP_BACK, Waren({{KORN, 4}}), 1.0, BROT, 1, 25 * 10},
      {TYP_BACK, Waren({{KORN, 4}}), 0.5, BROT, 1, 50 * 10},
      {TYP_EISENH, Waren({{KOHLE, 3}, {EISENERZ, 3}}), 1.0, EISEN, 1, 75 * 10},
      {TYP_EISENH, Waren({{KOHLE, 3}, {EISENERZ, 3}}), 0.5, EISEN, 1, 150 * 10},
      {TYP_MUNZPR, Waren({{KOHLE, 3}, {GOLD, 3}}), 1.0, MUENZE, 1, 75 * 10},
      {TYP_STAHLW, Waren({{KOHLE, 3}, {EISEN, 3}}), 1.0, STAHL, 1, 75 * 10},
      {TYP_STAHLW, Waren({{KOHLE, 3}, {EISEN, 3}}), 0.5, STAHL, 1, 150 * 10},
      {TYP_FABRIK, Waren({{EISEN, 3}, {SCHWEFEL, 3}}), 1.0, MUNITION, 1, 125 * 4},
      {TYP_FABRIK, Waren({{EISEN, 3}, {SCHWEFEL, 3}}), 0.5, MUNITION, 1, 250 * 4},
      // the village: 2 Brot per settler, a start step and 2000 / 30
      {TYP_DORF, Waren({{BROT, 8}}), 1.0, BROT, -2, 68 * 30},
      {TYP_DORF, Waren({{BROT, 8}}), 0.5, BROT, -2, 135 * 30},
      // power plants: one unit of fuel per burn time
      {TYP_KOHLEKR, Waren({{KOHLE, 4}}), 1.0, KOHLE, -1, 90 * 10},
      {TYP_KOHLEKR, Waren({{KOHLE, 4}}), 0.5, KOHLE, -1, 180 * 10},
      {TYP_AKW, Waren({{URAN, 4}}), 1.0, URAN, -1, 150 * 5},
      {TYP_AKW, Waren({{URAN, 4}}), 0.5, URAN, -1, 300 * 5},
      // the monastery winding up: 500 / 30; it slows the island by 115 while it works
      {TYP_ZKLOSTER, {}, 1.0, ZEITSPULE, 1, 17 * 30},
      {TYP_ZKLOSTER, {}, 0.5, ZEITSPULE, 1, 34 * 30},
  };
  for (const ZYKLUSFALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << GibKlassenname(f.typ) << " bei " << f.faktor);
    objektliste->Leere();
    Baue(EILAND);
    insel = karte->GibInsel(POSITION(1, 1, 0));
    // Reserves for the mines, power enough for everybody, the time factor while working.
    insel->vorrat[0][KOHLE] = insel->anfangsvorrat[0][KOHLE] = 1000;
    insel->vorrat[2][OEL] = insel->anfangsvorrat[2][OEL] = 1000;
    insel->energieAngebot = 1000;
    SetzeZeitfaktor(f.faktor, f.typ == TYP_ZKLOSTER ? ZEITSPULEN_JE_WERK : 0);
    PRODGEB* p = Stelle(f.typ);
    ASSERT_NE(p, nullptr);
    if (auto* kloster = dynamic_cast<ZKLOSTER*>(p)) kloster->SetzeRichtung(true);
    p->arbeiterDaheim = p->GibArbeiterbedarf();
    p->lager = f.eingang;
    // The frames at which the counted good changed by a cycle's amount.
    std::vector<int> wechsel;
    int32_t vorher = p->lager[f.ware];
    for (int bild = 0; bild < 20000 && wechsel.size() < 3; ++bild) {
      objektliste->Ticke();
      const int32_t jetzt = p->lager[f.ware];
      if (jetzt != vorher) {
        ASSERT_EQ(jetzt - vorher, f.menge) << "Bild " << bild;
        wechsel.push_back(bild);
      }
      vorher = jetzt;
    }
    ASSERT_EQ(wechsel.size(), 3u);
    EXPECT_EQ(wechsel[1] - wechsel[0], f.bilder);
    EXPECT_EQ(wechsel[2] - wechsel[1], f.bilder);
  }
}

// The village makes one settler per 2 Brot; each looks for work (here: an island without
// a headquarters, so it vanishes again).
TEST_F(ErzeugerTest, DorfMachtEinenSiedlerJeZweiBrot) {
  static int gemacht = 0;
  gemacht = 0;
  ::SetzeErzeuger(TYP_ZALP, [] {
    ++gemacht;
    return static_cast<BASISOBJEKT*>(new ZALP());
  });
  insel->energieAngebot = 1000;
  auto* dorf = dynamic_cast<DORF*>(Stelle(TYP_DORF, POSITION(1, 0, 0)));
  ASSERT_NE(dorf, nullptr);
  dorf->lager[BROT] = 5;
  Ticke(10000);
  EXPECT_EQ(gemacht, 2);
  EXPECT_EQ(dorf->lager[BROT], 1);
  // Idle with 1 Brot: the demand is given back once and stays given back.
  EXPECT_FALSE(dorf->arbeitet);
  EXPECT_FALSE(dorf->HaeltStrom());
  EXPECT_EQ(insel->energieBedarf, 0);
  Ticke(3000);
  EXPECT_EQ(insel->energieBedarf, 0);
}

// Every class that books power: what it books while working, nothing after switching off,
// the same again when switched on, nothing after its removal.
TEST_F(ErzeugerTest, StromWirdBeimAbschaltenUndAbreissenZurueckgegeben) {
  const struct {
    int32_t typ;
    WARENMENGE eingang;
    int32_t bedarf, angebot;
  } faelle[] = {
      {TYP_MINEM, {}, 15, 0},
      {TYP_MINEG, {}, 25, 0},
      {TYP_BOHRTURM, {}, 25, 0},
      {TYP_SAEGE, Waren({{HOLZ, 5}}), 15, 0},
      {TYP_BACK, Waren({{KORN, 5}}), 10, 0},
      {TYP_DORF, Waren({{BROT, 9}}), 20, 0},
      {TYP_STAHLW, Waren({{KOHLE, 5}, {EISEN, 5}}), 20, 0},
      {TYP_FABRIK, Waren({{EISEN, 5}, {SCHWEFEL, 5}}), 35, 0},
      {TYP_GEOFORSCH, {}, 15, 0},
      {TYP_KOHLEKR, Waren({{KOHLE, 5}}), 0, 55},
      {TYP_AKW, Waren({{URAN, 5}}), 0, 150},
      {TYP_ZEITKR, {}, 0, 45},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(GibKlassenname(f.typ));
    objektliste->Leere();
    Baue(EILAND);
    insel = karte->GibInsel(POSITION(1, 1, 0));
    PRODGEB* p = Stelle(f.typ);
    ASSERT_NE(p, nullptr);
    p->arbeiterDaheim = p->GibArbeiterbedarf();
    p->lager = f.eingang;
    auto gebucht = [&] { return insel->energieBedarf != 0 || insel->energieAngebot != 0; };
    ASSERT_GE(TickeBis(gebucht), 0);
    EXPECT_EQ(insel->energieBedarf, f.bedarf);
    EXPECT_EQ(insel->energieAngebot, f.angebot);
    p->angehalten = true;
    Ticke(p->GibTakt());
    EXPECT_EQ(insel->energieBedarf, 0);
    EXPECT_EQ(insel->energieAngebot, 0);
    EXPECT_FALSE(p->IstInBetrieb());
    Ticke(500);
    EXPECT_FALSE(gebucht());
    const WARENMENGE lager = p->lager;
    p->angehalten = false;
    ASSERT_GE(TickeBis(gebucht), 0);
    EXPECT_EQ(insel->energieBedarf, f.bedarf);
    EXPECT_EQ(insel->energieAngebot, f.angebot);
    // A power plant switched on again burns on what was left of its unit.
    if (f.angebot > 0 && f.typ != TYP_ZEITKR) {
      EXPECT_EQ(p->lager, lager);
    }
    objektliste->Entferne(p);
    EXPECT_EQ(insel->energieBedarf, 0);
    EXPECT_EQ(insel->energieAngebot, 0);
  }
}

// A running cycle freezes while the island lacks power and keeps its demand; the mines
// that need no power and the ironworks and mint never report a lack of it.
TEST_F(ErzeugerTest, OhneStromStehtDerZyklusStill) {
  insel->vorrat[0][KOHLE] = insel->anfangsvorrat[0][KOHLE] = 100;
  auto* mine = dynamic_cast<MINEL*>(Stelle(TYP_MINEG, POSITION(1, 1, 0)));
  auto* klein = dynamic_cast<MINEL*>(Stelle(TYP_MINEL, POSITION(4, 1, 0)));
  auto* huette = dynamic_cast<EISENH*>(Stelle(TYP_EISENH, POSITION(6, 1, 0)));
  auto* praege = dynamic_cast<EISENH*>(Stelle(TYP_MUNZPR, POSITION(6, 2, 0)));
  ASSERT_TRUE(mine && klein && huette && praege);
  mine->arbeiterDaheim = 6;
  klein->arbeiterDaheim = 2;
  ASSERT_GE(TickeBis([&] { return mine->arbeitet; }), 0);
  Ticke(10);
  EXPECT_TRUE(mine->IstOhneEnergie());
  const double fortschritt = mine->fortschritt, animation = mine->animation;
  Ticke(300);
  EXPECT_EQ(mine->fortschritt, fortschritt);
  EXPECT_EQ(mine->animation, animation);
  EXPECT_EQ(insel->energieBedarf, 25);
  EXPECT_FALSE(klein->IstOhneEnergie());
  EXPECT_FALSE(huette->IstOhneEnergie());
  EXPECT_FALSE(praege->IstOhneEnergie());
  EXPECT_GT(klein->fortschritt, 0.0);  // the small mine works on
  insel->energieAngebot = 25;
  Ticke(10);
  EXPECT_GT(mine->fortschritt, fortschritt);
  EXPECT_FALSE(mine->IstOhneEnergie());
}

// The history keeps the last 9 cycles; a cycle on an empty reserve takes its full time and
// records 0. A chosen good outside the goods (a damaged value) becomes Kohle, and the
// drilling tower always drills for oil.
TEST_F(ErzeugerTest, MinenverlaufUndRohstoffwahl) {
  // A reserve measured against nothing gives every unit at the first try.
  insel->vorrat[0][KOHLE] = 4;
  insel->anfangsvorrat[0][KOHLE] = 0;
  auto* mine = dynamic_cast<MINEL*>(Stelle(TYP_MINEL, POSITION(1, 1, 0)));
  ASSERT_NE(mine, nullptr);
  mine->arbeiterDaheim = 2;
  size_t laengste = 0;
  for (int i = 0; i < 12 * 540 + 100; ++i) {
    objektliste->Ticke();
    laengste = std::max(laengste, mine->ertraege.size());
  }
  EXPECT_EQ(laengste, 9u);
  EXPECT_EQ(mine->lager[KOHLE], 4);
  EXPECT_EQ(insel->vorrat[0][KOHLE], 0);
  // Twelve cycles: four won a unit, eight found nothing; the last nine are kept.
  const std::deque<int32_t> erwartet = {100, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(mine->ertraege, erwartet);

  mine->SetzeRohstoff(GOLD);
  EXPECT_TRUE(mine->ertraege.empty());
  EXPECT_EQ(mine->GibRohstoff(), GOLD);
  Ticke(540 * 2);
  ASSERT_FALSE(mine->ertraege.empty());
  EXPECT_EQ(mine->ertraege.front(), 0);
  EXPECT_EQ(mine->lager[GOLD], 0);

  for (int32_t kaputt : {19, 99, -1, 1 << 30}) {
    SCOPED_TRACE(kaputt);
    mine->rohstoff = kaputt;  // as a damaged or old saved value would bring it
    Ticke(60);
    EXPECT_EQ(mine->rohstoff, KOHLE);
  }
  mine->rohstoff = KEINE_WARE;  // none chosen: the mine stands still
  Ticke(60);
  EXPECT_FALSE(mine->arbeitet);
  EXPECT_EQ(mine->fortschritt, 0.0);

  auto* turm = dynamic_cast<MINEL*>(Stelle(TYP_BOHRTURM, POSITION(4, 1, 0)));
  ASSERT_NE(turm, nullptr);
  turm->SetzeRohstoff(GOLD);
  Ticke(3);
  EXPECT_EQ(turm->rohstoff, OEL);
}

// The farm starts only with all three workers at home.
TEST_F(ErzeugerTest, BauernhofMitZweiVonDreiArbeiternBeginntNicht) {
  auto* farm = dynamic_cast<FARM*>(Stelle(TYP_FARM));
  ASSERT_NE(farm, nullptr);
  farm->arbeiterDaheim = 2;
  Ticke(3000);
  EXPECT_FALSE(farm->arbeitet);
  EXPECT_EQ(farm->lager[KORN], 0);
  farm->arbeiterDaheim = 3;
  Ticke(30);
  EXPECT_TRUE(farm->arbeitet);
}

// A change of product in the middle of a cycle gives its 35 back and loses the goods taken
// for it; the next cycle makes the new product.
TEST_F(ErzeugerTest, FabrikWechseltDasProduktMittenImZyklus) {
  insel->energieAngebot = 100;
  auto* fabrik = dynamic_cast<FABRIK*>(Stelle(TYP_FABRIK));
  ASSERT_NE(fabrik, nullptr);
  EXPECT_EQ(fabrik->produkt, MUNITION);
  EXPECT_EQ(fabrik->GibBild(), 1);
  fabrik->arbeiterDaheim = 4;
  fabrik->lager = Waren({{EISEN, 1}, {SCHWEFEL, 1}, {STAHL, 1}});
  ASSERT_GE(TickeBis([&] { return fabrik->fortschritt > 100.0; }), 0);
  EXPECT_EQ(insel->energieBedarf, 35);
  EXPECT_EQ(fabrik->lager, Waren({{STAHL, 1}}));
  fabrik->produkt = WAFFE;
  fabrik->Setzezurueck();
  EXPECT_EQ(insel->energieBedarf, 0);
  EXPECT_FALSE(fabrik->arbeitet);
  EXPECT_EQ(fabrik->fortschritt, 0.0);
  EXPECT_EQ(fabrik->GibBild(), 0);
  ASSERT_GE(TickeBis([&] { return fabrik->lager[WAFFE] == 1; }), 0);
  EXPECT_EQ(fabrik->lager, Waren({{WAFFE, 1}}));  // Eisen and Schwefel are gone
  EXPECT_EQ(insel->energieBedarf, 0);
  // Any other product makes nothing.
  fabrik->produkt = STAHL;
  fabrik->lager[STAHL] = 2;
  Ticke(1000);
  EXPECT_EQ(fabrik->lager[STAHL], 2);
}

// A new catapult charges to 6.0 in 6 steps of 20 frames without Stein and counts as
// loaded; fired, it waits for a Stein. Removing a loaded one lowers the count, an
// unloaded one does not.
TEST_F(ErzeugerTest, KatapultLaedtSichAufUndZaehlt) {
  geladenekatapulte = 0;
  auto* eins = dynamic_cast<KATA*>(Stelle(TYP_KATA, POSITION(1, 1, 0)));
  auto* zwei = dynamic_cast<KATA*>(Stelle(TYP_KATA, POSITION(3, 1, 0)));
  ASSERT_TRUE(eins && zwei);
  int schritte = 0;
  for (int bild = 0; bild < 200 && !eins->IstGeladen(); ++bild) {
    const double vorher = eins->ladung;
    objektliste->Ticke();
    schritte += eins->ladung != vorher ? 1 : 0;
  }
  EXPECT_EQ(schritte, 6);
  EXPECT_EQ(eins->GibBild(), 6);
  Ticke(20);
  EXPECT_EQ(geladenekatapulte, 2);
  ASSERT_TRUE(FeuereKatapult(eins));
  --geladenekatapulte;  // as the strategy map does
  EXPECT_EQ(eins->ladung, -400.0);
  EXPECT_EQ(eins->GibBild(), 0);
  EXPECT_FALSE(FeuereKatapult(eins));
  Ticke(200);
  EXPECT_EQ(eins->ladung, -400.0);  // no Stein
  eins->lager[STEIN] = 1;
  Ticke(20);
  EXPECT_NEAR(eins->ladung, -398.9, 1e-9);
  EXPECT_EQ(eins->lager[STEIN], 0);
  EXPECT_EQ(geladenekatapulte, 1);
  objektliste->Entferne(eins);
  EXPECT_EQ(geladenekatapulte, 1);
  objektliste->Entferne(zwei);
  EXPECT_EQ(geladenekatapulte, 0);
}

// The depot hands all it holds to the depot store; switched off it keeps its stock.
TEST_F(ErzeugerTest, DepotGibtAllesInsDepotlager) {
  depotlager = WARENMENGE();
  auto* depot = dynamic_cast<KASERNE*>(Stelle(TYP_KASERNE));
  ASSERT_NE(depot, nullptr);
  depot->arbeiterDaheim = 1;
  depot->lager = Waren({{WAFFE, 3}, {MUNITION, 2}, {STEIN, 1}});
  depot->angehalten = true;
  Ticke(60);
  EXPECT_EQ(depot->lager[WAFFE], 3);
  EXPECT_EQ(depotlager, WARENMENGE());
  depot->angehalten = false;
  Ticke(30);
  EXPECT_EQ(depot->lager, WARENMENGE());
  EXPECT_EQ(depotlager, Waren({{WAFFE, 3}, {MUNITION, 2}, {STEIN, 1}}));
  depotlager = WARENMENGE();
}

// Winding up slows the island by 115 Zeitspule of its reserve while it works; a change of
// direction ends the cycle and gives the time back; winding down uses one Zeitspule per
// 500 units of time, the island sped up by 115 meanwhile.
TEST_F(ErzeugerTest, ZeitklosterZiehtAufUndAb) {
  const int32_t reserve = insel->vorrat[0][ZEITSPULE];
  auto* kloster = dynamic_cast<ZKLOSTER*>(Stelle(TYP_ZKLOSTER));
  ASSERT_NE(kloster, nullptr);
  kloster->arbeiterDaheim = 1;
  Ticke(300);
  EXPECT_FALSE(kloster->arbeitet);  // a new one winds down and has no Zeitspule
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve);
  kloster->SetzeRichtung(true);
  ASSERT_GE(TickeBis([&] { return kloster->arbeitet; }), 0);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve - 115);
  ASSERT_GE(TickeBis([&] { return kloster->lager[ZEITSPULE] == 2; }), 0);
  EXPECT_TRUE(kloster->arbeitet);
  Ticke(60);
  kloster->SetzeRichtung(false);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve);
  EXPECT_EQ(kloster->fortschritt, 0.0);
  EXPECT_EQ(kloster->lager[ZEITSPULE], 2);  // made before the change, kept
  ASSERT_GE(TickeBis([&] { return kloster->arbeitet; }), 0);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve + 115);
  EXPECT_EQ(kloster->lager[ZEITSPULE], 1);
  // The island is faster now; 500 units of its time pass over the steps.
  const int frames = TickeBis([&] { return !kloster->arbeitet; }, 30000);
  ASSERT_GE(frames, 0);
  const double faktor = static_cast<double>(reserve + 115) / insel->anfangsvorrat[0][ZEITSPULE];
  EXPECT_NEAR(frames / 30.0, 500.0 / faktor, 2.0);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve);
  objektliste->Entferne(kloster);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], reserve);
}

// With its wood reserve on, the sawmill fetches Holz only while the headquarters holds at
// least twice as much Holz as Brett.
TEST_F(ErzeugerTest, SaegewerkMitHolzreserve) {
  const struct {
    bool reserve;
    int32_t holz, brett;
    bool holt;
  } faelle[] = {
      {true, 10, 5, true}, {true, 9, 5, false}, {false, 9, 5, true}, {true, 0, 0, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.reserve << " " << f.holz << "/" << f.brett);
    objektliste->Leere();
    auto welt = Baue({
        "==========",
        "#h##s#####",
        "##########",
    });
    HAUPTQ* hq = SetzeHQ(welt['h']);
    auto* saege = dynamic_cast<SAEGE*>(Setze(TYP_SAEGE, welt['s']));
    ASSERT_TRUE(hq && saege);
    saege->reserve = f.reserve;
    saege->arbeiterDaheim = saege->traegerDaheim = 1;
    hq->lager[HOLZ] = f.holz;
    hq->lager[BRETT] = f.brett;
    Ticke(30);
    EXPECT_EQ(hq->traegerUnterwegs.size(), f.holt ? 1u : 0u);
    EXPECT_EQ(hq->lager[HOLZ], f.holt ? f.holz - 1 : f.holz);
  }
}

// Every producing type code makes its own class, with its figures (written out here, not
// read from the table the classes read).
TEST_F(ErzeugerTest, JederTypMachtSeineKlasse) {
  // The figures written out: tick, footprint (width x depth), workers, carriers.
  const struct {
    int32_t typ;
    bool (*pruefe)(BASISOBJEKT*);
    int32_t takt, breite, tiefe, arbeiter, traeger;
  } faelle[] = {
      {TYP_HOLZF, [](BASISOBJEKT* o) { return dynamic_cast<HOLZF*>(o) && !dynamic_cast<STEINMTZ*>(o); }, 98, 1, 1, 1, 1},
      {TYP_STEINMTZ, [](BASISOBJEKT* o) { return dynamic_cast<STEINMTZ*>(o) != nullptr; }, 98, 1, 1, 1, 1},
      {TYP_MINEL, [](BASISOBJEKT* o) { return dynamic_cast<MINEL*>(o) != nullptr; }, 30, 1, 1, 2, 1},
      {TYP_MINEM, [](BASISOBJEKT* o) { return dynamic_cast<MINEM*>(o) != nullptr; }, 3, 1, 1, 4, 1},
      {TYP_MINEG, [](BASISOBJEKT* o) { return dynamic_cast<MINEG*>(o) != nullptr; }, 2, 2, 2, 6, 1},
      {TYP_BOHRTURM, [](BASISOBJEKT* o) { return dynamic_cast<BOHRTURM*>(o) != nullptr; }, 3, 1, 1, 0, 2},
      {TYP_FARM, [](BASISOBJEKT* o) { return dynamic_cast<FARM*>(o) != nullptr; }, 30, 2, 2, 3, 1},
      {TYP_SAEGE, [](BASISOBJEKT* o) { return dynamic_cast<SAEGE*>(o) != nullptr; }, 30, 2, 2, 1, 1},
      {TYP_BACK, [](BASISOBJEKT* o) { return dynamic_cast<BACK*>(o) != nullptr; }, 10, 1, 1, 1, 1},
      {TYP_DORF, [](BASISOBJEKT* o) { return dynamic_cast<DORF*>(o) != nullptr; }, 30, 3, 3, 1, 1},
      {TYP_EISENH, [](BASISOBJEKT* o) {
         return dynamic_cast<EISENH*>(o) && !dynamic_cast<MUNZPR*>(o) && !dynamic_cast<STAHLW*>(o);
       }, 10, 2, 1, 1, 1},
      {TYP_MUNZPR, [](BASISOBJEKT* o) { return dynamic_cast<MUNZPR*>(o) != nullptr; }, 10, 2, 2, 1, 1},
      {TYP_STAHLW, [](BASISOBJEKT* o) { return dynamic_cast<STAHLW*>(o) != nullptr; }, 10, 2, 2, 1, 1},
      {TYP_FABRIK, [](BASISOBJEKT* o) { return dynamic_cast<FABRIK*>(o) != nullptr; }, 4, 3, 3, 4, 1},
      {TYP_KOHLEKR, [](BASISOBJEKT* o) { return dynamic_cast<KOHLEKR*>(o) && !dynamic_cast<AKW*>(o); }, 10, 2, 2, 1, 0},
      {TYP_AKW, [](BASISOBJEKT* o) { return dynamic_cast<AKW*>(o) != nullptr; }, 5, 2, 2, 1, 0},
      {TYP_ZEITKR, [](BASISOBJEKT* o) { return dynamic_cast<ZEITKR*>(o) != nullptr; }, 10, 2, 3, 1, 1},
      {TYP_ZKLOSTER, [](BASISOBJEKT* o) { return dynamic_cast<ZKLOSTER*>(o) != nullptr; }, 30, 2, 2, 1, 1},
      {TYP_GEOFORSCH, [](BASISOBJEKT* o) { return dynamic_cast<GEOFORSCH*>(o) != nullptr; }, 42, 1, 1, 1, 1},
      {TYP_KASERNE, [](BASISOBJEKT* o) { return dynamic_cast<KASERNE*>(o) != nullptr; }, 30, 2, 2, 1, 0},
      {TYP_KATA, [](BASISOBJEKT* o) { return dynamic_cast<KATA*>(o) != nullptr; }, 20, 1, 1, 1, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(GibKlassenname(f.typ));
    objektliste->Leere();
    Baue(EILAND);
    PRODGEB* p = Stelle(f.typ, POSITION(1, 0, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(f.pruefe(p));
    EXPECT_EQ(p->GibTyp(), f.typ);
    EXPECT_EQ(p->klasse, f.typ);
    EXPECT_EQ(p->GibTakt(), f.takt);
    EXPECT_EQ(p->GibGroesse(), POSITION(f.breite, f.tiefe, 0));
    EXPECT_EQ(p->GibArbeiterbedarf(), f.arbeiter);
    EXPECT_EQ(p->GibTraegerbedarf(), f.traeger);
  }
}
