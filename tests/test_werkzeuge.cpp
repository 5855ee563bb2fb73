// The map tools of the build menu on every kind of field, played by clicks: road bit,
// building, land, the island's change counter and the neighbours' tile forms.
#include <gtest/gtest.h>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "display/anzeige.h"
#include "economy/hauptq.h"
#include "hilfe/menues.h"
#include "hilfe/objekte.h"
#include "menus/baumenue.h"
#include "menus/menueliste.h"

namespace {

// Layer 2: an island from (1, 1) to (6, 3) with a road at (2, 2); below it a shore
// extension at (3, 4) and a bridge at (5, 4).
const std::vector<std::string> WERKZEUGWELT = {
    "........", ".######.", ".#=####.", ".######.", "...u.-..", "........",
};

class Werkzeuge : public MenuSpielTest {
 protected:
  void SetUp() override {
    MenuSpielTest::SetUp();
    SetzeStellvertreter(false);  // the headquarters is the game's own
  }
  // The build menu with one tool armed.
  void Ruste(int32_t werkzeug) {
    Taste(SDLK_b);
    const int32_t x = werkzeug == MENU_INFRABAU::STRASSE  ? 5
                      : werkzeug == MENU_INFRABAU::ABRISS ? 105
                                                          : 55;
    KlickTaste(100, 100, x, 5);
  }
};

enum class VORHER { NICHTS, GEBAEUDE, HQ_FERTIG, HQ_IM_BAU };

struct FALL {
  const char* name;
  int32_t werkzeug;
  int32_t x, y;
  VORHER vorher;
  int32_t stein;        // Stein in the headquarters at (5, 1)
  bool strasse, land;   // the field afterwards
  bool objektBleibt;    // the building placed before is still there
  int32_t zaehler;      // rise of the change counter of the field's island afterwards
  int32_t form22 = -1;  // tile form of (2, 2) afterwards (-1: not checked)
  int32_t steinDanach = -1;
};

TEST_F(Werkzeuge, WerkzeugeMalFelder) {
  const int32_t S = MENU_INFRABAU::STRASSE, A = MENU_INFRABAU::ABRISS, U = MENU_INFRABAU::UFER;
  const auto N = VORHER::NICHTS;
  const FALL faelle[] = {
      // Road: the field and its four neighbours are marked; the road at (2, 2) joins a new
      // one east of it (form 16 + east).
      {"Strasse auf Land", S, 3, 2, N, 0, true, true, false, 5, 16 + 2},
      {"Strasse auf Strasse", S, 2, 2, N, 0, true, true, false, 5, 16},
      {"Strasse auf Himmel", S, 0, 3, N, 0, false, false, false, 0},
      {"Strasse auf Gebaeude", S, 3, 2, VORHER::GEBAEUDE, 0, false, true, true, 0},
      {"Strasse auf Brücke", S, 5, 4, N, 0, true, false, false, 0},
      // Demolish: the road goes, marked even where there was none; buildings go unless a
      // finished headquarters.
      {"Abriss einer Strasse", A, 2, 2, N, 0, false, true, false, 5, 0},
      {"Abriss auf leerem Land", A, 1, 1, N, 0, false, true, false, 3},
      {"Abriss eines Gebaeudes", A, 3, 2, VORHER::GEBAEUDE, 0, false, true, false, 1},
      {"Abriss des fertigen HQ", A, 5, 1, VORHER::HQ_FERTIG, 0, true, true, true, 0},
      {"Abriss des HQ im Bau", A, 5, 1, VORHER::HQ_IM_BAU, 0, true, true, false, 1},
      {"Abriss einer Bruecke", A, 5, 4, N, 0, true, false, false, 0},
      {"Abriss auf Himmel", A, 0, 3, N, 0, false, false, false, 0},
      // Shore extension: 2 Stein from the headquarters of the land beside it.
      {"Ufer neben Land", U, 2, 4, VORHER::HQ_FERTIG, 5, false, true, true, 2, -1, 3},
      {"Ufer ohne genug Stein", U, 2, 4, VORHER::HQ_FERTIG, 1, false, false, true, 0, -1, 1},
      {"Ufer nur neben Ufer", U, 3, 5, VORHER::HQ_FERTIG, 5, false, false, true, 0, -1, 5},
      {"Ufer auf Land", U, 3, 3, VORHER::HQ_FERTIG, 5, false, true, true, 0, -1, 5},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    BaueWelt(WERKZEUGWELT);
    BASISOBJEKT* vorher = nullptr;
    BASISOBJEKT* hq = nullptr;
    if (f.vorher == VORHER::GEBAEUDE) {
      vorher = objektliste->Erzeuge(TYP_MINEL, f.x, f.y, 2, PLATZIERUNG::MARKIEREN);
      ASSERT_NE(vorher, nullptr);
    } else if (f.vorher != VORHER::NICHTS) {
      hq = SetzeHauptquartier(5, 1, 0);
      ASSERT_NE(hq, nullptr);
      (*hq->GibLager())[STEIN] = f.stein;
      auto* hauptquartier = dynamic_cast<HAUPTQ*>(hq);
      ASSERT_NE(hauptquartier, nullptr);
      hauptquartier->fertig = f.vorher != VORHER::HQ_IM_BAU;
      vorher = hq;
    }
    Ruste(f.werkzeug);
    ASSERT_TRUE(menueliste->Suche(MENUTYP_BAU));

    FELD& feld = karte->GibFeld(f.x, f.y, 2);
    const int32_t davor = f.land && !feld.IstLand()
                              ? karte->GibFeld(f.x, f.y - 1, 2).insel->aenderungen
                              : feld.insel->aenderungen;
    KlickFeld(f.x, f.y);
    const INSEL* insel = feld.insel;
    EXPECT_EQ(feld.IstStrasse(), f.strasse);
    EXPECT_EQ(feld.IstLand(), f.land);
    EXPECT_EQ(insel->aenderungen - davor, f.zaehler);
    if (vorher) {
      EXPECT_EQ(objektliste->GibAnzahl(), f.objektBleibt ? 1u : 0u);
      if (f.werkzeug != U) {
        EXPECT_EQ(feld.objekt != nullptr, f.objektBleibt);
      }
    }
    if (f.form22 >= 0) {
      EXPECT_EQ(karte->GibFeld(2, 2, 2).form, f.form22);
    }
    if (f.steinDanach >= 0) {
      EXPECT_EQ((*hq->GibLager())[STEIN], f.steinDanach);
    }
    EXPECT_TRUE(menueliste->Suche(MENUTYP_BAU)) << "the tool stays armed";
    Klick(700, 500, SDL_BUTTON_RIGHT);
  }
}

}  // namespace
