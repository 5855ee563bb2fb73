// The busy world of a game under way (tests/hilfe/belebt.h), in the whole game built as
// the program builds it, 1024 x 768 at 32 bits on the full screen, on the game's smallest
// world (50 x 50 fields, three layers, seed 7): two islands joined by a bridge, the
// first with the headquarters and ten producers (woodcutter, stonemason, coal power plant,
// sawmill, farm, bakery, village, small mine, ironworks, catapult) and their settlers at
// work, the second a headquarters site importing the building goods so trains cross the
// bridge, and a battle on the strategy map. Before measuring, 3000 frames of play (100
// seconds of the game) pass through the main loop; the view is centred on the first
// headquarters. The counters say what the world holds when measured.
//
//   BM_Bild       one frame composed, against a bare fill and flip of the same screen
//                 timed in the same iteration (Verhaeltnis = frame / fill+flip)
//   BM_Welttick   one step of the world objects and the strategy map, against the same
//                 fill and flip
//   BM_Speichern  the whole game saved (both files, compressed, renamed into place)
//   BM_Laden      that save loaded back again and again (run last: it replaces the
//                 running world; its counters are those of the world as saved)
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/zalp.h"
#include "hilfe/belebt.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"
#include "platform/uhr.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

using UHR = std::chrono::steady_clock;
using MIKRO = std::chrono::duration<double, std::micro>;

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
    ZerstoereGlobaleObjekte();
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  KopiereSpielordner();
  SPIELEINSTELLUNGEN e;
  e.breite = 1024;
  e.hoehe = 768;
  e.fenster = 0;
  SchreibeKonfig(e);
  SetzeKuenstlicheUhr(10000);
  SetzeHauptschleifeZurueck();
  ErzeugeGlobaleObjekte();
  StarteSpiel(e.saat);
  welt = BaueBelebteWelt();
  if (welt.paar.strecke.a == nullptr) return false;
  for (int i = 0; i < VORLAUF; ++i) {
    if (i % 450 == 0) HalteKriegAm();
    StelleUhrVor(33);
    Durchlauf();
  }
  const POSITION hq = welt.paar.strecke.hqA->GibFeld();
  ZentriereAnsicht(hq.x, hq.y, hq.z);
  maus = POSITION(512, 400, 0);
  gebaut = 1;
  return true;
}

// What the world holds, counted in one walk over every layer.
void Zaehler(benchmark::State& state) {
  std::map<int32_t, int32_t> je_typ;
  int32_t gebaeude = 0, arbeiten = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      ++je_typ[o->GibTyp()];
      gebaeude += o->IstGebaeude() ? 1 : 0;
      arbeiten += o->IstGebaeude() && o->IstInBetrieb() ? 1 : 0;
    }
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Zalpe"] = je_typ[TYP_ZALP];
  state.counters["Zuege"] = je_typ[TYP_ZUG];
  state.counters["Gebaeude"] = gebaeude;
  state.counters["InBetrieb"] = arbeiten;
  state.counters["Schlachten"] = static_cast<double>(weltkarte->schlachten.size());
}

void LeererSchirm() {
  SDL_Surface* schirm = SDL_GetVideoSurface();
  SDL_FillRect(schirm, nullptr, 0);
  SDL_Flip(schirm);
}

// Times `was` and a bare fill and flip in every iteration; `vorher` runs untimed first.
template <class V, class W>
void GegenLeerenSchirm(benchmark::State& state, V&& vorher, W&& was) {
  MIKRO zeit{0}, leer{0};
  for (auto _ : state) {
    vorher();
    const auto a = UHR::now();
    was();
    const auto b = UHR::now();
    LeererSchirm();
    const auto c = UHR::now();
    zeit += b - a;
    leer += c - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["Zeit_us"] = zeit.count() / n;
  state.counters["LeererSchirm_us"] = leer.count() / n;
  state.counters["Verhaeltnis"] = leer.count() > 0 ? zeit.count() / leer.count() : 0;
  Zaehler(state);
}

void Welttick() {
  objektliste->gezeigteEbene = anzeige->ansicht.z;
  objektliste->Ticke();
  weltkarte->Ticke();
}

void BM_Bild(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Inselpaar)");
  GegenLeerenSchirm(state, Welttick, [] { anzeige->Zeichne(maus, 30); });
}
BENCHMARK(BM_Bild)->Unit(benchmark::kMicrosecond);

void BM_Welttick(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Inselpaar)");
  GegenLeerenSchirm(state, [] {}, Welttick);
}
BENCHMARK(BM_Welttick)->Unit(benchmark::kMicrosecond);

void Dateigroessen(benchmark::State& state) {
  const SPIELBILD bild = SchreibeSpiel();
  state.counters["Satzbytes"] = static_cast<double>(bild.saetze.size());
  state.counters["Listenbytes"] = static_cast<double>(bild.listen.size());
}

void BM_Speichern(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Inselpaar)");
  for (auto _ : state)
    if (!spielstand->SpeichereNach("Belebt")) state.SkipWithError("Speichern misslungen");
  Zaehler(state);
  Dateigroessen(state);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
  if (!Baue()) return state.SkipWithError("keine belebte Welt (Spielordner, Inselpaar)");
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
