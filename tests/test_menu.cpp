// The panel classes: hit tests with both edges inside, buttons relative to their panel,
// the lowest button first, tooltip lines, the framed background, and deletion through the
// base class.
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/spiel.h"
#include "menus/menu.h"
#include "menus/menueliste.h"
#include "testhilfe.h"

namespace {

const uint32_t GRUND = 0x336699, RECHTS = 0xCC0000, UNTEN = 0x00CC00, BAU = 0x202080;

class Panele : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_NE(OeffneTestschirm(400, 300), nullptr);
    SchreibeEinfarbigBMP("Grafik/MenuHaupt.bmp", 96, 96, GRUND);
    SchreibeEinfarbigBMP("Grafik/MenuVert.bmp", 4, 96, RECHTS);
    SchreibeEinfarbigBMP("Grafik/MenuHoriz.bmp", 96, 4, UNTEN);
  }
  void TearDown() override {
    SDL_Quit();
    LeererOrdnerTest::TearDown();
  }
};

// A panel with a row of buttons that records every reaction.
class PROBEMENU : public MENU_HAUPT {
 public:
  PROBEMENU(int32_t x, int32_t y) : MENU_HAUPT(x, y, 100, 50, false) {}
  void Reagiere() override { reaktionen.push_back(gewaehlt); }
  std::vector<int32_t> reaktionen;
};

TEST(Menu, PruefeNimmtBeideKantenMitUndLaesstZAus) {
  MENU menu(30, 40, 10, 20);
  struct FALL {
    POSITION p;
    bool drin;
  };
  const FALL faelle[] = {
      {{10, 20, 0}, true}, {{40, 60, 0}, true},  {{40, 60, 99}, true}, {{25, 30, -3}, true},
      {{9, 20, 0}, false}, {{41, 60, 0}, false}, {{40, 61, 0}, false}, {{10, 19, 0}, false},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y << "," << f.p.z);
    EXPECT_EQ(menu.Pruefe(f.p), f.drin);
    EXPECT_EQ(menu.Teste(f.p), f.drin);
    EXPECT_EQ(menu.Klicke(f.p), f.drin);
  }
  std::vector<std::string> zeilen{"bleibt"};
  menu.Beschreibe(POSITION(20, 30, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"bleibt"});
}

TEST(Menu, GroessenWerdenAuf16BitGekuerztUndNegativeOrteRechnenRichtig) {
  MENU menu(10, 10, -5, 65536 + 7);  // y is cut to 7
  EXPECT_EQ(menu.rechteck.x, -5);
  EXPECT_EQ(menu.rechteck.y, 7);
  EXPECT_TRUE(menu.Pruefe(POSITION(-5, 17, 0)));
  EXPECT_FALSE(menu.Pruefe(POSITION(-6, 10, 0)));
}

TEST(Menu, TastenKennenIhreZeilen) {
  EXPECT_EQ(MENU_TEXT(40, 40, 5, 5, "Titel", "Text").zeilen,
            (std::vector<std::string>{"Titel", "Text"}));
  EXPECT_EQ(MENU_TEXT(40, 40, 5, 5, "Titel").zeilen, std::vector<std::string>{"Titel"});
  EXPECT_TRUE(MENU_TEXT(40, 40, 5, 5).zeilen.empty());
  // A 40 x 40 button answers on 41 x 41 points; two of them 50 apart never overlap.
  MENU_TEXT taste(40, 40, 5, 5);
  EXPECT_TRUE(taste.Klicke(POSITION(45, 45, 0)));
  EXPECT_FALSE(taste.Klicke(POSITION(46, 45, 0)));
}

TEST_F(Panele, KlickTrifftDieNiedrigsteTasteRelativZumPanel) {
  PROBEMENU menu(200, 100);
  menu.tasten = {MENU_TEXT(40, 40, 5, 5, "A"), MENU_TEXT(40, 40, 30, 5, "B"),
                 MENU_TEXT(10, 10, 80, 30)};
  EXPECT_EQ(menu.gewaehlt, MENU_HAUPT::KEINE_TASTE) << "a new panel has no button chosen";

  struct FALL {
    POSITION p;
    bool genommen;
    int32_t taste;  // -1: no reaction
  };
  const FALL faelle[] = {
      {{205, 105, 0}, true, 0},  // the corner of button 0
      {{240, 120, 0}, true, 0},  // inside both 0 and 1: the lower index wins
      {{246, 120, 0}, true, 1},   {{285, 135, 0}, true, 2},  // button without lines still reacts
      {{298, 150, 0}, false, -1},                            // inside the panel, on no button
      {{150, 120, 0}, false, -1},  // left of the panel: negative relative point
      {{305, 155, 0}, false, -1},  // far corner of the panel (104 x 54) belongs to no button
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y);
    menu.reaktionen.clear();
    menu.gewaehlt = MENU_HAUPT::KEINE_TASTE;
    EXPECT_EQ(menu.Klicke(f.p), f.genommen);
    if (f.taste < 0) {
      EXPECT_TRUE(menu.reaktionen.empty());
      EXPECT_EQ(menu.gewaehlt, MENU_HAUPT::KEINE_TASTE) << "a miss sets nothing";
    } else {
      EXPECT_EQ(menu.reaktionen, std::vector<int32_t>{f.taste});
    }
  }
  EXPECT_TRUE(menu.Teste(POSITION(304, 154, 0)));
  EXPECT_FALSE(menu.Teste(POSITION(305, 155, 0)));
}

TEST_F(Panele, HinweiseKommenVonDerselbenTasteWieDerKlick) {
  PROBEMENU menu(0, 0);
  menu.tasten = {MENU_TEXT(40, 40, 5, 5, "A", "a"), MENU_TEXT(40, 40, 30, 5, "B"),
                 MENU_TEXT(10, 10, 80, 30)};
  std::vector<std::string> zeilen{"alt"};
  menu.Beschreibe(POSITION(35, 10, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"A", "a"}));
  menu.Beschreibe(POSITION(50, 10, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"B"});
  menu.Beschreibe(POSITION(85, 35, 0), zeilen);
  EXPECT_TRUE(zeilen.empty()) << "a button without lines gives an empty tooltip";
  zeilen = {"alt"};
  menu.Beschreibe(POSITION(99, 5, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"alt"}) << "no button: the lines stay";
}

TEST_F(Panele, RahmenUndKachelnFuellenDasBildBeiKrummerGroesse) {
  // Content 150 x 50: tiles at x 0, 96 and y 0; the right strip at column 150, the bottom
  // strip at row 50 over it in the corner.
  MENU_GRAFIK panel(150, 50, 20, 30);
  EXPECT_EQ(panel.rechteck.x, 20);
  EXPECT_EQ(panel.rechteck.y, 30);
  EXPECT_EQ(panel.rechteck.w, 154);
  EXPECT_EQ(panel.rechteck.h, 54);
  ASSERT_NE(panel.bild, nullptr);
  EXPECT_EQ(panel.bild->w, 154);
  EXPECT_EQ(panel.bild->h, 54);
  EXPECT_EQ(Farbe(panel.bild, 0, 0), GRUND);
  EXPECT_EQ(Farbe(panel.bild, 149, 49), GRUND) << "the second tile column covers the rest";
  EXPECT_EQ(Farbe(panel.bild, 150, 0), RECHTS);
  EXPECT_EQ(Farbe(panel.bild, 153, 49), RECHTS);
  EXPECT_EQ(Farbe(panel.bild, 0, 50), UNTEN);
  EXPECT_EQ(Farbe(panel.bild, 151, 52), UNTEN) << "the bottom strip covers the corner";

  SDL_FillRect(schirm, nullptr, 0);
  panel.Zeichne();
  EXPECT_EQ(Farbe(schirm, 20, 30), GRUND);
  EXPECT_EQ(Farbe(schirm, 173, 83), UNTEN);
  EXPECT_EQ(Farbe(schirm, 174, 84), 0u) << "nothing drawn beyond the panel";
}

TEST_F(Panele, DasHauptmenueZeigtSeineVierSymboleOhneRand) {
  SchreibeEinfarbigBMP("Grafik/MenuBau.bmp", 40, 40, BAU);
  MENULISTE liste;
  MENULISTE* vorher = menueliste;
  menueliste = &liste;
  {
    MENU_HAUPT haupt(100, 0, 100, 100, true);
    EXPECT_EQ(liste.hauptmenue, &haupt);
    EXPECT_EQ(haupt.rechteck.w, 104) << "the rectangle keeps the frame's size";
    ASSERT_NE(haupt.bild, nullptr);
    EXPECT_EQ(haupt.bild->w, 100) << "the picture does not";
    EXPECT_EQ(haupt.bild->h, 100);
    EXPECT_EQ(Farbe(haupt.bild, 99, 99), GRUND);
    EXPECT_EQ(Farbe(haupt.bild, 5, 5), BAU);
    EXPECT_EQ(Farbe(haupt.bild, 44, 44), BAU);
    ASSERT_EQ(haupt.tasten.size(), 4u);
    std::vector<std::string> zeilen;
    haupt.Beschreibe(POSITION(160, 60, 0), zeilen);
    EXPECT_EQ(zeilen,
              (std::vector<std::string>{"Auf die Weltkarte schalten", "Truppen befehligen"}));
    haupt.Beschreibe(POSITION(105, 60, 0), zeilen);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Spielstand speichern",
                                                "Optional \xFC"
                                                "ber die [S]-Taste"}));
    liste.hauptmenue = nullptr;
  }
  menueliste = vorher;
}

TEST_F(Panele, LoeschenUeberDieBasisGibtAllesFrei) {
  // The buttons' lines and the picture go with the panel, though it is deleted through a
  // MENU pointer: the heap is back where it was. The first panel warms SDL's own caches.
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    const std::size_t vorher = BelegterSpeicher();
    MENU* menu = new PROBEMENU(10, 10);
    static_cast<PROBEMENU*>(menu)->tasten.assign(3, MENU_TEXT(4, 4, 1, 1, "eine lange Zeile"));
    ASSERT_NE(static_cast<PROBEMENU*>(menu)->bild, nullptr);
    delete menu;
    if (durchgang == 1) {
      EXPECT_EQ(BelegterSpeicher(), vorher);
    }
  }
}

}  // namespace
