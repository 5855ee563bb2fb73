// The loading screen: "Lade.bmp" stretched over the whole screen, and a progress bar with
// a short text that every step of start-up, generation, saving and loading paints.
#include <SDL_rotozoom.h>

#include "core/globale.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

void ANZEIGE::ZeigeLadebild() {
  if (!schirm) return;
  SDL_Surface* bild = LadeGrafik("Lade.bmp");
  if (!bild) return;
  // Scale factors as doubles: 800 / 640 is 1.25.
  double fx = static_cast<double>(schirm->w) / bild->w;
  double fy = static_cast<double>(schirm->h) / bild->h;
  SDL_Surface* gross = zoomSurface(bild, fx, fy, SMOOTHING_ON);
  SDL_Surface* fertig = OptimiereFlaeche(gross, false, false, false);
  SDL_FreeSurface(bild);
  if (fertig) {
    SDL_BlitSurface(fertig, nullptr, schirm, nullptr);
    SDL_FreeSurface(fertig);
  }
  SDL_Flip(schirm);
}

void ANZEIGE::ZeigeFortschritt(double anteil, const std::string& text) {
  Protokolliere(text);
  if (!schirm) return;
  if (anteil < 0.0) anteil = 0.0;
  if (anteil > 1.0) anteil = 1.0;
  int32_t w = schirm->w, h = schirm->h;
  SDL_Rect balken{static_cast<Sint16>(w / 4), static_cast<Sint16>(8 * h / 10),
                  static_cast<Uint16>(w / 2), static_cast<Uint16>(h / 10)};
  SDL_FillRect(schirm, &balken, SDL_MapRGB(schirm->format, 128, 10, 10));
  SDL_Rect fertig = balken;
  fertig.w = static_cast<Uint16>(static_cast<int>((w / 2) * anteil));
  SDL_FillRect(schirm, &fertig, SDL_MapRGB(schirm->format, 10, 128, 10));
  SDL_Surface* zeile = schrift.RendereText(text);
  if (zeile) {
    SDL_Rect wohin{static_cast<Sint16>(balken.x + 10), static_cast<Sint16>(balken.y + 10), 0, 0};
    SDL_BlitSurface(zeile, nullptr, schirm, &wohin);
    SDL_FreeSurface(zeile);
  }
  SDL_Flip(schirm);
}
