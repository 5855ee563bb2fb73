// The station menu, the bridge menu and the transport settings, used by clicks through the
// real event handling: which panel each click leads to, the bridges the menu offers and
// builds, the transport modes a click gives a station and its partner, the mode icons and
// the airships' fuel gauge found by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/aufzug.h"
#include "economy/bahnhof.h"
#include "economy/lhafen.h"
#include "hilfe/anzeige.h"
#include "hilfe/bahnhofstern.h"
#include "hilfe/menues.h"
#include "menus/bahnmenues.h"
#include "menus/menueliste.h"

namespace {

constexpr int N = 1, O = 2, S = 4, W = 8;

// Island A in the west with the station s on its coast; island B in the east, four sky
// fields away, with its first land field t. Layer 1 holds land under the lift's site
// (3, 0) and (4, 0).
const std::vector<std::string> WELT = {
    "#####.....",  //
    "#####.....",  //
    "##s....t##",  //
    "##.....###",  //
    "##.....###",  //
    "##.....###",  //
    "##.....###",  //
};
const std::vector<std::string> UNTEN = {
    "...##.....", "...##.....", "..........", "..........",
    "..........", "..........", "..........",
};
const POSITION FELD_S(2, 2, 2), FELD_T(7, 2, 2);

// Two colours 0xRRGGBB alike but for blending: 8 steps per channel.
bool Nahe(uint32_t a, uint32_t b) {
  for (int schub = 0; schub < 24; schub += 8) {
    const int x = (a >> schub) & 0xFF, y = (b >> schub) & 0xFF;
    if (x - y > 8 || y - x > 8) return false;
  }
  return true;
}

class Bahnmenue : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    BaueWelt(WELT, UNTEN);
    s = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_S.x, FELD_S.y);
    ASSERT_NE(s, nullptr);
  }
  // Set down without the placement rules (a station where no bridge can start, too).
  template <class KLASSE>
  static KLASSE* Setze(int32_t typ, int32_t x, int32_t y) {
    return dynamic_cast<KLASSE*>(objektliste->Erzeuge(typ, x, y, 2, PLATZIERUNG::MARKIEREN));
  }
  // The station's menu by a click on its field, then a click on its button.
  void OeffneUeberBahnhof(POSITION feld, size_t taste) {
    KlickFeld(feld.x, feld.y);
    MENU_BAHN* panel = Offen<MENU_BAHN>();
    ASSERT_NE(panel, nullptr);
    KlickeTaste(panel, taste);
  }
  void SchliesseAlle() {
    if (OffeneMenues() > 1) Klick(790, 590, SDL_BUTTON_RIGHT);
  }

  BAHNHOF* s = nullptr;
};

// --- station menu ---

TEST_F(Bahnmenue, BahnhofmenueKlicks) {
  struct FALL {
    const char* was;
    int32_t x, y;  // the click, relative to the panel
    bool bahnBleibt, bruecke, transport;
  };
  KlickFeld(FELD_S.x, FELD_S.y);
  MENU_BAHN* panel = Offen<MENU_BAHN>();
  ASSERT_NE(panel, nullptr);
  const int32_t h = panel->rechteck.h;
  const FALL faelle[] = {
      {"Brueckenbau", 25, h - 25, false, true, false},
      {"Transporteinstellungen", 75, h - 25, false, false, true},
      {"Schliessen", panel->rechteck.w - 10, h - 10, false, false, false},
      {"obere linke Ecke: ein leerer Platz", 0, 0, true, false, false},
      {"zwischen den Knoepfen", 50, h - 25, true, false, false},
  };
  SchliesseAlle();
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    KlickFeld(FELD_S.x, FELD_S.y);
    panel = Offen<MENU_BAHN>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rechteck.x, 150);
    EXPECT_EQ(panel->rechteck.y, 150);
    Klick(150 + f.x, 150 + f.y);
    EXPECT_EQ(Offen<MENU_BAHN>() != nullptr, f.bahnBleibt);
    MENU_BRUECKE* bruecke = Offen<MENU_BRUECKE>();
    MENU_TRANS_LAGER* transport = Offen<MENU_TRANS_LAGER>();
    ASSERT_EQ(bruecke != nullptr, f.bruecke);
    ASSERT_EQ(transport != nullptr, f.transport);
    if (bruecke) {
      EXPECT_EQ(bruecke->GibGebaeude(), s);
      EXPECT_EQ(bruecke->rechteck.x, 200);
      EXPECT_EQ(bruecke->rechteck.y, 200);
      EXPECT_EQ(menueliste->GibMenues().back(), bruecke);
    }
    if (transport) {
      EXPECT_EQ(transport->station, s);
      EXPECT_EQ(transport->rechteck.x, 200);
      EXPECT_EQ(transport->rechteck.y, 200);
    }
    SchliesseAlle();
  }
}

TEST_F(Bahnmenue, BahnhofmenueTastenUndBild) {
  KlickFeld(FELD_S.x, FELD_S.y);
  MENU_BAHN* panel = Offen<MENU_BAHN>();
  ASSERT_NE(panel, nullptr);
  SDL_Surface* bild = ANZEIGE::LadeGrafik("Bahnhof.png");
  ASSERT_NE(bild, nullptr);
  const int32_t w = bild->w + 14, h = bild->h + 54;
  SDL_FreeSurface(bild);
  EXPECT_EQ(panel->rechteck.w, w);
  EXPECT_EQ(panel->rechteck.h, h);
  ASSERT_EQ(panel->tasten.size(), 5u);
  struct TASTE {
    size_t i;
    int32_t x, y;
    const char* icon;
    std::vector<std::string> zeilen;
  };
  const TASTE tasten[] = {
      {1, 5, h - 45, "MenuBruecke.bmp",
       {"Brueckenbau", "Eine Br\xFC" "cke samt Bahnhof zu einer anderen Insel bauen"}},
      {2, 55, h - 45, "MenuTrans.bmp",
       {"Transporteinstellungen", "Anweisungen zum Im- und Export geben"}},
  };
  for (const TASTE& t : tasten) {
    SCOPED_TRACE(t.icon);
    const SDL_Rect r = panel->tasten[t.i].rechteck;
    EXPECT_EQ(r.x, t.x);
    EXPECT_EQ(r.y, t.y);
    EXPECT_EQ(r.w, 40);
    EXPECT_EQ(r.h, 40);
    EXPECT_EQ(panel->tasten[t.i].zeilen, t.zeilen);
    EXPECT_TRUE(ZeigtBild(panel->bild, t.icon, SDL_Rect{0, 0, 40, 40}, t.x, t.y));
  }
  EXPECT_EQ(panel->tasten[0].zeilen, std::vector<std::string>{"Schliessen"});
}

// A panel of the type is open already: the station menu closes, the open panel keeps its
// station, and no second one comes.
TEST_F(Bahnmenue, FolgemenueSchonOffen) {
  BAHNHOF* u = Setze<BAHNHOF>(TYP_BAHNHOF, 4, 0);  // its field lies under no panel
  ASSERT_NE(u, nullptr);
  for (size_t taste : {1u, 2u}) {
    SCOPED_TRACE(taste);
    OeffneUeberBahnhof(FELD_S, taste);
    ASSERT_EQ(OffeneMenues(), 2u);
    KlickFeld(4, 0);
    MENU_BAHN* bahn = Offen<MENU_BAHN>();
    ASSERT_NE(bahn, nullptr);
    ASSERT_EQ(bahn->GibGebaeude(), u);
    KlickeTaste(bahn, taste);
    EXPECT_EQ(Offen<MENU_BAHN>(), nullptr);
    EXPECT_EQ(OffeneMenues(), 2u);
    const MENU_BRUECKE* bruecke = Offen<MENU_BRUECKE>();
    const MENU_TRANS_LAGER* transport = Offen<MENU_TRANS_LAGER>();
    EXPECT_EQ(bruecke ? bruecke->GibGebaeude() : transport ? transport->station : nullptr, s);
    SchliesseAlle();
  }
}

// --- bridge menu ---

// Each world has the station at 'B'; the drawn buttons follow the directions in which a
// bridge can reach another island.
TEST_F(Bahnmenue, BrueckenmenueZeigtNurMoeglicheRichtungen) {
  struct FALL {
    const char* name;
    std::vector<std::string> welt;
    int32_t maske;
  };
  const FALL faelle[] = {
      {"Osten zu einer anderen Insel, sonst Rand und eigenes Land", {"#B...#"}, O},
      {"Nur Himmel bis zum Kartenrand", {"#B...."}, 0},
      {"Die eigene Insel jenseits der Bucht", {"#####", "#B..#", "#####"}, 0},
      {"Besetztes Landefeld", {"#B..o"}, 0},
      {"Bestehende Bruecke", {"#B.-.#"}, 0},
      {"Alle vier Richtungen", {"..#..", ".....", "#.B.#", ".....", "..#.."}, N | O | S | W},
  };
  const char* const icons[] = {"MenuNord.bmp", "MenuOst.bmp", "MenuSued.bmp", "MenuWest.bmp"};
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    SchliesseAlle();
    BaueWelt(f.welt);
    POSITION b(-1, 0, 2);
    for (size_t y = 0; y < f.welt.size(); ++y)
      if (f.welt[y].find('B') != std::string::npos)
        b = POSITION(static_cast<int32_t>(f.welt[y].find('B')), static_cast<int32_t>(y), 2);
    BAHNHOF* station = Setze<BAHNHOF>(TYP_BAHNHOF, b.x, b.y);
    ASSERT_NE(station, nullptr);
    OeffneUeberBahnhof(b, 1);
    MENU_BRUECKE* panel = Offen<MENU_BRUECKE>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gezeigt, f.maske);
    const int32_t h = panel->rechteck.h;
    const POSITION ort[] = {{5, h - 95, 0}, {55, h - 95, 0}, {55, h - 45, 0}, {5, h - 45, 0}};
    for (int32_t d = 0; d < 4; ++d) {
      const bool gezeichnet = (f.maske & (1 << d)) != 0;
      const SDL_Rect r = panel->tasten[d + 1].rechteck;
      EXPECT_EQ(r.w, gezeichnet ? 40 : 0) << d;
      EXPECT_EQ(r.x, gezeichnet ? ort[d].x : 0) << d;
      EXPECT_EQ(r.y, gezeichnet ? ort[d].y : 0) << d;
      EXPECT_EQ(panel->tasten[d + 1].zeilen.size(), gezeichnet ? 1u : 0u) << d;
      EXPECT_EQ(ZeigtBild(panel->bild, icons[d], SDL_Rect{0, 0, 40, 40}, ort[d].x, ort[d].y),
                gezeichnet)
          << d;
    }
  }
}

TEST_F(Bahnmenue, BrueckeNachOstenVerbindetBeideBahnhoefe) {
  OeffneUeberBahnhof(FELD_S, 1);
  MENU_BRUECKE* panel = Offen<MENU_BRUECKE>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->gezeigt, O);
  EXPECT_EQ(panel->tasten[2].zeilen,
            std::vector<std::string>{"Eine Br\xFC" "cke Richtung Osten bauen"});
  const WARENMENGE vorher = s->lager;
  KlickeTaste(panel, 2);

  EXPECT_EQ(Offen<MENU_BRUECKE>(), nullptr);
  for (int32_t x = FELD_S.x + 1; x < FELD_T.x; ++x) {
    const FELD& f = karte->GibFeld(x, FELD_S.y, 2);
    EXPECT_TRUE(f.IstBruecke()) << x;
    EXPECT_EQ(f.form, 1) << x;  // laid east-west
  }
  auto* t = dynamic_cast<BAHNHOF*>(karte->GibFeld(FELD_T).objekt);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GibTyp(), TYP_BAHNHOF);
  EXPECT_TRUE(karte->GibFeld(FELD_T).IstStrasse());
  EXPECT_EQ(s->GibVerbundene(), std::vector<BAHNHOF*>{t});
  EXPECT_EQ(t->GibVerbundene(), std::vector<BAHNHOF*>{s});
  for (int32_t g = 1; g < WARENANZAHL; ++g) EXPECT_EQ(t->GibModus(g), MODUS_IGNORIERT) << g;
  EXPECT_EQ(s->lager, vorher);  // the menu charges nothing

  // The far station opens the station menu like any other; s offers no bridge east now.
  KlickFeld(FELD_T.x, FELD_T.y);
  ASSERT_NE(Offen<MENU_BAHN>(), nullptr);
  EXPECT_EQ(Offen<MENU_BAHN>()->GibGebaeude(), t);
  SchliesseAlle();
  OeffneUeberBahnhof(FELD_S, 1);
  ASSERT_NE(Offen<MENU_BRUECKE>(), nullptr);
  EXPECT_EQ(Offen<MENU_BRUECKE>()->gezeigt, 0);
  EXPECT_EQ(Offen<MENU_BRUECKE>()->tasten[2].rechteck.w, 0);
}

// An empty slot catches a click on the panel's corner; it builds nothing even when its
// direction has become possible since the panel opened.
TEST_F(Bahnmenue, BrueckenmenueLeererPlatzBautNichts) {
  // North of the station a third island, so that the panel has a button; a station on
  // the landing field in the east.
  BaueWelt({"..#.......", "..........", "##s....t##", "##.....###"});
  s = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_S.x, FELD_S.y);
  BAHNHOF* sperre = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_T.x, FELD_T.y);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(sperre, nullptr);
  OeffneUeberBahnhof(FELD_S, 1);
  MENU_BRUECKE* panel = Offen<MENU_BRUECKE>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->gezeigt, N);

  objektliste->Entferne(sperre);
  ASSERT_EQ(karte->SucheBrueckenziele(FELD_S) & O, O);
  Klick(200, 200);  // the corner: the empty slot of the east
  EXPECT_EQ(Offen<MENU_BRUECKE>(), panel);
  EXPECT_FALSE(karte->GibFeld(FELD_S.x + 1, FELD_S.y, 2).IstStrasse());
  EXPECT_EQ(karte->GibFeld(FELD_T).objekt, nullptr);
  EXPECT_TRUE(s->GibVerbundene().empty());

  // The drawn button still builds.
  KlickeTaste(panel, 1);
  EXPECT_EQ(Offen<MENU_BRUECKE>(), nullptr);
  EXPECT_TRUE(karte->GibFeld(FELD_S.x, FELD_S.y - 1, 2).IstBruecke());
  EXPECT_EQ(karte->GibFeld(FELD_S.x, FELD_S.y - 1, 2).form, 0);  // laid north-south
  EXPECT_EQ(s->GibVerbundene().size(), 1u);
}

// A drawn direction that has become impossible since the panel opened: the click does
// nothing and the panel stays; possible again, it builds.
TEST_F(Bahnmenue, BrueckenmenueUnmoeglichGewordeneRichtung) {
  OeffneUeberBahnhof(FELD_S, 1);
  MENU_BRUECKE* panel = Offen<MENU_BRUECKE>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->gezeigt, O);
  BAHNHOF* sperre = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_T.x, FELD_T.y);
  ASSERT_NE(sperre, nullptr);
  KlickeTaste(panel, 2);
  EXPECT_EQ(Offen<MENU_BRUECKE>(), panel);
  EXPECT_FALSE(karte->GibFeld(FELD_S.x + 1, FELD_S.y, 2).IstStrasse());
  EXPECT_TRUE(s->GibVerbundene().empty());

  objektliste->Entferne(sperre);
  KlickeTaste(panel, 2);
  EXPECT_EQ(Offen<MENU_BRUECKE>(), nullptr);
  EXPECT_EQ(s->GibVerbundene().size(), 1u);
}

// A second bridge a direction: the shore tool makes a bridge's first field land of the
// island beyond, and the bridge menu offers that direction again. Five links (the north
// and east bridges taken twice) and seven, the most play gives a station, all by clicks,
// saved with "s" and loaded when the game starts again: the station is there, linked both
// ways with the stations on the same fields. The five-link pair that a start which refused
// it had moved aside as ".kaputt", renamed back by the player, loads as well.
using Bahnhofstern = MenuSpielTest;

std::set<std::pair<int32_t, int32_t>> Partnerfelder() {
  std::set<std::pair<int32_t, int32_t>> felder;
  BAHNHOF* s = Sternbahnhof();
  if (s == nullptr) return felder;
  for (BAHNHOF* b : s->GibVerbundene()) {
    EXPECT_EQ(b->GibVerbundene(), std::vector<BAHNHOF*>{s});
    felder.emplace(b->GibFeld().x, b->GibFeld().y);
  }
  return felder;
}

TEST_F(Bahnhofstern, ZweiBrueckenJeRichtungUeberstehenSpeichernUndNeustart) {
  BaueSternwelt();
  for (int32_t verbindungen : {5, 7}) {
    SCOPED_TRACE(verbindungen);
    ASSERT_TRUE(VerbindeSternbahnhof(verbindungen));
    const std::set<std::pair<int32_t, int32_t>> felder = Partnerfelder();
    ASSERT_EQ(felder.size(), static_cast<std::size_t>(verbindungen));
    Taste(SDLK_s);
    if (verbindungen == 5) {
      for (const char* datei : {"Spielstaende/Probe.tsz", "Spielstaende/Probe.tlz"})
        std::filesystem::rename(datei, std::string(datei) + ".kaputt");
      StarteNeu();  // no save: a new world
      EXPECT_EQ(Sternbahnhof(), nullptr);
      for (const char* datei : {"Spielstaende/Probe.tsz", "Spielstaende/Probe.tlz"})
        std::filesystem::rename(std::string(datei) + ".kaputt", datei);
    }
    StarteNeu();
    EXPECT_TRUE(Ladefehlerzeilen().empty());
    ASSERT_NE(Sternbahnhof(), nullptr);
    EXPECT_EQ(Partnerfelder(), felder);
  }
  // Each first bridge field holds a station; the south one is still sky with a road.
  EXPECT_EQ(karte->SucheBrueckenziele(STERNBAHNHOF), 0);
}

// Each menu that acts on a station closes when the station is pulled down; the main menu
// stays.
TEST_F(Bahnmenue, AbgerissenerBahnhofSchliesstSeineMenues) {
  for (size_t taste : {1u, 2u}) {
    SCOPED_TRACE(taste);
    OeffneUeberBahnhof(FELD_S, taste);
    ASSERT_EQ(OffeneMenues(), 2u);
    if (taste == 1) KlickFeld(FELD_S.x, FELD_S.y);  // beside the bridge menu: the station menu
    objektliste->Entferne(s);
    Laufe(1, 33);
    EXPECT_EQ(OffeneMenues(), 1u);
    s = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_S.x, FELD_S.y);
    ASSERT_NE(s, nullptr);
  }
}

// --- transport settings ---

// The station and its partner after clicks on a good's cell.
TEST_F(Bahnmenue, TransportmenueKlicksSetzenModi) {
  // s to t by the bridge; u with bridges to both s-side islands is built below.
  BAHNHOF* t = nullptr;
  {
    auto* fern = karte->BaueBruecke(FELD_S, 1);
    t = dynamic_cast<BAHNHOF*>(fern);
    ASSERT_NE(t, nullptr);
    BAHNHOF::Verbinde(s, t, false);
    BAHNHOF::Verbinde(t, s, false);
  }
  auto* hafenA = Setze<LHAFEN>(TYP_LHAFEN, 0, 5);
  auto* hafenB = Setze<LHAFEN>(TYP_LHAFEN, 7, 3);
  auto* lift = Setze<AUFZUG>(TYP_AUFZUG, 3, 0);
  ASSERT_NE(hafenA, nullptr);
  ASSERT_NE(hafenB, nullptr);
  ASSERT_NE(lift, nullptr);
  for (int i = 0; i < 300 && lift->partner.IstLeer(); ++i) Laufe(1, 33);
  ASSERT_FALSE(lift->partner.IstLeer());
  AUFZUG* liftUnten = lift->partner.Gib();

  struct FALL {
    const char* was;
    BAHNHOF* station;
    POSITION feld;
    BAHNHOF* partner;  // the mirrored one, or none
    BAHNHOF* andere;   // a linked station that keeps its mode, or none
  };
  const FALL faelle[] = {
      {"Bahnhof mit einem Partner", s, FELD_S, t, nullptr},
      {"Luftschiffhafen mit einem Partner", hafenA, POSITION(0, 5, 2), hafenB, nullptr},
      {"Aufzug", lift, POSITION(3, 0, 2), liftUnten, nullptr},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.station == s)
      OeffneUeberBahnhof(f.feld, 2);
    else
      KlickFeld(f.feld.x, f.feld.y);
    MENU_TRANS_LAGER* panel = Offen<MENU_TRANS_LAGER>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->station, f.station);
    EXPECT_EQ(panel->rechteck.x, f.station == s ? 200 : 150);
    EXPECT_EQ(panel->rechteck.w, 304);
    EXPECT_EQ(panel->rechteck.h, 260);
    for (int32_t g = 1; g < WARENANZAHL; ++g)
      EXPECT_EQ(panel->tasten[g].zeilen, std::vector<std::string>{"Ware wird ignoriert"}) << g;
    // Five clicks on Kohle step it round; the partner gets the opposite mode each time.
    const int32_t erwartet[] = {MODUS_BEDARF_EXPORT, MODUS_IMMER_EXPORT, MODUS_IMMER_IMPORT,
                                MODUS_BEDARF_IMPORT, MODUS_IGNORIERT};
    for (int32_t m : erwartet) {
      KlickeTaste(panel, KOHLE);
      ASSERT_EQ(Offen<MENU_TRANS_LAGER>(), panel);
      EXPECT_EQ(f.station->GibModus(KOHLE), m);
      EXPECT_EQ(f.partner->GibModus(KOHLE), 4 - m);
      EXPECT_EQ(panel->tasten[KOHLE].zeilen, std::vector<std::string>{ModusText(m)});
      EXPECT_EQ(f.station->GibModus(HOLZ), MODUS_IGNORIERT);
    }
    // The spare slot (the corner) and the close box.
    Klick(panel->rechteck.x, panel->rechteck.y);
    EXPECT_EQ(Offen<MENU_TRANS_LAGER>(), panel);
    KlickeTaste(panel, MENU_TRANS_LAGER::SCHLIESSEN);
    EXPECT_EQ(Offen<MENU_TRANS_LAGER>(), nullptr);
  }

  // A second bridge from s (north, to a third island): now only s changes.
  BaueWelt({"..#.......", "..........", "##s....t##", "##.....###"});
  s = Setze<BAHNHOF>(TYP_BAHNHOF, FELD_S.x, FELD_S.y);
  ASSERT_NE(s, nullptr);
  for (int32_t richtung : {0, 1}) {
    auto* fern = dynamic_cast<BAHNHOF*>(karte->BaueBruecke(FELD_S, richtung));
    ASSERT_NE(fern, nullptr);
    BAHNHOF::Verbinde(s, fern, false);
    BAHNHOF::Verbinde(fern, s, false);
  }
  OeffneUeberBahnhof(FELD_S, 2);
  MENU_TRANS_LAGER* panel = Offen<MENU_TRANS_LAGER>();
  ASSERT_NE(panel, nullptr);
  KlickeTaste(panel, STEIN);
  EXPECT_EQ(s->GibModus(STEIN), MODUS_BEDARF_EXPORT);
  for (BAHNHOF* fern : s->GibVerbundene()) EXPECT_EQ(fern->GibModus(STEIN), MODUS_IGNORIERT);
}

// The icon of each good's mode in its cell, by pixel; the numbers of the stock change on
// the panel only when a click draws it anew.
TEST_F(Bahnmenue, TransportmenueZeigtModusUndBestand) {
  const int32_t modi[] = {0, 1, 2, 3, 4};
  const int32_t waren[] = {HOLZ, EISEN, GOLD, STAHL, MUNITION};
  for (int i = 0; i < 5; ++i) s->modi[waren[i]] = modi[i];
  OeffneUeberBahnhof(FELD_S, 2);
  MENU_TRANS_LAGER* panel = Offen<MENU_TRANS_LAGER>();
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 5; ++i) {
    const int32_t x = MENU_TRANS_LAGER::ZelleX(waren[i]) + 5;
    const int32_t y = MENU_TRANS_LAGER::ZelleY(waren[i]) + 5;
    for (int32_t m = 0; m < 5; ++m)
      EXPECT_EQ(ZeigtBild(panel->bild, "LagerBefehl.png", SDL_Rect{Sint16(11 * m), 0, 11, 20},
                          x, y),
                m == modi[i])
          << "good " << waren[i] << ", icon " << m;
    EXPECT_EQ(panel->tasten[waren[i]].zeilen, std::vector<std::string>{ModusText(modi[i])});
  }
  EXPECT_EQ(ModusText(7), "");
  // The tooltips the display asks the menu list for: a cell's mode, the close box.
  std::vector<std::string> zeilen;
  menueliste->Beschreibe(POSITION(200 + MENU_TRANS_LAGER::ZelleX(STAHL) + 20,
                                  200 + MENU_TRANS_LAGER::ZelleY(STAHL) + 20, 0),
                         zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"Ware wird nach Bedarf exportiert"});
  menueliste->Beschreibe(POSITION(200 + 294, 200 + 250, 0), zeilen);
  EXPECT_EQ(zeilen, std::vector<std::string>{"Schliessen"});

  // The number's place in Brot's cell before and after its stock changes.
  auto zahl = [&] {
    std::vector<uint32_t> p;
    const int32_t x = MENU_TRANS_LAGER::ZelleX(BROT) + 6, y = MENU_TRANS_LAGER::ZelleY(BROT) + 40;
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 30; ++i) p.push_back(Farbe(panel->bild, x + i, y + j));
    return p;
  };
  const std::vector<uint32_t> null = zahl();
  s->lager[BROT] = 88;
  Laufe(3, 33);
  EXPECT_EQ(zahl(), null);
  KlickeTaste(panel, HOLZ);
  EXPECT_NE(zahl(), null);
}

// The gauge rows: the top `leer` from the empty half of "Treibstoff.png", the rest from
// the full one, checked on its middle column where the halves differ.
TEST_F(Bahnmenue, TreibstoffanzeigeNachPixeln) {
  auto* hafen = Setze<LHAFEN>(TYP_LHAFEN, 0, 5);
  ASSERT_NE(hafen, nullptr);
  SDL_Surface* anzeigebild = ANZEIGE::OptimiereFlaeche(ANZEIGE::LadeGrafik("Treibstoff.png"),
                                                       false, false, false);
  ASSERT_NE(anzeigebild, nullptr);
  struct FALL {
    double treibstoff;
    int32_t leer;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const FALL& f : {FALL{100, 0}, FALL{50, 39}, FALL{0, 79}, FALL{150, 0}, FALL{-5, 79},
                        FALL{99.9, 0}, FALL{1, 78}, FALL{nan, 79}}) {
    SCOPED_TRACE(f.treibstoff);
    EXPECT_EQ(MENU_TRANS_LAGER::LeereZeilen(f.treibstoff), f.leer);
    if (!(f.treibstoff == 100 || f.treibstoff == 50 || f.treibstoff == 0)) continue;
    Treibstoff = f.treibstoff;
    KlickFeld(0, 5);
    MENU_TRANS_LAGER* panel = Offen<MENU_TRANS_LAGER>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tasten.size(), 21u);
    const SDL_Rect r = panel->tasten[MENU_TRANS_LAGER::TREIBSTOFF].rechteck;
    EXPECT_EQ(r.x, 249);
    EXPECT_EQ(r.y, 130);
    EXPECT_EQ(r.w, 47);
    EXPECT_EQ(r.h, 79);
    const std::vector<std::string> zeilen = {
        "Treibstoffanzeige", "Ohne Treibstoff fliegen Luftschiffe \xE4usserst langsam"};
    EXPECT_EQ(panel->tasten[MENU_TRANS_LAGER::TREIBSTOFF].zeilen, zeilen);
    // Mode clicks draw the panel anew; the gauge keeps the level it opened with.
    Treibstoff = f.treibstoff == 100 ? 0 : 100;
    KlickeTaste(panel, KOHLE);
    int unterschiedlich = 0;
    for (int y = 0; y < 79; ++y) {
      Uint8 r, g, b, leerDeckt, vollDeckt;
      LiesFarbe(anzeigebild, 23, y, r, g, b, leerDeckt);
      LiesFarbe(anzeigebild, 47 + 23, y, r, g, b, vollDeckt);
      const uint32_t leerPixel = Farbe(anzeigebild, 23, y);
      const uint32_t vollPixel = Farbe(anzeigebild, 47 + 23, y);
      // Rows where both halves are opaque and tell apart.
      if (leerDeckt != 255 || vollDeckt != 255 || Nahe(leerPixel, vollPixel)) continue;
      ++unterschiedlich;
      EXPECT_TRUE(Nahe(Farbe(panel->bild, 249 + 23, 130 + y), y < f.leer ? leerPixel : vollPixel))
          << y;
    }
    EXPECT_GT(unterschiedlich, 60);
    KlickeTaste(panel, MENU_TRANS_LAGER::SCHLIESSEN);
  }
  SDL_FreeSurface(anzeigebild);
  Treibstoff = 100;

  // A railway station has no gauge: 20 buttons, the gauge's place left as background.
  OeffneUeberBahnhof(FELD_S, 2);
  MENU_TRANS_LAGER* panel = Offen<MENU_TRANS_LAGER>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->tasten.size(), 20u);
  EXPECT_FALSE(ZeigtBild(panel->bild, "Treibstoff.png", SDL_Rect{47, 0, 47, 79}, 249, 130));
  std::vector<std::string> zeilen;
  menueliste->Beschreibe(POSITION(200 + 250, 200 + 150, 0), zeilen);
  EXPECT_TRUE(zeilen.empty());
}

}  // namespace
