// One step of the strategy map with all 18 provinces full (each garrison at the enemy's
// recruiting target of strength 5000: 400 artillery, 300 tanks and 900 infantry, 28,800
// units in all) and six battles running between armies of 200 artillery, 150 tanks and 450
// infantry a side, against a bare fill and flip of an 800 x 600 screen in the same run.
// Two steps are measured: one in which the provinces tick (every province recruits,
// the enemy reinforces and looks for an attack) and one in which only the battles fight.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "core/globale.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

using namespace STRATMOD;

namespace {

std::unique_ptr<WELTKARTE> BaueVolleKarte() {
  if (!spielstand) spielstand = new SPIELSTAND();
  spielstand->AufloesungX = 800;
  spielstand->AufloesungY = 600;
  SetzeZufall(4711);
  auto karte = std::make_unique<WELTKARTE>();
  karte->Munitionsvorrat = 1000000000;
  for (auto& [id, provinz] : karte->provinzen) {
    // The table's garrison is replaced by the full one.
    TRUPPEN& garnison = karte->GarnisonVon(*provinz);
    int32_t a = 1000, p = 1000, i = 1000;
    Entnimm(garnison, a, p, i);
    Verlege(garnison, garnison, 400, 300, 900);
  }
  // Six battles: the player against neutral provinces, the enemy against its neighbours.
  const int32_t angriffe[6][3] = {{0, 1, 1}, {5, 2, 1}, {9, 6, 1}, {14, 13, -1}, {15, 14, -1}, {17, 11, 1}};
  for (const auto& a : angriffe) {
    PROVINZ& von = *karte->provinzen.at(a[0]);
    PROVINZ& nach = *karte->provinzen.at(a[1]);
    karte->StarteAngriff(karte->GarnisonVon(von), nach, a[2], 200, 150, 450);
  }
  return karte;
}

void Schritte(benchmark::State& state, int32_t provGeschw) {
  auto karte = BaueVolleKarte();
  spielstand->ProvGeschw = provGeschw;
  provinztakt = 0;
  for (auto _ : state) {
    karte->Ticke();
    benchmark::ClobberMemory();
  }
  int64_t einheiten = 0;
  for (const auto& [id, t] : karte->truppen) einheiten += static_cast<int64_t>(t->Einheiten.size());
  state.counters["Schlachten"] = static_cast<double>(karte->schlachten.size());
  state.counters["Einheiten"] = static_cast<double>(einheiten);
}

// ProvGeschw 4000: the provinces tick in every step.
void BM_SchrittMitProvinztakt(benchmark::State& state) { Schritte(state, 4000); }
// ProvGeschw 1: the provinces do not tick within the measured steps.
void BM_SchrittNurSchlachten(benchmark::State& state) { Schritte(state, 1); }

// The yardstick: filling an 800 x 600 screen and flipping it (SDL's dummy driver).
void BM_FuellenUndZeigen(benchmark::State& state) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Surface* schirm = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
  if (!schirm) {
    state.SkipWithError("kein Bildschirm");
    return;
  }
  Uint32 farbe = 0;
  for (auto _ : state) {
    SDL_FillRect(schirm, nullptr, farbe++);
    SDL_Flip(schirm);
  }
}

}  // namespace

BENCHMARK(BM_SchrittMitProvinztakt)->Iterations(2000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittNurSchlachten)->Iterations(2000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FuellenUndZeigen)->Repetitions(3)->Unit(benchmark::kMicrosecond);
