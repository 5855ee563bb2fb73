#pragma once
// The build menus: the build menu with its map tools (road, demolish, shore extension) and
// the seven categories, the seven build catalogue panels from which a building is chosen
// and placed, and the panel that switches production buildings off and on. Each of them
// takes every left click that reaches it: a click on none of its buttons acts on the field
// under the pointer.
#include <cstdint>

#include "menus/menu.h"

// Build menu (menu type 1). `gewaehlt` is the armed tool while the panel is open.
class MENU_INFRABAU : public MENU_HAUPT {
 public:
  static constexpr int32_t STRASSE = 1;  // road tool
  static constexpr int32_t ABRISS = 2;   // demolish tool
  static constexpr int32_t UFER = 10;    // shore-extension tool

  MENU_INFRABAU(int32_t x, int32_t y);
  bool Klicke(const POSITION& p) override;
  void Reagiere() override;

 private:
  // Arms the build cursor for the tool; false when `gewaehlt` names none.
  bool RuesteWerkzeug();
};

// One building of the build catalogue: its menu type, what it places and its button.
enum class BAUREGEL { KEINE, BRUECKE, AUFZUG, EINZELHQ, FREIERHAFEN };
struct KATALOGEINTRAG {
  int32_t menutyp;
  int32_t objekttyp;  // footprint and cost come from the type table
  const char* bild;
  const char* titel;
  const char* text;
  BAUREGEL regel;  // the one placement rule the build cursor sets, if any
};
// The 25 buildings in the order of their buttons, category by category.
const KATALOGEINTRAG* GibKatalog(int32_t& anzahl);

// A build catalogue panel (menu types 10 to 16): a back button, one button per building
// of its category, a close box. Button 2 + k chooses building k of the category.
class MENU_BAUKATALOG : public MENU_HAUPT {
 public:
  bool Klicke(const POSITION& p) override;
  void Reagiere() override;
  // The catalogue entry of button 2 + k, or none.
  const KATALOGEINTRAG* GibEintrag(int32_t taste) const;

 protected:
  MENU_BAUKATALOG(int32_t x, int32_t y, int32_t menutyp);

 private:
  int32_t menutyp;
};

class MENU_BAU_KRAFT : public MENU_BAUKATALOG {  // 10 power plants
 public:
  MENU_BAU_KRAFT(int32_t x, int32_t y);
};
class MENU_BAU_MONTAN : public MENU_BAUKATALOG {  // 11 mines and drilling tower
 public:
  MENU_BAU_MONTAN(int32_t x, int32_t y);
};
class MENU_BAU_INDUST : public MENU_BAUKATALOG {  // 12 heavy industry
 public:
  MENU_BAU_INDUST(int32_t x, int32_t y);
};
class MENU_BAU_BAU : public MENU_BAUKATALOG {  // 13 building-material industry
 public:
  MENU_BAU_BAU(int32_t x, int32_t y);
};
class MENU_BAU_INFRA : public MENU_BAUKATALOG {  // 14 transport buildings
 public:
  MENU_BAU_INFRA(int32_t x, int32_t y);
};
class MENU_BAU_DIV : public MENU_BAUKATALOG {  // 15 miscellaneous buildings
 public:
  MENU_BAU_DIV(int32_t x, int32_t y);
};
class MENU_BAU_AGRAR : public MENU_BAUKATALOG {  // 16 agriculture
 public:
  MENU_BAU_AGRAR(int32_t x, int32_t y);
};

// On/off menu (menu type 7): while it is open, a click on a production building switches
// it off or on again. Its only button is the close box.
class MENU_ANAUS : public MENU_HAUPT {
 public:
  MENU_ANAUS(int32_t x, int32_t y);
  bool Klicke(const POSITION& p) override;
  void Reagiere() override;
};
