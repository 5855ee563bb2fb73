// The frame: one call of Zeichne per pass of the main loop composes the screen and shows
// it. The world view, minimaps, status board, strategy screen and end screen slot in here.
#include "core/globale.h"
#include "display/anzeige.h"

void ANZEIGE::Zeichne(POSITION punkt, int32_t fps) {
  if (!schirm) return;
  Scrolle(punkt, POSITION(0, 0, 0));
  letztefps = fps;
  if (zeichenzaehler % (bildsprung + 1) == 0)
    SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 0, 0, 0));
  ++zeichenzaehler;
  SDL_Flip(schirm);
}

void ANZEIGE::ErzeugeMinikarten(int32_t ebenen) {
  for (SDL_Surface* karte : minikarten)
    if (karte) SDL_FreeSurface(karte);
  minikarten.assign(ebenen > 0 ? ebenen : 0, nullptr);
  for (SDL_Surface*& karte : minikarten) karte = ErzeugeFlaeche(100, 100, SDL_HWSURFACE, false);
}

void ANZEIGE::ZeichneMinikarte(int32_t) {}

void ANZEIGE::ErzeugeStrategiebild() {}
