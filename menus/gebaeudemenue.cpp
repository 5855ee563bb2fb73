#include "menus/gebaeudemenue.h"

#include "economy/gebaeude.h"
#include "menus/menueliste.h"

namespace {

int32_t Breite(const SDL_Surface* bild) { return bild ? bild->w : 0; }
int32_t Hoehe(const SDL_Surface* bild) { return bild ? bild->h : 0; }

}  // namespace

MENU_GEBAUDE::MENU_GEBAUDE(int32_t x, int32_t y, SDL_Surface* gebaeudebild, uint32_t anzahl,
                           GEBAUDE* gebaeude_, int32_t dw, int32_t dh)
    : MENU_HAUPT(x, y, Breite(gebaeudebild) + dw, Hoehe(gebaeudebild) + dh, false),
      gebaeude(gebaeude_) {
  const int32_t w = rechteck.w, h = rechteck.h;
  // The close box first: a picture reaching the corner is drawn over it.
  MaleBild("MenuAus.bmp", w - 15, h - 15);
  MaleFlaeche(gebaeudebild, 5, 5);
  tasten.resize(anzahl + 1);
  tasten[0] = MENU_TEXT(10, 10, w - 15, h - 15, "Schliessen");
}

void MENU_GEBAUDE::Reagiere() {
  if (gewaehlt == 0) menueliste->Schliesse(this);
}

const BASISOBJEKT* MENU_GEBAUDE::GibGebaeude() const { return gebaeude; }
