// The build catalogue: seven panels of buildings; a chosen building is placed by every
// later click that hits none of the panel's buttons.
#include <map>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "menus/baumenue.h"
#include "menus/menueliste.h"

namespace {

using R = BAUREGEL;

// Category by category in the order of their buttons; building k of a category sits in
// cell k + 1 (the back button is cell 0), five cells to a row.
const KATALOGEINTRAG KATALOG[] = {
    {MENUTYP_BAU_KRAFT, TYP_ZEITKR, "MenuZeitkr.bmp", "Zeitkraftwerk", "Verbrennt Zeit", R::KEINE},
    {MENUTYP_BAU_KRAFT, TYP_KOHLEKR, "MenuKohle.bmp", "Kohlekraftwerk", "Verbrennt Kohle",
     R::KEINE},
    {MENUTYP_BAU_KRAFT, TYP_AKW, "MenuAKW.bmp", "Atomkraftwerk", "Verbraucht Uran", R::KEINE},
    {MENUTYP_BAU_MONTAN, TYP_MINEL, "MenuMineKlein.bmp", "Kleine Mine",
     "F\xF6rdert Rohstoffe aus Schicht 1", R::KEINE},
    {MENUTYP_BAU_MONTAN, TYP_MINEM, "MenuMineMittel.bmp", "Mittlere Mine",
     "F\xF6rdert Rohstoffe aus Schicht 1 und 2", R::KEINE},
    {MENUTYP_BAU_MONTAN, TYP_MINEG, "MenuMineGross.bmp",
     "Gro\xDF"
     "e Mine",
     "F\xF6rdert Rohstoffe aus Schicht 1,2,3", R::KEINE},
    {MENUTYP_BAU_MONTAN, TYP_BOHRTURM, "MenuBohr.bmp", "Bohrturm", "F\xF6rdert \xD6l", R::KEINE},
    {MENUTYP_BAU_INDUST, TYP_EISENH, "MenuEisen.bmp", "Eisenh\xFCtte", "Produziert Eisen",
     R::KEINE},
    {MENUTYP_BAU_INDUST, TYP_MUNZPR, "MenuMunz.bmp", "M\xFCnzpr\xE4gerei", "Produziert M\xFCnzen",
     R::KEINE},
    {MENUTYP_BAU_INDUST, TYP_STAHLW, "MenuStahl.bmp", "Stahlwerk", "Produziert Stahl", R::KEINE},
    {MENUTYP_BAU_INDUST, TYP_FABRIK, "MenuFabrik.bmp", "Fabrik", "Produziert Waffen und Munition",
     R::KEINE},
    {MENUTYP_BAU_BAU, TYP_HOLZF, "MenuHolzf.bmp", "Holzf\xE4ller", "Schl\xE4gt Holz", R::KEINE},
    {MENUTYP_BAU_BAU, TYP_SAEGE, "MenuSaege.bmp", "Saegewerk", "S\xE4gt Holz zu Bretter", R::KEINE},
    {MENUTYP_BAU_BAU, TYP_STEINMTZ, "MenuStein.bmp", "Steinmetz", "Produziert Steine", R::KEINE},
    {MENUTYP_BAU_INFRA, TYP_BAHNHOF, "MenuBahn.bmp", "Bahnhof", "Kann nur am Ufer gebaut werden",
     R::BRUECKE},
    {MENUTYP_BAU_INFRA, TYP_AUFZUG, "MenuAufzug.bmp", "Aufzug",
     "Kann nur \xFC"
     "ber einer anderen Insel gebaut werden",
     R::AUFZUG},
    {MENUTYP_BAU_INFRA, TYP_LHAFEN, "MenuHafen.bmp", "Luftschiffhafen",
     "Luftschiffe brauchen \xD6l", R::FREIERHAFEN},
    {MENUTYP_BAU_DIV, TYP_HAUPTQ, "MenuHQ.bmp", "Hauptquartier",
     "Lager u. wirtschaftliches Zentrum", R::EINZELHQ},
    {MENUTYP_BAU_DIV, TYP_GEOFORSCH, "MenuGeoFr.bmp", "Geologenh\xFCtte",
     "Sch\xE4tzt Rohstoffreserven", R::KEINE},
    {MENUTYP_BAU_DIV, TYP_ZKLOSTER, "MenuKloster.bmp", "Zeitkloster", "Dient zur Zeitkonservierung",
     R::KEINE},
    {MENUTYP_BAU_DIV, TYP_KASERNE, "MenuKaserne.bmp", "Depot",
     "Liefert Munition und Waffen an die Truppen", R::KEINE},
    {MENUTYP_BAU_DIV, TYP_KATA, "MenuKatapult.bmp", "Katapult", "Beschiesst Feinde mit Steinen",
     R::KEINE},
    {MENUTYP_BAU_AGRAR, TYP_DORF, "MenuDorf.bmp", "Dorf", "Produziert Zalpe", R::KEINE},
    {MENUTYP_BAU_AGRAR, TYP_FARM, "MenuFarm.bmp", "Bauernhof", "Produziert Korn", R::KEINE},
    {MENUTYP_BAU_AGRAR, TYP_BACK, "MenuBack.bmp",
     "B\xE4"
     "ckerei",
     "Produziert Brot", R::KEINE},
};

// Content size of each catalogue panel, by menu type from 10 on.
struct PANELMASS {
  int32_t w, h;
};
// Indexed by menu type minus MENUTYP_BAU_KRAFT, so the rows must keep the order of the type
// numbers. The sizes follow from the 50-pixel cells: three buildings plus the back button fill
// four cells, 200 wide, and four buildings need 250. Five buildings make six cells, which wrap
// into a second row and need the height of 105.
const PANELMASS PANELMASSE[] = {{200, 65}, {250, 65},  {250, 65}, {200, 65},
                                {200, 65}, {250, 105}, {200, 65}};

// The entries of one category: a pointer to the first and their number.
const KATALOGEINTRAG* Kategorie(int32_t menutyp, int32_t& anzahl) {
  // Callers index onwards from the returned pointer up to the count, so the entries of one
  // category must stand next to each other in KATALOG. A stray entry placed elsewhere would be
  // counted, but the index would run into a neighbouring category. A type without entries yields
  // null and 0.
  anzahl = 0;
  const KATALOGEINTRAG* erster = nullptr;
  for (const KATALOGEINTRAG& e : KATALOG) {
    if (e.menutyp != menutyp) continue;
    if (!erster) erster = &e;
    ++anzahl;
  }
  return erster;
}

// Buttons are 40 pixels wide with a gap of 10. Cell 4 lies at (205, 5), cell 5 starts the second
// row at (5, 55).
POSITION Zelle(int32_t zelle) { return POSITION(5 + 50 * (zelle % 5), 5 + 50 * (zelle / 5), 0); }

// Arms the build cursor for the entry: footprint, cost table and placement rule.
void Waehle(const KATALOGEINTRAG& e) {
  const TYPDATEN& daten = GibTypdaten(e.objekttyp);
  std::map<int32_t, int32_t> kosten = ErstelleKosten(daten.kosten.muenze, daten.kosten.holz,
                                                     daten.kosten.brett, daten.kosten.stein);
  const POSITION groesse(daten.groesse.x, daten.groesse.y, 0);
  if (anzeige) {
    // At most one of the four rule flags is set, since an entry carries a single rule; with KEINE
    // all four stay false. The two fixed false values are the ones the build menu sets for its
    // road and demolish tools and for its shore tool.
    anzeige->SetzeBaucursor(groesse, e.regel == R::BRUECKE, kosten, e.regel == R::AUFZUG, false,
                            e.regel == R::EINZELHQ, e.regel == R::FREIERHAFEN, false);
  } else if (objektliste) {
    // Without a display there is no cursor to arm, so only the price is handed on, directly to the
    // object list.
    objektliste->kosten = kosten;
  }
}

}  // namespace

const KATALOGEINTRAG* GibKatalog(int32_t& anzahl) {
  // The count covers all categories together. The table is static, so the caller must not free it.
  anzahl = static_cast<int32_t>(std::size(KATALOG));
  return KATALOG;
}

// The type must be one of the seven catalogue types, because it indexes PANELMASSE already in the
// initialiser, before the body could check anything.
MENU_BAUKATALOG::MENU_BAUKATALOG(int32_t x, int32_t y, int32_t typ)
    : MENU_HAUPT(x, y, PANELMASSE[typ - MENUTYP_BAU_KRAFT].w, PANELMASSE[typ - MENUTYP_BAU_KRAFT].h,
                 false),
      menutyp(typ) {
  const int32_t w = rechteck.w, h = rechteck.h;
  int32_t anzahl = 0;
  const KATALOGEINTRAG* eintraege = Kategorie(menutyp, anzahl);
  MaleBild("MenuZuruck.bmp", 5, 5);
  // The close box is 10 by 10 pixels and keeps a margin of 5 to the corner: on a 200 wide panel it
  // spans 185 to 195.
  MaleBild("MenuAus.bmp", w - 15, h - 15);
  for (int32_t k = 0; k < anzahl; ++k) {
    const POSITION zelle = Zelle(k + 1);
    MaleBild(eintraege[k].bild, zelle.x, zelle.y);
  }
  // The order of these insertions fixes the button numbers: 0 closes, 1 goes back, and building k
  // gets k + 2. GibEintrag and Reagiere rely on it, so a new button may not be put in between. The
  // pictures above are independent of this order.
  tasten.emplace_back(10, 10, w - 15, h - 15, "Schliessen");
  tasten.emplace_back(40, 40, 5, 5,
                      "In das Baumen\xFC zur\xFC"
                      "ckkehren");
  for (int32_t k = 0; k < anzahl; ++k) {
    // The cell number is one below the button number, because the close box has a button but no
    // cell: the first building is button 2 in cell 1.
    const POSITION zelle = Zelle(k + 1);
    tasten.emplace_back(40, 40, zelle.x, zelle.y, eintraege[k].titel, eintraege[k].text);
  }
}

const KATALOGEINTRAG* MENU_BAUKATALOG::GibEintrag(int32_t taste) const {
  int32_t anzahl = 0;
  const KATALOGEINTRAG* eintraege = Kategorie(menutyp, anzahl);
  // Undoes the numbering of the constructor. Buttons 0 and 1 give -2 and -1 and hence null; in a
  // category of three buildings, 2 to 4 give entries 0 to 2, and 5 is null again.
  const int32_t k = taste - 2;
  return k >= 0 && k < anzahl ? &eintraege[k] : nullptr;
}

void MENU_BAUKATALOG::Reagiere() {
  if (const KATALOGEINTRAG* eintrag = GibEintrag(gewaehlt)) {
    // The choice remains in gewaehlt, where Klicke looks it up for the later clicks on the map.
    Waehle(*eintrag);  // nothing is placed yet; the panel stays open
    return;
  }
  // Going back opens the build menu first and closes this panel last. Schliesse has to stay the
  // final step, as no member may be touched once the panel has been given up; that is also why
  // gewaehlt is tested before the call.
  if (gewaehlt == 1) menueliste->Oeffne(MENUTYP_BAU, 100, 100, nullptr);
  if (gewaehlt == 0 || gewaehlt == 1) menueliste->Schliesse(this);
}

// Buttons come first: only a click the base class does not take goes on to the map. Each path
// returns true, so the click counts as handled even when nothing is placed.
bool MENU_BAUKATALOG::Klicke(const POSITION& p) {
  if (MENU_HAUPT::Klicke(p)) return true;
  const KATALOGEINTRAG* eintrag = GibEintrag(gewaehlt);
  // Before a building has been chosen, GibEintrag gives null and the click has no effect. Placing
  // also needs the display to find the field and the object list to create the building.
  if (!eintrag || !anzeige || !objektliste) return true;
  // A panel closed above this one reset the build cursor and its price: the choice is
  // armed again, so the building is never placed for nothing.
  Waehle(*eintrag);
  const POSITION feld = anzeige->BestimmeFeld(p);
  // The panel stays open and gewaehlt is left alone, so the next click beside the buttons places
  // another building of the same type.
  objektliste->Erzeuge(eintrag->objekttyp, feld.x, feld.y, feld.z, PLATZIERUNG::BAUEN);
  return true;
}

// The seven panels differ only in the type they pass on; layout, choice and placing come from
// MENU_BAUKATALOG. A further category needs its own row in PANELMASSE as well as adjacent entries
// in KATALOG.
MENU_BAU_KRAFT::MENU_BAU_KRAFT(int32_t x, int32_t y) : MENU_BAUKATALOG(x, y, MENUTYP_BAU_KRAFT) {}
MENU_BAU_MONTAN::MENU_BAU_MONTAN(int32_t x, int32_t y)
    : MENU_BAUKATALOG(x, y, MENUTYP_BAU_MONTAN) {}
MENU_BAU_INDUST::MENU_BAU_INDUST(int32_t x, int32_t y)
    : MENU_BAUKATALOG(x, y, MENUTYP_BAU_INDUST) {}
MENU_BAU_BAU::MENU_BAU_BAU(int32_t x, int32_t y) : MENU_BAUKATALOG(x, y, MENUTYP_BAU_BAU) {}
MENU_BAU_INFRA::MENU_BAU_INFRA(int32_t x, int32_t y) : MENU_BAUKATALOG(x, y, MENUTYP_BAU_INFRA) {}
MENU_BAU_DIV::MENU_BAU_DIV(int32_t x, int32_t y) : MENU_BAUKATALOG(x, y, MENUTYP_BAU_DIV) {}
MENU_BAU_AGRAR::MENU_BAU_AGRAR(int32_t x, int32_t y) : MENU_BAUKATALOG(x, y, MENUTYP_BAU_AGRAR) {}
