// The build cursor's cost label: rows of overlapping goods icons for Münze, Holz, Brett and
// Stein on a transparent ground, and the cost table it hands to the object list.
#include <map>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/zeichnen.h"

namespace {

// The four icons of the strip, in the order of its cells; none of them pure black.
const uint32_t ICONFARBEN[4] = {0xE0C020, 0x806020, 0xC09060, 0x909090};

class Kostenschild : public ZeichnenTest {
 protected:
  void SetUp() override {
    ZeichnenTest::SetUp();
    Oeffne();
    std::vector<uint32_t> streifen(60 * 15);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 60; ++x) streifen[y * 60 + x] = ICONFARBEN[x / 15];
    SchreibeBMP("Grafik/BauKosten.png", 60, 15, streifen);  // read by content, not name
  }
  SDL_Surface* Setze(std::map<int32_t, int32_t>& kosten) {
    a->SetzeBaucursor(POSITION(2, 2, 0), false, kosten, false, false, false, false, false);
    return a->GibBaucursor().kostenschild.streifen;
  }
  // Where the label shows an icon colour of row r, or 0 for transparent (magenta).
  static uint32_t Zelle(SDL_Surface* schild, int x, int y) {
    const uint32_t farbe = Farbe(schild, x, y);
    return farbe == 0xFF00FF ? 0 : farbe;
  }
  // The length of the coloured run from the left of row r (icons are 15 high, rows 15 apart).
  static int Lauflaenge(SDL_Surface* schild, int zeile) {
    int x = 0;
    while (x < schild->w && Zelle(schild, x, zeile * 15 + 7) == Schirmfarbe(ICONFARBEN[zeile])) ++x;
    return x;
  }
};

TEST_F(Kostenschild, ReihenUeberlappenUndDerRestIstDurchsichtig) {
  std::map<int32_t, int32_t> kosten = {{MUENZE, 3}, {HOLZ, 0}, {BRETT, 2}, {STEIN, 5}};
  SDL_Surface* schild = Setze(kosten);
  ASSERT_NE(schild, nullptr);
  EXPECT_EQ(schild->w, 90);
  EXPECT_EQ(schild->h, 60);
  EXPECT_EQ(a->GibBaucursor().kostenschild.hotY, -20);
  // Three coins at x 0, 10, 20 reach to x 34; two boards to 24; five stones to 54.
  EXPECT_EQ(Lauflaenge(schild, 0), 35);
  EXPECT_EQ(Lauflaenge(schild, 1), 0);
  EXPECT_EQ(Lauflaenge(schild, 2), 25);
  EXPECT_EQ(Lauflaenge(schild, 3), 55);
  for (int x = 35; x < 90; ++x) EXPECT_EQ(Zelle(schild, x, 7), 0u) << x;
  for (int x = 0; x < 90; ++x) EXPECT_EQ(Zelle(schild, x, 22), 0u) << x;
  EXPECT_EQ(objektliste->kosten, kosten);
}

TEST_F(Kostenschild, ZwoelfIconsZeigenNeunUndDieKostenBleiben) {
  std::map<int32_t, int32_t> kosten = {{STEIN, 12}, {EISEN, 4}};
  SDL_Surface* schild = Setze(kosten);
  EXPECT_EQ(Lauflaenge(schild, 3), 90) << "the ninth icon is cut at the label's edge";
  // The map now holds the four shown goods; Eisen is not shown but priced.
  EXPECT_EQ(kosten, (std::map<int32_t, int32_t>{
                        {HOLZ, 0}, {BRETT, 0}, {MUENZE, 0}, {STEIN, 12}, {EISEN, 4}}));
  EXPECT_EQ(objektliste->kosten, kosten);
}

TEST_F(Kostenschild, ZuruecksetzenLaesstNichtsSichtbarUndDenPreisBeiNull) {
  std::map<int32_t, int32_t> kosten = ErstelleKosten(5, 4, 6, 8);
  Setze(kosten);
  std::map<int32_t, int32_t> keine;
  a->SetzeBaucursor(POSITION(0, 0, 0), false, keine, false, false, false, false, false);
  SDL_Surface* schild = a->GibBaucursor().kostenschild.streifen;
  ASSERT_NE(schild, nullptr);
  for (int y = 0; y < 60; y += 3)
    for (int x = 0; x < 90; x += 3) ASSERT_EQ(Zelle(schild, x, y), 0u) << x << "," << y;
  EXPECT_EQ(a->GibBaucursor().groesse, POSITION(0, 0, 0));
  EXPECT_EQ(objektliste->kosten, ErstelleKosten(0, 0, 0, 0));
}

}  // namespace
