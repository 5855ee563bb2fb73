// The menu list in the whole game: the main menu from the start, clicks through the real
// event handling from the top panel down, at most one panel per type, the right button,
// the strategy map and the end of the game.
#include <gtest/gtest.h>

#include "core/globale.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/spiel.h"
#include "menus/menu.h"
#include "menus/menueliste.h"
#include "strategy/weltkarte.h"

namespace {

class Menueliste : public SpielTest {
 protected:
  // A left (1) or right (3) click through the main loop.
  void Klick(int x, int y, int knopf = SDL_BUTTON_LEFT) {
    KlickeMaus(x, y, knopf);
    Laufe(1, 33);
  }
  size_t Offen() const { return menueliste->GibMenues().size(); }
};

TEST_F(Menueliste, DasHauptmenueStehtVomStartAnUndBleibtAllein) {
  ASSERT_EQ(Offen(), 1u);
  MENU_HAUPT* haupt = menueliste->hauptmenue;
  ASSERT_NE(haupt, nullptr);
  EXPECT_EQ(menueliste->GibMenues().front(), haupt);
  EXPECT_EQ(haupt->rechteck.x, 100);
  EXPECT_EQ(haupt->rechteck.y, 0);
  EXPECT_TRUE(menueliste->Suche(MENUTYP_HAUPT));
  for (int32_t typ : {0, 18, 99, -1}) {
    SCOPED_TRACE(typ);
    menueliste->Oeffne(typ, 300, 300, nullptr);
    EXPECT_EQ(Offen(), 1u);
    EXPECT_FALSE(menueliste->Suche(typ == 0 ? 1 : typ));
  }

  // The picture is drawn every frame at the panel's corner.
  Laufe(1, 33);
  ASSERT_NE(haupt->bild, nullptr);
  EXPECT_EQ(Farbe(schirm, 110, 10), Farbe(haupt->bild, 10, 10));
  EXPECT_EQ(Farbe(schirm, 170, 70), Farbe(haupt->bild, 70, 70));
}

TEST_F(Menueliste, RechtsklickOhneOffeneMenuesZentriertDieAnsicht) {
  Laufe(1, 33);
  const POSITION vorher = anzeige->ansicht;
  EXPECT_FALSE(menueliste->SchliesseAlle());
  Klick(500, 400, SDL_BUTTON_RIGHT);
  EXPECT_NE(anzeige->ansicht, vorher) << "the click centres the view when no menu closes";
  EXPECT_EQ(Offen(), 1u) << "the main menu stays";
}

TEST_F(Menueliste, ZwischenDenSymbolenUndImRandstreifenNimmtKeineTaste) {
  // (150, 50) lies between the icons, (202, 50) in the strip right of the picture: inside
  // the panel, so the pointer counts as over a menu, but no button takes the click.
  for (POSITION p : {POSITION(150, 50, 0), POSITION(202, 50, 0)}) {
    EXPECT_TRUE(menueliste->Teste(p));
    EXPECT_FALSE(menueliste->hauptmenue->Klicke(p));
  }
  EXPECT_FALSE(menueliste->Teste(POSITION(205, 50, 0)));
  std::vector<std::string> zeilen;
  menueliste->Beschreibe(POSITION(160, 60, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Auf die Weltkarte schalten", "Truppen befehligen"}));
}

TEST_F(Menueliste, DieWeltkarteNimmtAlleKlicksUndVerdecktDieMenues) {
  Klick(160, 60);  // main menu button 2
  ASSERT_TRUE(weltkarte->angezeigt);
  EXPECT_FALSE(menueliste->Klicke(POSITION(105, 5, 0)))
      << "while the strategy map is shown no panel is offered a click";
  DrueckeTaste(SDLK_b);
  Laufe(1, 33);
  EXPECT_EQ(Offen(), 1u) << "\"b\" opens nothing over the strategy map";
  EXPECT_TRUE(menueliste->Teste(POSITION(105, 5, 0))) << "hidden panels still count";
  weltkarte->angezeigt = false;
}

TEST_F(Menueliste, NachDemSpielendeNimmtDieListeNichtsMehr) {
  spielende = true;
  EXPECT_FALSE(menueliste->Teste(POSITION(105, 5, 0)));
  EXPECT_FALSE(menueliste->Klicke(POSITION(105, 5, 0)));
  std::vector<std::string> zeilen;
  menueliste->Beschreibe(POSITION(105, 5, 0), zeilen);
  EXPECT_TRUE(zeilen.empty());
  menueliste->OeffneBaumenue();
  EXPECT_EQ(Offen(), 1u);
}

TEST_F(Menueliste, UeberlappungKlickObenHinweisUnten) {
  // The main menu covers (100..204, 0..104), the build menu from (100, 100) on: in the
  // strip y 100..104 the click goes to the build menu (opened later), the tooltip to the
  // main menu, which has no button there.
  DrueckeTaste(SDLK_b);
  Laufe(1, 33);
  ASSERT_EQ(Offen(), 2u);
  std::vector<std::string> zeilen{"vorher"};
  menueliste->Beschreibe(POSITION(110, 102, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"vorher"});
  EXPECT_TRUE(menueliste->Klicke(POSITION(110, 102, 0))) << "the build menu takes it";
  EXPECT_EQ(Offen(), 2u);
  menueliste->Beschreibe(POSITION(260, 110, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Kraftwerke", "Stromproduktion"}));
  // A click on the main menu's build icon while the build menu is the top panel reaches
  // the build menu, which takes every click, and not the main menu.
  EXPECT_TRUE(menueliste->Klicke(POSITION(155, 15, 0)));
  EXPECT_FALSE(menueliste->Suche(MENUTYP_ANAUS));
}

TEST_F(Menueliste, SchliesseMitFremdemPanelAendertNichts) {
  MENU fremd(10, 10, 0, 0);
  menueliste->Schliesse(&fremd);
  EXPECT_EQ(Offen(), 1u);
  EXPECT_NE(menueliste->hauptmenue, nullptr);
}

}  // namespace
