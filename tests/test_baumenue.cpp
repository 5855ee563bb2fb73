// The build menu and the build catalogue, played by clicks through the main loop: the 25
// buildings of the catalogue with footprint, price and placement rule; the three map tools
// on every kind of field; refusals that change nothing; the panels' own clicks.
#include <gtest/gtest.h>

#include "core/basisobjekt.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "core/wegsuche.h"
#include "economy/bahnhof.h"
#include "economy/gebaeude.h"
#include "economy/hauptq.h"
#include "display/anzeige.h"
#include "hilfe/menues.h"
#include "hilfe/objekte.h"
#include "menus/baumenue.h"
#include "menus/menu.h"
#include "menus/menueliste.h"

namespace {

// An island on layer 2 from (1, 1) to (5, 5); a small island at (8, 2) across the sky
// east of (5, 2) for a bridge; under (3, 3) and (4, 3) land on layer 1 for a lift.
const std::vector<std::string> KATALOGWELT = {
    "..........", ".#####....", ".#####..#.", ".#####....",
    ".#####....", ".#####....", "..........",
};
const std::vector<std::string> KATALOGUNTEN = {
    "..........", "..........", "..........", "...##.....",
    "..........", "..........", "..........",
};

class Baukatalog : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(true);
  }
};

enum class ERWARTET { GEBAUT, ABGELEHNT };

struct EINTRAG {
  int32_t menutyp, k, typ;
  int32_t breite, tiefe;
  std::vector<int32_t> kosten;  // Münze, Holz, Brett, Stein
  int32_t x, y;                 // the field clicked
  BAUREGEL regel;
  ERWARTET ergebnis;
};

// The table once with stand-ins for every building (the catalogue alone) and once with the
// game's own classes where they exist (the classes agree with the catalogue).
class KatalogTabelle : public MenuSpielTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(GetParam());
  }
};
INSTANTIATE_TEST_SUITE_P(Klassen, KatalogTabelle, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Stellvertreter" : "EigeneKlassen";
                         });

TEST_P(KatalogTabelle, FuenfundzwanzigGebaeudeMitFlaechePreisUndRegel) {
  using R = BAUREGEL;
  const auto G = ERWARTET::GEBAUT;
  const EINTRAG tabelle[] = {
      {MENUTYP_BAU_KRAFT, 0, TYP_ZEITKR, 2, 3, {3, 0, 3, 3}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_KRAFT, 1, TYP_KOHLEKR, 2, 2, {2, 0, 2, 3}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_KRAFT, 2, TYP_AKW, 2, 2, {3, 0, 2, 5}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_MONTAN, 0, TYP_MINEL, 1, 1, {1, 1, 3, 0}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_MONTAN, 1, TYP_MINEM, 1, 1, {2, 0, 3, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_MONTAN, 2, TYP_MINEG, 2, 2, {4, 0, 2, 5}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_MONTAN, 3, TYP_BOHRTURM, 1, 1, {2, 1, 3, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_INDUST, 0, TYP_EISENH, 2, 1, {2, 0, 1, 3}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_INDUST, 1, TYP_MUNZPR, 2, 2, {3, 1, 2, 3}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_INDUST, 2, TYP_STAHLW, 2, 2, {3, 1, 2, 3}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_INDUST, 3, TYP_FABRIK, 3, 3, {5, 0, 3, 7}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_BAU, 0, TYP_HOLZF, 1, 1, {1, 2, 0, 0}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_BAU, 1, TYP_SAEGE, 2, 2, {2, 1, 2, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_BAU, 2, TYP_STEINMTZ, 1, 1, {1, 1, 1, 2}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_INFRA, 0, TYP_BAHNHOF, 1, 1, {4, 1, 4, 3}, 5, 2, R::BRUECKE, G},
      {MENUTYP_BAU_INFRA, 1, TYP_AUFZUG, 2, 1, {2, 5, 7, 5}, 3, 3, R::AUFZUG, G},
      {MENUTYP_BAU_INFRA, 2, TYP_LHAFEN, 2, 2, {4, 0, 6, 5}, 3, 3, R::FREIERHAFEN, G},
      // A second headquarters on the island is refused.
      {MENUTYP_BAU_DIV, 0, TYP_HAUPTQ, 2, 2, {0, 0, 0, 0}, 3, 3, R::EINZELHQ, ERWARTET::ABGELEHNT},
      {MENUTYP_BAU_DIV, 1, TYP_GEOFORSCH, 1, 1, {1, 1, 1, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_DIV, 2, TYP_ZKLOSTER, 2, 2, {3, 0, 2, 5}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_DIV, 3, TYP_KASERNE, 2, 2, {3, 2, 3, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_DIV, 4, TYP_KATA, 1, 1, {3, 1, 2, 1}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_AGRAR, 0, TYP_DORF, 3, 3, {5, 4, 6, 8}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_AGRAR, 1, TYP_FARM, 2, 2, {2, 2, 3, 4}, 3, 3, R::KEINE, G},
      {MENUTYP_BAU_AGRAR, 2, TYP_BACK, 1, 1, {2, 0, 2, 3}, 3, 3, R::KEINE, G},
  };
  int32_t anzahl = 0;
  GibKatalog(anzahl);
  EXPECT_EQ(anzahl, 25);

  for (const EINTRAG& e : tabelle) {
    SCOPED_TRACE(GibKlassenname(e.typ));
    BaueWelt(KATALOGWELT, KATALOGUNTEN);
    BASISOBJEKT* hq = SetzeHauptquartier(1, 1, 10);
    ASSERT_NE(hq, nullptr);
    OeffneKategorie(e.menutyp);
    ASSERT_TRUE(menueliste->Suche(e.menutyp));
    ASSERT_EQ(OffeneMenues(), 2u) << "the build menu closed when the category opened";

    WaehleGebaeude(e.k);
    const BAUCURSOR& cursor = anzeige->GibBaucursor();
    EXPECT_EQ(cursor.groesse, POSITION(e.breite, e.tiefe, 0));
    EXPECT_EQ(cursor.pruefeBruecke, e.regel == R::BRUECKE);
    EXPECT_EQ(cursor.pruefeAufzug, e.regel == R::AUFZUG);
    EXPECT_EQ(cursor.einzelHQ, e.regel == R::EINZELHQ);
    EXPECT_EQ(cursor.freierHafen, e.regel == R::FREIERHAFEN);
    EXPECT_FALSE(cursor.werkzeug || cursor.pruefeUfer);
    EXPECT_EQ(objektliste->kosten,
              ErstelleKosten(e.kosten[0], e.kosten[1], e.kosten[2], e.kosten[3]));
    EXPECT_EQ(Auf(e.x, e.y), nullptr) << "choosing places nothing";

    KlickFeld(e.x, e.y);
    BASISOBJEKT* neu = Auf(e.x, e.y);
    if (e.ergebnis == ERWARTET::GEBAUT) {
      ASSERT_NE(neu, nullptr);
      EXPECT_EQ(neu->GibTyp(), e.typ);
      for (int32_t dx = 0; dx < e.breite; ++dx)
        for (int32_t dy = 0; dy < e.tiefe; ++dy) EXPECT_EQ(Auf(e.x + dx, e.y + dy), neu);
      EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{10 - e.kosten[0], 10 - e.kosten[1],
                                                     10 - e.kosten[2], 10 - e.kosten[3]}));
    } else {
      EXPECT_EQ(neu, nullptr);
      EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{10, 10, 10, 10}));
    }
    EXPECT_TRUE(menueliste->Suche(e.menutyp)) << "the panel stays open after placing";
    Klick(700, 500, SDL_BUTTON_RIGHT);
    EXPECT_EQ(OffeneMenues(), 1u);
  }
}

TEST_F(Baukatalog, DerErsteSitzFreiUndEinZweiterGleichenTyps) {
  BaueWelt(KATALOGWELT);
  OeffneKategorie(MENUTYP_BAU_DIV);
  WaehleGebaeude(0);  // headquarters: the island's first costs nothing
  KlickFeld(1, 1);
  BASISOBJEKT* hq = Auf(1, 1);
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->GibTyp(), TYP_HAUPTQ);
  FuelleLager(hq, 5);
  KlickFeld(3, 3);  // a second one on the same island: refused
  EXPECT_EQ(Auf(3, 3), nullptr);

  // Several in a row while the choice lasts; each is paid.
  WaehleGebaeude(1);  // geologist, 1/1/1/1
  KlickFeld(4, 1);
  KlickFeld(4, 2);
  EXPECT_NE(Auf(4, 1), nullptr);
  EXPECT_NE(Auf(4, 2), nullptr);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{3, 3, 3, 3}));
}

TEST_F(Baukatalog, AblehnungenAendernNichts) {
  struct FALL {
    const char* name;
    int32_t lager;  // each building good in the headquarters; -1: no headquarters
    bool strasse;   // the field has a road
    int32_t x, y;
  };
  const FALL faelle[] = {
      {"Lager zu klein", 2, false, 3, 3},  // Dorf costs 5/4/6/8
      {"kein Hauptquartier", -1, false, 3, 3},
      {"Strasse auf dem Feld", 10, true, 3, 3},
      {"Flaeche reicht ueber das Ufer", 10, false, 4, 4},
      {"Himmel", 10, false, 6, 2},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    BaueWelt(KATALOGWELT);
    BASISOBJEKT* hq = f.lager >= 0 ? SetzeHauptquartier(1, 1, f.lager) : nullptr;
    if (f.strasse) karte->GibFeld(f.x, f.y, 2).SetzeStrasse(true, true);
    const size_t objekte = objektliste->GibAnzahl();
    OeffneKategorie(MENUTYP_BAU_AGRAR);
    WaehleGebaeude(0);  // village, 3 x 3
    KlickFeld(f.x, f.y);
    EXPECT_EQ(objektliste->GibAnzahl(), objekte);
    EXPECT_EQ(Auf(f.x, f.y), nullptr);
    if (hq) {
      EXPECT_EQ(Baustoffe(hq), std::vector<int32_t>(4, f.lager));
    }
    EXPECT_TRUE(menueliste->Suche(MENUTYP_BAU_AGRAR)) << "the choice and the panel stay";
    EXPECT_EQ(anzeige->GibBaucursor().groesse, POSITION(3, 3, 0));
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
}

// The world holds as many airship ports as a saved game takes: the next is refused where it
// would stand. Its marker shows the free site blocked, a click there builds nothing and takes
// nothing, and once a port is demolished the site takes one again.
TEST_F(Baukatalog, HafenUeberDerGrenzeWirdNichtGebaut) {
  BaueWelt(KATALOGWELT, KATALOGUNTEN);
  BASISOBJEKT* hq = SetzeHauptquartier(1, 1, 20);
  // All ports but one on the small island, made as the loader makes them (stand-ins: they
  // count as ports without linking with each other).
  for (int32_t i = 1; i < LHAFEN_MAX; ++i)
    ASSERT_NE(objektliste->Erzeuge(TYP_LHAFEN, 8, 2, 2, PLATZIERUNG::KEINE), nullptr);
  // The cross of the blocked marker at the centre of a field with the pointer over it (the
  // second frame draws the markers where the first put the pointer).
  const auto Gesperrt = [&](int32_t x, int32_t y) {
    BewegeMaus(Punkt(x, y).x, Punkt(x, y).y);
    Laufe(2, 33);
    return ZeigtBild(schirm, "FeldWahl.png", SDL_Rect{145, 45, 10, 10}, Punkt(x, y).x - 5,
                     Punkt(x, y).y - 5);
  };
  OeffneKategorie(MENUTYP_BAU_INFRA);
  WaehleGebaeude(2);  // airship port: 4/0/6/5
  EXPECT_FALSE(Gesperrt(3, 3));
  KlickFeld(3, 3);  // the last port the world takes
  ASSERT_NE(Auf(3, 3), nullptr);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{16, 20, 14, 15}));
  EXPECT_FALSE(IstHafenErlaubt());

  EXPECT_TRUE(Gesperrt(3, 1));
  const size_t objekte = objektliste->GibAnzahl();
  KlickFeld(3, 1);
  EXPECT_EQ(Auf(3, 1), nullptr);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{16, 20, 14, 15}));
  EXPECT_FALSE(karte->GibFeld(3, 1, 2).IstStrasse());

  Taste(SDLK_b);
  KlickTaste(100, 100, 105, 5);  // demolish
  KlickFeld(3, 3);
  ASSERT_EQ(Auf(3, 3), nullptr);
  Klick(700, 500, SDL_BUTTON_RIGHT);
  OeffneKategorie(MENUTYP_BAU_INFRA);
  WaehleGebaeude(2);
  EXPECT_FALSE(Gesperrt(3, 1));
  KlickFeld(3, 1);
  ASSERT_NE(Auf(3, 1), nullptr);
  EXPECT_EQ(Auf(3, 1)->GibTyp(), TYP_LHAFEN);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{12, 20, 8, 10}));
}

TEST_F(Baukatalog, KlicksOhneWahlUndImPanelOhneTaste) {
  BaueWelt(KATALOGWELT);
  BASISOBJEKT* hq = SetzeHauptquartier(1, 1, 10);
  OeffneKategorie(MENUTYP_BAU_BAU);
  const size_t objekte = objektliste->GibAnzahl();
  KlickFeld(3, 3);  // nothing chosen yet: taken, nothing placed
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_EQ(Auf(3, 3), nullptr);

  // The same choice again only sets the same cursor.
  WaehleGebaeude(0);
  WaehleGebaeude(0);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);

  // A click inside the panel between its buttons places on the field beneath it. The
  // panel covers (100..304, 100..169); (300, 160) lies right of the last button. The view
  // is moved to put field (3, 3) there.
  anzeige->ansicht = POSITION(300 - 300, 0 - 160, 2);
  const POSITION unter = anzeige->BestimmeFeld(POSITION(300, 160, 0));
  ASSERT_EQ(unter, POSITION(3, 3, 2));
  Klick(300, 160);
  ASSERT_NE(karte->GibFeld(unter).objekt, nullptr);
  EXPECT_EQ(karte->GibFeld(unter).objekt->GibTyp(), TYP_HOLZF);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{9, 8, 10, 10}));

  // The tooltip of a building button: its title and its text.
  std::vector<std::string> zeilen;
  menueliste->Beschreibe(POSITION(165, 115, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Holzf\xE4ller", "Schl\xE4gt Holz"}));
  menueliste->Beschreibe(POSITION(115, 115, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"In das Baumen\xFC zur\xFC"
                                             "ckkehren"});

  // The back button opens the build menu and closes the catalogue; the close box of the
  // build menu then leaves only the main menu.
  KlickTaste(100, 100, 5, 5);
  EXPECT_TRUE(menueliste->Suche(MENUTYP_BAU));
  EXPECT_FALSE(menueliste->Suche(MENUTYP_BAU_BAU));
  EXPECT_EQ(anzeige->GibBaucursor().groesse, POSITION(0, 0, 0)) << "closing resets the cursor";
  Klick(100 + 189, 100 + 154);
  EXPECT_EQ(OffeneMenues(), 1u);
}

// Every close of a panel resets the price, so a catalogue left open beneath a closing panel
// arms its building again before it places one: the building is paid for. Sequence: choose
// a building, press "b", close the build menu by its close box, click the island.
TEST_F(Baukatalog, UnterEinemGeschlossenenPanelWirdDerPreisNeuGesetzt) {
  BaueWelt(KATALOGWELT);
  BASISOBJEKT* hq = SetzeHauptquartier(1, 1, 10);
  OeffneKategorie(MENUTYP_BAU_AGRAR);
  WaehleGebaeude(0);  // village: 5/4/6/8
  Taste(SDLK_b);
  ASSERT_EQ(OffeneMenues(), 3u);
  Klick(100 + 189, 100 + 154);  // the build menu's close box
  ASSERT_EQ(OffeneMenues(), 2u);
  EXPECT_EQ(objektliste->kosten, ErstelleKosten(0, 0, 0, 0)) << "the close reset the price";
  KlickFeld(3, 3);
  ASSERT_NE(Auf(3, 3), nullptr);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{5, 6, 4, 2})) << "the village was paid for";
  EXPECT_EQ(anzeige->GibBaucursor().groesse, POSITION(3, 3, 0)) << "and its cursor is back";
}

TEST_F(Baukatalog, HoechstensEinPanelJeTyp) {
  BaueWelt(KATALOGWELT);
  OeffneKategorie(MENUTYP_BAU_KRAFT);
  Taste(SDLK_b);
  KlickTaste(100, 100, 155, 5);  // power plants again from the build menu: opens nothing
  EXPECT_FALSE(menueliste->Suche(MENUTYP_BAU)) << "the build menu closes all the same";
  EXPECT_EQ(OffeneMenues(), 2u);
  // Build menu twice (main menu button, then "b"): one.
  Klick(700, 500, SDL_BUTTON_RIGHT);
  KlickTaste(100, 0, 5, 5);
  Taste(SDLK_b);
  EXPECT_EQ(OffeneMenues(), 2u);
  // Right click closes all but the main menu; then "b" opens it again, on top.
  OeffneKategorie(MENUTYP_BAU_INFRA);
  Klick(700, 500, SDL_BUTTON_RIGHT);
  EXPECT_EQ(OffeneMenues(), 1u);
  Taste(SDLK_b);
  EXPECT_TRUE(menueliste->Suche(MENUTYP_BAU));
}

}  // namespace

namespace {

// The player's way through the menus, click by click: a headquarters, a woodcutter and a
// coal power plant from their catalogues, a road of three fields, the woodcutter switched
// off and on, then demolished, and the right button closing all but the main menu.
class Spielzug : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(false);  // the classes still to come
  }
};

TEST_F(Spielzug, HauptquartierHolzfaellerKraftwerkStrasseUndAbriss) {
  BaueWelt(KATALOGWELT);
  KlickTaste(100, 0, 5, 5);  // main menu: build menu
  ASSERT_TRUE(menueliste->Suche(MENUTYP_BAU));
  KlickTaste(100, 100, 55, 105);  // "Divers"
  ASSERT_TRUE(menueliste->Suche(MENUTYP_BAU_DIV));
  EXPECT_FALSE(menueliste->Suche(MENUTYP_BAU));
  WaehleGebaeude(0);  // headquarters
  KlickFeld(1, 1);
  BASISOBJEKT* hq = Auf(1, 1);
  ASSERT_NE(hq, nullptr);
  ASSERT_EQ(hq->GibTyp(), TYP_HAUPTQ);
  EXPECT_EQ(Auf(2, 2), hq);
  FuelleLager(hq, 10);

  KlickTaste(100, 100, 5, 5);   // back to the build menu
  KlickTaste(100, 100, 5, 55);  // "Bauindustrie"
  WaehleGebaeude(0);            // woodcutter: 1/2/0/0
  KlickFeld(4, 1);
  ASSERT_NE(Auf(4, 1), nullptr);
  EXPECT_EQ(Auf(4, 1)->GibTyp(), TYP_HOLZF);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{9, 8, 10, 10}));

  Klick(700, 500, SDL_BUTTON_RIGHT);
  Taste(SDLK_b);
  KlickTaste(100, 100, 155, 5);  // "Kraftwerke"
  WaehleGebaeude(1);             // coal power plant: 2/0/2/3
  KlickFeld(3, 3);
  BASISOBJEKT* kraftwerk = Auf(3, 3);
  ASSERT_NE(kraftwerk, nullptr);
  EXPECT_EQ(kraftwerk->GibTyp(), TYP_KOHLEKR);
  EXPECT_EQ(Auf(4, 4), kraftwerk);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{7, 8, 8, 7}));

  // "b" puts the build menu over the open catalogue; its road tool takes the clicks.
  Taste(SDLK_b);
  KlickTaste(100, 100, 5, 5);
  for (int32_t x = 1; x <= 3; ++x) KlickFeld(x, 5);
  EXPECT_EQ(karte->GibFeld(1, 5, 2).form, 16 + 2);
  EXPECT_EQ(karte->GibFeld(2, 5, 2).form, 16 + 2 + 8);
  EXPECT_EQ(karte->GibFeld(3, 5, 2).form, 16 + 8);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{7, 8, 8, 7})) << "roads cost nothing";

  // The woodcutter switched off and on again through the on/off panel.
  Klick(700, 500, SDL_BUTTON_RIGHT);
  KlickTaste(100, 0, 55, 5);
  BASISOBJEKT* holzfaeller = Auf(4, 1);
  KlickFeld(4, 1);
  EXPECT_TRUE(holzfaeller->IstAngehalten());
  KlickFeld(4, 1);
  EXPECT_FALSE(holzfaeller->IstAngehalten());
  Klick(700, 500, SDL_BUTTON_RIGHT);

  Taste(SDLK_b);
  KlickTaste(100, 100, 105, 5);  // demolish
  KlickFeld(4, 1);
  EXPECT_EQ(Auf(4, 1), nullptr);
  EXPECT_EQ(Baustoffe(hq), (std::vector<int32_t>{7, 8, 8, 7})) << "nothing is refunded";
  KlickFeld(1, 1);
  EXPECT_EQ(Auf(1, 1), hq) << "a finished headquarters withstands the tool";

  Taste(SDLK_b);              // open already: nothing more
  KlickTaste(100, 0, 55, 5);  // swallowed by the build menu's tool on the top
  EXPECT_EQ(OffeneMenues(), 2u);
  Klick(700, 500, SDL_BUTTON_RIGHT);
  EXPECT_EQ(OffeneMenues(), 1u);
  EXPECT_EQ(menueliste->GibMenues().front(), menueliste->hauptmenue);
  EXPECT_EQ(anzeige->GibBaucursor().groesse, POSITION(0, 0, 0));
}

}  // namespace

namespace {

class AnAus : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(false);
    BaueWelt(KATALOGWELT);
  }
};

TEST_F(AnAus, OeffnetVomHauptmenueNimmtJedenKlickUndSchliesstSich) {
  KlickTaste(100, 0, 55, 5);  // main menu: on/off
  ASSERT_TRUE(menueliste->Suche(MENUTYP_ANAUS));
  const MENU* panel = menueliste->GibMenues().back();
  EXPECT_EQ(panel->rechteck.x, 100);
  EXPECT_EQ(panel->rechteck.w, 64);
  KlickTaste(100, 0, 55, 5);  // again: the click goes to the open panel, no second one
  EXPECT_EQ(OffeneMenues(), 2u);
  // Every click is taken, on the map or on a panel beneath it.
  EXPECT_TRUE(menueliste->Klicke(Punkt(3, 3)));
  EXPECT_TRUE(menueliste->Klicke(POSITION(115, 15, 0)));
  EXPECT_FALSE(menueliste->Suche(MENUTYP_BAU)) << "the main menu beneath got nothing";
  // The close box at (45, 45), 10 x 10, closes it; then it opens again.
  KlickTaste(100, 100, 40, 40);
  EXPECT_EQ(OffeneMenues(), 1u);
  KlickTaste(100, 0, 55, 5);
  EXPECT_TRUE(menueliste->Suche(MENUTYP_ANAUS));
}

}  // namespace

namespace {

// A headquarters site demolished and set down elsewhere on its island, by clicks: the
// station that traded with the old site sends its carriers to the new one along the road,
// and the new one, finished, sends its own along the road too; none walks off the road
// (the old site's field keeps its road bit, so a path to it would still test free).
class HauptquartierVersetzt : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(false);
  }
  // Every settler of the shown layer stands on a road field; false (and a failure) else.
  bool AlleAufDerStrasse() {
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(2)) {
      if (o->GibTyp() != TYP_ZALP) continue;
      const FELD& f = karte->GibFeld(o->GibFeld());
      if (!f.IstLand() || !f.IstStrasse()) {
        ADD_FAILURE() << "Siedler neben der Stra\xDF" "e auf " << o->GibFeld().x << "," << o->GibFeld().y;
        return false;
      }
    }
    return true;
  }
  // Builds the headquarters (a site: the world's first stands on the islet) by clicks.
  void BaueHauptquartier(int32_t x, int32_t y) {
    KlickTaste(100, 0, 5, 5);       // main menu: build menu
    KlickTaste(100, 100, 55, 105);  // "Divers"
    WaehleGebaeude(0);
    KlickFeld(x, y);
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
};

// A road row from the station (12, 1) west; the sites stand south of it. The world's first
// headquarters stands on the islet below.
const std::vector<std::string> VERSETZWELT = {
    "...............", ".============..", ".############..", ".############..",
    "...............", ".##............", ".##............",
};

TEST_F(HauptquartierVersetzt, TraegerGehenZumNeuenAufDerStrasse) {
  BaueWelt(VERSETZWELT);
  ASSERT_NE(SetzeHauptquartier(1, 5, 10), nullptr);
  auto* bahnhof = dynamic_cast<BAHNHOF*>(
      objektliste->Erzeuge(TYP_BAHNHOF, 12, 1, 2, PLATZIERUNG::MARKIEREN));
  ASSERT_NE(bahnhof, nullptr);
  BaueHauptquartier(2, 2);
  auto* alt = dynamic_cast<HAUPTQ*>(Auf(2, 2));
  ASSERT_NE(alt, nullptr);
  ASSERT_FALSE(alt->fertig);
  ASSERT_EQ(bahnhof->GibHauptquartier(), alt);

  // The station unloads Brot (ignored goods leave) and asks for Kohle (exported: the
  // headquarters would send it; a site sends nothing), so it keeps a path each way.
  bahnhof->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  alt->lager[KOHLE] = 5;
  bahnhof->lager[BROT] = 1;
  const int32_t takt = bahnhof->GibTakt();
  for (int32_t i = 0; i < 40 * takt && alt->lager[BROT] == 0; ++i) {
    Laufe(1, 33);
    ASSERT_TRUE(AlleAufDerStrasse());
  }
  ASSERT_EQ(alt->lager[BROT], 1);
  EXPECT_EQ(bahnhof->wegZumHauptquartier.back(), alt->GibFeld());
  EXPECT_EQ(bahnhof->wegVomHauptquartier.front(), alt->GibFeld());
  for (int32_t i = 0; i < 40 * takt && objektliste->ZaehleTyp(TYP_ZALP) > 0; ++i) Laufe(1, 33);
  ASSERT_EQ(objektliste->ZaehleTyp(TYP_ZALP), 0);

  Taste(SDLK_b);
  KlickTaste(100, 100, 105, 5);  // demolish
  KlickFeld(2, 2);
  ASSERT_EQ(Auf(2, 2), nullptr);
  ASSERT_TRUE(karte->GibFeld(2, 2, 2).IstStrasse());  // the old field keeps its road
  Klick(700, 500, SDL_BUTTON_RIGHT);
  BaueHauptquartier(8, 2);
  auto* neu = dynamic_cast<HAUPTQ*>(Auf(8, 2));
  ASSERT_NE(neu, nullptr);
  ASSERT_EQ(bahnhof->GibHauptquartier(), neu);

  // The new site gets Brot from the station; once it owes nothing it is finished and
  // sends the station Kohle.
  bahnhof->lager[BROT] = 3;
  for (int32_t ware : {MUENZE, HOLZ, BRETT, STEIN}) neu->lager[ware] = 0;
  neu->lager[KOHLE] = 5;
  for (int32_t i = 0; i < 60 * takt && (neu->lager[BROT] < 3 || bahnhof->lager[KOHLE] < 3); ++i) {
    Laufe(1, 33);
    ASSERT_TRUE(AlleAufDerStrasse());
  }
  EXPECT_TRUE(neu->fertig);
  EXPECT_EQ(neu->lager[BROT], 3);
  EXPECT_GE(bahnhof->lager[KOHLE], 3);
  const auto Felder = [](const WEG& w) { return static_cast<const std::deque<POSITION>&>(w); };
  EXPECT_EQ(Felder(bahnhof->wegZumHauptquartier),
            Felder(FindeWeg(bahnhof->GibFeld(), neu->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE)));
  EXPECT_EQ(Felder(bahnhof->wegVomHauptquartier),
            Felder(FindeWeg(neu->GibFeld(), bahnhof->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE)));
}

}  // namespace
