// The ground of the island view: one diamond picture per visible field, chosen from the
// field's flags and form. In full screen the ground goes through a cache surface that is
// drawn anew only when the map changed, the view moved or another layer is shown.
#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

namespace {

// Draws one field with its anchor at (x, y) of the target.
void ZeichneBodenstueck(std::map<int32_t, BILD>& bilder, const FELD& feld, POSITION anker,
                        SDL_Surface* ziel) {
  if (!feld.IstLand()) {
    // A bridge shows its rails; water and sky leave the sky behind visible.
    if (feld.IstStrasse()) bilder[BILD_BAHN].ZeichneAuf(anker, feld.form, ziel);
    return;
  }
  if (feld.IstRand()) bilder[BILD_FELDRAHMEN].ZeichneAuf(anker, 0, ziel);
  bilder[feld.IstUfer() ? BILD_FELDBRUECKE : BILD_FELD].ZeichneAuf(anker, feld.form, ziel);
}

}  // namespace

void ANZEIGE::ZeichneBoden(int32_t ebene) {
  if (!schirm || !karte) return;
  const int32_t w = schirm->w, h = schirm->h;
  bool fenster = !spielstand || spielstand->Fenster != 0;

  // The visible fields, row by row from the back, each row from the right.
  auto zeichneSichtbare = [&](void (ANZEIGE::*zeichneFeld)(POSITION)) {
    POSITION a = BestimmeFeld(POSITION(0, 100, 0));
    POSITION b = BestimmeFeld(POSITION(w, h + 50, 0));
    POSITION c = BestimmeFeld(POSITION(w + 50, 100, 0));
    POSITION d = BestimmeFeld(POSITION(-50, h + 50, 0));
    for (int32_t y = a.y; y <= b.y; ++y)
      for (int32_t x = c.x; x >= d.x; --x)
        if (karte->IstGueltig(POSITION(x, y, ebene))) (this->*zeichneFeld)(POSITION(x, y, ebene));
  };

  if (fenster || !stand.bodencache) {
    zeichneSichtbare(&ANZEIGE::ZeichneFeldDirekt);
    return;
  }
  bool bewegt = ansicht.x != stand.bodenansicht.x || ansicht.y != stand.bodenansicht.y;
  if (kartegeaendert || bewegt || ebene != stand.letzteEbene) {
    stand.neuzeichnen = 0;
    kartegeaendert = false;
    stand.letzteEbene = ebene;
    stand.bodenansicht = ansicht;
    ++stand.bodenneuzeichnungen;
    SDL_FillRect(stand.bodencache, nullptr, SDL_MapRGB(stand.bodencache->format, 255, 0, 255));
    zeichneSichtbare(&ANZEIGE::ZeichneFeld);
  }
  SDL_Rect wohin{0, 100, 0, 0};
  SDL_BlitSurface(stand.bodencache, nullptr, schirm, &wohin);
}

void ANZEIGE::ZeichneFeld(POSITION p) {
  if (!karte || !stand.bodencache || !karte->IstGueltig(p)) return;
  POSITION anker(50 * (p.x + p.y) - ansicht.x, 50 * (p.y - p.x) - ansicht.y - 100, 0);
  ZeichneBodenstueck(bilder, karte->GibFeld(p), anker, stand.bodencache);
}

void ANZEIGE::ZeichneFeldDirekt(POSITION p) {
  if (!karte || !schirm || !karte->IstGueltig(p)) return;
  POSITION anker(50 * (p.x + p.y) - ansicht.x, 50 * (p.y - p.x) - ansicht.y, 0);
  ZeichneBodenstueck(bilder, karte->GibFeld(p), anker, schirm);
}
