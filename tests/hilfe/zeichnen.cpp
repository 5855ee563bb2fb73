/*
 * Builds the scene for pixel checks: SetUp makes the factory produce probe objects for one type,
 * Oeffne creates the display, and the strips, draw lists and anchors then work through it. Oeffne
 * must therefore run before SetzeStreifen, SortiereListen and Anker, which use the display pointer
 * unchecked.
 */
#include "hilfe/zeichnen.h"

#include "core/globale.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

namespace {
constexpr int32_t PROBETYP = TYP_ZUG;  // a mover: the factory places it without tests
BASISOBJEKT* NeuesBildobjekt() { return new PROBEBILDOBJEKT(); }
}  // namespace

// Red and blue stay; green wraps at 256 without carrying into red, so frames 32 apart share a
// colour. 0x204060 with k = 3 gives 0x205860.
uint32_t Streifenfarbe(uint32_t rgb, int32_t k) {
  return (rgb & 0xFF00FF) | ((((rgb >> 8) & 0xFF) + 8u * static_cast<uint32_t>(k)) & 0xFF) << 8;
}

uint32_t Schirmfarbe(uint32_t rgb) {
  Uint8 r, g, b;
  SDL_GetRGB(SDL_MapRGB(schirm->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), schirm->format,
             &r, &g, &b);
  return (r << 16) | (g << 8) | b;
}

void ZeichnenTest::SetUp() {
  WeltobjektTest::SetUp();
  SetzeErzeuger(PROBETYP, NeuesBildobjekt);
}

void ZeichnenTest::TearDown() {
  // A test that never opened the display has nothing to destroy here.
  if (a) ZerstoereTestanzeige();
  a = nullptr;
  WeltobjektTest::TearDown();
}

ANZEIGE* ZeichnenTest::Oeffne(TESTMODUS modus, int32_t himmel) {
  SchreibeTestgrafiken();
  EXPECT_TRUE(SchreibeTestschrift());
  TestSpielstand()->Himmel = himmel;
  a = ErzeugeTestanzeige(modus);
  return a;
}

void ZeichnenTest::SetzeStreifen(int32_t id, int32_t bilder, int w, int h, int32_t hx,
                                 int32_t hy, uint32_t rgb) {
  SDL_Surface* s = ErzeugeSchirmflaeche(w * bilder, h, SDL_SWSURFACE);
  ASSERT_NE(s, nullptr);
  for (int32_t k = 0; k < bilder; ++k) {
    uint32_t f = Streifenfarbe(rgb, k);
    SDL_Rect r{static_cast<Sint16>(k * w), 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, f >> 16, (f >> 8) & 0xFF, f & 0xFF));
  }
  // Magenta becomes transparent, so a frame of exactly that colour would not show.
  SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
  a->bilder[id].Setze(s, hx, hy, bilder);
}

PROBEBILDOBJEKT* ZeichnenTest::Objekt(double x, double y, double z, int32_t bildId) {
  auto* o = static_cast<PROBEBILDOBJEKT*>(objektliste->Erzeuge(PROBETYP, x, y, z, PLATZIERUNG::KEINE));
  EXPECT_NE(o, nullptr);
  // EXPECT_NE records the failure but runs on, hence the null check.
  if (o) o->bildId = bildId;
  return o;
}

void ZeichnenTest::SortiereListen() {
  objektliste->gezeigteEbene = a->ansicht.z;  // as the main loop tells it each frame
  for (int32_t i = 0; i < 2 * objektliste->GibEbenen(); ++i) objektliste->Ticke();
}

// With the view at (0, 0), field (3, 1) gives (200, -100).
POSITION ZeichnenTest::Anker(int32_t x, int32_t y) const {
  return POSITION(50 * (x + y) - a->ansicht.x, 50 * (y - x) - a->ansicht.y, 0);
}
