// The factory: type codes, pictures, and the placement rules for buildings the player sets
// down (and the same buildings coming from a saved game).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/start/aufbau.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/baum.h"
#include "hilfe/objekte.h"
#include "savegame/spielstand.h"

namespace {

// Layer 0: two islands, the western one with a road at (2, 1); layer 1: one island over
// both. A headquarters stand-in, when the case has one, stands at (0, 0) of the anchor's
// layer with a 2 x 2 footprint.
const std::vector<std::vector<std::string>> INSELN = {
    {
        "######.###",
        "##=###.###",
        "######.###",
        "######.###",
        "######.###",
    },
    {
        "##########",
        "##########",
        "##########",
        "##########",
        "##########",
    },
};

enum HQ { OHNE, FERTIG, BAUSTELLE };

struct FALL {
  const char* was;
  int32_t typ;
  POSITION anker;
  POSITION groesse;
  HQ hq;
  int32_t muenze;        // the headquarters' stock of Muenze (Holz, Brett, Stein: 10 each)
  int32_t kostenMuenze;  // the armed building's cost
  int32_t kostenStein;
  bool hafenDa;          // a port already stands at (4, 3)
  char hindernis;        // 'z' a settler, 'b' a tree at ort, '-' nothing
  ORT ort;
  bool laden;            // a saved game is being loaded
  bool gebaut;
  int32_t muenzeDanach;
};

const POSITION P1(1, 1, 0), P2(2, 2, 0), P21(2, 1, 0);

const FALL FAELLE[] = {
    // what                                  typ anchor         size HQ      M    cost M,S  port  obstacle             load   built  M after
    {"Hauptquartier auf leerer Insel, kostenlos", 3, {3, 2, 0}, P2, OHNE, 0, 50, 0, false, '-', {}, false, true, 0},
    {"zweites Hauptquartier auf der Insel", 3, {3, 2, 0}, P2, FERTIG, 100, 0, 0, false, '-', {}, false, false, 100},
    {"Hauptquartier auf der anderen Insel", 3, {8, 2, 0}, P2, FERTIG, 100, 50, 0, false, '-', {}, false, true, 100},
    {"bezahlt vom Hauptquartier", 5, {3, 2, 0}, P1, FERTIG, 100, 30, 0, false, '-', {}, false, true, 70},
    {"zu wenig Muenzen", 5, {3, 2, 0}, P1, FERTIG, 20, 30, 0, false, '-', {}, false, false, 20},
    {"zu wenig Stein", 5, {3, 2, 0}, P1, FERTIG, 100, 30, 11, false, '-', {}, false, false, 100},
    {"ohne Hauptquartier, auch kostenlos nicht", 5, {3, 2, 0}, P1, OHNE, 0, 0, 0, false, '-', {}, false, false, 0},
    {"Hauptquartier nur auf der anderen Insel", 5, {8, 2, 0}, P1, FERTIG, 100, 0, 0, false, '-', {}, false, false, 100},
    {"Grundflaeche frei", 7, {4, 3, 0}, P2, FERTIG, 100, 10, 0, false, '-', {}, false, true, 90},
    {"Grundflaeche reicht in den Himmel", 7, {5, 3, 0}, P2, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Grundflaeche reicht aus der Karte", 7, {4, 4, 0}, P2, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Feld des Hauptquartiers belegt", 5, {1, 1, 0}, P1, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Strasse am Ankerfeld", 5, {2, 1, 0}, P1, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Zalp im Kasten", 5, {3, 2, 0}, P1, FERTIG, 100, 10, 0, false, 'z', {3.5, 2.5, 0}, false, false, 100},
    {"Zalp knapp ausserhalb", 5, {3, 2, 0}, P1, FERTIG, 100, 10, 0, false, 'z', {3.95, 2.0, 0}, false, true, 90},
    {"Baum im Kasten", 7, {4, 3, 0}, P2, FERTIG, 100, 10, 0, false, 'b', {5, 4, 0}, false, false, 100},
    {"Kasten 2 x 2 endet bei 0.9", 7, {4, 3, 0}, P2, FERTIG, 100, 10, 0, false, 'z', {4.95, 4.95, 0}, false, true, 90},
    {"erster Hafen ohne Hauptquartier frei", 23, {2, 3, 0}, P2, OHNE, 0, 50, 0, false, '-', {}, false, true, 0},
    {"zweiter Hafen ohne Hauptquartier", 23, {2, 3, 0}, P2, OHNE, 0, 0, 0, true, '-', {}, false, false, 0},
    {"erster Hafen bei Baustelle frei", 23, {2, 3, 0}, P2, BAUSTELLE, 0, 50, 0, false, '-', {}, false, true, 0},
    {"erster Hafen bei fertigem Hauptquartier bezahlt", 23, {2, 3, 0}, P2, FERTIG, 100, 50, 0, false, '-', {}, false, true, 50},
    {"Hafen nicht bezahlbar", 23, {2, 3, 0}, P2, FERTIG, 10, 50, 0, false, '-', {}, false, false, 10},
    {"Bahnhof mit Brueckenziel im Osten", 9, {5, 2, 0}, P1, FERTIG, 100, 10, 0, false, '-', {}, false, true, 90},
    {"Bahnhof ohne Brueckenziel", 9, {3, 2, 0}, P1, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Aufzug ueber Land", 22, {3, 2, 1}, P21, FERTIG, 100, 10, 0, false, '-', {}, false, true, 90},
    {"Aufzug ueber dem Himmel", 22, {6, 2, 1}, P21, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"Aufzug auf der untersten Ebene", 22, {3, 2, 0}, P21, FERTIG, 100, 10, 0, false, '-', {}, false, false, 100},
    {"geladen: Bahnhof ohne Brueckenziel", 9, {3, 2, 0}, P1, FERTIG, 100, 10, 0, false, '-', {}, true, true, 100},
    {"geladen: ohne Hauptquartier und Geld", 5, {3, 2, 0}, P1, OHNE, 0, 999, 0, false, '-', {}, true, true, 0},
    {"geladen: zweites Hauptquartier", 3, {3, 2, 0}, P2, FERTIG, 100, 50, 0, false, '-', {}, true, true, 100},
    {"geladen: Strasse und Zalp stoeren nicht", 5, {2, 1, 0}, P1, FERTIG, 100, 50, 0, false, 'z', {2.5, 1.5, 0}, true, true, 100},
};

class Platzierung : public WeltobjektTest {
 protected:
  void SetUp() override {
    WeltobjektTest::SetUp();
    spielstand = new SPIELSTAND();
    spielstand->wirdGeladen = false;
  }
  void TearDown() override {
    delete spielstand;
    spielstand = nullptr;
    WeltobjektTest::TearDown();
  }
};

}  // namespace

TEST_F(Platzierung, RegelnDerPlatzierung) {
  for (const FALL& f : FAELLE) {
    SCOPED_TRACE(f.was);
    objektliste->Leere();
    BaueEbenen(INSELN);
    spielstand->wirdGeladen = false;
    objektliste->kosten = {{MUENZE, f.kostenMuenze}, {STEIN, f.kostenStein}};
    PROBEGEBAEUDE* hq = nullptr;
    PROBEGEBAEUDE::vorgabeGroesse = P2;
    if (f.hq != OHNE) {
      hq = static_cast<PROBEGEBAEUDE*>(
          objektliste->Erzeuge(TYP_HAUPTQ, 0, 0, f.anker.z, PLATZIERUNG::BAUEN));
      ASSERT_NE(hq, nullptr);
      hq->lager[MUENZE] = f.muenze;
      hq->lager[HOLZ] = hq->lager[BRETT] = hq->lager[STEIN] = 10;
      hq->fertig = f.hq == FERTIG;
    }
    if (f.hafenDa) {
      ASSERT_NE(objektliste->Erzeuge(TYP_LHAFEN, 4, 3, 0, PLATZIERUNG::MARKIEREN), nullptr);
    }
    if (f.hindernis != '-') Neu(f.hindernis == 'z' ? TYP_ZALP : TYP_BAUM, f.ort.x, f.ort.y);

    PROBEGEBAEUDE::vorgabeGroesse = f.groesse;
    spielstand->wirdGeladen = f.laden;
    const size_t lebendig = ZaehleLebendige();
    const size_t anzahl = objektliste->GibAnzahl();
    const bool strasseVorher = karte->GibFeld(f.anker).IstStrasse();
    BASISOBJEKT* neu = objektliste->Erzeuge(f.typ, f.anker.x, f.anker.y, f.anker.z, PLATZIERUNG::BAUEN);

    EXPECT_EQ(neu != nullptr, f.gebaut);
    if (hq != nullptr) {
      EXPECT_EQ(hq->lager[MUENZE], f.muenzeDanach);
      EXPECT_EQ(hq->lager[STEIN], 10);
    }
    if (neu == nullptr) {
      EXPECT_EQ(ZaehleLebendige(), lebendig);
      EXPECT_EQ(objektliste->GibAnzahl(), anzahl);
      EXPECT_EQ(karte->GibFeld(f.anker).IstStrasse(), strasseVorher);
      continue;
    }
    EXPECT_EQ(neu->GibTyp(), f.typ);
    EXPECT_EQ(objektliste->ZaehleAufInsel(f.anker, f.typ), f.typ == TYP_HAUPTQ && f.laden ? 2 : 1);
    // Player placement makes the anchor a road; a loaded building only takes its fields.
    EXPECT_EQ(karte->GibFeld(f.anker).IstStrasse(), f.laden ? strasseVorher : true);
    for (int dx = 0; dx < f.groesse.x; ++dx)
      for (int dy = 0; dy < f.groesse.y; ++dy)
        EXPECT_EQ(karte->GibFeld(f.anker + POSITION(dx, dy, 0)).objekt, neu) << dx << "," << dy;
  }
}

TEST_F(Platzierung, PlatzierungMachtAenderungsmarken) {
  BaueEbenen(INSELN);
  PROBEGEBAEUDE::vorgabeGroesse = P2;
  INSEL* insel = karte->GibInsel(POSITION(3, 2, 0));
  const int32_t vorher = insel->aenderungen;
  kartegeaendert = false;
  ASSERT_NE(objektliste->Erzeuge(TYP_HAUPTQ, 3, 2, 0, PLATZIERUNG::BAUEN), nullptr);
  EXPECT_TRUE(kartegeaendert);
  EXPECT_GT(insel->aenderungen, vorher);
  // The anchor became a road: its form is a road form (16 to 31).
  EXPECT_GE(karte->GibFeld(POSITION(3, 2, 0)).form, 16);
}

TEST_F(WeltobjektTest, UnbekannteTypenErzeugenNichts) {
  Baue({"####"});
  const size_t lebendig = ZaehleLebendige();
  for (int32_t typ : {0, 32, -1, 1000}) {
    EXPECT_EQ(objektliste->Erzeuge(typ, 1, 0, 0, PLATZIERUNG::BAUEN), nullptr) << typ;
    EXPECT_EQ(objektliste->Erzeuge(typ, 1, 0, 0, PLATZIERUNG::KEINE), nullptr) << typ;
  }
  EXPECT_EQ(ZaehleLebendige(), lebendig);
  // Outside the map nothing is made either.
  EXPECT_EQ(objektliste->Erzeuge(TYP_BAUM, 4, 0, 0, PLATZIERUNG::KEINE), nullptr);
  EXPECT_EQ(objektliste->Erzeuge(TYP_BAUM, 0, 0, 1, PLATZIERUNG::KEINE), nullptr);
  EXPECT_EQ(objektliste->Erzeuge(TYP_BAUM, -0.5, 0, 0, PLATZIERUNG::KEINE), nullptr);
  EXPECT_EQ(ZaehleLebendige(), lebendig);
}

TEST_F(WeltobjektTest, UngepruefteMarkierungUeberschreibtKeinGebaeude) {
  Baue({"####"});
  PROBEGEBAEUDE::vorgabeGroesse = POSITION(2, 1, 0);
  BASISOBJEKT* erster = objektliste->Erzeuge(TYP_AUFZUG, 0, 0, 0, PLATZIERUNG::MARKIEREN);
  ASSERT_NE(erster, nullptr);
  EXPECT_EQ(karte->GibFeld(POSITION(1, 0, 0)).objekt, erster);
  const size_t lebendig = ZaehleLebendige();
  EXPECT_EQ(objektliste->Erzeuge(TYP_AUFZUG, 1, 0, 0, PLATZIERUNG::MARKIEREN), nullptr);
  EXPECT_EQ(karte->GibFeld(POSITION(1, 0, 0)).objekt, erster);
  EXPECT_EQ(ZaehleLebendige(), lebendig);
  // Without either flag nothing is marked.
  BASISOBJEKT* frei = objektliste->Erzeuge(TYP_AUFZUG, 2, 0, 0, PLATZIERUNG::KEINE);
  ASSERT_NE(frei, nullptr);
  EXPECT_EQ(karte->GibFeld(POSITION(2, 0, 0)).objekt, nullptr);
  // Removing the building frees its fields.
  objektliste->Entferne(erster);
  EXPECT_EQ(karte->GibFeld(POSITION(0, 0, 0)).objekt, nullptr);
  EXPECT_EQ(karte->GibFeld(POSITION(1, 0, 0)).objekt, nullptr);
}

TEST(Bildwahl, JederTypHatEinenKlassennamen) {
  EXPECT_STREQ(GibKlassenname(TYP_BAUM), "BAUM");
  EXPECT_STREQ(GibKlassenname(TYP_LHAFEN), "LHAFEN");
  EXPECT_STREQ(GibKlassenname(TYP_WAGGON), "WAGGON");
  EXPECT_STREQ(GibKlassenname(0), "");
  // The classes are entered by the start of the program, not by the world model.
  SetzeErzeuger(TYP_BAUM, nullptr);
  EXPECT_EQ(GibErzeuger(TYP_BAUM), nullptr);
  MeldeKlassenAn();
  EXPECT_NE(GibErzeuger(TYP_BAUM), nullptr);
  EXPECT_NE(GibErzeuger(TYP_FELS), nullptr);
}

TEST_F(WeltobjektTest, BrueckeUferUndAufzugFragenDieObjektliste) {
  TESTWELT welt = BaueEbenen({{"B..c#", "#...#"}, {"#####", "#####"}});
  // A settler on the far shore field blocks the bridge target there.
  EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), 1 << 1);
  BASISOBJEKT* zalp = Neu(TYP_ZALP, welt['c'].x + 0.5, welt['c'].y + 0.5);
  EXPECT_EQ(karte->SucheBrueckenziele(welt['B']), 0);
  objektliste->Entferne(zalp);

  // A lift needs its box on the upper layer clear as well.
  EXPECT_TRUE(karte->KannAufzugBauen(POSITION(3, 0, 1)));
  Neu(TYP_ZALP, 4.5, 0.0, 1.0);
  EXPECT_FALSE(karte->KannAufzugBauen(POSITION(3, 0, 1)));

  // A shore extension is paid from the headquarters of the island it grows from.
  objektliste->kosten = {{STEIN, 2}};
  karte->BaueUfer(POSITION(1, 1, 0));  // no headquarters on the western island yet
  EXPECT_FALSE(karte->GibFeld(1, 1, 0).IstLand());
  PROBEGEBAEUDE::vorgabeGroesse = POSITION(1, 1, 0);
  auto* hq = static_cast<PROBEGEBAEUDE*>(objektliste->Erzeuge(TYP_HAUPTQ, 0, 1, 0, PLATZIERUNG::BAUEN));
  ASSERT_NE(hq, nullptr);
  hq->lager[STEIN] = 3;
  karte->BaueUfer(POSITION(1, 1, 0));
  EXPECT_TRUE(karte->GibFeld(1, 1, 0).IstLand());
  EXPECT_EQ(hq->lager[STEIN], 1);
  POSITION land;
  ASSERT_TRUE(karte->SucheUferfeld(POSITION(1, 0, 0), land));
  karte->BaueUfer(POSITION(1, 0, 0));  // one Stein left: too little
  EXPECT_FALSE(karte->GibFeld(1, 0, 0).IstLand());
  EXPECT_EQ(hq->lager[STEIN], 1);
}
