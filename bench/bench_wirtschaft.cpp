// One world tick of the largest world (150 x 150 fields, three layers, island size 600,
// raw materials 150) with the economy running on ten islands: a headquarters each (the
// first finished at once, the nine others finished by supplying what they owe), 10
// woodcutters and 10 stonemasons along a road, about 100 settlers walking the road with
// goods, and near the end of that road as many of the other producing kinds (mines,
// drilling tower, farm, sawmill, bakery, village, ironworks, mint, steelworks, factory,
// coal, nuclear and time power plants, time monastery, geologist, depot, catapult) as find
// room within 20 fields, each joined to the road by a road of its own: about 96 of them,
// every kind present (the counters say how many stand and how many are at work). The
// headquarters hold plenty of every good, so every chain runs. The world step includes the
// smoke step the display makes once per frame. Measured against the bare screen of a frame
// (a 1024 x 768 fill and flip on the dummy video driver) and against the same world's tick
// without any building or settler.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"
#include "gemeinsam/grosse_welt.h"

namespace {

constexpr int32_t INSELN = 10;
constexpr int32_t LAEUFER = 100;  // settlers walking per island

std::vector<ORTSCHAFT> siedlungen;
std::vector<VERWEIS<ZALP>> laeufer;

void BaueWelt(bool wirtschaft) {
  static bool gebaut = false;
  if (!gebaut) {
    ErstelleGrosseWelt();
    objektliste->gezeigteEbene = 1;
    gebaut = true;
  }
  if (!wirtschaft || !siedlungen.empty()) return;
  siedlungen = Siedle(INSELN);
  // Let the producers take on their workers and carriers first.
  for (int i = 0; i < 8000; ++i) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
  }
  FuelleLaeufer(siedlungen, LAEUFER, laeufer);
}

void Zaehler(benchmark::State& state) {
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["HQ"] = Zaehle(TYP_HAUPTQ);
  state.counters["Erzeuger"] = Zaehle(TYP_HOLZF) + Zaehle(TYP_STEINMTZ);
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  int32_t werke = 0, arten = 0;
  for (int32_t typ : WERKHOF) {
    werke += Zaehle(typ);
    arten += Zaehle(typ) > 0 ? 1 : 0;
  }
  state.counters["Werke"] = werke;
  state.counters["Arten"] = arten + (Zaehle(TYP_HOLZF) > 0) + (Zaehle(TYP_STEINMTZ) > 0);
  int32_t arbeiten = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      arbeiten += o->IstGebaeude() && o->IstInBetrieb() ? 1 : 0;
  state.counters["InBetrieb"] = arbeiten;
}

// The yardstick: clearing and showing an empty 1024 x 768 screen.
void BM_LeererSchirm(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("SDL startet nicht");
    return;
  }
  SDL_Surface* schirm = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
  for (auto _ : state) {
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
  }
  SDL_Quit();
}
BENCHMARK(BM_LeererSchirm)->Unit(benchmark::kMicrosecond);

// The bare world: trees and rocks only (run first, before the economy is set down).
void BM_WeltOhneWirtschaft(benchmark::State& state) {
  BaueWelt(false);
  for (auto _ : state) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
  }
  Zaehler(state);
}
BENCHMARK(BM_WeltOhneWirtschaft)->Unit(benchmark::kMicrosecond);

// The economy on ten islands. Every 100 frames, outside the timing, settlers that reached
// home are replaced, so that about 1000 walk at any time.
void BM_WeltMitWirtschaft(benchmark::State& state) {
  BaueWelt(true);
  int32_t bild = 0;
  for (auto _ : state) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
    if (++bild % 100 == 0) {
      state.PauseTiming();
      FuelleLaeufer(siedlungen, LAEUFER, laeufer);
      state.ResumeTiming();
    }
  }
  Zaehler(state);
  state.counters["Inseln"] = static_cast<double>(siedlungen.size());
  int32_t hoefe = 0;
  for (const ORTSCHAFT& s : siedlungen) hoefe += s.werkhof ? 1 : 0;
  state.counters["Werkhoefe"] = hoefe;
}
BENCHMARK(BM_WeltMitWirtschaft)->Unit(benchmark::kMicrosecond);

}  // namespace
