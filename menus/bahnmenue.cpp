// The station menu and the bridge menu.
#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "menus/bahnmenues.h"
#include "menus/menueliste.h"

namespace {

// --- station ---

struct BAHNWAHL {
  const char* icon;
  int32_t x;
  const char* titel;
  const char* text;
  int32_t menutyp;  // opened for the station
};
// Buttons 1 and 2, side by side at (x, H - 45).
constexpr BAHNWAHL BAHNWAHLEN[] = {
    {"MenuBruecke.bmp", 5, "Brueckenbau",
     "Eine Br\xFC" "cke samt Bahnhof zu einer anderen Insel bauen", MENUTYP_BRUECKE},
    {"MenuTrans.bmp", 55, "Transporteinstellungen", "Anweisungen zum Im- und Export geben",
     MENUTYP_TRANSPORT},
};
constexpr int32_t BAHNTASTEN = 4;  // buttons 3 and 4 stay empty
constexpr int32_t FOLGEMENUE_X = 200, FOLGEMENUE_Y = 200;

// --- bridge ---

struct RICHTUNGSWAHL {
  const char* icon;
  int32_t x, dy;  // at (x, H - dy)
  const char* text;
};
// Button d + 1 for direction d (north, east, south, west), bit d of the map's mask.
constexpr RICHTUNGSWAHL RICHTUNGSWAHLEN[] = {
    {"MenuNord.bmp", 5, 95, "Eine Br\xFC" "cke Richtung Norden bauen"},
    {"MenuOst.bmp", 55, 95, "Eine Br\xFC" "cke Richtung Osten bauen"},
    {"MenuSued.bmp", 55, 45, "Eine Br\xFC" "cke Richtung S\xFC" "den bauen"},
    {"MenuWest.bmp", 5, 45, "Eine Br\xFC" "cke Richtung Westen bauen"},
};
constexpr int32_t RICHTUNGEN_ANZAHL = 4;

int32_t Brueckenziele(const BAHNHOF* bahnhof) {
  return karte ? karte->SucheBrueckenziele(bahnhof->GibFeld()) & 0xF : 0;
}

}  // namespace

// --- station ---

MENU_BAHN::MENU_BAHN(int32_t x, int32_t y, BAHNHOF* bahnhof)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("Bahnhof.png"), BAHNTASTEN, bahnhof, 10, 50) {
  const int32_t h = rechteck.h;
  for (size_t i = 0; i < 2; ++i) {
    const BAHNWAHL& w = BAHNWAHLEN[i];
    MaleBild(w.icon, w.x, h - 45);
    tasten[i + 1] = MENU_TEXT(40, 40, w.x, h - 45, w.titel, w.text);
  }
}

void MENU_BAHN::Reagiere() {
  if (gewaehlt == 1 || gewaehlt == 2) {
    // The new panel comes on top while this one still exists; then this one goes.
    menueliste->Oeffne(BAHNWAHLEN[gewaehlt - 1].menutyp, FOLGEMENUE_X, FOLGEMENUE_Y, gebaeude);
    menueliste->Schliesse(this);
  } else if (gewaehlt == 0) {
    menueliste->Schliesse(this);
  }
}

// --- bridge ---

MENU_BRUECKE::MENU_BRUECKE(int32_t x, int32_t y, BAHNHOF* bahnhof)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("BahnNS.bmp"), RICHTUNGEN_ANZAHL, bahnhof, 10, 100) {
  const int32_t h = rechteck.h;
  gezeigt = Brueckenziele(bahnhof);
  for (int32_t d = 0; d < RICHTUNGEN_ANZAHL; ++d) {
    if ((gezeigt & (1 << d)) == 0) continue;  // no picture, the slot stays empty
    const RICHTUNGSWAHL& w = RICHTUNGSWAHLEN[d];
    MaleBild(w.icon, w.x, h - w.dy);
    tasten[d + 1] = MENU_TEXT(40, 40, w.x, h - w.dy, w.text);
  }
}

BAHNHOF* MENU_BRUECKE::Bahnhof() const { return static_cast<BAHNHOF*>(gebaeude); }

void MENU_BRUECKE::Reagiere() {
  if (gewaehlt == 0) {
    menueliste->Schliesse(this);
    return;
  }
  if (gewaehlt < 1 || gewaehlt > RICHTUNGEN_ANZAHL) return;
  const int32_t bit = 1 << (gewaehlt - 1);
  // An empty slot (a direction not offered) catches a click on the panel's corner; and the
  // map may have changed since the panel opened: only an offered direction that is still
  // possible builds.
  if ((gezeigt & bit) == 0 || (Brueckenziele(Bahnhof()) & bit) == 0) return;
  auto* fern = dynamic_cast<BAHNHOF*>(karte->BaueBruecke(Bahnhof()->GibFeld(), gewaehlt - 1));
  if (fern) {
    BAHNHOF::Verbinde(Bahnhof(), fern, false);
    BAHNHOF::Verbinde(fern, Bahnhof(), false);
  }
  menueliste->Schliesse(this);
}
