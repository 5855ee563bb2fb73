// F9 in the running game: "Bildschirm.bmp" equals, pixel for pixel, the frame on the screen.
#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "hilfe/zeichnen.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

class Bildschirmfoto : public ZeichnenTest, public ::testing::WithParamInterface<int> {};

TEST_P(Bildschirmfoto, F9SchreibtDasGezeigteBild) {
  Oeffne({640, 480, GetParam(), 2, 1}, 2);
  TestSpielstand()->KarteX = TestSpielstand()->KarteY = 20;
  karte = new KARTE();
  SetzeKuenstlicheUhr(10000);
  StarteSpiel(1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Durchlauf());
  DrueckeTaste(SDLK_F9);
  ASSERT_TRUE(Durchlauf());

  EXPECT_EQ(AbweichungVomSchirm("Bildschirm.bmp"), 0);
  // A composed frame, not a blank screen.
  SDL_LockSurface(schirm);
  int farben = 0;
  for (int y = 0; y < schirm->h; ++y)
    for (int x = 0; x < schirm->w; ++x) farben += LesePixel(schirm, x, y) != LesePixel(schirm, 0, 0);
  SDL_UnlockSurface(schirm);
  EXPECT_GT(farben, 1000);
}

INSTANTIATE_TEST_SUITE_P(Farbtiefen, Bildschirmfoto, ::testing::Values(16, 32));

}  // namespace
