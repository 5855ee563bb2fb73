#pragma once
// The menus of the producers that the player steers: what a mine extracts, the
// reserves under a geologist's hut, the direction of a time monastery, the
// product of the weapons factory and the wood reserve of the sawmill. Each
// panel composes its whole picture once, when it opens, and shows the building
// as it was then; every choice acts on the building and closes the panel.
#include <cstdint>

#include "menus/gebaeudemenue.h"

class FABRIK;
class GEOFORSCH;
class INSEL;
class MINEL;
class SAEGE;
class ZKLOSTER;

// The "this one is chosen" mark: the first 30 x 23 cell of "Arbeit.png", pasted
// 5 pixels right of and 8 below the corner of the 40 x 40 icon it marks.
constexpr int32_t MARKE_DX = 5;
constexpr int32_t MARKE_DY = 8;
// Pastes the mark onto the panel for the icon whose corner is at (x, y).
void MaleMarke(MENU_GRAFIK& panel, int32_t x, int32_t y);

// Which of six raw materials a mine (small, middle or large) extracts.
class MENU_MINE : public MENU_GEBAUDE {
 public:
  MENU_MINE(int32_t x, int32_t y, MINEL* mine);
  // Choice cell `index` (0 to 5) for the good: frame, goods icon, and the mark
  // when chosen.
  void ZeichneRohstoff(int32_t ware, int32_t index, bool markiert);
  // Buttons 1 to 6 set the good and empty the mine's yield history; each closes
  // the panel.
  void Reagiere() override;

  int32_t rohstoff = 0;  // the good of the last choice
};

// The reserves of the hut's island per stratum, the oil of the bottom stratum
// and the soil quality. A display only: every button but the close box just
// carries a tooltip.
class MENU_BODEN : public MENU_GEBAUDE {
 public:
  MENU_BODEN(int32_t x, int32_t y, GEOFORSCH* hut);
  // The bars of column `spalte` (0 to 5 per stratum, 6 the oil) and their
  // buttons; without power every bar is a full blue one.
  void ZeichneVorrat(int32_t spalte, int32_t ware, bool versorgt);

 private:
  INSEL* Insel() const;
};

// Winding time up or down.
class MENU_ZEIT : public MENU_GEBAUDE {
 public:
  MENU_ZEIT(int32_t x, int32_t y, ZKLOSTER* kloster);
  void Reagiere() override;
};

// Ammunition or weapons.
class MENU_PROD : public MENU_GEBAUDE {
 public:
  MENU_PROD(int32_t x, int32_t y, FABRIK* fabrik);
  void Reagiere() override;
};

// The sawmill's wood reserve, on or off.
class MENU_SAEGE : public MENU_GEBAUDE {
 public:
  MENU_SAEGE(int32_t x, int32_t y, SAEGE* saege);
  void Reagiere() override;
};

// The bar of a reserve of n units in the geologist's menu: its height in pixels
// (0 to 15) and its colour as 0xRRGGBB.
struct VORRATSBALKEN {
  int32_t hoehe;
  uint32_t farbe;
};
VORRATSBALKEN BemesseVorrat(int32_t n, bool versorgt);
