// The menus of the mine, the geologist's hut, the time monastery, the weapons
// factory and the sawmill: opened by a click on the building and used by
// clicks, all through the real event handling; what each choice does to its
// building, where the "chosen" mark sits (by pixel), the geologist's bars, and
// the factory's panel without a building picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/fabrik.h"
#include "economy/geoforsch.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zkloster.h"
#include "hilfe/anzeige.h"
#include "hilfe/menues.h"
#include "menus/erzeugermenues.h"
#include "menus/menueliste.h"

namespace {

// The land is one block, x 1 to 10 and y 1 to 8, so all the buildings share one island and
// `Insel(8, 2)` finds the stock of them all.
const std::vector<std::string> WELT = {
    "............", ".##########.", ".##########.", ".##########.", ".##########.",
    ".##########.", ".##########.", ".##########.", ".##########.", "............",
};

// Whether the mark (the first cell of "Arbeit.png") stands on the picture with
// its corner at (x, y).
bool ZeigtMarke(SDL_Surface* bild, int32_t x, int32_t y) {
  // Compares a 30 x 23 cell cut from the sheet's upper left corner, so the mark must stand at
  // exactly this spot; one pixel off counts as no mark.
  return ZeigtBild(bild, "Arbeit.png", SDL_Rect{0, 0, 30, 23}, x, y);
}

class Erzeugermenue : public MenuSpielTest {
 protected:
  void SetUp() override {
    // The base sets up the game first, then comes the map, then the buildings that stand on it.
    MenuSpielTest::SetUp();
    BaueWelt(WELT);
    hq = SetzeHauptquartier(1, 1, 10);
    ASSERT_NE(hq, nullptr);
    mine = Setze<MINEL>(TYP_MINEL, 6, 1);
    mine2 = Setze<MINEL>(TYP_MINEG, 6, 3);
    hut = Setze<GEOFORSCH>(TYP_GEOFORSCH, 8, 2);
    saege = Setze<SAEGE>(TYP_SAEGE, 1, 6);
    kloster = Setze<ZKLOSTER>(TYP_ZKLOSTER, 4, 5);
    fabrik = Setze<FABRIK>(TYP_FABRIK, 6, 5);
  }
  template <class KLASSE>
  KLASSE* Setze(int32_t typ, int32_t x, int32_t y) {
    // Set anew before each placement, with zero for all four goods, so that no building depends on
    // what the headquarters has in stock.
    objektliste->kosten = ErstelleKosten(0, 0, 0, 0);
    // The cast gives null both when nothing was built and when the type number made another class;
    // the check below reports either with its place.
    auto* bau = dynamic_cast<KLASSE*>(objektliste->Erzeuge(typ, x, y, 2, PLATZIERUNG::BAUEN));
    EXPECT_NE(bau, nullptr) << "type " << typ << " at " << x << ", " << y;
    return bau;
  }

 public:
  // Public, because the tables below use functions that reach these fields through an
  // `Erzeugermenue&`; a test class derived from this one could not read protected members that
  // way.
  BASISOBJEKT* hq = nullptr;
  MINEL* mine = nullptr;
  MINEL* mine2 = nullptr;
  GEOFORSCH* hut = nullptr;
  SAEGE* saege = nullptr;
  ZKLOSTER* kloster = nullptr;
  FABRIK* fabrik = nullptr;
};

// --- mine ---

TEST_F(Erzeugermenue, MineKlickSetztRohstoffUndLeertDenVerlauf) {
  struct FALL {
    // Index into the panel's buttons: 0 is the close box, 1 to 6 are Kohle, Eisenerz, Stein, Gold,
    // Schwefel and Uran.
    size_t taste;
    int32_t vorher, nachher;
    bool verlaufLeer;
  };
  // Where a choice should change the good, the mine starts with a different one, so a click
  // without effect would show.
  const FALL faelle[] = {
      {1, STEIN, KOHLE, true},
      {2, KOHLE, EISENERZ, true},
      {3, KOHLE, STEIN, true},
      {4, KOHLE, GOLD, true},
      {5, KOHLE, SCHWEFEL, true},
      {6, KOHLE, URAN, true},
      {1, KOHLE, KOHLE, true},  // the good it already extracts: the history goes
                                // all the same
      {0, GOLD, GOLD, false},   // the close box leaves the mine alone
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.taste);
    mine->rohstoff = f.vorher;
    // The history must hold something before the click, or an empty one afterwards would prove
    // nothing.
    mine->ertraege = {100, 0, 100};
    mine->fortschritt = 0.5;
    // Opened again in each round, since every button, the close box included, closes the panel.
    KlickFeld(6, 1);
    MENU_MINE* panel = Offen<MENU_MINE>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GibGebaeude(), mine);
    ASSERT_EQ(panel->tasten.size(), 7u);
    KlickeTaste(panel, f.taste);
    EXPECT_EQ(Offen<MENU_MINE>(), nullptr);
    EXPECT_EQ(mine->rohstoff, f.nachher);
    EXPECT_EQ(mine->ertraege.empty(), f.verlaufLeer);
    // A mine keeps its progress when the good changes, unlike the factory, where a choice sets it
    // back to zero.
    EXPECT_DOUBLE_EQ(mine->fortschritt, 0.5);
  }
}

TEST_F(Erzeugermenue, MineTastenLageUndGemeinsameKanten) {
  KlickFeld(6, 1);
  MENU_MINE* panel = Offen<MENU_MINE>();
  ASSERT_NE(panel, nullptr);
  const int32_t w = panel->rechteck.w, h = panel->rechteck.h;
  SDL_Surface* bild = ANZEIGE::LadeGrafik("BergwerkKlein.png");
  ASSERT_NE(bild, nullptr);
  // The panel's size follows from the picture: 54 pixels wider and 99 taller. The positions below
  // therefore count from the bottom edge, not from a fixed height.
  EXPECT_EQ(w, bild->w + 54);
  EXPECT_EQ(h, bild->h + 99);
  SDL_FreeSurface(bild);
  // Button index+1 at (5 + 40 c, H - 45 - 45 r), c = index / 2, r = index % 2.
  for (int32_t i = 0; i < 6; ++i) {
    // Index 0 is the close box, hence i + 1. For i = 3 (Gold) the column is 1 and the row 1, so
    // the corner is (45, h - 90).
    const SDL_Rect t = panel->tasten[i + 1].rechteck;
    EXPECT_EQ(t.x, 5 + 40 * (i / 2));
    EXPECT_EQ(t.y, h - 45 - 45 * (i % 2));
    // As wide as the step from column to column, so neighbours share an edge; the clicks below
    // settle who gets it.
    EXPECT_EQ(t.w, 40);
  }
  EXPECT_EQ(panel->tasten[4].zeilen, std::vector<std::string>{"Gold abbauen"});
  // x = 45 is the edge of the first two columns: the left one (Kohle) takes it.
  Klick(150 + 45, 150 + h - 20);
  // The click is at h - 20, inside the lower row, which begins at h - 45. Kohle is button 1 and
  // Stein button 3.
  EXPECT_EQ(mine->rohstoff, KOHLE);
  // The first choice closed the panel, so it has to be opened again for the second edge.
  KlickFeld(6, 1);
  Klick(150 + 85, 150 + h - 20);  // the next edge: Stein
  EXPECT_EQ(mine->rohstoff, STEIN);
}

TEST_F(Erzeugermenue, MineZeigtDieMarkeAufDemGewaehltenRohstoff) {
  // In the order of the buttons: each column from bottom to top, then the next column.
  const int32_t waren[] = {KOHLE, EISENERZ, STEIN, GOLD, SCHWEFEL, URAN};
  // With KEINE_WARE no cell may carry the mark, which also shows that the mark is not part of the
  // background.
  for (int32_t gewaehlt : {KOHLE, EISENERZ, STEIN, GOLD, SCHWEFEL, URAN, KEINE_WARE}) {
    SCOPED_TRACE(gewaehlt);
    mine->rohstoff = gewaehlt;
    KlickFeld(6, 1);
    MENU_MINE* panel = Offen<MENU_MINE>();
    ASSERT_NE(panel, nullptr);
    const int32_t h = panel->rechteck.h;
    for (int32_t i = 0; i < 6; ++i) {
      // The mark sits 5 right of and 8 below its button's corner: the button at (5, h - 45) has it
      // at (10, h - 37).
      const bool marke = ZeigtMarke(panel->bild, 10 + 40 * (i / 2), h - 37 - 45 * (i % 2));
      EXPECT_EQ(marke, waren[i] == gewaehlt) << "cell " << i;
    }
    // Puts the panel away, so that the next round opens one drawn for the new good.
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
}

TEST_F(Erzeugermenue, ZweiteMineOeffnetKeinZweitesMenue) {
  KlickFeld(6, 1);
  KlickFeld(6, 3);
  // One menu is there all the time and the first mine's panel is the second; a panel for the other
  // mine would make three.
  ASSERT_EQ(OffeneMenues(), 2u);
  MENU_MINE* panel = Offen<MENU_MINE>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GibGebaeude(), mine);
  KlickeTaste(panel, 4);
  EXPECT_EQ(mine->rohstoff, GOLD);
  // The choice goes to the mine the panel was opened for, not to the one clicked last.
  EXPECT_EQ(mine2->rohstoff, KOHLE);
}

// --- geologist ---

TEST(Vorratsbalken, HoeheUndFarbe) {
  struct FALL {
    int32_t n;
    bool versorgt;
    int32_t hoehe;
    uint32_t farbe;
  };
  // The height is n * 15 / 400 rounded down and kept within 0 and 15: 399 gives 14.96, so 14; 27
  // gives 1.01, so 1; 26 gives 0.98, so 0. Green begins at 300, yellow at 120, red lies below.
  // Without supply the bar is full and blue whatever n is, even below zero.
  const FALL faelle[] = {
      {100000, true, 15, 0x00FF00}, {400, true, 15, 0x00FF00}, {399, true, 14, 0x00FF00},
      {300, true, 11, 0x00FF00},    {299, true, 11, 0xFFFF00}, {120, true, 4, 0xFFFF00},
      {119, true, 4, 0xFF0000},     {80, true, 3, 0xFF0000},   {27, true, 1, 0xFF0000},
      {26, true, 0, 0xFF0000},      {0, true, 0, 0xFF0000},    {-5, true, 0, 0xFF0000},
      {400, false, 15, 0x0000FF},   {-5, false, 15, 0x0000FF},
  };
  for (const FALL& f : faelle) {
    const VORRATSBALKEN b = BemesseVorrat(f.n, f.versorgt);
    EXPECT_EQ(b.hoehe, f.hoehe) << f.n;
    EXPECT_EQ(b.farbe, f.farbe) << f.n;
  }
}

TEST_F(Erzeugermenue, GeologeZeigtDieVorraeteDerInsel) {
  INSEL* insel = Insel(8, 2);
  ASSERT_NE(insel, nullptr);
  // Clears all three strata, so that only the stocks set below can raise a bar.
  for (int32_t s = 0; s < 3; ++s)
    for (int32_t w = 0; w < WARENANZAHL; ++w) insel->vorrat[s][w] = 0;
  insel->vorrat[0][KOHLE] = 400;
  insel->vorrat[1][EISENERZ] = 299;
  insel->vorrat[2][URAN] = 27;
  insel->vorrat[2][OEL] = 120;
  insel->vorrat[0][OEL] = 400;  // oil is shown for the bottom stratum only
  // A running hut on an island that neither needs nor offers energy counts as supplied; otherwise
  // the bars would be blue and hide the stock.
  hut->angehalten = false;
  insel->energieBedarf = 0;
  insel->energieAngebot = 0;
  const WARENMENGE vorher = insel->vorrat[0];

  KlickFeld(8, 2);
  MENU_BODEN* panel = Offen<MENU_BODEN>();
  ASSERT_NE(panel, nullptr);
  // The close box, 18 bars for six goods in three strata, then the oil at 19 and the soil quality
  // at 20.
  ASSERT_EQ(panel->tasten.size(), 21u);
  EXPECT_EQ(insel->vorrat[0][KORN], vorher[KORN]) << "the soil query takes nothing";
  struct BALKEN {
    // `unten` is the first row below the bar, which fills the rows from unten - hoehe to unten -
    // 1.
    int32_t x, unten, hoehe;
    uint32_t farbe;
  };
  // Goods are 30 pixels apart, strata 41. The heights follow the rule above: 299 gives 11, 27
  // gives 1, and 120 gives 4.
  const BALKEN balken[] = {
      {83, 72, 15, 0x00FF00},            // Kohle, top
      {83 + 30, 72 + 41, 11, 0xFFFF00},  // Eisenerz, middle
      {83 + 150, 72 + 82, 1, 0xFF0000},  // Uran, bottom
      {264, 192, 4, 0xFFFF00},           // oil
  };
  for (const BALKEN& b : balken) {
    SCOPED_TRACE(b.x);
    EXPECT_EQ(Farbe(panel->bild, b.x + 7, b.unten - 1), b.farbe);
    EXPECT_EQ(Farbe(panel->bild, b.x, b.unten - b.hoehe), b.farbe);
    // The pixel just above must differ, which pins the height: the oil bar fills rows 188 to 191,
    // so row 187 is free of its colour.
    EXPECT_NE(Farbe(panel->bild, b.x + 7, b.unten - b.hoehe - 1), b.farbe);
  }
  EXPECT_EQ(panel->tasten[1].zeilen,
            (std::vector<std::string>{"Vorrat an Kohle", "in der obersten Schicht"}));
  // The index is 3 * good + stratum + 1, here good 5 and stratum 2, so button 18.
  EXPECT_EQ(panel->tasten[3 * 5 + 2 + 1].zeilen,
            (std::vector<std::string>{"Vorrat an Uran", "in der untersten Schicht"}));
  EXPECT_EQ(panel->tasten[19].zeilen, std::vector<std::string>{"Vorrat an \xD6l"});
  EXPECT_EQ(panel->tasten[19].rechteck.x, 264);
  // 177 is 192 - 15: the tooltip covers the height of a full bar, though this one is only 4 high.
  EXPECT_EQ(panel->tasten[19].rechteck.y, 177);
  // A bar is only a tooltip: the click is taken, the panel stays.
  KlickeTaste(panel, 5);
  EXPECT_EQ(Offen<MENU_BODEN>(), panel);
  KlickeTaste(panel, 20);
  EXPECT_EQ(Offen<MENU_BODEN>(), panel);
  KlickeTaste(panel, 0);
  EXPECT_EQ(Offen<MENU_BODEN>(), nullptr);
}

TEST_F(Erzeugermenue, GeologeOhneStromZeigtBlaueBalken) {
  // Stopping the hut is enough for the outage display; the island's energy is left as it is.
  hut->angehalten = true;
  KlickFeld(8, 2);
  MENU_BODEN* panel = Offen<MENU_BODEN>();
  ASSERT_NE(panel, nullptr);
  for (int32_t k = 0; k < 6; ++k)
    for (int32_t s = 0; s < 3; ++s) {
      // Looks at the top row of a full bar, 15 above its base, so a blue bar scaled by the stock
      // would fail.
      EXPECT_EQ(Farbe(panel->bild, 83 + 30 * k, 72 + 41 * s - 15), 0x0000FFu) << k << s;
      EXPECT_EQ(panel->tasten[3 * k + s + 1].zeilen,
                (std::vector<std::string>{"Strom-", "ausfall"}));
    }
  EXPECT_EQ(Farbe(panel->bild, 264, 192 - 15), 0x0000FFu);
  EXPECT_EQ(panel->tasten[19].zeilen, std::vector<std::string>{"Strom-"});
}

TEST_F(Erzeugermenue, GeologeBodenqualitaet) {
  struct FALL {
    int32_t korn, anfang;
    const char* text;
  };
  // With a starting stock of 100 the limits show directly: 83 to 116 is normal, 117 good, 82 poor.
  // A stock below zero is poor too.
  const FALL faelle[] = {
      {83, 100, "Normale Bodenqualit\xE4t"},    {116, 100, "Normale Bodenqualit\xE4t"},
      {117, 100, "Gute Bodenqualit\xE4t"},      {82, 100, "Schlechte Bodenqualit\xE4t"},
      {-10, 100, "Schlechte Bodenqualit\xE4t"},
  };
  INSEL* insel = Insel(8, 2);
  ASSERT_NE(insel, nullptr);
  for (const FALL& f : faelle) {
    insel->vorrat[0][KORN] = f.korn;
    insel->anfangsvorrat[0][KORN] = f.anfang;
    KlickFeld(8, 2);
    MENU_BODEN* panel = Offen<MENU_BODEN>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tasten[20].zeilen, std::vector<std::string>{f.text}) << f.korn;
    // Asking for the quality must leave the stock alone, a negative one included.
    EXPECT_EQ(insel->vorrat[0][KORN], f.korn);
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
}

// --- time monastery, weapons factory, sawmill ---

TEST_F(Erzeugermenue, KlosterFabrikUndSaegeNachKlicks) {
  struct FALL {
    const char* was;
    int32_t x, y;                             // the building's field
    // A negative value changes nothing and only reads, so one function both prepares the case and
    // checks its result.
    bool (*stelle)(Erzeugermenue&, int32_t);  // sets the state, answers it
    int32_t vorher;
    size_t taste;
    int32_t nachher;
  };
  auto kloster = [](Erzeugermenue& t, int32_t v) {
    if (v >= 0) t.kloster->richtung = v != 0;
    return t.kloster->richtung;
  };
  auto fabrik = [](Erzeugermenue& t, int32_t v) {
    if (v >= 0) t.fabrik->produkt = v ? WAFFE : MUNITION;
    return t.fabrik->produkt == WAFFE;
  };
  auto saege = [](Erzeugermenue& t, int32_t v) {
    if (v >= 0) t.saege->reserve = v != 0;
    return t.saege->reserve;
  };
  // Monastery and factory have a button for each state, so "Kloster gleich" keeps the direction.
  // The sawmill has a single switch: button 1 turns the reserve on from 0 and off from 1.
  const FALL faelle[] = {
      {"Kloster auf", 4, 5, kloster, 0, 1, 1},    {"Kloster ab", 4, 5, kloster, 1, 2, 0},
      {"Kloster gleich", 4, 5, kloster, 1, 1, 1}, {"Kloster zu", 4, 5, kloster, 1, 0, 1},
      {"Waffen", 6, 5, fabrik, 0, 2, 1},          {"Munition", 6, 5, fabrik, 1, 1, 0},
      {"Fabrik zu", 6, 5, fabrik, 1, 0, 1},       {"Reserve an", 1, 6, saege, 0, 1, 1},
      {"Reserve aus", 1, 6, saege, 1, 1, 0},      {"Saege zu", 1, 6, saege, 1, 0, 1},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    f.stelle(*this, f.vorher);
    KlickFeld(f.x, f.y);
    ASSERT_EQ(OffeneMenues(), 2u);
    // The panel just opened is the last in the list; the cast to the common base lets one loop
    // serve all three kinds.
    auto* panel = dynamic_cast<MENU_GEBAUDE*>(menueliste->GibMenues().back());
    ASSERT_NE(panel, nullptr);
    KlickeTaste(panel, f.taste);
    EXPECT_EQ(OffeneMenues(), 1u);
    EXPECT_EQ(f.stelle(*this, -1), f.nachher != 0);
  }
}

// Choosing the product or direction that is set already still breaks off a
// running cycle.
TEST_F(Erzeugermenue, GleicheWahlBrichtDenZyklusAb) {
  fabrik->produkt = MUNITION;
  // A cycle under way, so that the reset to zero can be seen; button 1 is the ammunition already
  // being made.
  fabrik->fortschritt = 0.7;
  KlickFeld(6, 5);
  KlickeTaste(Offen<MENU_PROD>(), 1);
  EXPECT_EQ(fabrik->fortschritt, 0.0);
  EXPECT_FALSE(fabrik->arbeitet);
}

TEST_F(Erzeugermenue, MarkeDerWahlNachPixeln) {
  struct FALL {
    const char* was;
    int32_t x, y;
    void (*stelle)(Erzeugermenue&);
    bool links, rechts;  // mark at (10, H - 37), at (60, H - 37)
  };
  // "Unsinn" gives the factory a good that is neither product: everything but MUNITION marks the
  // right side. The sawmill has one place for the mark, on the left, and none is drawn without a
  // reserve.
  const FALL faelle[] = {
      {"Kloster auf", 4, 5, [](Erzeugermenue& t) { t.kloster->richtung = true; }, true, false},
      {"Kloster ab", 4, 5, [](Erzeugermenue& t) { t.kloster->richtung = false; }, false, true},
      {"Munition", 6, 5, [](Erzeugermenue& t) { t.fabrik->produkt = MUNITION; }, true, false},
      {"Waffen", 6, 5, [](Erzeugermenue& t) { t.fabrik->produkt = WAFFE; }, false, true},
      {"Unsinn", 6, 5, [](Erzeugermenue& t) { t.fabrik->produkt = GOLD; }, false, true},
      {"Reserve", 1, 6, [](Erzeugermenue& t) { t.saege->reserve = true; }, true, false},
      {"keine Reserve", 1, 6, [](Erzeugermenue& t) { t.saege->reserve = false; }, false, false},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    f.stelle(*this);
    KlickFeld(f.x, f.y);
    auto* panel = dynamic_cast<MENU_GEBAUDE*>(menueliste->GibMenues().back());
    ASSERT_NE(panel, nullptr);
    const int32_t h = panel->rechteck.h;
    EXPECT_EQ(ZeigtMarke(panel->bild, 10, h - 37), f.links);
    // The width is tested first, so no pixels are read outside a narrow panel; the mark at 60 ends
    // at 90 and fits into 100.
    EXPECT_EQ(panel->rechteck.w >= 100 && ZeigtMarke(panel->bild, 60, h - 37), f.rechts);
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
}

// The factory's panel has no building picture, only an empty one of
// 100 x 0 pixels; it keeps the panel 114 x 54 with its close box at (99, 39).
TEST_F(Erzeugermenue, FabrikmenueMitBildDerHoeheNull) {
  KlickFeld(6, 5);
  MENU_PROD* panel = Offen<MENU_PROD>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rechteck.w, 114);
  EXPECT_EQ(panel->rechteck.h, 54);
  ASSERT_NE(panel->bild, nullptr);
  EXPECT_EQ(panel->bild->w, 114);
  // The close box lies 15 from the right and bottom edges: 114 - 15 and 54 - 15.
  EXPECT_EQ(panel->tasten[0].rechteck.x, 99);
  EXPECT_EQ(panel->tasten[0].rechteck.y, 39);
  EXPECT_EQ(panel->tasten[2].rechteck.x, 55);
  // The button starts 45 above the bottom, as in the mine's lower row: 54 - 45 = 9.
  EXPECT_EQ(panel->tasten[2].rechteck.y, 9);
  EXPECT_EQ(panel->tasten[2].zeilen,
            (std::vector<std::string>{"Waffenproduktion", "Braucht Stahl"}));
  Laufe(2, 33);
  KlickeTaste(panel, 0);
  EXPECT_EQ(Offen<MENU_PROD>(), nullptr);

  // Such a picture survives every conversion for the screen.
  struct FALL {
    bool alpha, erzwingeAlpha, farbschluessel;
  };
  for (const FALL& f : {FALL{false, false, false}, FALL{false, false, true},
                        FALL{true, true, false}, FALL{true, false, true}}) {
    // The new surface is handed straight to the conversion and no pointer to it is kept here, so
    // only the result is left for the test to free.
    SDL_Surface* leer = ANZEIGE::OptimiereFlaeche(ANZEIGE::ErzeugeFlaeche(100, 0, 0, f.alpha),
                                                  f.erzwingeAlpha, f.farbschluessel, false);
    ASSERT_NE(leer, nullptr) << f.alpha << f.erzwingeAlpha << f.farbschluessel;
    EXPECT_EQ(leer->w, 100);
    EXPECT_EQ(leer->h, 0);
    SDL_FreeSurface(leer);
  }
}

}  // namespace
