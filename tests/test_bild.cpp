// Picture records: hotspots, frames side by side, growing strips, drawing a frame.
#include "display/anzeige.h"
#include "display/bild.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

class Bild : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_NE(OeffneTestschirm(), nullptr);
    SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 255, 255, 255));
  }
  void TearDown() override {
    SDL_Quit();
    LeererOrdnerTest::TearDown();
  }

  // A strip in the screen's format of n frames of w x h, frame k filled with farben[k];
  // keyed on magenta.
  SDL_Surface* Streifen(int n, int w, int h, const std::vector<uint32_t>& farben) {
    SDL_Surface* s = ErzeugeSchirmflaeche(n * w, h, 0);
    for (int k = 0; k < n; ++k) {
      SDL_Rect r{static_cast<Sint16>(k * w), 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
      uint32_t f = farben[k];
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, f >> 16, (f >> 8) & 0xFF, f & 0xFF));
    }
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
  }
};

TEST_F(Bild, SetzeBestimmtFramebreiteUndHotspot) {
  struct FALL {
    int breite, hoehe, bilder, hx, hy;
    int framebreite, hotX, hotY;
  };
  const FALL faelle[] = {
      {250, 80, 5, -1, -1, 50, 25, 80},  // frame centre, full height
      {100, 20, 3, -1, -1, 33, 16, 20},  // integer divisions
      {90, 30, 1, -20, 7, 90, -20, 7},   // other values stay as given
      {60, 10, 2, 0, 0, 30, 0, 0},
  };
  for (const FALL& f : faelle) {
    BILD b;
    b.Setze(ErzeugeSchirmflaeche(f.breite, f.hoehe, 0), f.hx, f.hy, f.bilder);
    EXPECT_EQ(b.bild.w, f.framebreite);
    EXPECT_EQ(b.bild.h, f.hoehe);
    EXPECT_EQ(b.hotX, f.hotX);
    EXPECT_EQ(b.hotY, f.hotY);
    EXPECT_EQ(b.anzahl, f.bilder);
  }
}

TEST_F(Bild, OhneFlaecheBleibtDerEintragLeerUndZeichnetNichts) {
  BILD b;
  b.Setze(Streifen(1, 4, 4, {0xFF0000}), 0, 0, 1);
  b.Setze(nullptr, 5, 5, 3);  // a picture that failed to load: the old strip is freed
  EXPECT_EQ(b.streifen, nullptr);
  EXPECT_EQ(b.anzahl, 0);
  EXPECT_EQ(b.Zeichne(POSITION(10, 10, 0), 0), -1);
  SDL_Surface* einzeln = Streifen(1, 4, 4, {0});  // copied, not taken over
  b.SetzeEinzelbild(einzeln, 1);
  SDL_FreeSurface(einzeln);
  EXPECT_EQ(b.streifen, nullptr);
  EXPECT_EQ(Farbe(schirm, 10, 10), 0xFFFFFFu);
}

TEST_F(Bild, ZeichnetDenGewaehltenFrameMitDemHotspotAufDemPunkt) {
  BILD b;
  b.Setze(Streifen(3, 4, 4, {0xFF0000, 0x00FF00, 0x0000FF}), 1, 2, 3);
  b.Zeichne(POSITION(10, 10, 0), 1);
  for (int y = 6; y < 14; ++y)
    for (int x = 6; x < 14; ++x) {
      bool drin = x >= 9 && x < 13 && y >= 8 && y < 12;
      EXPECT_EQ(Farbe(schirm, x, y), drin ? 0x00FF00u : 0xFFFFFFu) << x << "," << y;
    }
  // A frame beyond the strip draws nothing; a picture at the edge is drawn in part.
  SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 255, 255, 255));
  b.Zeichne(POSITION(30, 30, 0), 3);
  EXPECT_EQ(Farbe(schirm, 30, 30), 0xFFFFFFu);
  b.Zeichne(POSITION(0, 0, 0), 2);
  EXPECT_EQ(Farbe(schirm, 0, 0), 0x0000FFu);
  EXPECT_EQ(Farbe(schirm, 3, 0), 0xFFFFFFu);
  // Onto another surface.
  SDL_Surface* ziel = ErzeugeSchirmflaeche(8, 8, 0);
  SDL_FillRect(ziel, nullptr, 0);
  b.ZeichneAuf(POSITION(1, 2, 0), 0, ziel);
  EXPECT_EQ(Farbe(ziel, 0, 0), 0xFF0000u);
  EXPECT_EQ(Farbe(ziel, 3, 3), 0xFF0000u);
  EXPECT_EQ(Farbe(ziel, 4, 4), 0u);
  SDL_FreeSurface(ziel);
}

TEST_F(Bild, MagentaBleibtDurchsichtig) {
  BILD b;
  SDL_Surface* s = Streifen(1, 4, 4, {0xFF0000});
  SDL_Rect loch{1, 1, 2, 2};
  SDL_FillRect(s, &loch, SDL_MapRGB(s->format, 255, 0, 255));
  b.Setze(s, 0, 0, 1);
  b.Zeichne(POSITION(0, 0, 0), 0);
  EXPECT_EQ(Farbe(schirm, 0, 0), 0xFF0000u);
  EXPECT_EQ(Farbe(schirm, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(Farbe(schirm, 2, 2), 0xFFFFFFu);
}

TEST_F(Bild, EinzelbildWaechstOderMaltUeber) {
  SDL_Surface* gelb = Streifen(1, 4, 4, {0xFFFF00});
  {
    // k = 1 on a one-frame record doubles the strip.
    BILD b;
    b.Setze(Streifen(1, 4, 4, {0xFF0000}), 0, 0, 1);
    b.SetzeEinzelbild(gelb, 1);
    EXPECT_EQ(b.anzahl, 2);
    EXPECT_EQ(b.streifen->w, 8);
    EXPECT_EQ(b.bild.w, 4);
    EXPECT_EQ(Farbe(b.streifen, 0, 0), 0xFF0000u);
    EXPECT_EQ(Farbe(b.streifen, 4, 0), 0xFFFF00u);
  }
  {
    // k = 4 on a two-frame record: five frames, 2 and 3 transparent.
    BILD b;
    b.Setze(Streifen(2, 4, 4, {0xFF0000, 0x00FF00}), 0, 0, 2);
    b.SetzeEinzelbild(gelb, 4);
    EXPECT_EQ(b.anzahl, 5);
    EXPECT_EQ(b.streifen->w, 20);
    for (int k = 2; k <= 3; ++k) {
      b.Zeichne(POSITION(0, 0, 0), k);
      EXPECT_EQ(Farbe(schirm, 1, 1), 0xFFFFFFu) << k;
    }
    b.Zeichne(POSITION(0, 0, 0), 4);
    EXPECT_EQ(Farbe(schirm, 1, 1), 0xFFFF00u);
  }
  {
    // Below the count the piece is pasted over the frame; where it is transparent the
    // old frame shows through.
    BILD b;
    b.Setze(Streifen(2, 4, 4, {0xFF0000, 0x00FF00}), 0, 0, 2);
    SDL_Surface* stueck = Streifen(1, 4, 4, {0x0000FF});
    SDL_Rect loch{0, 0, 2, 4};
    SDL_FillRect(stueck, &loch, SDL_MapRGB(stueck->format, 255, 0, 255));
    b.SetzeEinzelbild(stueck, 1);
    EXPECT_EQ(b.anzahl, 2);
    EXPECT_EQ(Farbe(b.streifen, 4, 0), 0x00FF00u);
    EXPECT_EQ(Farbe(b.streifen, 6, 0), 0x0000FFu);
    EXPECT_EQ(Farbe(b.streifen, 0, 0), 0xFF0000u);
    SDL_FreeSurface(stueck);
  }
  SDL_FreeSurface(gelb);
}

TEST_F(Bild, ZeichneGanzUndTeil) {
  BILD b;
  b.Setze(Streifen(2, 4, 4, {0xFF0000, 0x00FF00}), 2, 2, 2);
  b.ZeichneGanz();
  EXPECT_EQ(Farbe(schirm, 0, 0), 0xFF0000u);
  EXPECT_EQ(Farbe(schirm, 7, 3), 0x00FF00u);
  SDL_Rect quelle{4, 0, 4, 4}, ziel{20, 20, 0, 0};
  b.ZeichneTeil(&quelle, &ziel);
  EXPECT_EQ(Farbe(schirm, 20, 20), 0x00FF00u);
  EXPECT_EQ(Farbe(schirm, 24, 20), 0xFFFFFFu);
}

}  // namespace
