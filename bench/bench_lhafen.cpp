// Airship ports on one layer of land, 300 x 300 fields: P ports (the most a saved game may
// hold, and fewer), each wanting Holz that none offers, so that every port's tick walks all
// its partners. BM_HafenBilder: 59 frames of the object list, one of them the ports' frame
// (the first of a world is left out: it lays the partners out for the walk).
// BM_HafenAufUndAbbau: the ports made one after another behind 90,000 rocks, as a saved game
// is loaded, and the world cleared again (the rocks' part of the clearing included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "economy/lhafen.h"
#include "hilfe/welt.h"

namespace {

constexpr int32_t SEITE = 300;

void BaueLand() {
  MeldeKlassenAn();
  delete objektliste;
  objektliste = new OBJEKTLISTE();
  objektliste->SetzeEbenen(1);
  BaueTestebenen({std::vector<std::string>(SEITE, std::string(SEITE, '#'))});
}

void SetzeHaefen(int64_t anzahl) {
  for (int64_t i = 0; i < anzahl; ++i) {
    auto* hafen = dynamic_cast<LHAFEN*>(objektliste->Erzeuge(
        TYP_LHAFEN, (i * 7) % SEITE, (i * 13) % SEITE, 0, PLATZIERUNG::KEINE));
    if (hafen != nullptr) hafen->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
  }
}

void BM_HafenBilder(benchmark::State& state) {
  BaueLand();
  SetzeHaefen(state.range(0));
  for (int i = 0; i < 59; ++i) objektliste->Ticke();
  for (auto _ : state) {
    for (int i = 0; i < 59; ++i) objektliste->Ticke();
  }
  state.counters["Haefen"] = objektliste->ZaehleTyp(TYP_LHAFEN);
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
}
BENCHMARK(BM_HafenBilder)->Arg(100)->Arg(LHAFEN_MAX)->Unit(benchmark::kMillisecond);

void BM_HafenAufUndAbbau(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BaueLand();
    for (int32_t i = 0; i < SEITE * SEITE; ++i)
      objektliste->Erzeuge(TYP_FELS, i % SEITE, i / SEITE, 0, PLATZIERUNG::KEINE);
    state.ResumeTiming();
    SetzeHaefen(state.range(0));
    objektliste->Leere();
  }
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
}
BENCHMARK(BM_HafenAufUndAbbau)->Arg(100)->Arg(LHAFEN_MAX)->Unit(benchmark::kMillisecond);

}  // namespace
