// The keyed copy of a whole surface (the ground cache onto the screen): row by row, each
// pixel of the source taken unless it is the key. Written as a plain select over whole
// rows so the compiler turns it into vector compares and blends.
#include <algorithm>

#include "display/anzeige.h"

namespace {

template <typename PIXEL>
__attribute__((optimize("tree-vectorize"))) void KopiereZeilen(
    const Uint8* quelle, int quellabstand, Uint8* ziel, int zielabstand, int breite, int hoehe,
    PIXEL schluessel) {
  for (int j = 0; j < hoehe; ++j) {
    const PIXEL* q = reinterpret_cast<const PIXEL*>(quelle + j * quellabstand);
    PIXEL* z = reinterpret_cast<PIXEL*>(ziel + j * zielabstand);
    for (int i = 0; i < breite; ++i) {
      PIXEL p = q[i];
      z[i] = p == schluessel ? z[i] : p;
    }
  }
}

}  // namespace

void KopiereOhneSchluessel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y) {
  if (!quelle || !ziel) return;
  const SDL_PixelFormat* a = quelle->format;
  const SDL_PixelFormat* b = ziel->format;
  bool gleich = a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask &&
                a->Gmask == b->Gmask && a->Bmask == b->Bmask;
  bool tauglich = (a->BytesPerPixel == 4 || a->BytesPerPixel == 2) && gleich &&
                  (quelle->flags & SDL_SRCCOLORKEY) && !(quelle->flags & SDL_RLEACCEL) &&
                  !(quelle->flags & SDL_SRCALPHA);
  if (!tauglich) {
    SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(quelle, nullptr, ziel, &wohin);
    return;
  }
  // The part of the source that lands inside the target's clip rectangle.
  const SDL_Rect& clip = ziel->clip_rect;
  int x0 = std::max<int>(x, clip.x), y0 = std::max<int>(y, clip.y);
  int x1 = std::min<int>(x + quelle->w, clip.x + clip.w);
  int y1 = std::min<int>(y + quelle->h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return;
  if (SDL_MUSTLOCK(ziel) && SDL_LockSurface(ziel) != 0) return;
  if (SDL_MUSTLOCK(quelle) && SDL_LockSurface(quelle) != 0) {
    if (SDL_MUSTLOCK(ziel)) SDL_UnlockSurface(ziel);
    return;
  }
  const int bpp = a->BytesPerPixel;
  const Uint8* q = static_cast<const Uint8*>(quelle->pixels) + (y0 - y) * quelle->pitch + (x0 - x) * bpp;
  Uint8* z = static_cast<Uint8*>(ziel->pixels) + y0 * ziel->pitch + x0 * bpp;
  if (bpp == 4)
    KopiereZeilen<Uint32>(q, quelle->pitch, z, ziel->pitch, x1 - x0, y1 - y0, a->colorkey);
  else
    KopiereZeilen<Uint16>(q, quelle->pitch, z, ziel->pitch, x1 - x0, y1 - y0,
                          static_cast<Uint16>(a->colorkey));
  if (SDL_MUSTLOCK(quelle)) SDL_UnlockSurface(quelle);
  if (SDL_MUSTLOCK(ziel)) SDL_UnlockSurface(ziel);
}
