// The island view: objects in drawing order (the ones in front cover the ones behind),
// their symbol and status icons, and the build-footprint markers with their three states.
#include <map>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/zeichnen.h"

namespace {

const POSITION MITTE(320, 300, 0);

constexpr uint32_t HINTEN = 0x10C010;
constexpr uint32_t VORNE = 0xC01010;
constexpr uint32_t DANEBEN = 0x1010C0;
constexpr uint32_t SYMBOL = 0x800080;
constexpr uint32_t STATUS = 0x008080;
constexpr uint32_t MARKE = 0xF0F000;
constexpr uint32_t BODEN = 0x104000;

class Inselansicht : public ZeichnenTest {
 protected:
  void SetUp() override {
    ZeichnenTest::SetUp();
    Baue({"......",
          ".#=##.",
          ".##o#.",
          ".####.",
          "......"});
    Oeffne();
    a->ansicht = POSITION(-100, -350, 0);
    // Ground pieces of 40 x 40 around the anchor; markers 20 x 20 over them.
    SetzeStreifen(0, 32, 40, 40, 20, 20, BODEN);
    SetzeStreifen(2, 3, 20, 20, 10, 10, MARKE);
  }
  uint32_t Boden(int32_t x, int32_t y) {
    return Streifenfarbe(BODEN, karte->GibFeld(x, y, 0).form);
  }
  // The rules the tests arm; the others stay off.
  struct REGELN {
    bool werkzeug, einzelHQ, pruefeUfer, pruefeBruecke;
  };
  static REGELN Regeln(bool werkzeug, bool einzelHQ, bool pruefeUfer, bool pruefeBruecke) {
    return REGELN{werkzeug, einzelHQ, pruefeUfer, pruefeBruecke};
  }
  // Arms the build cursor as a build menu would, at the price the test has set.
  void Cursor(POSITION groesse, REGELN r = REGELN{false, false, false, false}) {
    std::map<int32_t, int32_t> kosten = objektliste->kosten;
    a->SetzeBaucursor(groesse, r.pruefeBruecke, kosten, false, r.werkzeug, r.einzelHQ, false,
                      r.pruefeUfer);
  }
};

}  // namespace

TEST_F(Inselansicht, VordereObjekteVerdeckenHintere) {
  // Pictures 60 x 60 standing on the anchor: neighbours overlap by 10 pixels.
  SetzeStreifen(8, 1, 60, 60, 30, 60, HINTEN);
  SetzeStreifen(9, 1, 60, 60, 30, 60, VORNE);
  SetzeStreifen(10, 1, 60, 60, 30, 60, DANEBEN);
  // Made front first, so only the drawing order can put them right.
  Objekt(1, 2, 0, 9);     // one row further down: in front of (1, 1)
  Objekt(1, 1, 0, 8);
  Objekt(2, 1, 0, 10);    // same row, larger column: behind (1, 1)
  SortiereListen();
  a->Zeichne(MITTE, 30);

  POSITION p = Anker(1, 1);
  EXPECT_EQ(Farbe(schirm, p.x, p.y - 30), HINTEN);
  EXPECT_EQ(Farbe(schirm, p.x + 25, p.y - 5), VORNE) << "(1, 2) covers (1, 1)";
  EXPECT_EQ(Farbe(schirm, p.x + 25, p.y - 55), HINTEN) << "(1, 1) covers (2, 1)";
  EXPECT_EQ(Farbe(schirm, p.x + 50, p.y - 80), DANEBEN);
}

TEST_F(Inselansicht, ObjekteZwischenFeldernStehenAufIhrerGenauenStelle) {
  SetzeStreifen(8, 3, 4, 4, 2, 4, HINTEN);
  PROBEBILDOBJEKT* o = Objekt(1.25, 2.5, 0, 8);
  o->bild = 2;
  SortiereListen();
  a->Zeichne(MITTE, 30);
  // Anchor (50 * 3.75 + 100, 50 * 1.25 + 350) = (287, 412), truncated.
  EXPECT_EQ(Farbe(schirm, 287, 411), Streifenfarbe(HINTEN, 2));
  EXPECT_EQ(Farbe(schirm, 285, 408), Streifenfarbe(HINTEN, 2));
  EXPECT_NE(Farbe(schirm, 287, 412), Streifenfarbe(HINTEN, 2));
  EXPECT_NE(Farbe(schirm, 284, 408), Streifenfarbe(HINTEN, 2));
}

TEST_F(Inselansicht, SymbolUndZustandUeberDemObjekt) {
  SetzeStreifen(8, 1, 60, 60, 30, 60, HINTEN);
  SetzeStreifen(12, 5, 10, 10, 5, 10, SYMBOL);
  SetzeStreifen(13, 10, 6, 6, 3, 3, STATUS);
  struct FALL {
    const char* was;
    int32_t symbol;
    bool angehalten, ohneEnergie, inBetrieb;
    int32_t zustand;  // -1: none
  };
  const FALL faelle[] = {
      {"angehalten", 2, true, false, false, 9},
      {"angehalten ohne Energie", 0, true, true, true, 9},
      {"ohne Energie", 0, false, true, true, 8},
      {"in Betrieb", 3, false, false, true, -2},  // the working animation's frame
      {"ruht", 0, false, false, false, -1},
  };
  PROBEBILDOBJEKT* o = Objekt(2, 2, 0, 8);
  SortiereListen();
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    o->symbol = f.symbol;
    o->angehalten = f.angehalten;
    o->ohneEnergie = f.ohneEnergie;
    o->inBetrieb = f.inBetrieb;
    a->Zeichne(MITTE, 30);
    POSITION p = Anker(2, 2);
    int32_t hoch = 0;
    if (f.symbol != 0) {
      EXPECT_EQ(Farbe(schirm, p.x, p.y - 35), Streifenfarbe(SYMBOL, f.symbol));
      hoch = 30;
    } else {
      EXPECT_EQ(Farbe(schirm, p.x, p.y - 35), HINTEN);
    }
    // Status point: anchor + (60 / 3 - 30, 60 / 2 - 60 - 10), less the icon's hotspot.
    int32_t sx = p.x - 10, sy = p.y - hoch - 40;
    uint32_t darunter = hoch ? 0x7171FFu : HINTEN;
    if (f.zustand == -1) {
      EXPECT_EQ(Farbe(schirm, sx, sy), darunter);
    } else {
      int32_t bild = f.zustand == -2 ? Stand(a).arbeitstakt : f.zustand;
      EXPECT_EQ(Farbe(schirm, sx, sy), Streifenfarbe(STATUS, bild));
      EXPECT_EQ(Farbe(schirm, sx - 3, sy - 3), Streifenfarbe(STATUS, bild));
    }
  }
  // The working animation steps once per drawn frame through 0 to 7.
  int32_t takt = Stand(a).arbeitstakt;
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(Stand(a).arbeitstakt, (takt + 1) % 8);
}

TEST_F(Inselansicht, ObjekteAusserhalbDesSichtbarenBereichsFehlen) {
  // A wide picture reaching 450 pixels right of its anchor.
  SetzeStreifen(8, 1, 450, 60, 0, 60, HINTEN);
  Objekt(1, 1, 0, 8);
  SortiereListen();
  a->ansicht = POSITION(450, -350, 0);
  ASSERT_GT(a->BestimmeFeld(POSITION(0, 100, 0)).y, 1) << "row 1 lies behind the view";
  a->Zeichne(MITTE, 30);
  POSITION p = Anker(1, 1);
  ASSERT_LT(p.x, 0);
  ASSERT_GT(p.x + 450, 20);
  EXPECT_NE(Farbe(schirm, 20, p.y - 30), HINTEN);
  // One row further down it is inside the box and reaches into the view.
  Objekt(1, 2, 0, 8);
  SortiereListen();
  a->Zeichne(MITTE, 30);
  POSITION q = Anker(1, 2);
  EXPECT_EQ(Farbe(schirm, 20, q.y - 30), HINTEN);
}

// Footprint 3 x 2 from field (1, 1): the marker's frame at each field, none outside.
TEST_F(Inselansicht, BaumarkenZeigenFreiBelegtUndZuTeuer) {
  Objekt(1.5, 2.2, 0, 99);  // a walker on field (1, 2), with no picture of its own
  SortiereListen();
  struct FALL {
    const char* was;
    bool werkzeug;
    // frames at (1,1) (2,1) (3,1) / (1,2) (2,2) (3,2); -1 no marker
    int32_t marke[6];
  };
  const FALL faelle[] = {
      {"ohne Hauptquartier", false, {2, 1, 2, 1, 2, 1}},
      {"Werkzeug", true, {0, 1, 0, 0, 0, 1}},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    Cursor(POSITION(3, 2, 0), Regeln(f.werkzeug, false, false, false));
    a->Zeichne(Anker(1, 1), 30);
    const POSITION felder[6] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}};
    for (int i = 0; i < 6; ++i) {
      POSITION p = Anker(felder[i].x, felder[i].y);
      EXPECT_EQ(Farbe(schirm, p.x, p.y), Streifenfarbe(MARKE, f.marke[i]))
          << felder[i].x << ", " << felder[i].y;
    }
    for (POSITION aussen : {POSITION(4, 1, 0), POSITION(1, 3, 0), POSITION(4, 2, 0)}) {
      POSITION p = Anker(aussen.x, aussen.y);
      EXPECT_EQ(Farbe(schirm, p.x, p.y), Boden(aussen.x, aussen.y)) << aussen.x << ", " << aussen.y;
    }
  }
}

TEST_F(Inselansicht, BaumarkeMitBezahlbaremHauptquartierIstFrei) {
  Neu(3, 4, 3);  // the headquarters of the island, away from the footprint
  Cursor(POSITION(2, 1, 0));
  a->Zeichne(Anker(3, 1), 30);
  EXPECT_EQ(Farbe(schirm, Anker(3, 1).x, Anker(3, 1).y), Streifenfarbe(MARKE, 0));
  EXPECT_EQ(Farbe(schirm, Anker(4, 1).x, Anker(4, 1).y), Streifenfarbe(MARKE, 0));
  // The headquarters tool: blocked where the island already has one.
  Cursor(POSITION(2, 1, 0), Regeln(false, true, false, false));
  a->Zeichne(Anker(3, 1), 30);
  EXPECT_EQ(Farbe(schirm, Anker(3, 1).x, Anker(3, 1).y), Streifenfarbe(MARKE, 1));
}

TEST_F(Inselansicht, UferwerkzeugMarktAuchHimmelsfelder) {
  Cursor(POSITION(2, 1, 0));
  // Footprint (4, 1) land and (5, 1) sky; without the shore test sky gets no marker.
  a->Zeichne(Anker(4, 1), 30);
  EXPECT_EQ(Farbe(schirm, Anker(5, 1).x, Anker(5, 1).y), 0x7171FFu);
  Cursor(POSITION(2, 1, 0), Regeln(false, false, true, false));
  a->Zeichne(Anker(4, 1), 30);
  // Sky beside land without headquarters: a shore is possible but not affordable.
  EXPECT_EQ(Farbe(schirm, Anker(5, 1).x, Anker(5, 1).y), Streifenfarbe(MARKE, 2));
  // Land itself has no shore to build.
  EXPECT_EQ(Farbe(schirm, Anker(4, 1).x, Anker(4, 1).y), Streifenfarbe(MARKE, 1));
}

TEST_F(Inselansicht, OhneBaugroesseKeineMarken) {
  Cursor(POSITION(0, 0, 0), Regeln(true, false, true, false));
  a->Zeichne(Anker(1, 1), 30);
  EXPECT_EQ(Farbe(schirm, Anker(1, 1).x, Anker(1, 1).y), Boden(1, 1));
}

TEST_F(Inselansicht, BahnhofOhneBrueckenzielIstUeberallBelegt) {
  Neu(3, 4, 3);  // affordable, so only the bridge test can block
  Cursor(POSITION(2, 1, 0), Regeln(false, false, false, true));
  a->Zeichne(Anker(3, 1), 30);
  EXPECT_EQ(Farbe(schirm, Anker(3, 1).x, Anker(3, 1).y), Streifenfarbe(MARKE, 1));
  EXPECT_EQ(Farbe(schirm, Anker(4, 1).x, Anker(4, 1).y), Streifenfarbe(MARKE, 1));
}

TEST_F(Inselansicht, RauchUeberDenObjektenAnSeinerStelle) {
  SetzeStreifen(8, 1, 60, 60, 30, 60, HINTEN);
  SetzeStreifen(6, 1, 6, 6, 3, 3, SYMBOL);
  Objekt(2, 2, 0, 8);
  SortiereListen();
  RAUCHTEILCHEN puff;
  puff.x = 2.0;
  puff.y = 2.0;
  puff.versatzX = 4.7;
  puff.versatzY = -20.2;
  objektliste->rauch.Fuege(puff);
  RAUCHTEILCHEN andereEbene = puff;
  andereEbene.ebene = 1;
  andereEbene.versatzX = -15;
  objektliste->rauch.Fuege(andereEbene);
  a->Zeichne(MITTE, 30);
  POSITION p = Anker(2, 2);
  // At (int)(anchor + offset), less its hotspot; the puff covers the object picture.
  EXPECT_EQ(Farbe(schirm, p.x + 4, p.y - 20), SYMBOL);
  EXPECT_EQ(Farbe(schirm, p.x + 1, p.y - 23), SYMBOL);
  EXPECT_EQ(Farbe(schirm, p.x, p.y - 20), HINTEN);
  EXPECT_EQ(Farbe(schirm, p.x - 15, p.y - 20), HINTEN) << "smoke of another layer";
}

// Every layer's smoke rises one step per drawn frame, none on a frame left out.
TEST_F(Inselansicht, RauchSteigtEinmalJeGezeichnetemBild) {
  RAUCHTEILCHEN puff;
  puff.x = 2.0;
  puff.y = 2.0;
  puff.leben = 100.0;
  puff.tempo = 1.0;
  objektliste->rauch.Fuege(puff);
  puff.ebene = 1;
  objektliste->rauch.Fuege(puff);
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).front().leben, 99.0);
  EXPECT_EQ(objektliste->rauch.GibEbene(1).front().leben, 99.0);
  a->bildsprung = 1;
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).front().leben, 99.0);
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(objektliste->rauch.GibEbene(0).front().leben, 98.0);
  EXPECT_EQ(objektliste->rauch.GibEbene(1).front().leben, 98.0);
}
