// Smoke puffs: their step and their place on the screen.
#include <gtest/gtest.h>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/rauch.h"
#include "hilfe/objekte.h"
#include "platform/zufall.h"

namespace {

TEST(Rauchteilchen, LebtBisSeinLebenUnterNullFaellt) {
  struct FALL {
    double leben, tempo;
    bool lebt;
  };
  for (FALL f : {FALL{0.5, 1.0, false}, FALL{1.0, 1.0, true}, FALL{0.2, 0.5, false},
                 FALL{0.5, 0.5, true}}) {
    RAUCHTEILCHEN puff;
    puff.leben = f.leben;
    puff.tempo = f.tempo;
    EXPECT_EQ(puff.Bewege(), f.lebt) << f.leben << " " << f.tempo;
    EXPECT_DOUBLE_EQ(puff.versatzY, -0.25 * f.tempo);
  }
}

TEST(Rauchteilchen, DriftetNachRechtsUmEinenZufallswurf) {
  SetzeZufall(9);
  const int32_t wurf = Zufall() % 11;
  SetzeZufall(9);
  RAUCHTEILCHEN puff;
  puff.leben = 100.0;
  puff.tempo = 0.5;
  puff.Bewege();
  EXPECT_DOUBLE_EQ(puff.versatzX, wurf * 0.5 * 0.1);
}

TEST(Rauchteilchen, ProjektionSchneidetBeideTeileZurNullHin) {
  RAUCHTEILCHEN puff;
  puff.x = 2.5;
  puff.y = 1.0;
  puff.versatzX = 3.7;
  puff.versatzY = -2.2;
  EXPECT_EQ(puff.Projiziere(POSITION(100, -50, 0)), POSITION(78, -27, 0));
}

// A puff at speed 1 lives 100 steps; the lists keep the layers apart and drop the dead.
class Rauch : public WeltobjektTest {};

TEST_F(Rauch, ListenJeEbeneUndTotesFaelltWeg) {
  BaueEbenen({{"##", "##"}, {"##", "##"}});
  EXPECT_EQ(objektliste->rauch.GibEbenen(), 3);
  objektliste->rauch.Stosse(0.5, 0.5, 0, 0, 0);
  objektliste->rauch.Stosse(1.5, 0.5, 1, 0, 0);
  objektliste->rauch.Stosse(1.0, 1.0, 5, 0, 0);  // no such layer: nothing
  EXPECT_EQ(objektliste->rauch.GibEbene(0).size(), 1u);
  EXPECT_EQ(objektliste->rauch.GibEbene(1).size(), 1u);
  EXPECT_TRUE(objektliste->rauch.GibEbene(5).empty());
  EXPECT_DOUBLE_EQ(objektliste->rauch.GibEbene(0).front().tempo, 1.0);
  for (int i = 0; i < 100; ++i) objektliste->rauch.Bewege();
  EXPECT_EQ(objektliste->rauch.GibEbene(0).size(), 1u);
  objektliste->rauch.Bewege();
  EXPECT_TRUE(objektliste->rauch.GibEbene(0).empty());
  objektliste->rauch.Stosse(0.5, 0.5, 0, 0, 0);
  objektliste->Leere();
  EXPECT_TRUE(objektliste->rauch.GibEbene(0).empty());
}


// A layer takes every puff up to 900, about half at 950 and none at 1000; every request
// draws one random number, taken or not, and a full layer leaves the others open.
TEST_F(Rauch, ObergrenzeJeEbeneMitWeichemBand) {
  BaueEbenen({{"##", "##"}, {"##", "##"}});
  RAUCH& rauch = objektliste->rauch;
  auto FuelleBis = [&](size_t n) {
    while (rauch.GibEbene(0).size() < n) rauch.Fuege(RAUCHTEILCHEN(0.5, 0.5, 0, 0, 0, 0, 100));
  };
  FuelleBis(900);
  rauch.Stosse(0.5, 0.5, 0, 0, 0);
  EXPECT_EQ(rauch.GibEbene(0).size(), 901u);
  FuelleBis(950);
  int genommen = 0;
  for (int i = 0; i < 400; ++i) {
    rauch.Stosse(0.5, 0.5, 0, 0, 0);
    if (rauch.GibEbene(0).size() > 950u) {
      ++genommen;
      rauch.Leere();
      FuelleBis(950);
    }
  }
  EXPECT_GT(genommen, 140);
  EXPECT_LT(genommen, 260);
  rauch.Leere();
  FuelleBis(1000);
  SetzeZufall(7);
  for (int i = 0; i < 200; ++i) rauch.Stosse(0.5, 0.5, 0, 0, 0);
  EXPECT_EQ(rauch.GibEbene(0).size(), 1000u);
  int naechste = Zufall();
  SetzeZufall(7);
  for (int i = 0; i < 200; ++i) Zufall();
  EXPECT_EQ(Zufall(), naechste);
  rauch.Stosse(1.5, 0.5, 1, 0, 0);
  EXPECT_EQ(rauch.GibEbene(1).size(), 1u);
}

}  // namespace
