// The status board along the top right: a wooden board with the icons of the 18 goods and
// beside each the stock of the headquarters of the island under the pointer. Good k sits
// in column (k - 1) / 3 and row (k - 1) mod 3; its cell is 50 x 30 from (205 + 50 c,
// 5 + 30 r) on the screen, its amount at (240 + 50 c, 20 + 30 r).
#include "core/basisobjekt.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "core/ware.h"
#include "display/anzeige.h"

namespace {

constexpr int32_t WAREN = 18;
constexpr int32_t LEISTE_X = 200;
constexpr int32_t LEISTE_HOEHE = 100;
constexpr int32_t ICON = 30;

// Pastes the piece (or its part) onto the board; a piece without alpha channel is keyed
// on magenta. The piece stays the caller's.
void Klebe(SDL_Surface* brett, SDL_Surface* stueck, int32_t x, int32_t y, SDL_Rect* teil) {
  if (!stueck) return;
  if (stueck->format->Amask == 0)
    SDL_SetColorKey(stueck, SDL_SRCCOLORKEY, SDL_MapRGB(stueck->format, 255, 0, 255));
  SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(stueck, teil, brett, &wohin);
}

// Composes the board: wood tiled every 100 pixels, then the 18 icons. Magenta where a
// piece is missing or transparent. The result has no colour key: it is copied opaque.
SDL_Surface* BaueLeiste(int32_t breite) {
  SDL_Surface* brett = ErzeugeSchirmflaeche(breite, LEISTE_HOEHE, SDL_HWSURFACE);
  if (!brett) return nullptr;
  SDL_FillRect(brett, nullptr, SDL_MapRGB(brett->format, 255, 0, 255));
  SDL_Surface* holz = ANZEIGE::LadeGrafik("Brett.bmp");
  for (int32_t x = 0; x < breite; x += 100) Klebe(brett, holz, x, 0, nullptr);
  if (holz) SDL_FreeSurface(holz);
  SDL_Surface* icons = ANZEIGE::LadeGrafik("Baumaterial.png");
  for (int32_t k = 1; k <= WAREN; ++k) {
    SDL_Rect teil{static_cast<Sint16>(ICON * (k - 1)), 0, ICON, ICON};
    Klebe(brett, icons, 5 + 50 * ((k - 1) / 3), 5 + 30 * ((k - 1) % 3), &teil);
  }
  if (icons) SDL_FreeSurface(icons);
  SDL_Surface* fertig = SDL_DisplayFormat(brett);
  SDL_FreeSurface(brett);
  if (fertig) SDL_SetColorKey(fertig, 0, 0);
  return fertig;
}

}  // namespace

void ANZEIGE::ZeichneLeiste() {
  if (!schirm) return;
  BILD& leiste = bilder[BILD_LEISTE];
  if (!stand.leisteFertig) {
    stand.leisteFertig = true;
    if (schirm->w > LEISTE_X) leiste.Setze(BaueLeiste(schirm->w - LEISTE_X), 0, 0, 1);
  }

  WARENMENGE menge;
  if (objektliste && karte) {
    POSITION feld = BestimmeFeld(zeiger);
    BASISOBJEKT* hq = GibHauptquartier(feld);
    if (hq && hq->GibLager()) menge = *hq->GibLager();
  }

  SDL_Rect quelle{0, 0, leiste.bild.w, LEISTE_HOEHE};
  SDL_Rect ziel{LEISTE_X, 0, 0, 0};
  leiste.ZeichneTeil(&quelle, &ziel);
  for (int32_t k = 1; k <= WAREN; ++k) {
    SDL_Surface* zahl = schrift.HoleZahl(menge[k]);
    if (!zahl) continue;
    SDL_Rect wohin{static_cast<Sint16>(240 + 50 * ((k - 1) / 3)),
                   static_cast<Sint16>(20 + 30 * ((k - 1) % 3)), 0, 0};
    SDL_BlitSurface(zahl, nullptr, schirm, &wohin);
  }
}
