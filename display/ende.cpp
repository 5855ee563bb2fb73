// The end of the war: the last picture fades to black, the end picture fades in and is
// held, the music fades out, and then the main loop is asked to quit (back to the launcher).
#include <SDL_rotozoom.h>

#include <string>

#include "core/globale.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "display/musik.h"
#include "savegame/spielstand.h"

// Ends the war in small steps: each call of ZeichneEnde draws one frame, and the state between
// calls lives in ende. A black veil over the picture has the opacity ende.alpha, which rises over
// a copy of the last screen in phase 1 and then falls over the end picture. BeendeSpiel draws just
// one step itself; beenden is set once later steps have counted ende.halten down.
void ANZEIGE::BeendeSpiel(bool gewonnen) {
  spielende = true;
  zumStarter = true;
  Protokolliere((gewonnen ? "Sieg nach " : "Niederlage nach") + FormatiereSpielzeit());
  ZeichneEnde(gewonnen ? "Gewonnen.bmp" : "Versagt.bmp");
}

void ANZEIGE::ZeichneEnde(const char* endbild) {
  ++ende.schritte;
  if (schirm && !ende.schwarz) {
    const int breite = schirm->w, hoehe = schirm->h;
    ende.schwarz = ErzeugeSchirmflaeche(breite, hoehe, 0);
    if (ende.schwarz) {
      const Uint32 magenta = SDL_MapRGB(ende.schwarz->format, 255, 0, 255);
      SDL_SetColorKey(ende.schwarz, SDL_SRCCOLORKEY | SDL_RLEACCEL, magenta);
      SDL_FillRect(ende.schwarz, nullptr, magenta);
      SDL_FillRect(ende.schwarz, nullptr, SDL_MapRGB(ende.schwarz->format, 0, 0, 0));
    }
  }
  // Must be taken before the first blit below, since every step paints over the screen.
  if (schirm && !ende.kopie) ende.kopie = OptimiereFlaeche(schirm, false, false, true);
  if (schirm && !ende.bild && endbild) {
    SDL_Surface* geladen = LadeGrafik(endbild);
    if (geladen) {
      ende.bild = zoomSurface(geladen, static_cast<double>(schirm->w) / geladen->w,
                              static_cast<double>(schirm->h) / geladen->h, SMOOTHING_ON);
      SDL_FreeSurface(geladen);
    }
  }

  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  if ((spielstand && spielstand->Fenster != 0) || (info && (info->blit_hw_A || info->blit_sw_A)))
    ende.schritt = 5;

  SDL_Rect ecke{0, 0, 0, 0};
  if (ende.phase == 1) {
    if (schirm && ende.kopie) SDL_BlitSurface(ende.kopie, nullptr, schirm, &ecke);
    ende.alpha += ende.schritt;
    if (ende.alpha > 255) {
      // The end picture first shows on the next call, under a fully opaque veil.
      ende.phase = 0;
      ende.alpha = 255;
    }
  } else {
    // Without an end picture the black veil alone is shown.
    if (schirm && ende.bild) SDL_BlitSurface(ende.bild, nullptr, schirm, &ecke);
    else if (schirm) SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 0, 0, 0));
    ende.alpha -= ende.schritt;
  }

  // At step 5, alpha goes from 255 to 0 in 51 calls; the 52nd gives -5 and starts the countdown of
  // halten.
  if (ende.alpha < 0) {
    --ende.halten;
    ende.alpha = 0;
    if (ende.halten == -1) beenden = true;
  }

  if (schirm && ende.alpha > 0 && ende.schwarz) {
    SDL_SetAlpha(ende.schwarz, SDL_SRCALPHA, static_cast<Uint8>(ende.alpha));
    // SDL writes the clipped rectangle back into ecke, so it is reset before reuse.
    ecke = SDL_Rect{0, 0, 0, 0};
    SDL_BlitSurface(ende.schwarz, nullptr, schirm, &ecke);
  }
  if (schirm) SDL_Flip(schirm);

  ende.lautstaerke -= ende.schritt;
  if (ende.lautstaerke < 0) ende.lautstaerke = 0;
  if (musik) musik->SetzeLautstaerke(ende.lautstaerke);
}
