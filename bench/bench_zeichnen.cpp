// Cost of one frame of the world screen on the largest world (150 x 150 fields, Insel 600,
// 1024 x 768 at 32 bits, two cloud layers), headless, against the cost of filling and
// flipping the bare screen once. Runs in the game folder (build/spiel, made by
// scripts/spielordner.sh) with the real pictures; TB_SPIELORDNER names another one.
//
// Counters: Bild_us (one composed frame), LeererSchirm_us (fill + flip of the bare screen,
// measured in the same run) and Verhaeltnis (the first over the second).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/start/aufbau.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

namespace fs = std::filesystem;

std::string Spielordner() {
  if (const char* ordner = std::getenv("TB_SPIELORDNER")) return ordner;
  std::error_code fehler;
  fs::path hier = fs::canonical("/proc/self/exe", fehler).parent_path();
  for (fs::path p : {hier / ".." / "spiel", hier / "spiel", fs::path("build/spiel")})
    if (fs::exists(p / "Grafik", fehler)) return p.string();
  return "";
}

// The world and display of the run, built once, in the given screen mode.
bool Baue(int32_t fenster) {
  static int32_t gebaut = -1;
  if (gebaut == fenster) return true;
  if (gebaut >= 0) {
    spielstand->SchliesseArchive();
    delete objektliste;
    delete karte;
    delete anzeige;
    delete spielstand;
    objektliste = nullptr;
    karte = nullptr;
    anzeige = nullptr;
    spielstand = nullptr;
    SDL_Quit();
  } else {
    std::string ordner = Spielordner();
    if (ordner.empty() || chdir(ordner.c_str()) != 0) return false;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  gebaut = fenster;
  // The pictures unpacked from the archives are removed again at the end of the run.
  static bool aufgeraeumt = std::atexit([] {
    if (spielstand) spielstand->SchliesseArchive();
  }) == 0;
  (void)aufgeraeumt;
  spielstand = new SPIELSTAND();
  spielstand->AufloesungX = 1024;
  spielstand->AufloesungY = 768;
  spielstand->AufloesungBPP = 32;
  spielstand->Fenster = fenster;
  spielstand->Himmel = 2;
  spielstand->Alpha = 2;
  spielstand->KarteX = spielstand->KarteY = 150;
  spielstand->Insel = 600;
  spielstand->Rohstoffe = 150;
  anzeige = new ANZEIGE();
  karte = new KARTE();
  MeldeKlassenAn();
  objektliste = new OBJEKTLISTE();
  objektliste->SetzeEbenen(3);
  SetzeZufall(4711);
  karte->Erstelle(150, 150, 3);
  anzeige->ErzeugeMinikarten(3);
  for (int32_t z = 0; z < 3; ++z) anzeige->ZeichneMinikarte(z);
  // The view on the middle of the top layer; the draw lists in order.
  anzeige->ansicht = POSITION(50 * 150 - 512, -384, 2);
  for (int i = 0; i < 6; ++i) objektliste->Ticke();
  return true;
}

double LeererSchirmMikrosekunden() {
  const int mal = 200;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < mal; ++i) {
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
  }
  std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - start;
  return dauer.count() / mal;
}

// Arguments: full screen (0) or window (1); the view resting (0) or moving every frame (1).
void BM_Weltbild(benchmark::State& state) {
  if (!Baue(static_cast<int32_t>(state.range(0)))) {
    state.SkipWithError("Kein Spielordner mit Grafik/ (scripts/spielordner.sh)");
    return;
  }
  bool bewegt = state.range(1) != 0;
  const POSITION mitte(512, 400, 0);
  int32_t schritt = 10;
  for (int i = 0; i < 3; ++i) anzeige->Zeichne(mitte, 30);
  double leer = LeererSchirmMikrosekunden();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (bewegt) {
      // Back and forth along the top layer, as the arrow keys move it.
      if (anzeige->ansicht.x > 50 * 150 + 500 || anzeige->ansicht.x < 50 * 150 - 1500)
        schritt = -schritt;
      anzeige->Scrolle(POSITION(-1, 0, 0), POSITION(schritt, 0, 0));
    }
    anzeige->Zeichne(mitte, 30);
  }
  std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - start;
  double bild = dauer.count() / static_cast<double>(state.iterations());
  state.counters["Bild_us"] = bild;
  state.counters["LeererSchirm_us"] = leer;
  state.counters["Verhaeltnis"] = leer > 0 ? bild / leer : 0;
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
}
BENCHMARK(BM_Weltbild)
    ->ArgNames({"Fenster", "bewegt"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_LeererSchirm(benchmark::State& state) {
  if (!Baue(0)) {
    state.SkipWithError("Kein Spielordner mit Grafik/ (scripts/spielordner.sh)");
    return;
  }
  for (auto _ : state) {
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
  }
}
BENCHMARK(BM_LeererSchirm)->Unit(benchmark::kMicrosecond);

}  // namespace
