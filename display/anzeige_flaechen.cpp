// Surface operations of the display: blank surfaces in the screen's format, conversion of
// loaded pictures for fast blitting (colour key, per-pixel alpha, or alpha rastered into
// a colour key), pasting, pixel access and picture loading. Magenta is transparent.
#include <SDL_image.h>

#include "core/position.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "platform/datei.h"

namespace {

// Magenta as the colour key. Surfaces that are later drawn into get no run-length
// encoding: SDL would decode and encode them again around every blit into them.
void SetzeMagenta(SDL_Surface* flaeche, bool rle) {
  SDL_SetColorKey(flaeche, SDL_SRCCOLORKEY | (rle ? SDL_RLEACCEL : 0),
                  SDL_MapRGB(flaeche->format, 255, 0, 255));
}

// Conversions into the screen's format need a video mode.
bool SchirmBereit() { return schirm && SDL_GetVideoSurface(); }

}  // namespace

SDL_Surface* ErzeugeSchirmflaeche(int breite, int hoehe, Uint32 flags) {
  if (!SchirmBereit() || breite < 0 || hoehe < 0) return nullptr;
  const SDL_PixelFormat* f = schirm->format;
  return SDL_CreateRGBSurface(flags, breite, hoehe, f->BitsPerPixel, f->Rmask, f->Gmask,
                              f->Bmask, f->Amask);
}

Uint32 LesePixel(SDL_Surface* flaeche, int x, int y) {
  int bpp = flaeche->format->BytesPerPixel;
  Uint8* p = static_cast<Uint8*>(flaeche->pixels) + y * flaeche->pitch + x * bpp;
  switch (bpp) {
    case 1: return *p;
    case 2: return *reinterpret_cast<Uint16*>(p);
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4: return *reinterpret_cast<Uint32*>(p);
    default: return 0;
  }
}

void SetzePixel(SDL_Surface* flaeche, int x, int y, Uint32 pixel) {
  int bpp = flaeche->format->BytesPerPixel;
  Uint8* p = static_cast<Uint8*>(flaeche->pixels) + y * flaeche->pitch + x * bpp;
  switch (bpp) {
    case 1: *p = static_cast<Uint8>(pixel); break;
    case 2: *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel); break;
    case 3:
      p[0] = pixel & 0xFF;
      p[1] = (pixel >> 8) & 0xFF;
      p[2] = (pixel >> 16) & 0xFF;
      break;
    case 4: *reinterpret_cast<Uint32*>(p) = pixel; break;
    default: break;
  }
}

SDL_Surface* ANZEIGE::LadeGrafik(const std::string& name) {
  std::string pfad = GRAFIKPFAD + name;
  SDL_Surface* flaeche = IMG_Load(FindeDatei(pfad).c_str());
  if (!flaeche) Protokolliere("Grafik fehlt oder ist nicht lesbar: " + pfad);
  return flaeche;
}

SDL_Surface* ANZEIGE::ErzeugeFlaeche(int breite, int hoehe, Uint32 flags, bool alpha) {
  SDL_Surface* flaeche = ErzeugeSchirmflaeche(breite, hoehe, flags);
  if (!flaeche) return nullptr;
  if (!alpha) {
    SetzeMagenta(flaeche, false);
    SDL_FillRect(flaeche, nullptr, SDL_MapRGB(flaeche->format, 255, 0, 255));
    return flaeche;
  }
  flaeche = OptimiereFlaeche(flaeche, true, false, false);
  if (flaeche) SDL_FillRect(flaeche, nullptr, SDL_MapRGBA(flaeche->format, 0, 0, 0, 0));
  return flaeche;
}

SDL_Surface* ANZEIGE::OptimiereFlaeche(SDL_Surface* flaeche, bool erzwingeAlpha,
                                       bool farbschluessel, bool behalte) {
  if (!flaeche) return nullptr;
  bool hatAlpha = flaeche->format->Amask != 0;
  SDL_Surface* ergebnis = nullptr;
  if (!SchirmBereit()) {
    // No screen to convert for: nothing to draw.
  } else if (farbschluessel || (!hatAlpha && !erzwingeAlpha)) {
    if (!hatAlpha) {
      SetzeMagenta(flaeche, true);
      ergebnis = SDL_DisplayFormat(flaeche);
    } else {
      ergebnis = RastereAlpha(flaeche);
    }
  } else {
    SDL_SetAlpha(flaeche, SDL_SRCALPHA, 255);
    ergebnis = SDL_DisplayFormatAlpha(flaeche);
  }
  if (!behalte) SDL_FreeSurface(flaeche);
  return ergebnis;
}

SDL_Surface* ANZEIGE::RastereAlpha(SDL_Surface* quelle) {
  if (!quelle || !SchirmBereit()) return nullptr;
  SDL_Surface* ziel = SDL_DisplayFormat(quelle);
  if (!ziel) return nullptr;
  SDL_SetAlpha(ziel, 0, 0);  // the copy is keyed, not blended
  Uint32 magenta = SDL_MapRGB(ziel->format, 255, 0, 255);
  SDL_SetColorKey(ziel, SDL_SRCCOLORKEY | SDL_RLEACCEL, magenta);
  SDL_LockSurface(quelle);
  SDL_LockSurface(ziel);
  for (int x = 0; x < quelle->w; ++x) {
    for (int y = 0; y < quelle->h; ++y) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(LesePixel(quelle, x, y), quelle->format, &r, &g, &b, &a);
      if (a < 100 || (a < 200 && (x + y) % 2 == 1)) SetzePixel(ziel, x, y, magenta);
    }
  }
  SDL_UnlockSurface(ziel);
  SDL_UnlockSurface(quelle);
  return ziel;
}

void ANZEIGE::BeschleunigeAlpha(SDL_Surface* flaeche) {
  // The picture is drawn onto the screen; a screen of 2 bytes per pixel would get other
  // roundings from the encoded blit.
  if (!flaeche || !SchirmBereit() || !(flaeche->flags & SDL_SRCALPHA) ||
      flaeche->format->Amask == 0 || schirm->format->BytesPerPixel != 4)
    return;
  SDL_SetAlpha(flaeche, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
}

SDL_Surface* ANZEIGE::KlebeFlaeche(SDL_Surface* ziel, SDL_Surface* stueck, int x, int y,
                                   bool erzwingeAlpha, bool farbschluessel, SDL_Rect* quelle) {
  if (!ziel) {
    // Nothing to paste onto: the piece is consumed all the same.
    if (stueck) SDL_FreeSurface(stueck);
    return nullptr;
  }
  if (stueck) {
    if (stueck->format->Amask == 0) SetzeMagenta(stueck, false);
    SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(stueck, quelle, ziel, &wohin);
    SDL_FreeSurface(stueck);
  }
  return OptimiereFlaeche(ziel, erzwingeAlpha, farbschluessel, false);
}

void ANZEIGE::ZeigeFlaeche(SDL_Surface* flaeche, SDL_Rect rechteck) {
  if (!flaeche || !schirm) return;
  SDL_Rect wohin{rechteck.x, rechteck.y, 0, 0};
  SDL_BlitSurface(flaeche, nullptr, schirm, &wohin);
}
