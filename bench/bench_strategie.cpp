// One step of the strategy map with all 18 provinces full (each garrison at the enemy's
// recruiting target of strength 5000: 400 artillery, 300 tanks and 900 infantry, 28,800
// units in all) and six battles running between armies of 200 artillery, 150 tanks and 450
// infantry a side, against a bare fill and flip of an 800 x 600 screen in the same run.
// Two steps are measured: one in which the provinces tick (every province recruits,
// the enemy reinforces and looks for an attack) and one in which only the battles fight.
// BM_Strategiebild draws the strategy screen of that map (the stretched map, 18 flags, six
// battles, the stocks) with the real pictures of the game folder (build/spiel, or the one
// TB_SPIELORDNER names), in full screen (0) or a window (1), each frame paired with a bare
// fill and flip of the same screen: Bild_us and LeererSchirm_us are their means,
// Verhaeltnis the first over the second.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "core/globale.h"
#include "display/anzeige.h"
#include "gemeinsam/paarmessung.h"
#include "gemeinsam/spielordner.h"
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

// The yardstick: filling an 800 x 600 screen and flipping it (SDL's dummy driver; without
// it SDL may pick a text-mode driver, whose flip costs many times more).
void BM_FuellenUndZeigen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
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

void BM_Strategiebild(benchmark::State& state) {
  if (!BetreteSpielordner()) {
    state.SkipWithError("Kein Spielordner mit Grafik/ (scripts/spielordner.sh)");
    return;
  }
  delete spielstand;
  spielstand = new SPIELSTAND();  // the settings of the game folder, then the screen's
  auto karte = BaueVolleKarte();
  spielstand->AufloesungBPP = 32;
  spielstand->Fenster = static_cast<int32_t>(state.range(0));
  spielstand->Alpha = 2;
  weltkarte = karte.get();
  anzeige = new ANZEIGE();  // stretches the map's picture and hands its factors over
  karte->angezeigt = true;
  const POSITION zeiger(400, 300, 0);
  for (int i = 0; i < 3; ++i) anzeige->Zeichne(zeiger, 30);
  PAARMESSUNG messung;
  for (auto _ : state) messung.Miss([&] { anzeige->Zeichne(zeiger, 30); }, schirm);
  messung.Melde(state, "Bild");
  state.counters["Schlachten"] = static_cast<double>(karte->schlachten.size());
  delete anzeige;
  anzeige = nullptr;
  weltkarte = nullptr;
  spielstand->SchliesseArchive();  // the unpacked pictures go again
}

}  // namespace

BENCHMARK(BM_SchrittMitProvinztakt)->Iterations(2000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittNurSchlachten)->Iterations(2000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FuellenUndZeigen)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strategiebild)->ArgNames({"Fenster"})->Arg(0)->Arg(1)->Repetitions(3)->Unit(benchmark::kMicrosecond);
