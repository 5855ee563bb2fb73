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
  objektliste->rauch.Erzeuge(0.5, 0.5, 0, 0, 0);
  objektliste->rauch.Erzeuge(1.5, 0.5, 1, 0, 0);
  objektliste->rauch.Erzeuge(1.0, 1.0, 5, 0, 0);  // no such layer: nothing
  EXPECT_EQ(objektliste->rauch.GibEbene(0).size(), 1u);
  EXPECT_EQ(objektliste->rauch.GibEbene(1).size(), 1u);
  EXPECT_TRUE(objektliste->rauch.GibEbene(5).empty());
  EXPECT_DOUBLE_EQ(objektliste->rauch.GibEbene(0).front().tempo, 1.0);
  for (int i = 0; i < 100; ++i) objektliste->rauch.Bewege();
  EXPECT_EQ(objektliste->rauch.GibEbene(0).size(), 1u);
  objektliste->rauch.Bewege();
  EXPECT_TRUE(objektliste->rauch.GibEbene(0).empty());
  objektliste->rauch.Erzeuge(0.5, 0.5, 0, 0, 0);
  objektliste->Leere();
  EXPECT_TRUE(objektliste->rauch.GibEbene(0).empty());
}

// A chimney's puff is always made while the layer holds at most 900, less and less often
// above, never from 1000 on (a draw of rand mod 100 against 1000 - n).
TEST_F(Rauch, SchornsteinRauchtWenigerJeVollerDieEbene) {
  BaueEbenen({{"##", "##"}});
  struct FALL {
    size_t vorher;
    int mindestens, hoechstens;  // of 200 calls, the puffs made
  } faelle[] = {{0, 200, 200}, {900, 200, 200}, {950, 80, 120}, {999, 0, 5}, {1000, 0, 0}};
  const RAUCHTEILCHEN alt(0.5, 0.5, 0, 0, 0, 0, 100.0);
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.vorher);
    int gemacht = 0;
    for (int i = 0; i < 200; ++i) {
      objektliste->rauch.Leere();
      for (size_t n = 0; n < f.vorher; ++n) objektliste->rauch.Fuege(alt);
      objektliste->rauch.Erzeuge(0.5, 0.5, 0, 10, -36);
      gemacht += objektliste->rauch.GibEbene(0).size() > f.vorher ? 1 : 0;
    }
    EXPECT_GE(gemacht, f.mindestens);
    EXPECT_LE(gemacht, f.hoechstens);
  }
  EXPECT_EQ(objektliste->rauch.GibEbene(0).back().versatzX, 0.0);
  objektliste->rauch.Leere();
  objektliste->rauch.Erzeuge(0.5, 0.5, 0, 10, -36);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).back().versatzX, 10.0);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).back().versatzY, -36.0);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).back().leben, 100.0);
}

}  // namespace
