// The view: screen point to field, edge scrolling, keys and layers, right-click centring.
#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

class Ansicht : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(SchreibeTestschrift());
    a = ErzeugeTestanzeige({800, 600, 32, 2, 1});
    karte = new KARTE();
    karte->ErstelleLeer(10, 10, 3);
  }
  void TearDown() override {
    delete karte;
    karte = nullptr;
    ZerstoereTestanzeige();
    LeererOrdnerTest::TearDown();
  }
  ANZEIGE* a = nullptr;
};

TEST_F(Ansicht, BildschirmpunktZuFeld) {
  struct FALL {
    POSITION ansicht, punkt;
    int breite, hoehe;
    POSITION feld;
  };
  // Field (i, j) has its anchor at world (50 (i + j), 50 (j - i)).
  const FALL faelle[] = {
      {{0, 0, 2}, {0, 0, 0}, 10, 10, {0, 0, 2}},
      {{50, 0, 2}, {0, 0, 0}, 10, 10, {0, 0, 2}},       // exactly halfway: the lower column
      {{51, 0, 2}, {0, 0, 0}, 10, 10, {1, 1, 2}},
      {{0, -200, 1}, {250, 150, 0}, 10, 10, {3, 2, 1}},  // anchor of (3, 2)
      {{0, -200, 1}, {270, 150, 0}, 10, 10, {3, 2, 1}},  // 20 px right of it
      {{0, -200, 1}, {250, 170, 0}, 10, 10, {3, 2, 1}},  // 20 px below it
      {{0, -200, 0}, {250, 110, 0}, 10, 10, {3, 1, 0}},  // 40 px above: the next row up
      {{0, 0, 0}, {5000, 150, 0}, 10, 10, {9, 9, 0}},    // far right: the border field
      {{-1000, 0, 0}, {0, 0, 0}, 10, 10, {0, 0, 0}},     // far left
      {{0, 0, 0}, {2000, -1000, 0}, 20, 5, {19, 4, 0}},  // a map wider than high
  };
  for (const FALL& f : faelle) {
    karte->ErstelleLeer(f.breite, f.hoehe, 3);
    a->ansicht = f.ansicht;
    EXPECT_EQ(a->BestimmeFeld(f.punkt), f.feld)
        << "Ansicht " << f.ansicht.x << "," << f.ansicht.y << " Punkt " << f.punkt.x << ","
        << f.punkt.y;
  }
  delete karte;
  karte = nullptr;
  EXPECT_EQ(a->BestimmeFeld(POSITION(400, 300, 0)), POSITION(0, 0, 0));
}

TEST_F(Ansicht, RandScrolltAbDemFuenftenBild) {
  struct FALL {
    POSITION zeiger;
    int dx, dy;
  };
  // 800 x 600: the bands are x < 80, x > 720, y < 42 and y > 558.
  const FALL faelle[] = {
      {{0, 300, 0}, -10, 0},   {{79, 300, 0}, -10, 0},  {{80, 300, 0}, 0, 0},
      {{720, 300, 0}, 0, 0},   {{721, 300, 0}, 10, 0},  {{400, 41, 0}, 0, -10},
      {{400, 42, 0}, 0, 0},    {{400, 558, 0}, 0, 0},   {{400, 559, 0}, 0, 10},
      {{799, 599, 0}, 10, 10}, {{101, 0, 0}, 0, -10},   {{50, 50, 0}, 0, 0},  // minimap
  };
  for (const FALL& f : faelle) {
    a->ansicht = POSITION(0, 0, 1);
    randzaehler = 0;
    for (int bild = 1; bild <= 7; ++bild) {
      POSITION vorher = a->ansicht;
      Stand(a).neuzeichnen = 0;
      a->Scrolle(f.zeiger, POSITION(0, 0, 0));
      EXPECT_EQ(Stand(a).neuzeichnen, 1);
      EXPECT_EQ(a->zeiger, f.zeiger);
      POSITION erwartet = bild >= 5 ? vorher + POSITION(f.dx, f.dy, 0) : vorher;
      EXPECT_EQ(a->ansicht, erwartet) << f.zeiger.x << "," << f.zeiger.y << " Bild " << bild;
    }
  }
}

TEST_F(Ansicht, MinikarteUndTastenSetzenDenZaehlerZurueck) {
  for (int i = 0; i < 6; ++i) a->Scrolle(POSITION(0, 300, 0), POSITION(0, 0, 0));
  EXPECT_EQ(a->ansicht.x, -20);
  // An arrow key passes the point (-1, 0): the count starts again.
  a->Scrolle(POSITION(-1, 0, 0), POSITION(0, -10, 0));
  EXPECT_EQ(a->ansicht, POSITION(-20, -10, 2));
  EXPECT_EQ(randzaehler, 0);
  for (int i = 0; i < 4; ++i) a->Scrolle(POSITION(0, 300, 0), POSITION(0, 0, 0));
  EXPECT_EQ(a->ansicht.x, -20);
}

TEST_F(Ansicht, EbenenBleibenInDerKarte) {
  struct FALL {
    int von, schritt, nach;
  };
  for (FALL f : {FALL{2, 1, 2}, FALL{2, -1, 1}, FALL{0, -1, 0}, FALL{1, 5, 2}, FALL{1, -5, 0}}) {
    a->ansicht.z = f.von;
    a->Scrolle(POSITION(-1, 0, 0), POSITION(0, 0, f.schritt));
    EXPECT_EQ(a->ansicht.z, f.nach) << f.von << " " << f.schritt;
  }
}

TEST_F(Ansicht, RechtsklickZentriert) {
  karte->ErstelleLeer(100, 100, 3);
  Stand(a).faktorx = Stand(a).faktory = 1.0;  // 100 fields on the 100 pixels of the minimap
  a->Klicke(POSITION(0, 0, 0));
  EXPECT_EQ(a->ansicht, POSITION(-400, -300, 2));
  a->Klicke(POSITION(30, 20, 0));
  EXPECT_EQ(a->ansicht, POSITION(50 * 50 - 400, 50 * -10 - 300, 2));
  EXPECT_EQ(a->BestimmeFeld(POSITION(400, 300, 0)), POSITION(30, 20, 2));
  // Outside the minimap: the point becomes the centre.
  POSITION vorher = a->ansicht;
  a->Klicke(POSITION(400, 300, 0));
  EXPECT_EQ(a->ansicht, vorher);
  a->Klicke(POSITION(500, 250, 0));
  EXPECT_EQ(a->ansicht, vorher + POSITION(100, -50, 0));
  EXPECT_EQ(a->zeiger, POSITION(500, 250, 0));
  // A minimap at half scale (200 fields on 100 pixels).
  Stand(a).faktorx = Stand(a).faktory = 0.5;
  a->Klicke(POSITION(10, 99, 0));
  EXPECT_EQ(a->ansicht, POSITION(50 * (20 + 198) - 400, 50 * (198 - 20) - 300, 2));
  // Before the minimaps exist the scale is 0: the click stands for field (0, 0).
  Stand(a).faktorx = Stand(a).faktory = 0.0;
  a->Klicke(POSITION(60, 60, 0));
  EXPECT_EQ(a->ansicht, POSITION(-400, -300, 2));
}

}  // namespace
