// The ground cache at 1024 x 768: it is drawn into whenever the view moves and blitted to
// the screen every frame. Kept without run-length encoding, a redraw plus a blit costs two
// plain blits; with SDL_RLEACCEL every blit into it first decodes the whole surface and
// encodes it again afterwards.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "display/anzeige.h"

namespace {

SDL_Surface* Schirm() {
  static SDL_Surface* s = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    schirm = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    return schirm;
  }();
  return s;
}

// One redraw of a view's worth of ground cells into the cache, then the cache to the screen.
void BodencacheBild(benchmark::State& state, bool rle) {
  SDL_Surface* s = Schirm();
  SDL_Surface* cache = ErzeugeSchirmflaeche(1024, 668, 0);
  Uint32 magenta = SDL_MapRGB(cache->format, 255, 0, 255);
  SDL_SetColorKey(cache, SDL_SRCCOLORKEY | (rle ? SDL_RLEACCEL : 0), magenta);
  SDL_FillRect(cache, nullptr, magenta);
  SDL_Surface* feld = ANZEIGE::ErzeugeFlaeche(100, 100, 0, false);
  SDL_Rect raute{25, 25, 50, 50};
  SDL_FillRect(feld, &raute, SDL_MapRGB(feld->format, 0, 160, 0));
  for (auto _ : state) {
    SDL_FillRect(cache, nullptr, magenta);
    for (int y = 0; y < 668; y += 50)
      for (int x = (y / 50) % 2 * 50; x < 1024; x += 100) {
        SDL_Rect wohin{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        SDL_BlitSurface(feld, nullptr, cache, &wohin);
      }
    SDL_Rect unten{0, 100, 0, 0};
    SDL_BlitSurface(cache, nullptr, s, &unten);
  }
  SDL_FreeSurface(feld);
  SDL_FreeSurface(cache);
}

void BM_BodencacheOhneLauflaenge(benchmark::State& state) { BodencacheBild(state, false); }
void BM_BodencacheMitLauflaenge(benchmark::State& state) { BodencacheBild(state, true); }
BENCHMARK(BM_BodencacheOhneLauflaenge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodencacheMitLauflaenge)->Unit(benchmark::kMillisecond);

}  // namespace
