// Trains and airships on the move: one movement rule for every island's time, also where
// the time reserve is used up, and the locomotive's smoke per direction of travel.
#include <gtest/gtest.h>

#include <cmath>

#include "core/insel.h"
#include "core/karte.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "hilfe/transport.h"

namespace {

class ZugTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue(ZWEI_INSELN_MIT_BRUECKE);
    s = BaueStrecke(welt, false);
    ASSERT_NE(s.b, nullptr);
    Treibstoff = 100.0;
  }
  // Sets the time reserve of island A to a share of its initial reserve.
  void SetzeZeit(double anteil) {
    INSEL* insel = karte->GibInsel(welt['s']);
    insel->vorrat[0][ZEITSPULE] =
        static_cast<int32_t>(std::floor(insel->anfangsvorrat[0][ZEITSPULE] * anteil));
  }
  static double Weite(const BASISOBJEKT& o, double x, double y) {
    return std::fabs(o.x - x) + std::fabs(o.y - y);
  }

  TESTWELT welt;
  STRECKE s;
};

}  // namespace

// A train covers 0.095 fields per step on every island: its speed is divided by the time
// factor and the walk of every moving object multiplies it back. An airship flies 0.075
// fields per step times the time factor. Where the time reserve is exactly used up the
// factor is 0; vehicles still move, at the least factor an island gives (0.01).
TEST_F(ZugTest, EineBewegungsregelFuerJedeInselzeit) {
  struct FALL {
    double anteil;   // time reserve against its initial value
    double faktor;   // the island's time factor
    double zug;      // fields per step
    double schiff;
  } faelle[] = {
      {1.0, 1.0, 0.095, 0.075},
      {0.5, 0.5, 0.095, 0.0375},
      {0.0, 0.0, 0.095, 0.00075},
      {-0.5, 0.01, 0.095, 0.00075},
  };
  auto* p = dynamic_cast<LHAFEN*>(Neu(TYP_LHAFEN, 0, 1));
  auto* q = dynamic_cast<LHAFEN*>(Neu(TYP_LHAFEN, 10, 1));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.anteil);
    SetzeZeit(f.anteil);
    if (f.anteil < 0) karte->GibInsel(welt['s'])->vorrat[0][ZEITSPULE] = -1;
    EXPECT_NEAR(karte->GibInsel(welt['s'])->VerbraucheZeit(0), f.faktor, 1e-12);

    WARENMENGE fracht;
    ZUG* zug = s.a->SendeZug(s.b, fracht);
    ASSERT_NE(zug, nullptr);
    const double x = zug->x, y = zug->y;
    zug->Ticke();
    EXPECT_NEAR(Weite(*zug, x, y), f.zug, 1e-12);
    objektliste->Entferne(zug);
    s.a->zuege.clear();

    auto* schiff = dynamic_cast<LSCHIFF*>(Neu(TYP_LSCHIFF, 0.0, 1.0));
    ASSERT_NE(schiff, nullptr);
    schiff->Sende(p, q, fracht);
    schiff->Ticke();
    EXPECT_NEAR(Weite(*schiff, 0.0, 1.0), f.schiff, 1e-12);
    objektliste->Entferne(schiff);
  }
}

// The chimney's puff sits at the pixel offset of the direction of travel, on about every
// second step (one draw of rand each).
TEST_F(ZugTest, RauchJeFahrtrichtung) {
  struct FALL {
    const char* richtung;
    double x, y;
  } faelle[] = {{"Nord", -10, -36}, {"Ost", 10, -36}, {"Sued", 10, -10}, {"West", -16, -10}};
  WARENMENGE fracht;
  ZUG* zug = s.a->SendeZug(s.b, fracht);
  ASSERT_NE(zug, nullptr);
  for (int32_t r = 0; r < 4; ++r) {
    SCOPED_TRACE(faelle[r].richtung);
    objektliste->rauch.Leere();
    zug->ersterRahmen = r * zug->GibBilderProRichtung();
    for (int i = 0; i < 200; ++i) zug->Rauche();
    const auto& puffe = objektliste->rauch.GibEbene(0);
    EXPECT_GT(puffe.size(), 60u);
    EXPECT_LT(puffe.size(), 140u);
    for (const RAUCHTEILCHEN& p : puffe) {
      ASSERT_EQ(p.versatzX, faelle[r].x);
      ASSERT_EQ(p.versatzY, faelle[r].y);
      ASSERT_EQ(p.x, zug->x);
      ASSERT_EQ(p.leben, 100.0);
    }
  }
  // An airship gives off no smoke, and its picture has six frames per direction.
  auto* schiff = dynamic_cast<LSCHIFF*>(Neu(TYP_LSCHIFF, 0.0, 1.0));
  ASSERT_NE(schiff, nullptr);
  objektliste->rauch.Leere();
  for (int i = 0; i < 50; ++i) schiff->Rauche();
  EXPECT_TRUE(objektliste->rauch.GibEbene(0).empty());
  EXPECT_EQ(schiff->GibBilderProRichtung(), 6);
  EXPECT_EQ(zug->GibBilderProRichtung(), 1);
}
