// The real depot and catapult with the strategy map: the map fires a loaded catapult
// through the catapult's own hook, the catapult then waits for a Stein from the
// headquarters and charges anew; what the depot hands over reaches the map's stocks.
#include <gtest/gtest.h>

#include "core/kriegslager.h"
#include "economy/kaserne.h"
#include "economy/kata.h"
#include "hilfe/wirtschaft.h"
#include "hilfe/wurf.h"
#include "strategy/weltkarte.h"

using namespace STRATMOD;

namespace {

class ProduktionStrategieTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    depotlager = WARENMENGE();
    geladenekatapulte = 0;
  }
  void TearDown() override {
    WirtschaftTest::TearDown();
    depotlager = WARENMENGE();
    geladenekatapulte = 0;
  }
  // A headquarters and a depot on one row.
  void BaueDepot() {
    auto welt = Baue({
        "==========",
        "#h##d#####",
        "##########",
    });
    hq = SetzeHQ(welt['h']);
    depot = dynamic_cast<KASERNE*>(Setze(TYP_KASERNE, welt['d']));
  }
  HAUPTQ* hq = nullptr;
  KASERNE* depot = nullptr;
};

}  // namespace

TEST_F(ProduktionStrategieTest, DieKarteFeuertDasKatapultUndEsLaedtNeu) {
  auto welt = Baue({
      "==========",
      "#h##k##d##",
      "##########",
  });
  HAUPTQ* hq = SetzeHQ(welt['h']);
  auto* kata = dynamic_cast<KATA*>(Setze(TYP_KATA, welt['k']));
  ASSERT_TRUE(hq && kata);
  ASSERT_GE(TickeBis([&] { return kata->IstGeladen(); }, 200), 0);
  EXPECT_EQ(geladenekatapulte, 1);

  WELTKARTE karte;
  WURFSKRIPT skript;
  skript.Wurf(9, 3);
  karte.Beschiesse(*karte.provinzen.at(15));
  EXPECT_TRUE(skript.Leer());
  EXPECT_EQ(kata->ladung, -400.0);
  EXPECT_EQ(geladenekatapulte, 0);
  // A second shot finds no loaded catapult.
  karte.Beschiesse(*karte.provinzen.at(15));
  EXPECT_EQ(geladenekatapulte, 0);

  // The Stein it fetched meanwhile starts the charging; about 405 steps of 20 frames.
  const int32_t stein = hq->lager[STEIN];
  const int bilder = TickeBis([&] { return kata->IstGeladen(); }, 20000);
  ASSERT_GE(bilder, 0);
  EXPECT_NEAR(bilder / 20.0, 405.0, 2.0);
  EXPECT_EQ(geladenekatapulte, 1);
  EXPECT_LE(hq->lager[STEIN], stein);
}

TEST_F(ProduktionStrategieTest, DasDepotFuelltDieVorraeteDerKarte) {
  BaueDepot();
  ASSERT_TRUE(hq && depot);
  hq->lager[MUNITION] = 2;
  WELTKARTE karte;
  const int32_t waffen = karte.Waffenvorrat, munition = karte.Munitionsvorrat;
  const WARENMENGE schonDort = andieFront;
  // The headquarters' 5 Waffe and 2 Munition, one unit per carrier, into the depot store.
  Ticke(6000);
  EXPECT_EQ(hq->lager[WAFFE], 0);
  EXPECT_EQ(hq->lager[MUNITION], 0);
  EXPECT_EQ(depotlager[WAFFE], 5);
  EXPECT_EQ(depotlager[MUNITION], 2);
  karte.Ticke();
  EXPECT_EQ(karte.Waffenvorrat, waffen + 5);
  EXPECT_EQ(karte.Munitionsvorrat, munition + 20);
  EXPECT_EQ(depotlager, WARENMENGE());
  // Counted as gone to the front, for the books of the islands' goods.
  EXPECT_EQ(andieFront[WAFFE] - schonDort[WAFFE], 5);
  EXPECT_EQ(andieFront[MUNITION] - schonDort[MUNITION], 2);
}

TEST_F(ProduktionStrategieTest, OhneDepotWartenWaffenUndMunitionImDepotlager) {
  auto welt = Baue({
      "==========",
      "#h##d#####",
      "##########",
  });
  ASSERT_TRUE(SetzeHQ(welt['h']));
  WELTKARTE karte;
  const int32_t waffen = karte.Waffenvorrat, munition = karte.Munitionsvorrat;
  WARENMENGE gewartet;
  gewartet[WAFFE] = 4;
  gewartet[MUNITION] = 3;
  // No depot yet: what the store holds waits there, step after step.
  depotlager = gewartet;
  karte.Ticke();
  karte.Ticke();
  EXPECT_EQ(depotlager, gewartet);
  EXPECT_EQ(karte.Waffenvorrat, waffen);
  // A depot is built: the next step takes all of it.
  BASISOBJEKT* depot = Setze(TYP_KASERNE, welt['d']);
  ASSERT_TRUE(depot);
  karte.Ticke();
  EXPECT_EQ(depotlager, WARENMENGE());
  EXPECT_EQ(karte.Waffenvorrat, waffen + 4);
  EXPECT_EQ(karte.Munitionsvorrat, munition + 30);
  // Torn down again: the store waits once more.
  objektliste->Entferne(depot);
  depotlager = gewartet;
  karte.Ticke();
  EXPECT_EQ(depotlager, gewartet);
  EXPECT_EQ(karte.Waffenvorrat, waffen + 4);
}

// A depot whose stock holds debts (as only a damaged saved game can) hands over what it has
// and drops the debts: the map's stocks never fall, and never below 0.
TEST_F(ProduktionStrategieTest, EinDepotMitSchuldenSenktDieVorraeteNicht) {
  BaueDepot();
  ASSERT_TRUE(hq && depot);
  hq->lager[WAFFE] = 0;
  ASSERT_GE(TickeBis([&] { return depot->arbeiterDaheim >= 1; }, 2000), 0);
  WELTKARTE karte;
  karte.Munitionsvorrat = 30;
  karte.Waffenvorrat = 3;
  depot->lager[MUNITION] = -1000000000;
  depot->lager[WAFFE] = -7;
  depot->lager[STEIN] = 2;
  Ticke(30);
  EXPECT_EQ(depot->lager, WARENMENGE());
  EXPECT_EQ(depotlager[MUNITION], 0);
  EXPECT_EQ(depotlager[WAFFE], 0);
  EXPECT_EQ(depotlager[STEIN], 2);
  karte.Ticke();
  EXPECT_EQ(karte.Munitionsvorrat, 30);
  EXPECT_EQ(karte.Waffenvorrat, 3);

  // A store already holding a debt lowers the stocks at most to 0.
  depotlager[MUNITION] = -1000000000;
  depotlager[WAFFE] = -1000000000;
  karte.Ticke();
  EXPECT_EQ(karte.Munitionsvorrat, 0);
  EXPECT_EQ(karte.Waffenvorrat, 0);
}
