// bildschau: shows pictures of the game in a real window, loaded and drawn by the game's own
// display (the pack and the mode from "Konfig.cfg" in the working folder), for screenshots
// of buildings, vehicles and settlers before the world has them. The window shows the sky,
// the status board and a plain island, and on it each picture named on the command line,
// left to right in rows, anchored on a field centre as a world object is.
//
//   bildschau <id>:<frame> ...     (e.g. 30:0 30:5 41:2)
//
// The window stays open until it is closed or SCHAU_SEKUNDEN (default 60) have passed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/globale.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

namespace {

struct STUECK {
  int32_t id, bild;
};

// A field centre of the ground lattice: x and y multiples of 50, (x + y) / 50 even.
POSITION Gitterpunkt(int32_t x, int32_t y) {
  int32_t gx = (x + 25) / 50, gy = (y + 25) / 50;
  if ((gx + gy) % 2) ++gx;
  return POSITION(50 * gx, 50 * gy, 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<STUECK> stuecke;
  for (int i = 1; i < argc; ++i) {
    STUECK s{};
    if (std::sscanf(argv[i], "%d:%d", &s.id, &s.bild) == 2) stuecke.push_back(s);
  }
  spielstand = new SPIELSTAND();
  spielstand->PruefeEinstellungen();
  anzeige = new ANZEIGE();
  if (!schirm) return 1;
  ANZEIGE& a = *anzeige;
  a.ansicht = POSITION(0, 0, 2);

  a.ZeichneLeiste();
  SDL_SetClipRect(schirm, &a.sichtfeld);
  a.ZeichneHimmel();
  // A plain island over the lower part of the view, the sky above it.
  const int32_t oben = 250;
  for (int32_t y = oben; y < schirm->h + 50; y += 50)
    for (int32_t x = 0; x < schirm->w + 50; x += 50)
      if ((x / 50 + y / 50) % 2 == 0) a.bilder[BILD_FELD].Zeichne(POSITION(x, y, 0), 0);

  // Pictures in rows, each in a cell as wide as its frame.
  int32_t x = 20, zeile = oben + 60, zeilenhoehe = 0;
  for (const STUECK& s : stuecke) {
    BILD& b = a.bilder[s.id];
    if (!b.streifen) continue;
    if (x + b.bild.w > schirm->w) {
      x = 20;
      zeile += zeilenhoehe + 20;
      zeilenhoehe = 0;
    }
    POSITION anker = Gitterpunkt(x + b.hotX, zeile + b.hotY);
    b.Zeichne(anker, s.bild);
    x = anker.x - b.hotX + b.bild.w + 20;
    if (b.bild.h > zeilenhoehe) zeilenhoehe = b.bild.h;
  }
  SDL_SetClipRect(schirm, nullptr);
  SDL_Flip(schirm);

  const char* sekunden = std::getenv("SCHAU_SEKUNDEN");
  Uint32 ende = SDL_GetTicks() + 1000u * (sekunden ? std::atoi(sekunden) : 60);
  SDL_Event e;
  bool weiter = true;
  while (weiter && SDL_GetTicks() < ende) {
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) weiter = false;
    SDL_Delay(50);
  }
  delete anzeige;
  anzeige = nullptr;
  delete spielstand;
  spielstand = nullptr;
  SDL_Quit();
  return 0;
}
