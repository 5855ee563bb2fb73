// The keyed copy of a whole surface (the ground cache onto the screen): row by row, each
// pixel of the source taken unless it is the key, which leaves the target's pixel or puts
// the sky's there. Written as plain selects over whole rows so the compiler turns them
// into vector compares and blends, eight pixels wide where the processor has AVX2 (chosen
// when the program starts).
#include <algorithm>

#include "display/anzeige.h"

// gcc builds each row loop twice, plainly and for AVX2, and picks one when the program starts.
// clang defines __GNUC__ too but takes neither attribute on a template (the fuzz build): it
// vectorizes the plain loop on its own.
#if defined(__clang__)
#define BREITE_VEKTOREN
#elif defined(__x86_64__) && defined(__GNUC__)
#define BREITE_VEKTOREN __attribute__((optimize("tree-vectorize"), target_clones("avx2", "default")))
#elif defined(__GNUC__)
#define BREITE_VEKTOREN __attribute__((optimize("tree-vectorize")))
#else
#define BREITE_VEKTOREN
#endif

namespace {

template <typename PIXEL>
BREITE_VEKTOREN void KopiereZeilen(const Uint8* quelle, int quellabstand, Uint8* ziel,
                                  int zielabstand, int breite, int hoehe, PIXEL schluessel) {
  for (int j = 0; j < hoehe; ++j) {
    const PIXEL* q = reinterpret_cast<const PIXEL*>(quelle + j * quellabstand);
    PIXEL* z = reinterpret_cast<PIXEL*>(ziel + j * zielabstand);
    for (int i = 0; i < breite; ++i) {
      PIXEL p = q[i];
      z[i] = p == schluessel ? z[i] : p;
    }
  }
}

// Both surfaces of one format of 2 or 4 bytes per pixel and the source plainly keyed.
bool Tauglich(const SDL_Surface* quelle, const SDL_Surface* ziel) {
  const SDL_PixelFormat* a = quelle->format;
  const SDL_PixelFormat* b = ziel->format;
  bool gleich = a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask &&
                a->Gmask == b->Gmask && a->Bmask == b->Bmask;
  return (a->BytesPerPixel == 4 || a->BytesPerPixel == 2) && gleich &&
         (quelle->flags & SDL_SRCCOLORKEY) && !(quelle->flags & SDL_RLEACCEL) &&
         !(quelle->flags & SDL_SRCALPHA);
}

// The part of the source at (x, y) that lands inside the target's clip rectangle, in the
// target's coordinates; false when nothing does.
bool Ueberdeckung(const SDL_Surface* quelle, const SDL_Surface* ziel, int x, int y, int& x0,
                  int& y0, int& x1, int& y1) {
  const SDL_Rect& clip = ziel->clip_rect;
  x0 = std::max<int>(x, clip.x);
  y0 = std::max<int>(y, clip.y);
  x1 = std::min<int>(x + quelle->w, clip.x + clip.w);
  y1 = std::min<int>(y + quelle->h, clip.y + clip.h);
  return x0 < x1 && y0 < y1;
}

// Locks the surfaces that need it for the time of the object, or none when one fails.
class SPERRE {
 public:
  SPERRE(SDL_Surface* a, SDL_Surface* b, SDL_Surface* c = nullptr) {
    for (SDL_Surface* s : {a, b, c}) {
      if (!s || !SDL_MUSTLOCK(s)) continue;
      if (SDL_LockSurface(s) != 0) {
        ok = false;
        return;
      }
      gesperrt[anzahl++] = s;
    }
  }
  ~SPERRE() {
    while (anzahl > 0) SDL_UnlockSurface(gesperrt[--anzahl]);
  }
  SPERRE(const SPERRE&) = delete;
  SPERRE& operator=(const SPERRE&) = delete;
  bool ok = true;

 private:
  SDL_Surface* gesperrt[3] = {nullptr, nullptr, nullptr};
  int anzahl = 0;
};

// One row over the sky: the source's pixel unless it is the key, else the sky's.
template <typename PIXEL>
BREITE_VEKTOREN void MischeZeile(const PIXEL* q, const PIXEL* himmel, PIXEL* z, int breite,
                                 PIXEL schluessel) {
  for (int i = 0; i < breite; ++i) {
    PIXEL p = q[i];
    z[i] = p == schluessel ? himmel[i] : p;
  }
}

template <typename PIXEL>
BREITE_VEKTOREN void FaerbeZeile(const PIXEL* q, PIXEL farbe, PIXEL* z, int breite,
                                 PIXEL schluessel) {
  for (int i = 0; i < breite; ++i) {
    PIXEL p = q[i];
    z[i] = p == schluessel ? farbe : p;
  }
}

// Rows y0 to y1 and columns x0 to x1 of the target from the source at (x, y) over the sky.
template <typename PIXEL>
void KopiereZeilenUeberHimmel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y, int x0, int y0,
                              int x1, int y1, SDL_Surface* kachel, int kx, int ky, Uint32 farbe) {
  const PIXEL schluessel = static_cast<PIXEL>(quelle->format->colorkey);
  auto rest = [](int a, int b) { return ((a % b) + b) % b; };
  for (int j = y0; j < y1; ++j) {
    const PIXEL* q = reinterpret_cast<const PIXEL*>(static_cast<const Uint8*>(quelle->pixels) +
                                                    (j - y) * quelle->pitch) + (x0 - x);
    PIXEL* z = reinterpret_cast<PIXEL*>(static_cast<Uint8*>(ziel->pixels) + j * ziel->pitch) + x0;
    if (!kachel) {
      FaerbeZeile<PIXEL>(q, static_cast<PIXEL>(farbe), z, x1 - x0, schluessel);
      continue;
    }
    const PIXEL* zeile = reinterpret_cast<const PIXEL*>(static_cast<const Uint8*>(kachel->pixels) +
                                                        rest(j - ky, kachel->h) * kachel->pitch);
    // Along the row tile by tile: each piece reads the tile's row from one column on.
    for (int i = x0; i < x1;) {
      const int spalte = rest(i - kx, kachel->w);
      const int n = std::min(kachel->w - spalte, x1 - i);
      MischeZeile<PIXEL>(q + (i - x0), zeile + spalte, z + (i - x0), n, schluessel);
      i += n;
    }
  }
}

}  // namespace

void KopiereZeileOhneSchluessel(const Uint32* quelle, Uint32* ziel, int n, Uint32 schluessel) {
  KopiereZeilen<Uint32>(reinterpret_cast<const Uint8*>(quelle), 0, reinterpret_cast<Uint8*>(ziel), 0,
                        n, 1, schluessel);
}

void KopiereOhneSchluessel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y) {
  if (!quelle || !ziel) return;
  if (!Tauglich(quelle, ziel)) {
    SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(quelle, nullptr, ziel, &wohin);
    return;
  }
  int x0, y0, x1, y1;
  if (!Ueberdeckung(quelle, ziel, x, y, x0, y0, x1, y1)) return;
  SPERRE sperre(ziel, quelle);
  if (!sperre.ok) return;
  const SDL_PixelFormat* a = quelle->format;
  const int bpp = a->BytesPerPixel;
  const Uint8* q = static_cast<const Uint8*>(quelle->pixels) + (y0 - y) * quelle->pitch + (x0 - x) * bpp;
  Uint8* z = static_cast<Uint8*>(ziel->pixels) + y0 * ziel->pitch + x0 * bpp;
  if (bpp == 4)
    KopiereZeilen<Uint32>(q, quelle->pitch, z, ziel->pitch, x1 - x0, y1 - y0, a->colorkey);
  else
    KopiereZeilen<Uint16>(q, quelle->pitch, z, ziel->pitch, x1 - x0, y1 - y0,
                          static_cast<Uint16>(a->colorkey));
}

bool KopiereUeberHimmel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y, SDL_Surface* kachel,
                        int kx, int ky, Uint32 farbe) {
  if (!quelle || !ziel || !Tauglich(quelle, ziel)) return false;
  if (kachel) {
    const SDL_PixelFormat* k = kachel->format;
    const SDL_PixelFormat* b = ziel->format;
    if (k->BytesPerPixel != b->BytesPerPixel || k->Rmask != b->Rmask || k->Gmask != b->Gmask ||
        k->Bmask != b->Bmask || (kachel->flags & SDL_RLEACCEL) || kachel->w <= 0 || kachel->h <= 0)
      return false;
  }
  int x0, y0, x1, y1;
  if (!Ueberdeckung(quelle, ziel, x, y, x0, y0, x1, y1)) return true;
  SPERRE sperre(ziel, quelle, kachel);
  if (!sperre.ok) return false;
  if (ziel->format->BytesPerPixel == 4)
    KopiereZeilenUeberHimmel<Uint32>(quelle, ziel, x, y, x0, y0, x1, y1, kachel, kx, ky, farbe);
  else
    KopiereZeilenUeberHimmel<Uint16>(quelle, ziel, x, y, x0, y0, x1, y1, kachel, kx, ky, farbe);
  return true;
}
