// The quick frame against the plain one, pixel for pixel, in full screen and in a window:
// the two cloud layers through one composed tile, the ground cache shifted with the view
// and drawn anew only at its edges (in a window too, where the plain way draws the ground
// straight onto the screen), the keyed copy of the cache, and the objects gathered at once
// from the draw list. A walk
// of the view is drawn the quick way, then the same walk the plain way (cloud layers tile
// by tile, the cache drawn whole after every move, SDL's keyed blit, one search per object),
// and every frame must match. Ground pictures overlap their neighbours and hang below their
// fields, so the order of the fields and the edges of the view count.
#include <SDL.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/zeichnen.h"
#include "savegame/spielstand.h"

namespace {

const POSITION MITTE(320, 300, 0);

// Bits per pixel; the view resting or moving; the sky setting (flat, one layer, two); full
// screen (0) or window (1); the small world inside the view (0) or a large one reaching
// past the view on every side (1), where the fields that the view's corners take change
// as it moves.
using FALL = std::tuple<int, bool, int, int, int>;

// A world of 24 x 24 fields, land of every kind with roads, shores, sky and bridges mixed.
std::vector<std::string> WeiteWelt() {
  const char muster[] = "##=#u##.#=U#-##";
  std::vector<std::string> zeilen(24, std::string(24, '#'));
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) zeilen[y][x] = muster[(7 * x + 3 * y + x * y) % 15];
  return zeilen;
}

class SchnellesBild : public ZeichnenTest, public ::testing::WithParamInterface<FALL> {
 protected:
  void SetUp() override {
    ZeichnenTest::SetUp();
    weit = std::get<4>(GetParam()) == 1;
    start = weit ? POSITION(900, -300, 0) : POSITION(-100, -350, 0);
    if (weit) {
      BaueEbenen({WeiteWelt(), std::vector<std::string>(24, std::string(24, '.'))});
    } else {
      BaueEbenen({{"............",
                   ".####..###..",
                   ".#=##..#u#..",
                   ".####-###...",
                   "..#U#..##...",
                   "..###.......",
                   "......####..",
                   "...####..#..",
                   "...#..####..",
                   "............"},
                  {"............", "..##........", "..##........", "............", "............",
                   "............", "............", "............", "............", "............"}});
    }
    TESTMODUS modus;
    modus.fenster = std::get<3>(GetParam());
    modus.bpp = std::get<0>(GetParam());
    Oeffne(modus, std::get<2>(GetParam()));
    // Whole squares of 100 x 100 over the diamonds of 100 x 100: each overlaps its
    // neighbours. The rim hangs 70 pixels below its field.
    SetzeStreifen(BILD_FELD, 32, 100, 100, 50, 50, 0x104000);
    SetzeStreifen(BILD_FELDBRUECKE, 17, 100, 100, 50, 50, 0x204080);
    SetzeStreifen(BILD_BAHN, 2, 100, 100, 50, 50, 0x602000);
    SetzeStreifen(BILD_FELDRAHMEN, 1, 20, 70, -1, 0, 0xC0C000);
    SetzeWolken();
    // Objects of two pictures, close enough to cover each other; a few moved since the
    // draw list was last sorted, so it is out of order where they stand.
    SetzeStreifen(BILD_BAUM1, 1, 30, 60, 15, 55, 0x00A000);
    SetzeStreifen(BILD_FELS, 1, 40, 30, 20, 25, 0x808080);
    a->ansicht = start;
    std::vector<PROBEBILDOBJEKT*> objekte;
    for (int32_t y = 1; y < 9; ++y)
      for (int32_t x = 1; x < 11; ++x)
        if (karte->GibFeld(x, y, 0).IstLand())
          objekte.push_back(Objekt(x + 0.1 * (x % 3), y + 0.2, 0, (x + y) % 2 ? BILD_BAUM1 : BILD_FELS));
    SortiereListen();
    for (size_t i = 0; i < objekte.size(); i += 5) {
      PROBEBILDOBJEKT* o = objekte[i];
      if (i % 10 == 0)
        o->Versetze(o->x + 0.6, o->y - 0.4, 0);
      else  // far across the layer: its entry stands among quite other keys
        o->Versetze(10.5 - o->x, 8.5 - o->y, 0);
    }
  }

  // Sky frames of 256 x 256, each its own colour with a white column and row; the second
  // layer's frames (1 and 3) are magenta but for stripes, so the first shows through.
  void SetzeWolken() {
    SDL_Surface* s = ErzeugeSchirmflaeche(5 * 256, 256, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    for (int k = 0; k < 5; ++k) {
      uint32_t f = Streifenfarbe(0x300060, k);
      SDL_Rect r{static_cast<Sint16>(256 * k), 0, 256, 256};
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, f >> 16, (f >> 8) & 0xFF, f & 0xFF));
      if (k == 1 || k == 3) {
        for (int streifen = 0; streifen < 256; streifen += 32) {
          SDL_Rect loch{static_cast<Sint16>(256 * k + streifen), static_cast<Sint16>(streifen / 2), 20, 200};
          SDL_FillRect(s, &loch, SDL_MapRGB(s->format, 255, 0, 255));
        }
      }
      SDL_Rect spalte{static_cast<Sint16>(256 * k), 0, 1, 256};
      SDL_FillRect(s, &spalte, SDL_MapRGB(s->format, 255, 255, 255));
      SDL_Rect zeile{static_cast<Sint16>(256 * k), 0, 256, 1};
      SDL_FillRect(s, &zeile, SDL_MapRGB(s->format, 255, 255, 255));
    }
    SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(s->format, 255, 0, 255));
    a->bilder[BILD_WOLKE].Setze(s, 0, 0, 5);
  }

  // The steps of the view: small ones in every direction, one larger than the screen, a
  // change of layer and back.
  std::vector<POSITION> Gang() const {
    if (!std::get<1>(GetParam())) return std::vector<POSITION>(12, POSITION(0, 0, 0));
    std::vector<POSITION> schritte;
    for (int i = 0; i < 8; ++i) schritte.push_back(POSITION(10, 0, 0));
    for (int i = 0; i < 6; ++i) schritte.push_back(POSITION(0, 10, 0));
    for (int i = 0; i < 5; ++i) schritte.push_back(POSITION(-30, 20, 0));
    schritte.push_back(POSITION(-7, -3, 0));
    schritte.push_back(POSITION(700, 0, 0));
    schritte.push_back(POSITION(-700, -40, 0));
    schritte.push_back(POSITION(0, 0, 1));
    schritte.push_back(POSITION(0, 0, -1));
    for (int i = 0; i < 6; ++i) schritte.push_back(POSITION(-10, -20, 0));
    for (int i = 0; i < 4; ++i) schritte.push_back(POSITION(45, 0, 0));
    return schritte;
  }

  // Draws the walk from the same start and keeps every frame.
  std::vector<std::vector<Uint8>> Zeichne(bool schlicht) {
    a->SetzeSchlicht(schlicht);
    a->ansicht = start;
    Stand(a).wolkenversatz = 40;
    Stand(a).arbeitstakt = 0;
    kartegeaendert = true;
    std::vector<std::vector<Uint8>> bilder;
    for (const POSITION& s : Gang()) {
      a->Scrolle(POSITION(-1, 0, 0), s);
      a->Zeichne(MITTE, 30);
      SDL_LockSurface(schirm);
      const Uint8* p = static_cast<const Uint8*>(schirm->pixels);
      bilder.emplace_back(p, p + schirm->pitch * schirm->h);
      SDL_UnlockSurface(schirm);
    }
    return bilder;
  }

  bool weit = false;  // the large world
  POSITION start;     // where the walk starts
};

}  // namespace

TEST_P(SchnellesBild, GleichtDemSchlichtGezeichnetenBild) {
  // The first two-layer frame draws the first layer keyed, as loaded; from then on both go
  // through the composed tile.
  a->Zeichne(MITTE, 30);
  std::vector<std::vector<Uint8>> schnell = Zeichne(false);
  int32_t geschoben = Stand(a).bodenteilzeichnungen;
  std::vector<std::vector<Uint8>> schlicht = Zeichne(true);
  EXPECT_EQ(Stand(a).bodenteilzeichnungen, geschoben) << "the plain way never shifts the cache";
  if (std::get<1>(GetParam())) {
    EXPECT_GE(geschoben, 20) << "the quick way shifted the cache";
  }
  ASSERT_EQ(schnell.size(), schlicht.size());
  const int bpp = schirm->format->BytesPerPixel;
  for (size_t k = 0; k < schnell.size(); ++k) {
    int anders = 0, erstesX = -1, erstesY = -1;
    for (size_t i = 0; i < schnell[k].size(); i += bpp) {
      if (std::memcmp(&schnell[k][i], &schlicht[k][i], bpp) == 0) continue;
      if (anders++ == 0) {
        erstesX = static_cast<int>((i % schirm->pitch) / bpp);
        erstesY = static_cast<int>(i / schirm->pitch);
      }
    }
    EXPECT_EQ(anders, 0) << "Bild " << k << ", zuerst bei " << erstesX << ", " << erstesY;
  }
}

INSTANTIATE_TEST_SUITE_P(AlleModi, SchnellesBild,
                         ::testing::Combine(::testing::Values(16, 32), ::testing::Bool(),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 1),
                                            ::testing::Values(0, 1)));
