// The mine menu: six framed goods icons in three columns of two rows under the
// mine's picture, the mark on the good the mine extracts.
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/minel.h"
#include "menus/erzeugermenues.h"
#include "menus/menueliste.h"

namespace {

struct ROHSTOFFWAHL {
  int32_t ware;
  const char* text;
};
// In button order; choice i sits in column i / 2 and row i % 2 (row 0 at the
// bottom).
constexpr ROHSTOFFWAHL ROHSTOFFE[] = {
    {KOHLE, "Kohle abbauen"}, {EISENERZ, "Erz abbauen"},      {STEIN, "Stein abbauen"},
    {GOLD, "Gold abbauen"},   {SCHWEFEL, "Schwefel abbauen"}, {URAN, "Uran abbauen"},
};
constexpr int32_t ANZAHL = static_cast<int32_t>(sizeof ROHSTOFFE / sizeof ROHSTOFFE[0]);

int32_t ZelleX(int32_t index) { return 5 + 40 * (index / 2); }
int32_t ZelleY(int32_t h, int32_t index) { return h - 45 - 45 * (index % 2); }

}  // namespace

MENU_MINE::MENU_MINE(int32_t x, int32_t y, MINEL* mine)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("BergwerkKlein.png"), ANZAHL, mine, 50, 95) {
  // The field itself, not GibRohstoff: a mine without a good of the six shows
  // no mark.
  const int32_t aktuell = mine->rohstoff;
  for (int32_t i = 0; i < ANZAHL; ++i) {
    ZeichneRohstoff(ROHSTOFFE[i].ware, i, ROHSTOFFE[i].ware == aktuell);
    tasten[i + 1] = MENU_TEXT(40, 40, ZelleX(i), ZelleY(rechteck.h, i), ROHSTOFFE[i].text);
  }
}

void MENU_MINE::ZeichneRohstoff(int32_t ware, int32_t index, bool markiert) {
  const int32_t x = ZelleX(index), y = ZelleY(rechteck.h, index);
  MaleBild("MenuLager.bmp", x, y);
  MaleBild("Baumaterial.png", SDL_Rect{static_cast<Sint16>((ware - 1) * 30), 0, 30, 30}, x + 5,
           y + 5);
  if (markiert) MaleMarke(*this, x, y);
}

void MENU_MINE::Reagiere() {
  if (gewaehlt >= 1 && gewaehlt <= ANZAHL) {
    rohstoff = ROHSTOFFE[gewaehlt - 1].ware;
    static_cast<MINEL*>(gebaeude)->SetzeRohstoff(rohstoff);
  }
  menueliste->Schliesse(this);
}
