// The strategy screen's picture with the stretch handed to the strategy map, and the end
// screen's steps up to the quit.
#include <algorithm>

#include "core/globale.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "strategy/weltkarte.h"
#include "testhilfe.h"

namespace {

class Strategiebild : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(SchreibeTestschrift());
    SchreibeTestgrafiken();
    spielende = zumStarter = beenden = false;
  }
  void TearDown() override {
    ZerstoereTestanzeige();
    delete weltkarte;
    weltkarte = nullptr;
    spielende = zumStarter = beenden = false;
    LeererOrdnerTest::TearDown();
  }
};

// Colours equal up to the rounding of stretching and blending (2 per channel).
bool Nahe(uint32_t a, uint32_t b) {
  for (int verschiebung : {0, 8, 16}) {
    const int x = (a >> verschiebung) & 0xFF, y = (b >> verschiebung) & 0xFF;
    if (x - y > 2 || y - x > 2) return false;
  }
  return true;
}

}  // namespace

TEST_F(Strategiebild, KarteWirdGestrecktUndDieProvinzenMit) {
  weltkarte = new STRATMOD::WELTKARTE();
  ANZEIGE* a = ErzeugeTestanzeige();  // 640 x 480 over a map of 320 x 240
  EXPECT_DOUBLE_EQ(weltkarte->skalaX, 2.0);
  EXPECT_DOUBLE_EQ(weltkarte->skalaY, 2.0);
  EXPECT_EQ(weltkarte->provinzen.at(0)->Position.x, 154);
  EXPECT_EQ(weltkarte->provinzen.at(0)->Position.y, 188);
  SDL_Surface* bild = a->bilder[BILD_STRATEGIE].streifen;
  ASSERT_NE(bild, nullptr);
  EXPECT_EQ(bild->w, 640);
  EXPECT_EQ(bild->h, 480);
  EXPECT_TRUE(Nahe(Farbe(bild, 300, 300), 0x305020u));  // the map
  EXPECT_TRUE(Nahe(Farbe(bild, 545, 25), 0xC0C000u));   // ammunition at (W - 100, 20)
  EXPECT_TRUE(Nahe(Farbe(bild, 545, 85), 0x808080u));   // weapons at (W - 100, 80)
  EXPECT_TRUE(Nahe(Farbe(bild, 15, 435), 0x604000u));   // training at (10, H - 40 - 10)
  EXPECT_TRUE(Nahe(Farbe(bild, 5, 5), 0x8080FFu));      // the island in the corner
}

TEST_F(Strategiebild, EndbildschirmSchritteBisZumBeenden) {
  struct FALL {
    int32_t fenster;
    bool gewonnen;
    int schritte;
    const char* zeile;
  };
  for (const FALL& f : {FALL{0, true, 62, "Sieg nach 0 : 0 : 0"},
                        FALL{1, false, 154, "Niederlage nach0 : 0 : 0"}}) {
    SCOPED_TRACE(f.fenster);
    TESTMODUS modus;
    modus.fenster = f.fenster;
    ANZEIGE* a = ErzeugeTestanzeige(modus);
    a->BeendeSpiel(f.gewonnen);
    EXPECT_TRUE(spielende);
    EXPECT_TRUE(zumStarter);
    int schritte = 1;
    while (!beenden && schritte < 1000) {
      a->Zeichne(POSITION(0, 0, 0), 30);  // the frame runs nothing but the end screen
      ++schritte;
    }
    EXPECT_EQ(schritte, f.schritte);
    const std::vector<std::string> zeilen = ProtokollZeilen();
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), f.zeile), zeilen.end());
    ZerstoereTestanzeige();
    spielende = zumStarter = beenden = false;
  }
}

TEST_F(Strategiebild, FahneDeckendOderHalbDurchsichtig) {
  ANZEIGE* a = ErzeugeTestanzeige();
  auto Zeichne = [&](bool deckend) {
    SDL_FillRect(schirm, nullptr, 0);
    a->ZeichneFahne(POSITION(100, 100, 0), 2, deckend);  // hotspot (0, 35): top at y 65
    return Farbe(schirm, 101, 67);
  };
  const uint32_t voll = Zeichne(true);
  const uint32_t halb = Zeichne(false);
  ASSERT_NE(voll, 0u);
  for (int verschiebung : {0, 8, 16}) {
    const int v = (voll >> verschiebung) & 0xFF, h = (halb >> verschiebung) & 0xFF;
    EXPECT_NEAR(h, v / 2, 2) << verschiebung;
  }
  EXPECT_EQ(Zeichne(true), voll);  // the alpha is set anew on every call
}
