/*
 * Keeps equally wide frames side by side in one surface and blits one of them so that its hot spot
 * lands on the given point. Setze installs a strip and fixes the frame size that the later calls
 * compute with. The prepared blend in mischbild is made from the strip, so calls that change the
 * strip drop it, and BereiteMischungVor must run again before ZeichneAuf can use it.
 */
#include "display/bild.h"

#include "display/anzeige.h"

BILD::~BILD() {
  // After SDL's video part has shut down, the strip is only forgotten, not freed.
  if (streifen && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeSurface(streifen);
  streifen = nullptr;
}

void BILD::Leere() {
  if (streifen) SDL_FreeSurface(streifen);
  streifen = nullptr;
  mischbild.Leere();
  hotX = hotY = 0;
  bild = SDL_Rect{0, 0, 0, 0};
  anzahl = 0;
}

// Takes ownership of flaeche, even when it is rejected. A hot spot of -1 means the middle
// horizontally and the bottom edge vertically: 200 pixels with 4 frames give width 50 and hotX 25.
void BILD::Setze(SDL_Surface* flaeche, int32_t hx, int32_t hy, int32_t bilder) {
  Leere();
  if (!flaeche || bilder < 1) {
    if (flaeche) SDL_FreeSurface(flaeche);
    return;
  }
  int32_t breite = flaeche->w / bilder;
  hotX = hx == -1 ? breite / 2 : hx;
  hotY = hy == -1 ? flaeche->h : hy;
  streifen = flaeche;
  anzahl = bilder;
  bild = SDL_Rect{0, 0, static_cast<Uint16>(breite), static_cast<Uint16>(flaeche->h)};
}

// The caller keeps flaeche, unlike with Setze.
void BILD::SetzeEinzelbild(SDL_Surface* flaeche, int32_t k) {
  if (!flaeche || !streifen || k < 0) return;
  mischbild.Leere();
  SDL_Rect ziel{static_cast<Sint16>(bild.w * k), bild.y, 0, 0};
  if (k < anzahl) {
    SDL_BlitSurface(flaeche, nullptr, streifen, &ziel);
    return;
  }
  // The strip grows to k + 1 frames; frames between stay magenta, that is transparent.
  SDL_Surface* neu = ErzeugeSchirmflaeche(bild.w * (k + 1), bild.h, SDL_HWSURFACE);
  // On failure the old strip stays in use, unchanged.
  if (!neu) return;
  Uint32 magenta = SDL_MapRGB(neu->format, 255, 0, 255);
  SDL_SetColorKey(neu, SDL_SRCCOLORKEY | SDL_RLEACCEL, magenta);
  SDL_FillRect(neu, nullptr, magenta);
  SDL_BlitSurface(streifen, nullptr, neu, nullptr);
  SDL_BlitSurface(flaeche, nullptr, neu, &ziel);
  SDL_FreeSurface(streifen);
  streifen = neu;
  anzahl = k + 1;
}

int BILD::ZeichneAuf(POSITION punkt, int32_t k, SDL_Surface* ziel) {
  if (!streifen || !ziel) return -1;
  SDL_Rect quelle{static_cast<Sint16>(bild.w * k), bild.y, bild.w, bild.h};
  // With width 50 and hotX 25, frame 2 at x 300 is read from column 100 and lands at 275.
  SDL_Rect wohin{static_cast<Sint16>(punkt.x - hotX), static_cast<Sint16>(punkt.y - hotY), 0, 0};
  if (eigeneMischung && !mischbild.Leer() && !streifen->locked && !ziel->locked &&
      mischbild.Passt(streifen, ziel))
    return mischbild.Zeichne(k, wohin.x, wohin.y, ziel);
  return SDL_UpperBlit(streifen, &quelle, ziel, &wohin);
}

int BILD::Zeichne(POSITION punkt, int32_t k) { return ZeichneAuf(punkt, k, schirm); }

int BILD::ZeichneGanz() {
  if (!streifen || !schirm) return -1;
  return SDL_UpperBlit(streifen, nullptr, schirm, nullptr);
}

int BILD::ZeichneTeil(SDL_Rect* quelle, SDL_Rect* ziel) {
  if (!streifen || !schirm) return -1;
  return SDL_UpperBlit(streifen, quelle, schirm, ziel);
}

void BILD::BereiteMischungVor() { mischbild.Baue(streifen, bild.w, anzahl); }

void BILD::SetzeAlpha(uint8_t alpha) {
  mischbild.Leere();
  if (streifen) SDL_SetAlpha(streifen, SDL_SRCALPHA | SDL_RLEACCEL, alpha);
}

void BILD::SetzeFarbschluessel(bool an) {
  if (!streifen) return;
  mischbild.Leere();
  if (an)
    SDL_SetColorKey(streifen, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                    SDL_MapRGB(streifen->format, 255, 0, 255));
  else
    SDL_SetColorKey(streifen, 0, 0);
}
