// What the islands give the strategy map: catapult shots in the object list's order and
// the depot's weapons and ammunition, with stand-ins for the two buildings.
#include <gtest/gtest.h>

#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "hilfe/objekte.h"
#include "hilfe/wurf.h"
#include "strategy/schlachtmenu.h"
#include "strategy/weltkarte.h"

using namespace STRATMOD;

namespace {

class PROBEKATAPULT : public PROBETICKER {
 public:
  double ladung = 6.0;
};

bool Feuere(BASISOBJEKT* objekt) {
  auto* katapult = static_cast<PROBEKATAPULT*>(objekt);
  if (katapult->ladung < 6.0) return false;
  katapult->ladung = -400.0;
  return true;
}

class KatapultTest : public WeltobjektTest {
 protected:
  void SetUp() override {
    WeltobjektTest::SetUp();
    SetzeErzeuger(TYP_KATA, ::Neu<PROBEKATAPULT>);
    SetzeErzeuger(TYP_KASERNE, ::Neu<PROBEGEBAEUDE>);
    vorher = FeuereKatapult;
    FeuereKatapult = Feuere;
    geladenekatapulte = 0;
    depotlager = WARENMENGE();
    Baue({"######"});
  }
  void TearDown() override {
    FeuereKatapult = vorher;
    WeltobjektTest::TearDown();
  }
  PROBEKATAPULT* Katapult(double x) {
    ++geladenekatapulte;
    return static_cast<PROBEKATAPULT*>(Neu(TYP_KATA, x, 0.0));
  }
  bool (*vorher)(BASISOBJEKT*) = nullptr;
};

}  // namespace

TEST_F(KatapultTest, SchuesseInDerReihenfolgeDerObjektliste) {
  WELTKARTE karte;
  PROBEKATAPULT* erstes = Katapult(1.0);
  PROBEKATAPULT* zweites = Katapult(3.0);
  TRUPPEN& garnison = karte.GarnisonVon(*karte.provinzen.at(15));  // 8 artillery first

  WURFSKRIPT skript;
  skript.Wurf(9, 3);  // 3 is not above an artillery's 3 points of life: it lives
  karte.Beschiesse(*karte.provinzen.at(15));
  EXPECT_EQ(erstes->ladung, -400.0);
  EXPECT_EQ(zweites->ladung, 6.0);
  EXPECT_EQ(geladenekatapulte, 1);
  EXPECT_EQ(garnison.Staerke, 160);

  skript.Wurf(9, 4);  // 4 kills it
  karte.Beschiesse(*karte.provinzen.at(15));
  EXPECT_EQ(zweites->ladung, -400.0);
  EXPECT_EQ(geladenekatapulte, 0);
  EXPECT_EQ(garnison.Staerke, 155);

  // None loaded: nothing happens and nothing is drawn.
  karte.Beschiesse(*karte.provinzen.at(15));
  EXPECT_EQ(garnison.Staerke, 155);
  EXPECT_TRUE(skript.Leer());
}

TEST_F(KatapultTest, TreffergrenzeUndLeereGarnison) {
  WELTKARTE karte;
  PROBEKATAPULT* katapult = Katapult(1.0);
  TRUPPEN& panzer = karte.NeueTruppen();
  PROVINZ provinz(POSITION(0, 0, 0), -1, panzer.Id, 0.0, 99);
  // An empty garrison spends no catapult.
  karte.Beschiesse(provinz);
  EXPECT_EQ(katapult->ladung, 6.0);
  EXPECT_EQ(geladenekatapulte, 1);

  WURFSKRIPT skript;
  skript.Wurf(26, 0);
  Verlege(panzer, panzer, 0, 1, 0);
  skript.Wurf(9, 7);  // a tank lives at 7
  karte.Beschiesse(provinz);
  EXPECT_EQ(panzer.Staerke, 7);
  katapult->ladung = 6.0;
  skript.Wurf(9, 8);  // and dies at 8
  karte.Beschiesse(provinz);
  EXPECT_EQ(panzer.Staerke, 0);
  EXPECT_TRUE(skript.Leer());
}

TEST_F(KatapultTest, BestellfeldZeigtGeladeneKatapulteNurWennEsWelcheGibt) {
  WELTKARTE karte;
  geladenekatapulte = 3;  // counted, yet no catapult stands anywhere
  {
    SCHLACHTMENU menu(karte, karte.provinzen.at(0), karte.provinzen.at(1));
    EXPECT_EQ(menu.gezeigteKatapulte, 0);
  }
  Katapult(2.0);
  SCHLACHTMENU menu(karte, karte.provinzen.at(0), karte.provinzen.at(1));
  EXPECT_EQ(menu.gezeigteKatapulte, 4);
}

TEST_F(KatapultTest, DepotGibtWaffenUndMunitionAb) {
  WELTKARTE karte;
  depotlager[WAFFE] = 3;
  depotlager[MUNITION] = 2;
  karte.Ticke();  // no depot: the goods wait
  EXPECT_EQ(karte.Waffenvorrat, 10);
  EXPECT_EQ(depotlager[WAFFE], 3);
  Neu(TYP_KASERNE, 4.0, 0.0);
  karte.Ticke();
  EXPECT_EQ(karte.Waffenvorrat, 13);
  EXPECT_EQ(karte.Munitionsvorrat, 120);
  EXPECT_EQ(depotlager[WAFFE], 0);
  EXPECT_EQ(depotlager[MUNITION], 0);
}
