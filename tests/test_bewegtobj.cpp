// Moving objects: steps toward the waypoint, the walking picture, paths.
#include <gtest/gtest.h>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "hilfe/objekte.h"

namespace {

// Checks how a walker follows a path: FolgeWeg or GeheZu hands it waypoints, and each Ticke moves
// it a step, sets its direction's picture and takes the next waypoint once one is reached. The
// tests build a small map from rows of characters, put one ZALP on it and check its position,
// picture or state. Weg lists waypoints in walking order; whether the start field is among them is
// up to the test.
WEG Weg(std::initializer_list<POSITION> felder) {
  WEG w;
  for (const POSITION& p : felder) w.push_back(p);
  return w;
}

}  // namespace

TEST_F(WeltobjektTest, SchrittUndAnimationFolgenDemZeitfaktor) {
  Baue({"####"});
  INSEL* insel = karte->GibInsel(POSITION(0, 0, 0));
  // Half the starting reserve halves the time factor: the tick below covers 0.05 * 0.5 = 0.025 of
  // a field.
  insel->vorrat[0][ZEITSPULE] = insel->anfangsvorrat[0][ZEITSPULE] / 2;
  auto* zalp = static_cast<BEWEGTOBJ*>(Neu(TYP_ZALP, 0, 0));
  WEG weg = Weg({{0, 0, 0}, {3, 0, 0}});
  ASSERT_TRUE(zalp->FolgeWeg(&weg, WEGREGEL::LAND));
  zalp->Ticke();  // the first waypoint is the start field: on to the next at once
  EXPECT_DOUBLE_EQ(zalp->x, 0.025);
  EXPECT_DOUBLE_EQ(zalp->animation, 0.15);
  EXPECT_EQ(zalp->ersterRahmen, 1);  // east
  EXPECT_FALSE(zalp->nurStrasse);
}

TEST_F(WeltobjektTest, ErstEntlangXDannEntlangYGenauBisZumWegpunkt) {
  Baue({"####", "####"});
  auto* zalp = static_cast<PROBELAEUFER*>(Neu(TYP_ZALP, 0, 0));
  // With one picture per direction, ersterRahmen is the direction's number itself.
  zalp->bilderProRichtung = 1;
  WEG weg = Weg({{1, 1, 0}});
  ASSERT_TRUE(zalp->FolgeWeg(&weg, WEGREGEL::STRASSE));
  std::vector<int32_t> rahmen;
  // Two fields at 0.05 a step take about 40 ticks; the limit ends the loop if the walker never
  // arrives.
  for (int i = 0; i < 60 && !zalp->amZiel; ++i) {
    zalp->Ticke();
    if (rahmen.empty() || rahmen.back() != zalp->ersterRahmen) rahmen.push_back(zalp->ersterRahmen);
  }
  EXPECT_EQ(rahmen, (std::vector<int32_t>{1, 2}));  // east, then south at the corner
  // Compared exactly: the last step must land on the waypoint, without the rounding error that
  // repeated adding of 0.05 can leave.
  EXPECT_EQ(zalp->x, 1.0);
  EXPECT_EQ(zalp->y, 1.0);
  EXPECT_TRUE(zalp->amZiel);
  EXPECT_FALSE(zalp->HatWegpunkt());
}

TEST_F(WeltobjektTest, WegpunktNurInAndererEbeneGiltAlsErreicht) {
  BaueEbenen({{"###"}, {"###"}});
  auto* zalp = static_cast<BEWEGTOBJ*>(Neu(TYP_ZALP, 1, 0, 0));
  WEG weg = Weg({{1, 0, 1}, {2, 0, 1}});
  ASSERT_TRUE(zalp->FolgeWeg(&weg, WEGREGEL::ALLES));
  // The walker already stands at x 1, y 0, so no way is left to walk; the layer changes only in
  // the tick that takes the next waypoint.
  EXPECT_FALSE(zalp->Bewege(0.05));
  EXPECT_EQ(zalp->z, 0.0);  // not even the layer changes
  zalp->Ticke();
  EXPECT_EQ(zalp->z, 1.0);
  EXPECT_DOUBLE_EQ(zalp->x, 1.05);
  // The object list must follow the change of layer, or layer 1 would neither list nor count the
  // walker.
  EXPECT_EQ(Alle(objektliste->GibSortierteListe(1)), (std::vector<BASISOBJEKT*>{zalp}));
  EXPECT_EQ(objektliste->ZaehleAufInsel(POSITION(0, 0, 1), TYP_ZALP), 1);
}

TEST_F(WeltobjektTest, BildDesLaeufers) {
  Baue({"###"});
  auto* zalp = static_cast<BEWEGTOBJ*>(Neu(TYP_ZALP, 0, 0));
  zalp->bilderProRichtung = 5;
  zalp->ersterRahmen = 3 * 5;  // west
  zalp->animation = 17.9;
  // The clock is cut down, not rounded to 18; 17 lies within west's pictures 15 to 19.
  EXPECT_EQ(zalp->GibBild(), 17);
}

TEST_F(WeltobjektTest, OhneWegKeinWegpunktUndAmZiel) {
  Baue({"#.#"});
  auto* zalp = static_cast<BEWEGTOBJ*>(Neu(TYP_ZALP, 0, 0));
  EXPECT_FALSE(zalp->FolgeWeg(nullptr, WEGREGEL::STRASSE));
  EXPECT_FALSE(zalp->HatWegpunkt());
  EXPECT_FALSE(zalp->GeheZu(POSITION(2, 0, 0), WEGREGEL::LAND));  // sky in between
  // A refused path leaves amZiel alone; the next tick sets it on finding no waypoint.
  EXPECT_FALSE(zalp->amZiel);
  zalp->Ticke();
  EXPECT_TRUE(zalp->amZiel);
}

TEST_F(WeltobjektTest, LaeuferGehtUeberDieStrasseZumZiel) {
  TESTWELT welt = Baue({
      "A===#",
      "###=#",
      "###=B",
  });
  auto* zalp = static_cast<BEWEGTOBJ*>(Neu(TYP_ZALP, welt['A'].x, welt['A'].y));
  ASSERT_TRUE(zalp->GeheZu(welt['B'], WEGREGEL::STRASSE));
  EXPECT_TRUE(zalp->nurStrasse);
  int schritte = 0;
  while (!zalp->amZiel && schritte < 1000) {
    objektliste->Ticke();
    ++schritte;
  }
  EXPECT_EQ(zalp->GibFeld(), welt['B']);
  EXPECT_EQ(zalp->x, 4.0);
  EXPECT_EQ(zalp->y, 2.0);
  // Six fields at 0.05 a step, one step to take each new waypoint, one to notice the end.
  EXPECT_LT(schritte, 130);
}
