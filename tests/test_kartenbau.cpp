#include <gtest/gtest.h>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "hilfe/objekte.h"
#include "hilfe/welt.h"
#include "testhilfe.h"

namespace {

using KartenbauTest = WeltTest;

constexpr int N = 1, O = 2, S = 4, W = 8;

}  // namespace

// 'B' is the station's field (a road field); the mask names the directions that qualify.
TEST_F(KartenbauTest, BrueckenzieleNachRichtung) {
  struct FALL {
    const char* name;
    std::vector<std::string> karte;
    int32_t maske;
  };
  const FALL faelle[] = {
      {"Drei Felder Himmel nach Osten", {"#B...#"}, O},
      {"Bruecke im Weg", {"#B.-.#"}, 0},
      {"Gebaeude am Ziel", {"#B..o"}, 0},
      {"Nur Himmel bis zum Rand", {"#B...."}, 0},
      {"Die eigene Insel jenseits der Bucht",
       {"#####",
        "#B..#",
        "#####"},
       0},
      {"Alle vier Richtungen",
       {"..#..",
        ".....",
        "#.B.#",
        ".....",
        "..#.."},
       N | O | S | W},
      {"Strasse am Ziel ist erlaubt", {"B.=", "..."}, O},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    auto welt = BaueTestwelt(f.karte);
    EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), f.maske);
  }
  // Land of another island right next to the station (a shore extension grown up to it)
  // is a target with a bridge of no fields.
  auto welt = BaueTestwelt({"#Bu#"});
  EBENE& e = *karte->ebenen[0];
  INSEL* andere = karte->GibInsel(POSITION(3, 0, 0));
  ASSERT_EQ(andere, karte->GibInsel(welt['B']));  // one piece of land for the helper
  andere = e.NeueInsel();
  andere->NimmFeld(&e.Feld(2, 0));
  andere->NimmFeld(&e.Feld(3, 0));
  EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), O);
}

TEST_F(KartenbauTest, BrueckeUeberDenHimmel) {
  auto welt = BaueTestwelt({
      "......",
      "#B...Z",
      "......",
  });
  INSEL* himmel = karte->ebenen[0]->Himmel();
  INSEL* drueben = karte->GibInsel(welt['Z']);
  const int32_t vorherB = karte->GibFeld(welt['B']).form;
  kartegeaendert = false;
  karte->BaueBruecke(welt['B'], 1);
  for (int x = 2; x <= 4; ++x) {
    const FELD& f = karte->GibFeld(x, 1, 0);
    EXPECT_TRUE(f.IstBruecke()) << x;
    EXPECT_EQ(f.form, 1) << x;
  }
  const FELD& ende = karte->GibFeld(welt['Z']);
  EXPECT_TRUE(ende.IstStrasse());
  EXPECT_EQ(ende.form, 16);  // a bridge is no road neighbour
  EXPECT_EQ(karte->GibFeld(welt['B']).form, vorherB);
  EXPECT_EQ(himmel->aenderungen, 3 + 3);  // three bridge fields; three sky neighbours of the end
  EXPECT_EQ(drueben->aenderungen, 1);
  EXPECT_TRUE(kartegeaendert);
  // The new bridge now blocks a second one in the same direction.
  EXPECT_EQ(karte->SucheBrueckenziele(welt['B']) & O, 0);

  // North-south bridges get form 0; a direction without land changes nothing.
  auto senkrecht = BaueTestwelt({"Z", ".", "B", "."});
  karte->BaueBruecke(senkrecht['B'], 0);
  EXPECT_TRUE(karte->GibFeld(0, 1, 0).IstBruecke());
  EXPECT_EQ(karte->GibFeld(0, 1, 0).form, 0);
  karte->BaueBruecke(senkrecht['B'], 2);
  EXPECT_FALSE(karte->GibFeld(0, 3, 0).IstStrasse());
}

TEST_F(KartenbauTest, UferfeldNebenEchtemLand) {
  auto welt = BaueTestwelt({
      "a.#..",
      "..u.-",
      "..b..",
  });
  struct FALL {
    POSITION p;
    bool moeglich;
    POSITION land;
  } faelle[] = {
      {{1, 0, 0}, true, {2, 0, 0}},   // north is outside; east comes before west
      {{0, 1, 0}, true, {0, 0, 0}},   // north
      {{3, 1, 0}, false, {}},         // its only land neighbour is an extension
      {{1, 2, 0}, true, {2, 2, 0}},   // east
      {{2, 0, 0}, false, {}},         // land itself
      {{3, 0, 0}, true, {2, 0, 0}},   // west
      {{4, 1, 0}, false, {}},         // a bridge field with no land around
      {{9, 9, 0}, false, {}},         // outside
  };
  for (const FALL& f : faelle) {
    POSITION land;
    EXPECT_EQ(karte->SucheUferfeld(f.p, land), f.moeglich) << f.p.x << "," << f.p.y;
    if (f.moeglich) {
      EXPECT_EQ(land, f.land) << f.p.x << "," << f.p.y;
    }
  }
  (void)welt;
}

TEST_F(KartenbauTest, UferOhneHauptquartierWirdNichtGebaut) {
  BaueTestwelt({"#."});
  karte->BaueUfer(POSITION(1, 0, 0));
  EXPECT_FALSE(karte->GibFeld(1, 0, 0).IstLand());
  EXPECT_EQ(karte->ebenen[0]->Himmel()->aenderungen, 0);
}

TEST_F(KartenbauTest, AufzugPlatz) {
  // Layer 0 below, layer 1 above; the lift's fields are (x, y) and (x + 1, y) on layer 1.
  BaueTestebenen({
      {"##o#.",
       "#.#..",
       "###.#"},
      {".....",
       ".....",
       "....."},
  });
  struct FALL {
    POSITION p;
    bool erlaubt;
  } faelle[] = {
      {{0, 0, 1}, true},
      {{1, 0, 1}, false},  // the second field below carries a building
      {{2, 0, 1}, false},  // the first field below carries a building
      {{3, 0, 1}, true},   // the second field below is sky, but free
      {{1, 1, 1}, false},  // the first field below is sky
      {{4, 2, 1}, false},  // the second field below lies outside
      {{0, 0, 0}, false},  // nothing below the lowest layer
      {{0, 2, 1}, true},
  };
  for (const FALL& f : faelle)
    EXPECT_EQ(karte->KannAufzugBauen(f.p), f.erlaubt) << f.p.x << "," << f.p.y << "," << f.p.z;
}

// The parts that meet world objects: trees and settlers in the way, the station at the
// bridge's far end, the headquarters that pays for a shore.
using KartenbauMitObjektenTest = WeltobjektTest;

TEST_F(KartenbauMitObjektenTest, BaumAmZielSperrtDieBruecke) {
  auto welt = Baue({"#B...#"});
  const POSITION ziel(5, 0, 0);
  struct FALL {
    double dx, dy;
    bool sperrt;
  } faelle[] = {{0.5, 0.5, true}, {0.0, 0.0, true}, {0.9, 0.9, true}, {0.95, 0.5, false}};
  for (const FALL& f : faelle) {
    BASISOBJEKT* baum = Neu(TYP_BAUM, ziel.x + f.dx, ziel.y + f.dy);
    ASSERT_NE(baum, nullptr);
    EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), f.sperrt ? 0 : 2) << f.dx << "," << f.dy;
    objektliste->Entferne(baum);
  }
  EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), 2);
}

TEST_F(KartenbauMitObjektenTest, BrueckeStelltDenBahnhofAmFernenEnde) {
  auto welt = Baue({"#B..#"});
  BASISOBJEKT* bahnhof = karte->BaueBruecke(welt['B'], 1);
  ASSERT_NE(bahnhof, nullptr);
  EXPECT_EQ(bahnhof->GibTyp(), TYP_BAHNHOF);
  EXPECT_EQ(bahnhof->GibFeld(), POSITION(4, 0, 0));
  EXPECT_EQ(karte->GibFeld(4, 0, 0).objekt, bahnhof);
  EXPECT_TRUE(karte->GibFeld(4, 0, 0).IstStrasse());
  EXPECT_EQ(karte->GibFeld(welt['B']).objekt, nullptr);  // the near station is not touched
}

TEST_F(KartenbauMitObjektenTest, UferKostetDasHauptquartier) {
  auto welt = Baue({
      "....",
      ".#a.",
      "....",
  });
  auto* hq = static_cast<PROBEGEBAEUDE*>(Neu(TYP_HAUPTQ, 1, 1));
  ASSERT_NE(hq, nullptr);
  hq->lager[STEIN] = 3;
  objektliste->kosten = {{MUENZE, 0}, {HOLZ, 0}, {BRETT, 0}, {STEIN, 2}};
  INSEL* insel = karte->GibInsel(welt['a']);
  INSEL* himmel = karte->ebenen[0]->Himmel();
  const int32_t kornVorher = insel->anfangsvorrat[0][KORN];
  kartegeaendert = false;

  karte->BaueUfer(POSITION(3, 1, 0));
  const FELD& ufer = karte->GibFeld(3, 1, 0);
  EXPECT_TRUE(ufer.IstLand());
  EXPECT_TRUE(ufer.IstUfer());
  EXPECT_FALSE(ufer.IstStrasse());
  EXPECT_EQ(ufer.form, 0);
  EXPECT_EQ(ufer.insel, insel);
  EXPECT_EQ(hq->lager[STEIN], 1);
  EXPECT_EQ(insel->anfangsvorrat[0][KORN], kornVorher + 5);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], 5 * 3);
  // Land bit and shore bit on the sky island, then one mark per neighbour refreshed:
  // north and south are sky, east lies outside, west is 'a'.
  EXPECT_EQ(himmel->aenderungen, 2 + 2);
  EXPECT_EQ(insel->aenderungen, 1);
  EXPECT_TRUE(kartegeaendert);
  EXPECT_EQ(karte->GibFeld(welt['a']).form, 1 | 4);  // the extension is land now

  // A road on the extension joins the road next to it.
  karte->GibFeld(welt['a']).SetzeStrasse(true, false);
  karte->GibFeld(3, 1, 0).SetzeStrasse(true, true);
  EXPECT_EQ(karte->GibFeld(3, 1, 0).form, 1 + 8);
  EXPECT_EQ(karte->GibFeld(welt['a']).form, 16 + 2);

  // Only one field deep, and only while the headquarters can pay.
  karte->BaueUfer(POSITION(3, 0, 0));  // next to the extension alone
  EXPECT_FALSE(karte->GibFeld(3, 0, 0).IstLand());
  karte->BaueUfer(POSITION(2, 0, 0));  // 1 Stein left, 2 asked
  EXPECT_FALSE(karte->GibFeld(2, 0, 0).IstLand());
  EXPECT_EQ(hq->lager[STEIN], 1);
}

TEST_F(KartenbauMitObjektenTest, AufzugNichtUeberEinemSiedler) {
  BaueEbenen({{"###"}, {"..."}});
  EXPECT_TRUE(karte->KannAufzugBauen(POSITION(0, 0, 1)));
  BASISOBJEKT* zalp = Neu(TYP_ZALP, 1.9, 0, 1);  // inside the box (0..1.9, 0) on the layer above
  ASSERT_NE(zalp, nullptr);
  EXPECT_FALSE(karte->KannAufzugBauen(POSITION(0, 0, 1)));
  EXPECT_FALSE(karte->KannAufzugBauen(POSITION(2, 0, 1)));  // (3, 0) below lies outside
}
