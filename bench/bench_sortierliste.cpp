// One frame's re-sort of a layer list (SORTIERLISTE::Sortiere) where many objects share one
// key: a crowd on one field that crosses into the next field and back together (settlers
// walking one path on one spot, wagons made at one station running together), or a few
// walkers going to and fro through a crowd that stands still.
//
// Arguments: objects on the key, and every how many-th of them moves each frame (1: all).
// Counter: Bewegte (objects moved per frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/basisobjekt.h"
#include "core/sortierliste.h"

namespace {

constexpr int32_t FELD = 100;

void BM_SortiereGleicherSchluessel(benchmark::State& state) {
  const int64_t anzahl = state.range(0), jeder = state.range(1);
  SORTIERLISTE liste(FOLGE::POSITION);
  std::vector<BASISOBJEKT*> objekte, bewegte;
  for (int64_t i = 0; i < anzahl; ++i) {
    auto* o = new BASISOBJEKT();
    o->sortierschluessel = FELD;
    liste.HaengeAn(o);
    objekte.push_back(o);
    if (i % jeder == 0) bewegte.push_back(o);
  }
  liste.Sortiere();
  for (auto _ : state) {
    // Into the next field and back, every frame the other way.
    for (BASISOBJEKT* o : bewegte) {
      o->sortierschluessel = o->sortierschluessel == FELD ? FELD + 1 : FELD;
      liste.MeldeBewegung(o);
    }
    liste.Sortiere();
  }
  state.counters["Bewegte"] = static_cast<double>(bewegte.size());
  liste.Leere();
  for (BASISOBJEKT* o : objekte) delete o;
}
BENCHMARK(BM_SortiereGleicherSchluessel)
    ->ArgNames({"Objekte", "Jeder"})
    ->Args({1000, 1})
    ->Args({16000, 1})
    ->Args({32000, 1})
    ->Args({32000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
