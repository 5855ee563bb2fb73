// Cost of one frame of the world screen against a bare fill + flip of the screen, headless.
// The world: the largest one the launcher makes (150 x 150 fields, three layers, Insel 600,
// Rohstoffe 150: about 13,000 trees and rocks), 1024 x 768 at 32 bits, two cloud layers,
// the view on the middle of the top layer. Runs in the game folder (build/spiel, made by
// scripts/spielordner.sh) with the real pictures; TB_SPIELORDNER names another one.
//
// Arguments: full screen (0) or window (1); the view resting (0) or moving 10 pixels every
// frame (1); the quick way (0) or the plain one (1: cloud layers tile by tile, the ground
// cache drawn whole after every move, SDL's keyed blit); no smoke (0) or twenty chimneys
// puffing in the middle of the view, the layer kept at its cap of 1000 puffs (1).
// Counters, paired: every iteration draws one frame and then fills and flips the bare
// screen once, each timed on its own. Bild_us and LeererSchirm_us are their means,
// Verhaeltnis the first over the second. Abweichungen: pixels in which 8 frames of a
// 256-frame walk (resting, or moving in all directions) drawn the chosen way differ from the
// same frames drawn the plain way (0 for the plain way itself).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/start/aufbau.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

namespace fs = std::filesystem;

// Screen point of the pointer: the middle of the view, where nothing scrolls.
const POSITION MITTE(512, 400, 0);
// The view on the middle of the top layer.
const POSITION START(50 * 150 - 512, -384, 2);

std::string Spielordner() {
  if (const char* ordner = std::getenv("TB_SPIELORDNER")) return ordner;
  std::error_code fehler;
  fs::path hier = fs::canonical("/proc/self/exe", fehler).parent_path();
  for (fs::path p : {hier / ".." / "spiel", hier / "spiel", fs::path("build/spiel")})
    if (fs::exists(p / "Grafik", fehler)) return p.string();
  return "";
}

// The world and display of the run, built once in the given screen mode, or anew.
bool Baue(int32_t fenster, bool neu = false) {
  static int32_t gebaut = -1;
  if (gebaut == fenster && !neu) return true;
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
  anzeige->ansicht = START;
  objektliste->gezeigteEbene = START.z;
  for (int i = 0; i < 6; ++i) objektliste->Ticke();
  return true;
}

// A view step of the walk: to and fro in x, now and then in y and diagonally.
POSITION Schritt(int i) {
  return POSITION(((i / 16) % 3 - 1) * 10, ((i / 40) % 3 - 1) * 10, 0);
}

// Draws a 256-frame walk (the sky drift and the working animation come round again after
// it) and keeps every 32nd frame.
std::vector<std::vector<Uint8>> Rundgang(bool bewegt) {
  std::vector<std::vector<Uint8>> bilder;
  anzeige->ansicht = START;
  for (int i = 0; i < 256; ++i) {
    if (bewegt) anzeige->Scrolle(POSITION(-1, 0, 0), Schritt(i));
    anzeige->Zeichne(MITTE, 30);
    if (i % 32 != 31) continue;
    SDL_LockSurface(schirm);
    const Uint8* p = static_cast<const Uint8*>(schirm->pixels);
    bilder.emplace_back(p, p + schirm->pitch * schirm->h);
    SDL_UnlockSurface(schirm);
  }
  return bilder;
}

// Pixels in which the walk drawn the given way differs from the walk drawn the plain way.
// Each walk starts on a world and display built anew: trees sway and clouds drift with
// every drawn frame.
double Abweichungen(int32_t fenster, bool bewegt, bool schlicht) {
  if (schlicht) return 0;
  Baue(fenster, true);
  std::vector<std::vector<Uint8>> schnell = Rundgang(bewegt);
  Baue(fenster, true);
  anzeige->SetzeSchlicht(true);
  std::vector<std::vector<Uint8>> vorbild = Rundgang(bewegt);
  anzeige->SetzeSchlicht(false);
  const size_t bpp = schirm->format->BytesPerPixel;
  double anders = 0;
  for (size_t k = 0; k < schnell.size(); ++k)
    for (size_t i = 0; i < schnell[k].size(); i += bpp)
      if (std::memcmp(&schnell[k][i], &vorbild[k][i], bpp) != 0) ++anders;
  return anders;
}

void BM_Weltbild(benchmark::State& state) {
  if (!Baue(static_cast<int32_t>(state.range(0)))) {
    state.SkipWithError("Kein Spielordner mit Grafik/ (scripts/spielordner.sh)");
    return;
  }
  bool bewegt = state.range(1) != 0;
  bool schlicht = state.range(2) != 0;
  bool rauch = state.range(3) != 0;
  double abweichungen = Abweichungen(static_cast<int32_t>(state.range(0)), bewegt, schlicht);
  anzeige->SetzeSchlicht(schlicht);
  anzeige->ansicht = START;
  int32_t schritt = 10;
  // With smoke: twenty chimneys around the field in the middle of the view puff every
  // frame, so the top layer holds its full 1000 puffs in the view while it is measured.
  POSITION mitte = anzeige->BestimmeFeld(MITTE);
  auto Rauche = [&] {
    if (!rauch) return;
    for (int k = 0; k < 20; ++k)
      objektliste->rauch.Erzeuge(mitte.x + 0.5 + (k % 5) - 2, mitte.y + 0.5 + (k / 5) - 2, mitte.z,
                                0, -40);
  };
  for (int i = 0; i < 3; ++i) anzeige->Zeichne(MITTE, 30);
  for (int i = 0; i < 100 && rauch; ++i) {
    Rauche();
    anzeige->Zeichne(MITTE, 30);
  }
  using UHR = std::chrono::steady_clock;
  std::chrono::duration<double, std::micro> bild{0}, leer{0};
  for (auto _ : state) {
    Rauche();  // the chimneys' part of the world step, not timed
    auto a = UHR::now();
    if (bewegt) {
      // Back and forth along the top layer, as the arrow keys move it.
      if (anzeige->ansicht.x > 50 * 150 + 500 || anzeige->ansicht.x < 50 * 150 - 1500)
        schritt = -schritt;
      anzeige->Scrolle(POSITION(-1, 0, 0), POSITION(schritt, 0, 0));
    }
    anzeige->Zeichne(MITTE, 30);
    auto b = UHR::now();
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
    auto c = UHR::now();
    bild += b - a;
    leer += c - b;
  }
  anzeige->SetzeSchlicht(false);
  double n = static_cast<double>(state.iterations());
  state.counters["Bild_us"] = bild.count() / n;
  state.counters["LeererSchirm_us"] = leer.count() / n;
  state.counters["Verhaeltnis"] = leer.count() > 0 ? bild.count() / leer.count() : 0;
  state.counters["Abweichungen"] = abweichungen;
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Rauch"] =
      static_cast<double>(objektliste->rauch.GibEbene(anzeige->ansicht.z).size());
  objektliste->rauch.Leere();
}
BENCHMARK(BM_Weltbild)
    ->ArgNames({"Fenster", "bewegt", "schlicht", "Rauch"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
