// World generation at the largest settings (with its trees and rocks) and path searches
// on the generated world.
#include <benchmark/benchmark.h>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/wegsuche.h"
#include "gemeinsam/grosse_welt.h"

namespace {

void BaueWelt() { ErstelleGrosseWelt(2024); }

void Weltgenerierung(benchmark::State& state) {
  for (auto _ : state) {
    BaueWelt();
    benchmark::DoNotOptimize(karte->ebenen[2]->inseln.size());
  }
  size_t land = 0;
  for (auto& e : karte->ebenen)
    for (size_t i = 1; i < e->inseln.size(); ++i) land += e->inseln[i]->felder.size();
  state.counters["land"] = static_cast<double>(land);
  state.counters["objekte"] = static_cast<double>(objektliste->GibAnzahl());
}
BENCHMARK(Weltgenerierung)->Unit(benchmark::kMillisecond);

// Pairs of fields of the largest island of layer 1, taken half its field list apart.
struct SUCHFAELLE {
  std::vector<std::pair<POSITION, POSITION>> paare;
};

SUCHFAELLE& Suchfaelle() {
  static SUCHFAELLE faelle = [] {
    BaueWelt();
    SUCHFAELLE f;
    EBENE& e = *karte->ebenen[1];
    INSEL* groesste = e.inseln[1].get();
    for (auto& i : e.inseln)
      if (i.get() != e.Himmel() && i->felder.size() > groesste->felder.size()) groesste = i.get();
    const auto& felder = groesste->felder;
    for (size_t i = 0; i + 1 < felder.size() && f.paare.size() < 64; i += felder.size() / 64 + 1) {
      const FELD* a = felder[i];
      const FELD* b = felder[(i + felder.size() / 2) % felder.size()];
      f.paare.emplace_back(POSITION(a->x, a->y, a->z), POSITION(b->x, b->y, b->z));
    }
    return f;
  }();
  return faelle;
}

// One search per iteration, over the pairs in turn; counts the share that found a path.
template <class SUCHE>
void MissSuchen(benchmark::State& state, SUCHE suche) {
  SUCHFAELLE& f = Suchfaelle();
  size_t n = 0, gefunden = 0;
  for (auto _ : state) {
    const auto& [a, b] = f.paare[n++ % f.paare.size()];
    gefunden += !suche(a, b).empty();
  }
  state.counters["gefunden"] = static_cast<double>(gefunden) / n;
}

// Road search on an island laid with roads everywhere.
void WegsucheStrasse(benchmark::State& state) {
  Suchfaelle();
  for (auto& e : karte->ebenen)
    for (auto& i : e->inseln)
      for (FELD* feld : i->felder)
        if (feld->IstLand()) feld->SetzeStrasse(true, false);
  MissSuchen(state, [](POSITION a, POSITION b) { return FindeWeg(a, b, WEGREGEL::STRASSE, 75); });
}

void WegsucheLand(benchmark::State& state) {
  MissSuchen(state, [](POSITION a, POSITION b) { return FindeWeg(a, b, WEGREGEL::LAND, 75); });
}

// From islands of layer 2 to fields of layer 0, over anything.
void WegsucheEbenen(benchmark::State& state) {
  MissSuchen(state, [](POSITION a, POSITION b) {
    return FindeWeg(POSITION(a.x, a.y, 2), POSITION(b.x, b.y, 0), WEGREGEL::ALLES, 75);
  });
}

BENCHMARK(WegsucheLand)->Unit(benchmark::kMicrosecond);
BENCHMARK(WegsucheEbenen)->Unit(benchmark::kMicrosecond);
BENCHMARK(WegsucheStrasse)->Unit(benchmark::kMicrosecond);

}  // namespace
