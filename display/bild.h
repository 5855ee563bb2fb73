#pragma once
// One picture of the display: all frames side by side in one strip, and the hotspot
// that lands on the point where a frame is drawn.
#include <SDL.h>

#include <cstdint>

#include "core/position.h"
#include "display/mischbild.h"

class BILD {
 public:
  BILD() = default;
  ~BILD();
  BILD(const BILD&) = delete;
  BILD& operator=(const BILD&) = delete;

  SDL_Surface* streifen = nullptr;   // owned; frame k starts at x = k * frame width
  int32_t hotX = 0;                  // from a frame's left edge to its anchor
  int32_t hotY = 0;                  // from a frame's top edge to its anchor
  SDL_Rect bild = {0, 0, 0, 0};      // the first frame: x 0, y 0, frame width, strip height
  int32_t anzahl = 0;                // frames in the strip

  // Takes the surface over as the new strip (the old one is freed). Hotspot -1 means the
  // frame centre (x) or the full height (y). No surface leaves the record empty.
  void Setze(SDL_Surface* flaeche, int32_t hx, int32_t hy, int32_t bilder);
  // Copies the surface into frame k, growing the strip when k is beyond its frames.
  // The surface stays the caller's.
  void SetzeEinzelbild(SDL_Surface* flaeche, int32_t k);
  // Draws frame k with the hotspot on the point, onto the screen or the given surface.
  int Zeichne(POSITION punkt, int32_t k);
  int ZeichneAuf(POSITION punkt, int32_t k, SDL_Surface* ziel);
  // The whole strip at (0, 0) of the screen; a part of it between the given rectangles.
  int ZeichneGanz();
  int ZeichneTeil(SDL_Rect* quelle, SDL_Rect* ziel);
  void SetzeAlpha(uint8_t alpha);
  void SetzeFarbschluessel(bool an);

  // Frees the strip at once (used when the record is set again or cleared).
  void Leere();

  // Keeps a copy of the strip for our own blit of its frames onto the screen (pictures with
  // an alpha channel or a colour key, for a 32-bit screen). Call again after the strip
  // changed: changing it drops the copy.
  void BereiteMischungVor();
  // Whether frames go through our own blit where they can (the default), or all through
  // SDL's (the plain drawing that the quick one is checked against).
  static void SetzeEigeneMischung(bool an) { eigeneMischung = an; }

 private:
  static inline bool eigeneMischung = true;
  MISCHBILD mischbild;
};
