// Saving and loading the largest world (150 x 150 fields, three layers, island size 600,
// raw materials 150: the generated islands with their trees and rocks) together with the
// strategy map of a new game. A save builds both files in memory and writes them
// gzip-compressed at level 9 under temporary names; a load reads and decompresses both,
// checks every section and then replaces the world. Measured against building the two
// files alone (no compression, no disk), so the share of zlib shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "gemeinsam/grosse_welt.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

void BaueWelt() {
  static bool gebaut = false;
  if (gebaut) return;
  // The save files go to a folder of their own.
  char ordner[] = "/tmp/bench_speichern_XXXXXX";
  if (!mkdtemp(ordner) || chdir(ordner) != 0) std::abort();
  ErstelleGrosseWelt();
  spielstand->ProvGeschw = 15;
  weltkarte = new STRATMOD::WELTKARTE();
  gebaut = true;
}

void Zaehler(benchmark::State& state) {
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  const SPIELBILD bild = SchreibeSpiel();
  state.counters["Satzbytes"] = static_cast<double>(bild.saetze.size());
  state.counters["Listenbytes"] = static_cast<double>(bild.listen.size());
}

// The yardstick: both files built in memory.
void BM_DateienBauen(benchmark::State& state) {
  BaueWelt();
  for (auto _ : state) benchmark::DoNotOptimize(SchreibeSpiel());
  Zaehler(state);
}
BENCHMARK(BM_DateienBauen)->Unit(benchmark::kMillisecond);

void BM_Speichern(benchmark::State& state) {
  BaueWelt();
  for (auto _ : state)
    if (!spielstand->SpeichereNach("Gross")) state.SkipWithError("Speichern misslungen");
  Zaehler(state);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
  BaueWelt();
  if (!spielstand->SpeichereNach("Gross")) state.SkipWithError("Speichern misslungen");
  for (auto _ : state)
    if (!spielstand->LadeVon("Gross")) state.SkipWithError("Laden misslungen");
  Zaehler(state);
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace
