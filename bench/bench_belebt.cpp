// The busy world of a game under way (tests/hilfe/belebt.h): the scripted player's game
// from the launcher to halftime on the small world (800 x 600 window, 32 bits, seed 4711):
// a headquarters with stonemason, time power plant, woodcutter and sawmill at work and their
// settlers on the roads, a station with a bridge to a second island whose headquarters site
// imports the building goods (trains cross), troops trained and a battle on the strategy
// map, all set up by clicks. Before measuring, 3000 more frames (100 seconds of the game)
// pass through the main loop with the war kept going; the view stays where the player left
// it. The counters say what the world holds when measured.
//
//   BM_Bild       one frame composed, against a bare fill and flip of the same screen
//                 timed in the same iteration (Verhaeltnis = frame / fill+flip, by the
//                 CPU time each takes: the machine is shared)
//   BM_Welttick   one step of the world objects and the strategy map, against the same
//                 fill and flip
//   BM_Speichern  the whole game saved (both files, compressed, renamed into place)
//   BM_Laden      that save loaded back again and again (run last: it replaces the
//                 running world; its counters are those of the world as saved)
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "core/objekttyp.h"
#include "gemeinsam/grosse_welt.h"
#include "hilfe/belebt.h"
#include "platform/uhr.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

// The thread's CPU time in microseconds: the machine is shared, and a frame and its
// yardstick are to be compared by the work they take, not by the waits between them.
double Rechenzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e6 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_nsec);
}

constexpr int VORLAUF = 3000;  // frames of play before measuring

BELEBTEWELT welt;

// Built once per run in a folder of its own, removed at the end.
bool Baue() {
  static int gebaut = -1;
  if (gebaut >= 0) return gebaut == 1;
  gebaut = 0;
  static std::string ordner = "/tmp/bench_belebt_XXXXXX";
  if (!mkdtemp(ordner.data()) || chdir(ordner.c_str()) != 0) return false;
  std::atexit([] {
    welt.spiel.reset();
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!BaueBelebteWelt(welt)) {
    std::fprintf(stderr, "%s\n", welt.fehler.c_str());
    return false;
  }
  for (int i = 0; i < VORLAUF; ++i) {
    if (i % 450 == 0) HalteKriegAm();
    StelleUhrVor(33);
    Durchlauf();
  }
  gebaut = 1;
  return true;
}

// What the world holds.
void Zaehler(benchmark::State& state) {
  int32_t gebaeude = 0, arbeiten = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      gebaeude += o->IstGebaeude() ? 1 : 0;
      arbeiten += o->IstGebaeude() && o->IstInBetrieb() ? 1 : 0;
    }
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  state.counters["Zuege"] = Zaehle(TYP_ZUG);
  state.counters["Gebaeude"] = gebaeude;
  state.counters["InBetrieb"] = arbeiten;
  state.counters["Schlachten"] = static_cast<double>(weltkarte->schlachten.size());
}

void LeererSchirm() {
  SDL_Surface* schirm = SDL_GetVideoSurface();
  SDL_FillRect(schirm, nullptr, 0);
  SDL_Flip(schirm);
}

// Times `was` and a bare fill and flip in every iteration (CPU time of the thread, in
// microseconds); `vorher` runs untimed first.
template <class V, class W>
void GegenLeerenSchirm(benchmark::State& state, V&& vorher, W&& was) {
  double zeit = 0, leer = 0;
  for (auto _ : state) {
    vorher();
    const double a = Rechenzeit();
    was();
    const double b = Rechenzeit();
    LeererSchirm();
    const double c = Rechenzeit();
    zeit += b - a;
    leer += c - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["Zeit_us"] = zeit / n;
  state.counters["LeererSchirm_us"] = leer / n;
  state.counters["Verhaeltnis"] = leer > 0 ? zeit / leer : 0;
  Zaehler(state);
}

void Welttick() {
  objektliste->gezeigteEbene = anzeige->ansicht.z;
  objektliste->Ticke();
  weltkarte->Ticke();
}

void BM_Bild(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Durchspiel)");
  GegenLeerenSchirm(state, Welttick, [] { anzeige->Zeichne(maus, 30); });
}
BENCHMARK(BM_Bild)->Unit(benchmark::kMicrosecond);

void BM_Welttick(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Durchspiel)");
  GegenLeerenSchirm(state, [] {}, Welttick);
}
BENCHMARK(BM_Welttick)->Unit(benchmark::kMicrosecond);

void Dateigroessen(benchmark::State& state) {
  const SPIELBILD bild = SchreibeSpiel();
  state.counters["Satzbytes"] = static_cast<double>(bild.saetze.size());
  state.counters["Listenbytes"] = static_cast<double>(bild.listen.size());
}

void BM_Speichern(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Durchspiel)");
  for (auto _ : state)
    if (!spielstand->SpeichereNach("Belebt")) state.SkipWithError("Speichern misslungen");
  Zaehler(state);
  Dateigroessen(state);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Durchspiel)");
  // The world as first saved: later calls of this function find the loaded one.
  static bool gespeichert = false;
  static benchmark::UserCounters wieGespeichert;
  if (!gespeichert) {
    if (!spielstand->SpeichereNach("Belebt")) return state.SkipWithError("Speichern misslungen");
    Zaehler(state);
    Dateigroessen(state);
    wieGespeichert = state.counters;
    gespeichert = true;
  }
  for (auto _ : state)
    if (!spielstand->LadeVon("Belebt")) state.SkipWithError("Laden misslungen");
  state.counters = wieGespeichert;
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace
