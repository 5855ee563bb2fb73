/*
 * Hit-tests clicks and hover points against a panel's buttons, blits its picture to the screen and
 * assembles such pictures from tiles. Klicke and Beschreibe take screen points, which FindeTaste
 * makes relative to the panel's corner before asking each button in turn.
 */
#include "strategy/tafel.h"

#include "display/anzeige.h"

namespace STRATMOD {

TAFEL::~TAFEL() {
  // The picture is freed only while SDL's video still runs; after shut-down the pointer is left
  // alone.
  if (bild && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeSurface(bild);
}

bool TAFEL::Klicke(POSITION punkt) {
  const bool drauf = punkt.x >= X && punkt.x <= X + BREITE && punkt.y >= Y && punkt.y <= Y + HOEHE;
  if (!drauf) return false;
  gewaehlt = FindeTaste(tasten, X, Y, punkt);
  // Reagiere may destroy the panel, so nothing after it reads a member.
  if (gewaehlt >= 0) Reagiere();
  return true;
}

void TAFEL::Beschreibe(POSITION punkt, std::vector<std::string>& zeilen) const {
  const int32_t taste = FindeTaste(tasten, X, Y, punkt);
  if (taste >= 0) zeilen = tasten[taste].zeilen;
}

void TAFEL::Zeichne() {
  if (!bild || !schirm) return;
  SDL_Rect wohin{static_cast<Sint16>(X), static_cast<Sint16>(Y), 0, 0};
  SDL_BlitSurface(bild, nullptr, schirm, &wohin);
}

SDL_Surface* Klebe(SDL_Surface* ziel, const char* datei, int32_t x, int32_t y, SDL_Rect* quelle) {
  SDL_Surface* stueck = ANZEIGE::LadeGrafik(datei);
  if (!stueck) return ziel;
  return ANZEIGE::KlebeFlaeche(ziel, stueck, x, y, false, true, quelle);
}

SDL_Surface* ErzeugeTafel(int32_t w, int32_t h) {
  SDL_Surface* bild = ANZEIGE::ErzeugeFlaeche(w + 4, h + 4, SDL_HWSURFACE, false);
  if (!bild) return nullptr;
  // Tiles start beyond the width so that any w is covered: w = 200 gives 0, 96, 192 and 288. The
  // two edges are pasted afterwards and so lie over the tiles.
  for (int32_t tx = 0; tx < w + 96; tx += 96)
    for (int32_t ty = 0; ty < h + 96; ty += 96) bild = Klebe(bild, "MenuHaupt.bmp", tx, ty);
  for (int32_t ty = 0; ty < h + 4 + 100; ty += 96) bild = Klebe(bild, "MenuVert.bmp", w, ty);
  for (int32_t tx = 0; tx < w + 4 + 100; tx += 96) bild = Klebe(bild, "MenuHoriz.bmp", tx, h);
  return bild;
}

int32_t FindeTaste(const std::vector<HEISSFLECK>& tasten, int32_t x, int32_t y, POSITION punkt) {
  const POSITION q(punkt.x - x, punkt.y - y, 0);
  for (size_t i = 0; i < tasten.size(); ++i)
    if (tasten[i].Teste(q)) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace STRATMOD
