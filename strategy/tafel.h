#pragma once
// What both strategy panels share: the framed background of a panel and the button under
// a point (the lowest index wins where rectangles overlap).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "strategy/weltkarte.h"

namespace STRATMOD {

// A strategy panel: its place and picture, its buttons (relative to its corner) and the
// button last hit. A click on a button runs Reagiere, which may destroy the panel.
class TAFEL {
 public:
  TAFEL(int32_t x, int32_t y, int32_t breite, int32_t hoehe)
      : X(x), Y(y), BREITE(breite), HOEHE(hoehe) {}
  virtual ~TAFEL();
  TAFEL(const TAFEL&) = delete;
  TAFEL& operator=(const TAFEL&) = delete;

  const int32_t X, Y, BREITE, HOEHE;
  std::vector<HEISSFLECK> tasten;
  int32_t gewaehlt = -1;

  // True when the point lies on the panel; a button hit acts. Nothing of the panel may be
  // touched after a click that closed it.
  bool Klicke(POSITION punkt);
  void Beschreibe(POSITION punkt, std::vector<std::string>& zeilen) const;
  void Zeichne();
  virtual void Reagiere() = 0;

 protected:
  SDL_Surface* bild = nullptr;  // what is drawn; owned
};

// A (w + 4) x (h + 4) panel picture: "MenuHaupt.bmp" tiled, "MenuVert.bmp" on the right
// edge and "MenuHoriz.bmp" on the bottom edge. The caller owns it.
SDL_Surface* ErzeugeTafel(int32_t w, int32_t h);

// Index of the first button containing the point relative to the panel's corner, or -1.
int32_t FindeTaste(const std::vector<HEISSFLECK>& tasten, int32_t x, int32_t y, POSITION punkt);

// Pastes a picture file whole, or the part given, at (x, y) onto the surface.
SDL_Surface* Klebe(SDL_Surface* ziel, const char* datei, int32_t x, int32_t y,
                   SDL_Rect* quelle = nullptr);

}  // namespace STRATMOD
