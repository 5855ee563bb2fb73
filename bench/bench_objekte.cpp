// One step of the object list (OBJEKTLISTE::Ticke, one frame of the world) on the largest
// generated world: 150 x 150 fields, three layers, island size 600, raw materials 150. As
// generated it holds about 13,000 trees and rocks; for the growth series it is planted with
// more trees up to 40,000 and 100,000 objects. Walkers (settlers that go to and fro between
// two neighbouring land fields, one step every frame) are spread evenly over all three
// layers, the shown layer 1 among them: every frame re-sorts the position list of one layer,
// and every third frame the draw list of the shown layer.
//
// Arguments: objects in the world (thousands) and walkers. Counters: Objekte (all objects,
// walkers included), Laeufer, and LaeuferGezeigt (walkers on the shown layer).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/bewegtobj.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "gemeinsam/grosse_welt.h"

namespace {

constexpr int32_t GEZEIGT = 1;

// Walks to and fro between two fields of its island.
class PENDLER : public BEWEGTOBJ {
 public:
  void Ticke() override {
    BEWEGTOBJ::Ticke();
    if (!amZiel) return;
    std::swap(hin, zurueck);
    FolgeWeg(&hin, WEGREGEL::LAND);
  }
  WEG hin, zurueck;
};

BASISOBJEKT* NeuerPendler() { return new PENDLER(); }

// Builds the largest world once per run; the object list keeps its trees and rocks.
void BaueWelt() {
  static bool gebaut = false;
  if (gebaut) return;
  ErstelleGrosseWelt();
  objektliste->gezeigteEbene = GEZEIGT;
  SetzeErzeuger(TYP_ZALP, NeuerPendler);
  gebaut = true;
}

// Walkers on land fields with a land field east of them, the layers taken in turn.
int32_t SetzePendler(int32_t anzahl) {
  int32_t gesetzt = 0, gezeigt = 0;
  for (int32_t y = 0; y < karte->hoehe && gesetzt < anzahl; ++y)
    for (int32_t x = 0; x + 1 < karte->breite && gesetzt < anzahl; ++x)
      for (int32_t z = 0; z < 3 && gesetzt < anzahl; ++z) {
        if ((x + y + z) % 3 != 0) continue;  // the layers in turn, spread over the map
        POSITION a(x, y, z), b(x + 1, y, z);
        if (!karte->GibFeld(a).IstLand() || !karte->GibFeld(b).IstLand()) continue;
        auto* p = static_cast<PENDLER*>(objektliste->Erzeuge(TYP_ZALP, x, y, z, PLATZIERUNG::KEINE));
        p->hin.push_back(b);
        p->zurueck.push_back(a);
        p->FolgeWeg(&p->hin, WEGREGEL::LAND);
        ++gesetzt;
        if (z == GEZEIGT) ++gezeigt;
      }
  return gezeigt;
}

void EntfernePendler() {
  std::vector<BASISOBJEKT*> weg;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == TYP_ZALP) weg.push_back(o);
  for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
}

void BM_Ticke(benchmark::State& state) {
  BaueWelt();
  Verdichte(static_cast<size_t>(state.range(0)) * 1000);
  int32_t gezeigt = SetzePendler(static_cast<int32_t>(state.range(1)));
  // The lists in order before the clock runs.
  for (int i = 0; i < 3; ++i) objektliste->Ticke();
  for (auto _ : state) objektliste->Ticke();
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Laeufer"] = static_cast<double>(state.range(1));
  state.counters["LaeuferGezeigt"] = gezeigt;
  EntfernePendler();
}
// The growth series: 13,000 (as generated), 40,000 and 100,000 objects, each without
// walkers, with 300 and with 3,000. The world only grows, so the series runs upward.
void Reihe(benchmark::internal::Benchmark* b) {
  for (int64_t tausend : {13, 40, 100})
    for (int64_t laeufer : {0, 300, 3000}) b->Args({tausend, laeufer});
}
BENCHMARK(BM_Ticke)->ArgNames({"Tausend", "Laeufer"})->Apply(Reihe)->Unit(benchmark::kMicrosecond);

// A crowd of walkers on one field of the shown layer, all going to and fro on the same path
// together: they share their keys and cross into the next field at once.
void BM_TickeGedraenge(benchmark::State& state) {
  BaueWelt();
  std::vector<BASISOBJEKT*> gedraenge;
  for (int32_t y = 0; y < karte->hoehe && gedraenge.empty(); ++y)
    for (int32_t x = 0; x + 1 < karte->breite && gedraenge.empty(); ++x) {
      POSITION a(x, y, GEZEIGT), b(x + 1, y, GEZEIGT);
      if (!karte->GibFeld(a).IstLand() || !karte->GibFeld(b).IstLand()) continue;
      for (int64_t i = 0; i < state.range(0); ++i) {
        auto* p = static_cast<PENDLER*>(
            objektliste->Erzeuge(TYP_ZALP, x, y, GEZEIGT, PLATZIERUNG::KEINE));
        p->hin.push_back(b);
        p->zurueck.push_back(a);
        p->FolgeWeg(&p->hin, WEGREGEL::LAND);
        gedraenge.push_back(p);
      }
    }
  for (int i = 0; i < 3; ++i) objektliste->Ticke();
  for (auto _ : state) objektliste->Ticke();
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  EntfernePendler();
}
BENCHMARK(BM_TickeGedraenge)
    ->ArgNames({"Laeufer"})
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
