// The whole game headless: every global object, a generated world and the main loop.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "hilfe/spiel.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

int autosaves = 0;
bool ZaehleSpeichern(bool autosave) {
  autosaves += autosave;
  return true;
}

class GanzesSpiel : public SpielTest {};

// The composition stands: a world with trees, the display on the shown layer, and the
// object list told which layer that is; Page Up moves both; Esc saves once and leaves.
TEST_F(GanzesSpiel, AllesStehtUndDieHauptschleifeLaeuft) {
  ASSERT_NE(anzeige, nullptr);
  ASSERT_NE(menueliste, nullptr);
  ASSERT_NE(weltkarte, nullptr);
  EXPECT_EQ(karte->breite, 50);
  EXPECT_GT(objektliste->GibAnzahl(), 0u) << "the generator plants trees and rocks";
  EXPECT_EQ(objektliste->rauch.GibEbenen(), 3);
  Laufe(5, 33);
  EXPECT_EQ(objektliste->gezeigteEbene, anzeige->ansicht.z);
  const int32_t ebene = anzeige->ansicht.z;
  DrueckeTaste(SDLK_PAGEDOWN);
  Laufe(2, 33);
  EXPECT_EQ(anzeige->ansicht.z, ebene - 1);
  EXPECT_EQ(objektliste->gezeigteEbene, ebene - 1);
  EXPECT_FALSE(beenden);

  SpeichereSpiel = ZaehleSpeichern;
  DrueckeTaste(SDLK_ESCAPE);
  Laufe(2, 33);
  EXPECT_TRUE(beenden);
  EXPECT_TRUE(zumStarter);
  EXPECT_EQ(autosaves, 1);
}

// Thousands of frames with the view scrolling and the layers changing leave the heap as
// it was after the first frames: nothing is kept per frame.
TEST_F(GanzesSpiel, SpeicherWaechstNichtUeberTausendeBilder) {
  auto Spiele = [this](int runden) {
    for (int i = 0; i < runden; ++i) {
      DrueckeTaste(i % 2 ? SDLK_RIGHT : SDLK_LEFT);
      if (i % 50 == 0) DrueckeTaste(i % 100 ? SDLK_PAGEUP : SDLK_PAGEDOWN);
      Laufe(10, 33);
    }
  };
  Spiele(50);
  const std::size_t vorher = BelegterSpeicher();
  Spiele(300);
  const std::size_t nachher = BelegterSpeicher();
  EXPECT_LT(nachher, vorher + 64 * 1024) << vorher << " -> " << nachher;
}

}  // namespace
