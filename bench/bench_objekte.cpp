// One frame of the object list on the largest generated world (150 x 150 fields, three
// layers, island size 600, raw materials 150: about 40,000 trees and rocks), with and
// without walkers that keep their layers unsorted; and the same world planted up to
// 40,000 objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "core/start/aufbau.h"
#include "core/bewegtobj.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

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
void BaueWelt(int32_t pendler) {
  static bool gebaut = false;
  if (!gebaut) {
    spielstand = new SPIELSTAND();
    spielstand->wirdGeladen = false;
    spielstand->Insel = 600;
    spielstand->Rohstoffe = 150;
    MeldeKlassenAn();
    objektliste = new OBJEKTLISTE();
    objektliste->SetzeEbenen(3);
    karte = new KARTE();
    SetzeZufall(4711);
    karte->Erstelle(150, 150, 3);
    objektliste->gezeigteEbene = 1;
    SetzeErzeuger(TYP_ZALP, NeuerPendler);
    gebaut = true;
  }
  // Walkers on land fields with a land field east of them, every second row and column.
  int32_t gesetzt = 0;
  for (int32_t z = 0; z < 3; ++z)
    for (int32_t x = 0; x + 1 < karte->breite; x += 2)
      for (int32_t y = 0; y < karte->hoehe; y += 2) {
        if (gesetzt == pendler) return;
        POSITION a(x, y, z), b(x + 1, y, z);
        if (!karte->GibFeld(a).IstLand() || !karte->GibFeld(b).IstLand()) continue;
        auto* p = static_cast<PENDLER*>(objektliste->Erzeuge(TYP_ZALP, x, y, z, PLATZIERUNG::KEINE));
        p->hin.push_back(b);
        p->zurueck.push_back(a);
        p->FolgeWeg(&p->hin, WEGREGEL::LAND);
        ++gesetzt;
      }
}

// Plants more trees on random land fields until the world holds the given number of objects.
void Verdichte(size_t ziel) {
  while (objektliste->GibAnzahl() < ziel) {
    POSITION p(Zufall() % karte->breite, Zufall() % karte->hoehe, Zufall() % 3);
    if (karte->GibFeld(p).IstLand()) objektliste->Erzeuge(TYP_BAUM, p.x + 0.3, p.y + 0.3, p.z, PLATZIERUNG::KEINE);
  }
}

void EntfernePendler() {
  std::vector<BASISOBJEKT*> weg;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == TYP_ZALP) weg.push_back(o);
  for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
}

void BM_Bild(benchmark::State& state) {
  BaueWelt(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) objektliste->Ticke();
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  EntfernePendler();
}
// 0 walkers: nothing moves, nothing is sorted; 300 and 3000: every layer is flagged in
// every frame, so each frame re-sorts one layer (and the shown layer's draw list).
BENCHMARK(BM_Bild)->Arg(0)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The same with the world planted up to 40,000 trees and rocks.
void BM_BildDicht(benchmark::State& state) {
  BaueWelt(0);
  Verdichte(40000);
  BM_Bild(state);
}
BENCHMARK(BM_BildDicht)->Arg(0)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The full re-sort of the three layers (40,000 objects), as after the world was made.
void BM_SortiereAlleEbenen(benchmark::State& state) {
  BaueWelt(0);
  Verdichte(40000);
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t z = 0; z < 3; ++z) {
      const OBJEKTZEIGERLISTE& liste = objektliste->GibSortierteListe(z);
      if (!liste.empty()) liste.front()->Versetze(liste.front()->x, liste.front()->y, z);
    }
    state.ResumeTiming();
    for (int i = 0; i < 3; ++i) objektliste->Ticke();
  }
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
}
BENCHMARK(BM_SortiereAlleEbenen)->Unit(benchmark::kMicrosecond);

}  // namespace
