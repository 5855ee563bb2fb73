// The base of the building menus (size after the building's picture, close box, empty
// slots), a menu that never outlives its building, a building menu without its picture,
// the on/off switch of production buildings, and clicks on buildings without a menu.
#include <gtest/gtest.h>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/gebaeude.h"
#include "hilfe/menues.h"
#include "menus/gebaeudemenue.h"
#include "menus/menueliste.h"

namespace {

const std::vector<std::string> WELT = {
    "........", ".######.", ".######.", ".######.", ".######.", "........",
};

class Gebaeudemenue : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(false);
    BaueWelt(WELT);
    hq = SetzeHauptquartier(1, 1, 10);
    ASSERT_NE(hq, nullptr);
    objektliste->kosten = ErstelleKosten(0, 0, 0, 0);
    holzfaeller =
        dynamic_cast<GEBAUDE*>(objektliste->Erzeuge(TYP_HOLZF, 4, 1, 2, PLATZIERUNG::BAUEN));
    ASSERT_NE(holzfaeller, nullptr);
  }
  // A building menu for the woodcutter at (150, 150), as the factory opens them.
  MENU_GEBAUDE* OeffneMenu(SDL_Surface* bild, uint32_t anzahl, int32_t dw, int32_t dh) {
    auto* menu = new MENU_GEBAUDE(150, 150, bild, anzahl, holzfaeller, dw, dh);
    menueliste->Nimm(menu);
    return menu;
  }
  BASISOBJEKT* hq = nullptr;
  GEBAUDE* holzfaeller = nullptr;
};

TEST_F(Gebaeudemenue, GroesseNachDemBildSchliessfeldUndLeereFaecher) {
  MENU_GEBAUDE* menu = OeffneMenu(ANZEIGE::ErzeugeFlaeche(100, 60, 0, false), 1, 10, 50);
  EXPECT_EQ(menu->rechteck.w, 114);
  EXPECT_EQ(menu->rechteck.h, 114);
  ASSERT_EQ(menu->tasten.size(), 2u);
  EXPECT_EQ(menu->tasten[0].rechteck.x, 99);
  EXPECT_EQ(menu->tasten[0].rechteck.y, 99);
  EXPECT_EQ(menu->tasten[0].rechteck.w, 10);
  EXPECT_EQ(menu->tasten[0].zeilen, std::vector<std::string>{"Schliessen"});
  EXPECT_EQ(menu->tasten[1].rechteck.w, 0);
  EXPECT_TRUE(menu->tasten[1].zeilen.empty());
  EXPECT_EQ(menu->GibGebaeude(), holzfaeller);
  // The empty slot at (0, 0) reacts to nothing but its corner; the close box closes.
  Klick(150 + 99, 150 + 99);
  EXPECT_EQ(OffeneMenues(), 1u);
}

// A building menu whose picture file is missing opens all the same, sized as
// for a picture of 0 x 0, and closes by its box.
TEST_F(Gebaeudemenue, OhneBildOeffnetEsMitNullMalNull) {
  MENU_GEBAUDE* menu = OeffneMenu(ANZEIGE::LadeGrafik("GibtEsNicht.png"), 2, 10, 50);
  EXPECT_EQ(menu->rechteck.w, 14);
  EXPECT_EQ(menu->rechteck.h, 54);
  ASSERT_NE(menu->bild, nullptr);
  EXPECT_EQ(menu->tasten.size(), 3u);
  Laufe(2, 33);  // drawn
  Klick(150 + 14 - 15 + 5, 150 + 54 - 15 + 5);
  EXPECT_EQ(OffeneMenues(), 1u);
}

// Demolishing a building closes every menu that holds it, so no menu is left
// with a freed building. Sequence: the woodcutter's menu open, "b", demolish tool, click
// the woodcutter; then frames and clicks where the menu stood (AddressSanitizer watches).
TEST_F(Gebaeudemenue, AbrissSchliesstDasMenuDesGebaeudes) {
  OeffneMenu(ANZEIGE::LadeGrafik("Holzfaeller.png"), 1, 10, 50);
  Taste(SDLK_b);
  ASSERT_EQ(OffeneMenues(), 3u);
  KlickTaste(100, 100, 105, 5);  // demolish
  KlickFeld(4, 1);
  EXPECT_EQ(Auf(4, 1), nullptr);
  EXPECT_EQ(OffeneMenues(), 2u) << "the woodcutter's menu went with it";
  for (MENU* m : menueliste->GibMenues()) {
    auto* panel = dynamic_cast<MENU_HAUPT*>(m);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GibGebaeude(), nullptr);
  }
  Klick(700, 500, SDL_BUTTON_RIGHT);
  Klick(160, 160);
  Laufe(3, 33);
  EXPECT_EQ(OffeneMenues(), 1u);
}

TEST_F(Gebaeudemenue, JedesEntfernenSchliesstDieMenuesDesGebaeudes) {
  OeffneMenu(ANZEIGE::LadeGrafik("Holzfaeller.png"), 1, 10, 50);
  OeffneMenu(nullptr, 0, 0, 0);  // a second panel on the same building
  ASSERT_EQ(OffeneMenues(), 3u);
  objektliste->Entferne(holzfaeller);
  EXPECT_EQ(OffeneMenues(), 1u);
  Laufe(2, 33);
}

TEST_F(Gebaeudemenue, AnAusSchaltetProduktionsgebaeudeUndSonstNichts) {
  KlickTaste(100, 0, 55, 5);  // main menu: on/off
  ASSERT_TRUE(menueliste->Suche(MENUTYP_ANAUS));
  KlickFeld(4, 1);
  EXPECT_TRUE(holzfaeller->IstAngehalten());
  KlickFeld(4, 1);
  EXPECT_FALSE(holzfaeller->IstAngehalten());
  KlickFeld(1, 1);  // the headquarters is no production building
  EXPECT_FALSE(hq->IstAngehalten());
  KlickFeld(3, 3);  // an empty field
  EXPECT_EQ(OffeneMenues(), 2u);
  // A click inside the panel off its close box switches the field beneath it. The view is
  // moved to put the woodcutter under (120, 120).
  anzeige->ansicht = POSITION(50 * 5 - 120, 50 * -3 - 120, 2);
  ASSERT_EQ(anzeige->BestimmeFeld(POSITION(120, 120, 0)), POSITION(4, 1, 2));
  Klick(120, 120);
  EXPECT_TRUE(holzfaeller->IstAngehalten());
  Klick(700, 500, SDL_BUTTON_RIGHT);

  // The middle button switches without the panel.
  KlickeMaus(120, 120, SDL_BUTTON_MIDDLE);
  Laufe(1, 33);
  EXPECT_FALSE(holzfaeller->IstAngehalten());
}

TEST_F(Gebaeudemenue, KlickAufGebaeudeOhneMenueOeffnetNichts) {
  EXPECT_FALSE(menueliste->Klicke(Punkt(4, 1))) << "a woodcutter has no menu";
  EXPECT_FALSE(menueliste->Klicke(Punkt(1, 1))) << "nor has the headquarters";
  EXPECT_FALSE(menueliste->Klicke(Punkt(3, 3))) << "an empty field";
  EXPECT_EQ(OffeneMenues(), 1u);
}

}  // namespace

namespace {

// The shore tool pays too: a panel closing beneath the build menu (here the
// woodcutter's menu, gone with its building) resets the price; the tool arms it again
// before it builds, so the extension still costs 2 Stein.
TEST_F(Gebaeudemenue, UferwerkzeugZahltAuchNachEinemSchliessenDarunter) {
  OeffneMenu(nullptr, 0, 10, 10);
  Taste(SDLK_b);
  KlickTaste(100, 100, 55, 5);  // shore extension
  EXPECT_EQ(objektliste->kosten[STEIN], 2);
  objektliste->Entferne(holzfaeller);
  ASSERT_EQ(OffeneMenues(), 2u);
  EXPECT_EQ(objektliste->kosten[STEIN], 0) << "the close reset the price";
  KlickFeld(3, 5);  // sky below the island
  EXPECT_TRUE(karte->GibFeld(3, 5, 2).IstLand());
  EXPECT_EQ((*hq->GibLager())[STEIN], 8);
}

}  // namespace
