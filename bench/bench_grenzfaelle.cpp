// Saved games at the edge of what the loader takes (tests/hilfe/grenzfaelle.h), each loaded
// through the game's own loader and then stepped frame by frame. One case per shape the
// loader takes at more than one (a shape it takes only with a single object or none is one
// it refuses), at the largest size it takes; where it takes any size, at the size the
// fault was measured at. The whole game runs headless in a folder of its own, as
// tb_grenzstand starts it (an 800 x 600 window on SDL's dummy driver); each case writes its
// pair there and loads it (Laden_ms), then steps the world as the main loop does, without
// drawing: the objects (the shown layer that of the view) and the strategy map. It steps
// for twice the longest tick interval of the kinds the world holds, at least 100 frames
// (Bilder), so that every object has ticked twice; the settlers on one field step on until
// none of them walks (at most HEIMWEG_BILDER frames), so that the frame in which they come
// home together is measured; in the building site's case the worst step is the site's
// tick, which asks every station. Each step is paired with a bare fill and
// flip of the game's screen, each timed on its own: Schritt_us and LeererSchirm_us are the
// means, Verhaeltnis the first over the second, Schlechtester_ms the worst step. Then the
// world is torn down as at the end of a game (Abbau_ms). The other counters say what the
// world held after the steps: Objekte, and of the kinds the shapes are made of Haefen,
// Luftschiffe, Baeume, Holzfaeller, Farmen, Baeckereien, Saegewerke, Bahnhoefe, Zuege,
// Waggons, Zalpe, Aufzuege, Minen, Hauptquartiere and Laufend (settlers on their way), and
// of the strategy map Provinzen and ProvGeschw.
//
// GRENZGROESSEN="haefen:300 baeume:20000" measures those shapes at those sizes instead
// (for code too slow for the largest).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "core/bewegtobj.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "display/anzeige.h"
#include "gemeinsam/grosse_welt.h"
#include "gemeinsam/paarmessung.h"
#include "hilfe/grenzfaelle.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

constexpr int32_t MINDESTENS_BILDER = 100;
constexpr int32_t HEIMWEG_BILDER = 5000;  // the most frames a shape's settlers are waited for

std::string ordner = "/tmp/bench_grenzfaelle_XXXXXX";

// The game, started once per run in its folder, which is removed at the end.
bool Starte() {
  static int gestartet = -1;
  if (gestartet >= 0) return gestartet == 1;
  gestartet = 0;
  if (!mkdtemp(ordner.data())) return false;
  std::atexit([] {
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!StarteSpielIn(ordner, 4711)) return false;
  gestartet = 1;
  return true;
}

// Whether the shape has a case: the loader takes it at more than one.
bool HatFall(const GRENZFALLDATEN& fall) { return fall.geladenBis >= std::max(fall.geladenAb, 2); }

// The size of the case: GRENZGROESSEN's, else the largest the loader takes, else (it takes
// any) the fault report's.
int32_t Groesse(const GRENZFALLDATEN& fall) {
  if (const char* liste = std::getenv("GRENZGROESSEN")) {
    std::istringstream woerter(liste);
    for (std::string wort; woerter >> wort;) {
      const size_t doppelpunkt = wort.find(':');
      if (doppelpunkt != std::string::npos && wort.substr(0, doppelpunkt) == fall.name)
        return std::atoi(wort.c_str() + doppelpunkt + 1);
    }
  }
  return fall.geladenBis < std::numeric_limits<int32_t>::max() ? fall.geladenBis : fall.imBericht;
}

// The step of the main loop without the drawing and the music.
void Schritt() {
  if (anzeige) objektliste->gezeigteEbene = anzeige->ansicht.z;
  objektliste->Ticke();
  weltkarte->Ticke();
}

// Twice the longest tick interval of the kinds in the world, at least MINDESTENS_BILDER.
int32_t Bilder() {
  int32_t takt = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      takt = std::max(takt, GibTypdaten(o->GibTyp()).takt);
  return std::max(MINDESTENS_BILDER, 2 * takt);
}

// Whether a settler of the world is on its way.
bool ZalpLaeuft() {
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == TYP_ZALP && static_cast<BEWEGTOBJ*>(o)->HatWegpunkt()) return true;
  return false;
}

void Zaehler(benchmark::State& state) {
  int32_t laufend = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == TYP_ZALP) laufend += static_cast<BEWEGTOBJ*>(o)->HatWegpunkt() ? 1 : 0;
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  const std::pair<const char*, int32_t> arten[] = {
      {"Haefen", TYP_LHAFEN}, {"Luftschiffe", TYP_LSCHIFF}, {"Baeume", TYP_BAUM},
      {"Holzfaeller", TYP_HOLZF}, {"Farmen", TYP_FARM},     {"Baeckereien", TYP_BACK},
      {"Saegewerke", TYP_SAEGE},  {"Bahnhoefe", TYP_BAHNHOF}, {"Zuege", TYP_ZUG},
      {"Waggons", TYP_WAGGON},    {"Zalpe", TYP_ZALP},
      {"Aufzuege", TYP_AUFZUG},   {"Minen", TYP_MINEL},       {"Hauptquartiere", TYP_HAUPTQ},
  };
  for (const auto& [name, typ] : arten) state.counters[name] = Zaehle(typ);
  state.counters["Laufend"] = laufend;
  state.counters["Provinzen"] = static_cast<double>(weltkarte->provinzen.size());
  state.counters["ProvGeschw"] = spielstand->ProvGeschw;
}

void BM_Grenzfall(benchmark::State& state, GRENZFALL fall, int32_t n) {
  using UHR = std::chrono::steady_clock;
  using MS = std::chrono::duration<double, std::milli>;
  if (!Starte()) return state.SkipWithError("kein Spiel (Spielordner: scripts/spielordner.sh)");
  const std::string name = GibGrenzfall(fall).name;
  std::string fehler;
  if (!SchreibeGrenzfall(".", name, fall, n, fehler))
    return state.SkipWithError(("nicht geschrieben: " + fehler).c_str());
  const auto vorher = UHR::now();
  if (!spielstand->LadeVon(name)) return state.SkipWithError("nicht geladen");
  const MS laden = UHR::now() - vorher;
  SDL_Surface* schirm = SDL_GetVideoSurface();
  const bool bisDaheim = fall == GRENZFALL::SIEDLER_AUF_EINEM_FELD;
  int32_t bilder = Bilder();
  PAARMESSUNG messung;
  for (auto _ : state) {
    int32_t bild = 0;
    for (; bild < bilder || (bisDaheim && bild < HEIMWEG_BILDER && ZalpLaeuft()); ++bild)
      messung.Miss(Schritt, schirm);
    bilder = bild;
  }
  PAARMESSUNG je;  // the pair per step, not per iteration
  const double schritte = static_cast<double>(bilder);
  je.zeit = messung.zeit / schritte;
  je.leer = messung.leer / schritte;
  je.Melde(state, "Schritt");
  state.counters["Schlechtester_ms"] = MS(messung.hoechstens).count();
  state.counters["Laden_ms"] = laden.count();
  state.counters["Bilder"] = bilder;
  Zaehler(state);
  const auto vorAbbau = UHR::now();
  objektliste->Leere();
  state.counters["Abbau_ms"] = MS(UHR::now() - vorAbbau).count();
}

void RegistriereGrenzfaelle() {
  for (const GRENZFALLDATEN& fall : Grenzfaelle()) {
    if (!HatFall(fall)) continue;
    const int32_t n = Groesse(fall);
    const std::string name = std::string("BM_Grenzfall/") + fall.name + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(name.c_str(), [art = fall.fall, n](benchmark::State& state) {
      BM_Grenzfall(state, art, n);
    })->Iterations(1)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

// The cases come from the builder's table, which is there for certain only once main runs.
int main(int argc, char** argv) {
  RegistriereGrenzfaelle();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
