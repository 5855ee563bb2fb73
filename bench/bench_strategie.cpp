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
// BM_SchlachtenAnDerGrenze: 1 or 18 battles (one per province) whose sides each hold
// `proKlasse` artillery, tanks and infantry; 20,000 a class is the most a garrison holds, so
// 18 battles at it are the largest war a game can have. The first step chooses the first
// pairs: all units close in from their line-up before a pair is found. Erster_ms is that
// step; then 500 steps, each paired with a bare fill and flip of an 800 x 600 screen:
// Schritt_us, LeererSchirm_us and Verhaeltnis. Einheiten counts the units of all sides,
// Gefallen those killed in the 500 steps.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "core/globale.h"
#include "display/anzeige.h"
#include "gemeinsam/paarmessung.h"
#include "gemeinsam/spielordner.h"
#include "hilfe/schlachten.h"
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

SDL_Surface* Schirm() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
  return SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
}

int64_t ZaehleEinheiten(const WELTKARTE& karte) {
  int64_t einheiten = 0;
  for (const auto& [id, t] : karte.truppen) einheiten += static_cast<int64_t>(t->Einheiten.size());
  return einheiten;
}

// Every one of the first `schlachten` provinces (by id) holds `proKlasse` of each class and
// is attacked by an army of as many, the player's where the province is not, else the enemy's.
std::unique_ptr<WELTKARTE> BaueSchlachten(int32_t schlachten, int32_t proKlasse) {
  if (!spielstand) spielstand = new SPIELSTAND();
  SetzeZufall(4711);
  auto karte = std::make_unique<WELTKARTE>();
  karte->Munitionsvorrat = 1000000000;
  int32_t begonnen = 0;
  for (auto& [id, provinz] : karte->provinzen) {
    if (begonnen == schlachten) break;
    GreifeMitVollenHeerenAn(*karte, *provinz, proKlasse);
    ++begonnen;
  }
  return karte;
}

void BM_SchlachtenAnDerGrenze(benchmark::State& state) {
  SDL_Surface* schirm = Schirm();
  if (!schirm) {
    state.SkipWithError("kein Bildschirm");
    return;
  }
  auto karte = BaueSchlachten(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  spielstand->ProvGeschw = 1;
  provinztakt = 0;
  const int64_t einheiten = ZaehleEinheiten(*karte);
  std::chrono::duration<double, std::milli> erster{0};
  PAARMESSUNG messung;
  for (auto _ : state) {
    const auto anfang = std::chrono::steady_clock::now();
    karte->Ticke();
    erster += std::chrono::steady_clock::now() - anfang;
    for (int32_t schritt = 0; schritt < 500; ++schritt) messung.Miss([&] { karte->Ticke(); }, schirm);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["Erster_ms"] = erster.count() / n;
  PAARMESSUNG je;  // the pair per step, not per iteration of 500
  je.zeit = messung.zeit / 500.0;
  je.leer = messung.leer / 500.0;
  je.Melde(state, "Schritt");
  state.counters["Schlachten"] = static_cast<double>(karte->schlachten.size());
  state.counters["Einheiten"] = static_cast<double>(einheiten);
  state.counters["Gefallen"] = static_cast<double>(einheiten - ZaehleEinheiten(*karte));
}

// The yardstick: filling an 800 x 600 screen and flipping it (SDL's dummy driver; without
// it SDL may pick a text-mode driver, whose flip costs many times more).
void BM_FuellenUndZeigen(benchmark::State& state) {
  SDL_Surface* schirm = Schirm();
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
BENCHMARK(BM_SchlachtenAnDerGrenze)
    ->ArgNames({"Schlachten", "proKlasse"})
    ->Args({1, 1000})
    ->Args({1, 3000})
    ->Args({18, 1000})
    ->Args({1, EINHEITEN_MAX})
    ->Args({18, EINHEITEN_MAX})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuellenUndZeigen)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strategiebild)->ArgNames({"Fenster"})->Arg(0)->Arg(1)->Repetitions(3)->Unit(benchmark::kMicrosecond);
