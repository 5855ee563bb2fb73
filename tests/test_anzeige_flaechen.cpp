// Surface operations: conversion with colour key, real alpha or rastered alpha; blank
// surfaces; pasting; pixel access; loading pictures from the picture folder.
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

// Each test writes its own small pictures or builds surfaces, runs one ANZEIGE operation or the
// pixel helpers, and checks the outcome by colour. Where transparency matters, the result is
// blitted onto the white screen and read back there, so a pixel that was not drawn shows up as
// WEISS. The fixture opens the shared screen schirm before each test and shuts SDL down after it.
// Ownership is part of what is exercised: which surfaces a test frees shows which ones it still
// holds after a call.
const uint32_t WEISS = 0xFFFFFF;

class Flaechen : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    // Must come before Weiss(), which reads schirm->format.
    ASSERT_NE(OeffneTestschirm(), nullptr);
    Weiss();
  }
  void TearDown() override {
    SDL_Quit();
    LeererOrdnerTest::TearDown();
  }
  void Weiss() { SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 255, 255, 255)); }
  // Draws the surface at (0, 0) of a white screen.
  void ZeigeAufWeiss(SDL_Surface* s) {
    // Wiping first keeps the pixels of an earlier case from showing through transparent spots.
    Weiss();
    SDL_BlitSurface(s, nullptr, schirm, nullptr);
  }
};

// Pixel columns of a 4 x 4 test picture: red, magenta, red at alpha 150, red at alpha 50.
std::vector<uint32_t> Spalten(bool mitAlpha) {
  std::vector<uint32_t> p(16);
  for (int y = 0; y < 4; ++y) {
    // With alpha the value is read as RRGGBBAA, so the low byte 0x96 is 150 and 0x32 is 50;
    // without it the value is plain RRGGBB.
    p[y * 4 + 0] = mitAlpha ? 0xFF0000FF : 0xFF0000;
    p[y * 4 + 1] = mitAlpha ? 0xFF00FFFF : 0xFF00FF;
    p[y * 4 + 2] = mitAlpha ? 0xFF000096 : 0xFF0000;
    p[y * 4 + 3] = mitAlpha ? 0xFF000032 : 0xFF0000;
  }
  return p;
}

TEST_F(Flaechen, OptimiereNachDerEntscheidungstabelle) {
  SchreibeBMP("Grafik/Ohne.bmp", 4, 4, Spalten(false));
  SchreibePNG("Grafik/Mit.png", 4, 4, Spalten(true));
  struct FALL {
    const char* datei;
    bool erzwinge, schluessel;
    bool alphaKanal;          // the result keeps per-pixel alpha
    uint32_t spalte2, spalte3;  // row 0 on white: alpha 150 and alpha 50 (or opaque red)
  };
  // Per-pixel alpha is expected only when no key is asked for and the picture either has alpha or
  // is forced to it. Blended red on white leaves 255 - 150 = 105 (0x69) in green and blue, and 255
  // - 50 = 205 (0xCD) for the fainter column.
  const FALL faelle[] = {
      {"Ohne.bmp", false, false, false, 0xFF0000, 0xFF0000},
      {"Ohne.bmp", false, true, false, 0xFF0000, 0xFF0000},
      {"Ohne.bmp", true, true, false, 0xFF0000, 0xFF0000},
      {"Ohne.bmp", true, false, true, 0xFF0000, 0xFF0000},
      {"Mit.png", false, false, true, 0xFF6969, 0xFFCDCD},  // blended
      {"Mit.png", true, false, true, 0xFF6969, 0xFFCDCD},
      {"Mit.png", false, true, false, 0xFF0000, WEISS},     // rastered: (2, 0) is even
      {"Mit.png", true, true, false, 0xFF0000, WEISS},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.datei << " " << f.erzwinge << f.schluessel);
    // The loaded picture is handed straight in and no pointer to it is kept, so only the result is
    // freed below.
    SDL_Surface* s = ANZEIGE::OptimiereFlaeche(ANZEIGE::LadeGrafik(f.datei), f.erzwinge,
                                               f.schluessel, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->Amask != 0, f.alphaKanal);
    if (!f.alphaKanal) { EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY); }
    ZeigeAufWeiss(s);
    EXPECT_EQ(Farbe(schirm, 0, 0), 0xFF0000u);
    // Magenta is transparent in a keyed picture; with per-pixel alpha it is just a colour.
    EXPECT_EQ(Farbe(schirm, 1, 0), f.alphaKanal ? 0xFF00FFu : WEISS);
    Uint8 r, g, b, a;
    LiesFarbe(schirm, 2, 0, r, g, b, a);
    uint32_t ist2 = (r << 16) | (g << 8) | b;
    LiesFarbe(schirm, 3, 0, r, g, b, a);
    uint32_t ist3 = (r << 16) | (g << 8) | b;
    // Red over white changes green and blue alike, so the blue byte alone tells how much white
    // shows through. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(static_cast<int>(ist2 & 0xFF), static_cast<int>(f.spalte2 & 0xFF), 2);
    EXPECT_NEAR(static_cast<int>(ist3 & 0xFF), static_cast<int>(f.spalte3 & 0xFF), 2);
    SDL_FreeSurface(s);
  }
}

TEST_F(Flaechen, GerastertesAlphaVerschwindetSchachbrettartOderBleibt) {
  // Rows of alpha 50, 150 and 250.
  std::vector<uint32_t> p(6 * 3);
  for (int x = 0; x < 6; ++x) {
    p[0 * 6 + x] = 0x0000FF32;
    p[1 * 6 + x] = 0x0000FF96;
    p[2 * 6 + x] = 0x0000FFFA;
  }
  SchreibePNG("Grafik/Stufen.png", 6, 3, p);
  SDL_Surface* roh = ANZEIGE::LadeGrafik("Stufen.png");
  SDL_Surface* s = ANZEIGE::RastereAlpha(roh);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format->Amask, 0u);
  ZeigeAufWeiss(s);
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(Farbe(schirm, x, 0), WEISS) << x;
    // Alpha 150 survives only where x + y is even; in row 1 that is x = 1, 3 and 5.
    EXPECT_EQ(Farbe(schirm, x, 1), (x + 1) % 2 == 0 ? 0x0000FFu : WEISS) << x;
    EXPECT_EQ(Farbe(schirm, x, 2), 0x0000FFu) << x;
  }
  // The source stays the caller's.
  EXPECT_EQ(roh->w, 6);
  SDL_FreeSurface(roh);
  SDL_FreeSurface(s);
}

TEST_F(Flaechen, LeereFlaecheZeichnetNichts) {
  for (bool alpha : {false, true}) {
    SDL_Surface* s = ANZEIGE::ErzeugeFlaeche(10, 10, 0, alpha);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 10);
    EXPECT_EQ(s->format->Amask != 0, alpha);
    ZeigeAufWeiss(s);
    // Samples the diagonal from (0, 9) to (9, 0), which touches every row and column once.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Farbe(schirm, i, 9 - i), WEISS) << alpha;
    SDL_FreeSurface(s);
  }
}

TEST_F(Flaechen, KlebenVerbrauchtStueckUndAltesZiel) {
  SDL_Surface* ziel = ANZEIGE::ErzeugeFlaeche(8, 8, 0, false);
  SDL_FillRect(ziel, nullptr, SDL_MapRGB(ziel->format, 0, 255, 0));
  SDL_Surface* stueck = ErzeugeSchirmflaeche(4, 4, 0);
  SDL_FillRect(stueck, nullptr, SDL_MapRGB(stueck->format, 255, 0, 0));
  SDL_Rect loch{0, 0, 1, 1};
  SDL_FillRect(stueck, &loch, SDL_MapRGB(stueck->format, 255, 0, 255));
  SDL_Rect quelle{0, 0, 3, 3};
  // The 3 x 3 source lands on fields 2 to 4 of the target, so (5, 5) stays green although the
  // piece is red at (3, 3). Neither ziel nor stueck is used or freed after this call.
  SDL_Surface* neu = ANZEIGE::KlebeFlaeche(ziel, stueck, 2, 2, false, false, &quelle);
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(Farbe(neu, 2, 2), 0x00FF00u);  // the piece's magenta is transparent
  EXPECT_EQ(Farbe(neu, 3, 3), 0xFF0000u);
  EXPECT_EQ(Farbe(neu, 4, 4), 0xFF0000u);
  EXPECT_EQ(Farbe(neu, 5, 5), 0x00FF00u);  // outside the source rectangle
  // Pasting onto nothing gives nothing; pasting nothing keeps the target.
  EXPECT_EQ(ANZEIGE::KlebeFlaeche(nullptr, ErzeugeSchirmflaeche(2, 2, 0), 0, 0, false, false,
                                  nullptr),
            nullptr);
  // The result takes the place of neu, so gleich is the one surface freed at the end.
  SDL_Surface* gleich = ANZEIGE::KlebeFlaeche(neu, nullptr, 0, 0, false, false, nullptr);
  ASSERT_NE(gleich, nullptr);
  EXPECT_EQ(Farbe(gleich, 3, 3), 0xFF0000u);
  SDL_FreeSurface(gleich);
}

TEST_F(Flaechen, PixelLesenUndSchreibenInJederTiefe) {
  struct FALL {
    int bpp;
    Uint32 wert;
  };
  for (FALL f : {FALL{8, 0xAB}, FALL{16, 0xBEEF}, FALL{24, 0xC0FFEE}, FALL{32, 0xDEADBEEF}}) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, f.bpp, 0, 0, 0, 0);
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s);
    SetzePixel(s, 3, 2, f.wert);
    // The neighbours are cleared after the middle pixel, so a write that is too wide at x = 2
    // would damage the value at x = 3.
    SetzePixel(s, 2, 2, 0);
    SetzePixel(s, 4, 2, 0);
    EXPECT_EQ(LesePixel(s, 3, 2), f.wert) << f.bpp;
    EXPECT_EQ(LesePixel(s, 2, 2), 0u) << f.bpp;
    EXPECT_EQ(LesePixel(s, 4, 2), 0u) << f.bpp;
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
}

TEST_F(Flaechen, GrafikWirdOhneAchtAufGrossschreibungGeladen) {
  SchreibeEinfarbigBMP("Grafik/Feld.bmp", 3, 2, 0x123456);
  // The case differs from the name on disk, so a plain open would fail on a case-sensitive file
  // system.
  SDL_Surface* s = ANZEIGE::LadeGrafik("FELD.BMP");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 3);
  SDL_FreeSurface(s);
  EXPECT_EQ(ANZEIGE::LadeGrafik("Fehlt.png"), nullptr);
  // A null surface passes through as null, which lets a failed LadeGrafik be nested in this call
  // without a check.
  EXPECT_EQ(ANZEIGE::OptimiereFlaeche(nullptr, false, true, false), nullptr);
  EXPECT_NE(LiesDatei("Protokoll.log").find("Grafik fehlt oder ist nicht lesbar: Grafik/Fehlt.png"),
            std::string::npos);
}

}  // namespace
