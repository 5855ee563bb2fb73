// The menu factory: one panel class per menu type, and the menu each kind of building
// opens when it is clicked.
#include <array>

#include "core/basisobjekt.h"
#include "core/objekttyp.h"
#include "economy/bahnhof.h"
#include "economy/fabrik.h"
#include "economy/gebaeude.h"
#include "economy/geoforsch.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zkloster.h"
#include "menus/bahnmenues.h"
#include "menus/baumenue.h"
#include "menus/erzeugermenues.h"
#include "menus/menu.h"
#include "menus/menueliste.h"

namespace {

// One row per menu type: whether an open panel is of the type's class (or derives from
// it), and how a new one is built. A type whose class is still to come opens nothing; a
// building menu is built with its building (MENU_GEBAUDE).
struct MENUKLASSE {
  bool (*ist)(const MENU* menu);
  MENU* (*baue)(int32_t x, int32_t y, GEBAUDE* gebaeude);
};

template <class KLASSE>
bool Ist(const MENU* menu) {
  return dynamic_cast<const KLASSE*>(menu) != nullptr;
}

MENU* BaueHauptmenue(int32_t x, int32_t y, GEBAUDE*) {
  return new MENU_HAUPT(x, y, 100, 100, true);
}

// A panel that belongs to no building.
template <class KLASSE>
MENU* Baue(int32_t x, int32_t y, GEBAUDE*) {
  return new KLASSE(x, y);
}

// A building's own panel; nothing for a building of another class.
template <class KLASSE, class BAU>
MENU* BaueFuer(int32_t x, int32_t y, GEBAUDE* gebaeude) {
  auto* bau = dynamic_cast<BAU*>(gebaeude);
  return bau ? new KLASSE(x, y, bau) : nullptr;
}

const std::array<MENUKLASSE, MENUTYP_ANZAHL> MENUKLASSEN = {{
    {Ist<MENU_HAUPT>, BaueHauptmenue},                   // 0 main menu
    {Ist<MENU_INFRABAU>, Baue<MENU_INFRABAU>},           // 1 build menu
    {Ist<MENU_BAHN>, BaueFuer<MENU_BAHN, BAHNHOF>},      // 2 station
    {Ist<MENU_BRUECKE>, BaueFuer<MENU_BRUECKE, BAHNHOF>},  // 3 bridge
    {Ist<MENU_TRANS_LAGER>, BaueFuer<MENU_TRANS_LAGER, BAHNHOF>},  // 4 transport settings
    {Ist<MENU_MINE>, BaueFuer<MENU_MINE, MINEL>},        // 5 mine
    {Ist<MENU_BODEN>, BaueFuer<MENU_BODEN, GEOFORSCH>},  // 6 geologist
    {Ist<MENU_ANAUS>, Baue<MENU_ANAUS>},                 // 7 on/off
    {Ist<MENU_ZEIT>, BaueFuer<MENU_ZEIT, ZKLOSTER>},     // 8 time monastery
    {Ist<MENU_PROD>, BaueFuer<MENU_PROD, FABRIK>},       // 9 weapons factory
    {Ist<MENU_BAU_KRAFT>, Baue<MENU_BAU_KRAFT>},         // 10 power plants
    {Ist<MENU_BAU_MONTAN>, Baue<MENU_BAU_MONTAN>},       // 11 mines and drilling tower
    {Ist<MENU_BAU_INDUST>, Baue<MENU_BAU_INDUST>},       // 12 heavy industry
    {Ist<MENU_BAU_BAU>, Baue<MENU_BAU_BAU>},             // 13 building-material industry
    {Ist<MENU_BAU_INFRA>, Baue<MENU_BAU_INFRA>},         // 14 transport buildings
    {Ist<MENU_BAU_DIV>, Baue<MENU_BAU_DIV>},             // 15 miscellaneous buildings
    {Ist<MENU_BAU_AGRAR>, Baue<MENU_BAU_AGRAR>},         // 16 agriculture
    {Ist<MENU_SAEGE>, BaueFuer<MENU_SAEGE, SAEGE>},      // 17 sawmill
}};

// The buildings that have a menu of their own.
struct GEBAEUDEMENUE {
  int32_t objekttyp;
  int32_t menutyp;
};
constexpr GEBAEUDEMENUE GEBAEUDEMENUES[] = {
    {TYP_SAEGE, MENUTYP_SAEGE},      {TYP_BAHNHOF, MENUTYP_BAHN},     {TYP_MINEL, MENUTYP_MINE},
    {TYP_GEOFORSCH, MENUTYP_BODEN},  {TYP_MINEM, MENUTYP_MINE},       {TYP_MINEG, MENUTYP_MINE},
    {TYP_AUFZUG, MENUTYP_TRANSPORT}, {TYP_LHAFEN, MENUTYP_TRANSPORT}, {TYP_ZKLOSTER, MENUTYP_ZEIT},
    {TYP_FABRIK, MENUTYP_PROD},
};

bool IstMenutyp(int32_t menutyp) {
  return static_cast<uint32_t>(menutyp) < static_cast<uint32_t>(MENUTYP_ANZAHL);
}

}  // namespace

bool MENULISTE::Suche(int32_t menutyp) const {
  if (!IstMenutyp(menutyp) || !MENUKLASSEN[menutyp].ist) return false;
  for (const MENU* menu : menues) {
    if (MENUKLASSEN[menutyp].ist(menu)) return true;
  }
  return false;
}

void MENULISTE::Oeffne(int32_t menutyp, int32_t x, int32_t y, GEBAUDE* gebaeude) {
  if (Suche(menutyp)) return;
  if (!IstMenutyp(menutyp) || !MENUKLASSEN[menutyp].baue) return;
  Nimm(MENUKLASSEN[menutyp].baue(x, y, gebaeude));
}

bool MENULISTE::OeffneGebaeudemenue(BASISOBJEKT* objekt) {
  if (!objekt) return false;
  const int32_t typ = objekt->GibTyp();
  for (const GEBAEUDEMENUE& eintrag : GEBAEUDEMENUES) {
    if (eintrag.objekttyp != typ) continue;
    // A building menu needs its building; anything else of the type opens nothing.
    if (auto* gebaeude = dynamic_cast<GEBAUDE*>(objekt)) {
      Oeffne(eintrag.menutyp, 150, 150, gebaeude);
    }
    return true;
  }
  return false;
}
