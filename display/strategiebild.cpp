// The strategy screen's picture (the map stretched to the screen with its icons) and the
// two markers the strategy map draws on it: province flags and battles.
#include <SDL_rotozoom.h>

#include "core/globale.h"
#include "display/anzeige.h"
#include "strategy/weltkarte.h"

namespace {
void BlitteGanz(SDL_Surface* stueck, SDL_Surface* ziel, int x, int y) {
  if (!stueck) return;
  SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(stueck, nullptr, ziel, &wohin);
  SDL_FreeSurface(stueck);
}
}  // namespace

void ANZEIGE::ErzeugeStrategiebild() {
  if (!schirm) return;
  SDL_Surface* karte = LadeGrafik("StratKarte.bmp");
  // Without the map no factors can be had: the provinces stay where the table puts them.
  if (!karte) return;
  const int breite = schirm->w, hoehe = schirm->h;
  SDL_Surface* ziel = ErzeugeSchirmflaeche(breite, hoehe, SDL_HWSURFACE);
  if (!ziel) {
    SDL_FreeSurface(karte);
    return;
  }
  const Uint32 magenta = SDL_MapRGB(ziel->format, 255, 0, 255);
  SDL_SetColorKey(ziel, SDL_SRCCOLORKEY | SDL_RLEACCEL, magenta);
  SDL_FillRect(ziel, nullptr, magenta);

  const double fx = static_cast<double>(breite) / karte->w;
  const double fy = static_cast<double>(hoehe) / karte->h;
  if (weltkarte) weltkarte->Skaliere(fx, fy);
  BlitteGanz(zoomSurface(karte, fx, fy, SMOOTHING_ON), ziel, 0, 0);
  SDL_FreeSurface(karte);

  BlitteGanz(LadeGrafik("StratInsel.png"), ziel, 0, 0);
  BlitteGanz(LadeGrafik("StratMuni.png"), ziel, breite - 100, 20);
  BlitteGanz(LadeGrafik("StratWaffe.png"), ziel, breite - 100, 80);
  SDL_Surface* ausbilden = LadeGrafik("StratAusbild.bmp");
  if (ausbilden) BlitteGanz(ausbilden, ziel, 10, hoehe - ausbilden->h - 10);
  bilder[BILD_STRATEGIE].Setze(ziel, 0, 0, 1);
}

void ANZEIGE::ZeichneFahne(POSITION punkt, int32_t k, bool deckend) {
  BILD& fahne = bilder[BILD_STRATFAHNE];
  if (!fahne.streifen) return;
  SDL_SetAlpha(fahne.streifen, SDL_SRCALPHA | SDL_RLEACCEL, deckend ? 255 : 128);
  fahne.Zeichne(punkt, k);
}

void ANZEIGE::ZeichneSchlacht(POSITION punkt) {
  bilder[BILD_SCHLACHT].Zeichne(punkt, (stand.zeichenzaehler / 4) % 10);
}
