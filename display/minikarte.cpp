// The minimaps: one 100 x 100 overview per layer, one pixel per field scaled up, and the
// viewport marker, a square of 12 x 12 fields turned by 45 degrees like the view's grid.
#include <SDL_gfxPrimitives.h>
#include <SDL_rotozoom.h>

#include "core/ebene.h"
#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"

namespace {

struct MINIFARBEN {
  Uint32 himmel, land, ufer, belegt, strasse, bruecke;
};

MINIFARBEN Farben(const SDL_PixelFormat* f) {
  return {SDL_MapRGB(f, 0, 128, 255), SDL_MapRGB(f, 0, 255, 0),   SDL_MapRGB(f, 0, 128, 0),
          SDL_MapRGB(f, 255, 0, 0),   SDL_MapRGB(f, 128, 64, 0), SDL_MapRGB(f, 128, 128, 128)};
}

Uint32 Feldfarbe(const FELD& feld, const MINIFARBEN& farben) {
  if (!feld.IstLand()) return feld.IstStrasse() ? farben.bruecke : farben.himmel;
  if (feld.IstBelegt()) return farben.belegt;
  if (feld.IstStrasse()) return farben.strasse;
  if (feld.IstUfer()) return farben.ufer;
  return farben.land;
}

}  // namespace

void ANZEIGE::ErzeugeMinikarten(int32_t ebenen) {
  for (SDL_Surface* karte : stand.minikarten)
    if (karte) SDL_FreeSurface(karte);
  stand.minikarten.assign(ebenen > 0 ? ebenen : 0, nullptr);
  for (SDL_Surface*& karte : stand.minikarten) karte = ErzeugeFlaeche(100, 100, SDL_HWSURFACE, false);
}

void ANZEIGE::ZeichneMinikarte(int32_t ebene) {
  if (ebene < 0) ebene = 0;
  if (ebene > 2) ebene = 2;
  if (!karte || !schirm || ebene >= karte->anzahlEbenen) return;
  if (ebene >= static_cast<int32_t>(stand.minikarten.size())) stand.minikarten.resize(ebene + 1, nullptr);
  const int32_t breite = karte->breite, hoehe = karte->hoehe;
  if (breite < 1 || hoehe < 1) return;

  // One pixel per field: column to the right, row downwards.
  SDL_Surface* arbeit = ErzeugeSchirmflaeche(breite, hoehe, SDL_SWSURFACE);
  if (!arbeit) return;
  MINIFARBEN farben = Farben(arbeit->format);
  SDL_FillRect(arbeit, nullptr, farben.himmel);
  SDL_LockSurface(arbeit);
  for (int32_t i = 0; i < breite; ++i)
    for (int32_t j = 0; j < hoehe; ++j)
      SetzePixel(arbeit, i, j, Feldfarbe(karte->GibFeld(i, j, ebene), farben));
  SDL_UnlockSurface(arbeit);

  stand.faktorx = 100.0 / breite;
  stand.faktory = (1.0 / hoehe) * 100.0;
  SDL_Surface* bild =
      OptimiereFlaeche(zoomSurface(arbeit, stand.faktorx, stand.faktory, SMOOTHING_OFF), false, true, false);
  SDL_FreeSurface(arbeit);
  if (bild) {
    // Opaque, sky included; the key goes before the frame is drawn into it.
    SDL_SetColorKey(bild, 0, 0);
    rectangleColor(bild, 0, 0, bild->w - 1, bild->h - 1, 0x00FF00FF);
  }
  if (stand.minikarten[ebene]) SDL_FreeSurface(stand.minikarten[ebene]);
  stand.minikarten[ebene] = bild;

  if (breite == stand.letzteKartenbreite) return;
  stand.letzteKartenbreite = breite;
  SDL_Surface* quadrat = OptimiereFlaeche(
      ErzeugeSchirmflaeche(static_cast<int>(12 * stand.faktorx), static_cast<int>(12 * stand.faktory),
                           SDL_SWSURFACE),
      true, false, false);
  if (!quadrat) return;
  SDL_FillRect(quadrat, nullptr, SDL_MapRGBA(quadrat->format, 0, 0, 0, 0));
  rectangleRGBA(quadrat, 0, 0, quadrat->w - 1, quadrat->h - 1, 0, 0, 0, 255);
  SDL_Surface* roh = rotozoomSurface(quadrat, 45.0, 1.0, SMOOTHING_ON);
  SDL_FreeSurface(quadrat);
  // The rotation keys its result on the source's key value, 0, which is the black of the
  // outline: the marker's transparency is its alpha alone.
  if (roh) SDL_SetColorKey(roh, 0, 0);
  SDL_Surface* gedreht = OptimiereFlaeche(roh, false, false, false);
  if (gedreht) stand.ausschnitt.Setze(gedreht, gedreht->w / 4, gedreht->h / 4, 1);
}
