#pragma once
// The list of open in-game menus and the factory that opens a menu by its type. The main
// loop hands it left clicks, right clicks and the key "b"; the display asks it to draw the
// panels, whether the pointer is over one, and for the tooltip lines under the pointer.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "core/position.h"

class BASISOBJEKT;
class GEBAUDE;
class MENU;
class MENU_HAUPT;

// Menu types: one panel class each. At most one panel of a type is open at a time.
enum MENUTYP : int32_t {
  MENUTYP_HAUPT = 0,        // main menu (MENU_HAUPT: every panel counts as one)
  MENUTYP_BAU = 1,          // build menu with the map tools
  MENUTYP_BAHN = 2,         // station
  MENUTYP_BRUECKE = 3,      // bridge
  MENUTYP_TRANSPORT = 4,    // transport settings of a station, lift or airship port
  MENUTYP_MINE = 5,         // mine
  MENUTYP_BODEN = 6,        // geologist
  MENUTYP_ANAUS = 7,        // switching production buildings on and off
  MENUTYP_ZEIT = 8,         // time monastery
  MENUTYP_PROD = 9,         // weapons factory
  MENUTYP_BAU_KRAFT = 10,   // build catalogue: power plants
  MENUTYP_BAU_MONTAN = 11,  // mines and drilling tower
  MENUTYP_BAU_INDUST = 12,  // heavy industry
  MENUTYP_BAU_BAU = 13,     // building-material industry
  MENUTYP_BAU_INFRA = 14,   // transport buildings
  MENUTYP_BAU_DIV = 15,     // miscellaneous buildings
  MENUTYP_BAU_AGRAR = 16,   // agriculture
  MENUTYP_SAEGE = 17,       // sawmill
};
constexpr int32_t MENUTYP_ANZAHL = 18;

class MENULISTE {
 public:
  MENULISTE() = default;
  ~MENULISTE();
  MENULISTE(const MENULISTE&) = delete;
  MENULISTE& operator=(const MENULISTE&) = delete;

  // Opens a panel of the type at (x, y) as the new top panel, for the building where the
  // type belongs to one. Nothing happens when a panel of the type is open already or the
  // type is unknown.
  void Oeffne(int32_t menutyp, int32_t x, int32_t y, GEBAUDE* gebaeude);
  // Appends a panel built elsewhere as the new top panel; the list owns it from now on.
  // The factory hands every panel it builds in here.
  void Nimm(MENU* menu);
  // Whether a panel of the type (by its class, derived classes included) is open.
  bool Suche(int32_t menutyp) const;
  // The build menu at (100, 100), unless the game is over or the strategy map is shown.
  void OeffneBaumenue();
  // The menu of the building the object is, when its type has one; true when it has.
  bool OeffneGebaeudemenue(BASISOBJEKT* objekt);

  // A left click: offered to the panels from the top down until one takes it; else the
  // menu of the building on the clicked field opens. True when something took it.
  bool Klicke(POSITION zeiger);
  // Draws every panel from the bottom up (nothing while the strategy map is shown).
  void Zeichne();
  // True when the point lies over an open panel.
  bool Teste(POSITION zeiger);
  // The tooltip lines of the lowest panel under the point.
  void Beschreibe(POSITION zeiger, std::vector<std::string>& zeilen);

  // Closes the panel (destroys it) and resets the build cursor; nothing when the panel is
  // not open.
  void Schliesse(MENU* menu);
  // Closes every menu but the main menu; true when it closed one.
  bool SchliesseAlle();
  // Closes every panel that acts on the object; called before the object is removed.
  void SchliesseFuer(const BASISOBJEKT* objekt);
  // Destroys every panel, the main menu too, with their pictures (at shut-down, while
  // video still runs).
  void SchliesseAllesMitHauptmenue();

  // The open panels, bottom first.
  const std::list<MENU*>& GibMenues() const { return menues; }

  MENU_HAUPT* hauptmenue = nullptr;  // the main menu, also in the list; set by its panel

 private:
  void Entferne(std::list<MENU*>::iterator eintrag);
  std::list<MENU*> menues;
};

// Resets the display's build cursor: no footprint, no flags, a cost table of Münze, Holz,
// Brett and Stein at 0.
void SetzeBaucursorZurueck();

// The open menus; built with the game's other global objects.
extern MENULISTE* menueliste;
