#pragma once
// The base of the menus of single buildings (station, bridge, mine, geologist, time
// monastery, weapons factory, sawmill): a panel sized after a picture of the building, the
// picture in its top-left corner, the close box as button 0 in its bottom-right corner,
// slots 1 to anzahl left empty for the derived menu, and the building it acts on. The
// panel closes when its building is removed from the world (see MENULISTE::SchliesseFuer).
#include <SDL.h>

#include <cstdint>

#include "menus/menu.h"

class GEBAUDE;

class MENU_GEBAUDE : public MENU_HAUPT {
 public:
  // The picture is taken over and pasted at (5, 5); none (a missing file) counts as 0 x 0.
  // The content size is the picture's plus (dw, dh).
  MENU_GEBAUDE(int32_t x, int32_t y, SDL_Surface* gebaeudebild, uint32_t anzahl, GEBAUDE* gebaeude,
               int32_t dw, int32_t dh);
  // Button 0, the close box, closes the panel; the others do nothing here.
  void Reagiere() override;
  const BASISOBJEKT* GibGebaeude() const override;

  GEBAUDE* const gebaeude;  // not owned
};
