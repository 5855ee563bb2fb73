// The build menu with its map tools, and the on/off menu.
#include "menus/baumenue.h"

#include <map>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "menus/menueliste.h"
#include "menus/werkzeug.h"

namespace {

struct BAUTASTE {
  int32_t x, y;  // -1: the close box in the bottom-right corner
  const char* bild;
  const char* titel;
  const char* text;  // none: one line only
  int32_t menutyp;   // the category it opens, -1 for the close box and the tools
};

// In the order of their indices. The shore tool is index 10 but sits in the first row.
const BAUTASTE BAUTASTEN[] = {
    {-1, -1, "MenuAus.bmp", "Schliessen", nullptr, -1},
    {5, 5, "MenuTsteStrabauJa.bmp",
     "Stra\xDF"
     "enbau",
     "Verbindet die Geb\xE4ude untereinander", -1},
    {105, 5, "MenuAbriss.bmp", "Abreissen",
     "Stra\xDF"
     "en und Geb\xE4ude vernichten",
     -1},
    {155, 5, "MenuKraft.bmp", "Kraftwerke", "Stromproduktion", MENUTYP_BAU_KRAFT},
    {5, 55, "MenuBaumat.bmp", "Bauindustrie", "Produktion von Baustoffen", MENUTYP_BAU_BAU},
    {55, 55, "MenuMontan.bmp", "Montanindustrie", "F\xF6rdern Grundstoffe Schwerindustrie",
     MENUTYP_BAU_MONTAN},
    {105, 55, "MenuIndustrie.bmp", "Schwerindustrie", "Produktion von M\xFCnzen und R\xFCstung",
     MENUTYP_BAU_INDUST},
    {155, 55, "MenuAgrar.bmp", "Landwirtschaft",
     "Aufzucht von Arbeitskr\xE4"
     "ften",
     MENUTYP_BAU_AGRAR},
    {5, 105, "MenuInfra.bmp", "Infrastruktur", "Waren- und Personenverkehr", MENUTYP_BAU_INFRA},
    {55, 105, "MenuDivers.bmp", "Divers", nullptr, MENUTYP_BAU_DIV},
    {55, 5, "MenuUfer.bmp", "Ufererweiterung", "Kann an Grasufer angebaut werden", -1},
};
// The order in which the pictures are pasted: close box, then row by row.
const int32_t MALFOLGE[] = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr int32_t UFERSTEINE = 2;  // a shore extension costs 2 Stein

}  // namespace

// --- build menu ---

MENU_INFRABAU::MENU_INFRABAU(int32_t x, int32_t y) : MENU_HAUPT(x, y, 200, 165, false) {
  const int32_t w = rechteck.w, h = rechteck.h;
  for (int32_t i : MALFOLGE) {
    const BAUTASTE& t = BAUTASTEN[i];
    MaleBild(t.bild, t.x < 0 ? w - 15 : t.x, t.y < 0 ? h - 15 : t.y);
  }
  for (const BAUTASTE& t : BAUTASTEN) {
    if (t.x < 0) {
      tasten.emplace_back(10, 10, w - 15, h - 15, t.titel);
    } else if (t.text) {
      tasten.emplace_back(40, 40, t.x, t.y, t.titel, t.text);
    } else {
      tasten.emplace_back(40, 40, t.x, t.y, t.titel);
    }
  }
}

bool MENU_INFRABAU::RuesteWerkzeug() {
  if (gewaehlt != STRASSE && gewaehlt != ABRISS && gewaehlt != UFER) return false;
  // Road and demolish are free and ignore passers-by; the shore costs 2 Stein.
  std::map<int32_t, int32_t> kosten;
  if (gewaehlt == UFER) kosten[STEIN] = UFERSTEINE;
  if (anzeige) {
    anzeige->SetzeBaucursor(POSITION(1, 1, 0), false, kosten, false, gewaehlt != UFER, false,
                            false, gewaehlt == UFER);
  }
  return true;
}

void MENU_INFRABAU::Reagiere() {
  if (RuesteWerkzeug()) return;  // a tool: the panel stays open
  if (gewaehlt > 0 && gewaehlt < static_cast<int32_t>(std::size(BAUTASTEN)) &&
      BAUTASTEN[gewaehlt].menutyp >= 0) {
    menueliste->Oeffne(BAUTASTEN[gewaehlt].menutyp, 100, 100, nullptr);
  }
  menueliste->Schliesse(this);  // nothing of the panel is used after this
}

bool MENU_INFRABAU::Klicke(const POSITION& p) {
  if (MENU_HAUPT::Klicke(p)) return true;
  if (!anzeige) return true;
  // A panel closed above this one reset the build cursor and its price: the tool is armed
  // again before it acts, so a shore extension is never built for nothing.
  if (!RuesteWerkzeug()) return true;
  const POSITION feld = anzeige->BestimmeFeld(p);
  switch (gewaehlt) {
    case STRASSE:
      LegeStrasse(feld);
      break;
    case ABRISS:
      ReisseAb(feld);
      break;
    case UFER:
      karte->BaueUfer(feld);
      break;
    default:
      break;
  }
  return true;
}

// --- on/off menu ---

MENU_ANAUS::MENU_ANAUS(int32_t x, int32_t y) : MENU_HAUPT(x, y, 60, 60, false) {
  MaleBild("MenuAnAus.bmp", 5, 5);
  MaleBild("MenuAus.bmp", 45, 45);
  tasten.emplace_back(10, 10, 45, 45, "Schliessen");
}

void MENU_ANAUS::Reagiere() { menueliste->Schliesse(this); }

bool MENU_ANAUS::Klicke(const POSITION& p) {
  if (MENU_HAUPT::Klicke(p)) return true;
  if (anzeige) SchalteBetriebUm(anzeige->BestimmeFeld(p));
  return true;
}
