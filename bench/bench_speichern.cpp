// Saving and loading the largest world (150 x 150 fields, three layers, island size 600,
// raw materials 150: the generated islands with their trees and rocks) with the busy
// economy of the benchmarks on ten islands (headquarters, woodcutters, stonemasons and the
// works yard, run for 3000 frames, then 100 settlers walking the roads per island) and the
// strategy map of a new game. A save builds the list file in memory and compresses the
// record file piece by piece as it is written (gzip, level 9), writes both under temporary
// names, each brought to the disk (fsync), then moves them in; a load reads and decompresses both, checks every section and then replaces
// the world. Measured in the same run against building the two files alone (no compression,
// no disk), so the share of zlib shows, and against writing them through zlib's gzip writer
// at level 9 with its default settings (no fsync). The first save of the process is
// measured on its own, once, before every other benchmark: it meets memory and tables not
// touched before, as the game's first save after its start does. The time the saves spent
// in fsync is given apart (Sync_ms), and the sizes of the compressed record files.
// The files go to a temporary folder, which is removed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"
#include "gemeinsam/grosse_welt.h"
#include "platform/datei.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

constexpr int32_t INSELN = 10;
constexpr int32_t LAEUFER = 100;  // settlers walking per island

char ordner[] = "/tmp/bench_speichern_XXXXXX";

void EntferneOrdner() {
  std::error_code egal;
  std::filesystem::remove_all(ordner, egal);
}

void BaueWelt() {
  static bool gebaut = false;
  if (gebaut) return;
  // The save files go to a folder of their own, removed when the process ends.
  if (!mkdtemp(ordner) || chdir(ordner) != 0) std::abort();
  std::atexit(EntferneOrdner);
  ErstelleGrosseWelt();
  spielstand->ProvGeschw = 15;
  weltkarte = new STRATMOD::WELTKARTE();
  std::vector<ORTSCHAFT> siedlungen = Siedle(INSELN);
  for (int i = 0; i < 3000; ++i) objektliste->Ticke();
  static std::vector<VERWEIS<ZALP>> laeufer;
  FuelleLaeufer(siedlungen, LAEUFER, laeufer);
  gebaut = true;
}

double Dateigroesse(const char* pfad) {
  std::error_code fehler;
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  return fehler ? 0.0 : static_cast<double>(groesse);
}

void Zaehler(benchmark::State& state) {
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["HQ"] = Zaehle(TYP_HAUPTQ);
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  const SPIELBILD bild = SchreibeSpiel();
  state.counters["Satzbytes"] = static_cast<double>(bild.saetze.size());
  state.counters["Listenbytes"] = static_cast<double>(bild.listen.size());
}

// The yardsticks: both files built in memory; and built and written as zlib's gzip writer
// does it (gzopen "wb9": level 9 with its 32 KB window), in pieces of 64 KB.
void BM_DateienBauen(benchmark::State& state) {
  BaueWelt();
  for (auto _ : state) benchmark::DoNotOptimize(SchreibeSpiel());
  Zaehler(state);
}

// The first save of the process, once: registered first, so it runs before any other save.
void BM_ErstesSpeichern(benchmark::State& state) {
  BaueWelt();
  static bool gespeichert = false;
  const double sync = SicherungsZeit();
  for (auto _ : state) {
    if (gespeichert) state.SkipWithError("nicht das erste Speichern");
    gespeichert = true;
    if (!spielstand->SpeichereNach("Erst")) state.SkipWithError("Speichern misslungen");
  }
  state.counters["Sync_ms"] = (SicherungsZeit() - sync) * 1000.0;
  Zaehler(state);
}

void SchreibeMitGzopen(const char* pfad, const std::vector<uint8_t>& daten) {
  gzFile datei = gzopen(pfad, "wb9");
  for (std::size_t stelle = 0; stelle < daten.size(); stelle += 1u << 16)
    gzwrite(datei, daten.data() + stelle,
            static_cast<unsigned int>(std::min<std::size_t>(1u << 16, daten.size() - stelle)));
  if (gzclose(datei) != Z_OK) std::abort();
}
void BM_SpeichernMitGzopen(benchmark::State& state) {
  BaueWelt();
  for (auto _ : state) {
    const SPIELBILD bild = SchreibeSpiel();
    SchreibeMitGzopen("gzopen.tsz", bild.saetze);
    SchreibeMitGzopen("gzopen.tlz", bild.listen);
  }
  state.counters["tsz_Bytes"] = Dateigroesse("gzopen.tsz");
  Zaehler(state);
}

void BM_Speichern(benchmark::State& state) {
  BaueWelt();
  const double sync = SicherungsZeit();
  for (auto _ : state)
    if (!spielstand->SpeichereNach("Gross")) state.SkipWithError("Speichern misslungen");
  state.counters["Sync_ms"] = (SicherungsZeit() - sync) * 1000.0 / static_cast<double>(state.iterations());
  state.counters["tsz_Bytes"] = Dateigroesse("Spielstaende/Gross.tsz");
  Zaehler(state);
}

BENCHMARK(BM_ErstesSpeichern)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_DateienBauen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernMitGzopen)->Unit(benchmark::kMillisecond);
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
