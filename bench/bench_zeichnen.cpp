// Cost of one frame of the world screen against a bare fill + flip of the screen, headless.
// The world: the largest one the launcher makes (150 x 150 fields, three layers, Insel 600,
// Rohstoffe 150: about 13,000 trees and rocks), 1024 x 768 at 32 bits, two cloud layers,
// the view on the middle of the top layer. Runs in the game folder (build/spiel, made by
// scripts/spielordner.sh) with the real pictures; TB_SPIELORDNER names another one.
//
// BM_Weltbild's arguments: full screen (0) or window (1); the view resting (0) or moving 10 pixels every
// frame (1); the quick way (0) or the plain one (1: cloud layers tile by tile, the ground
// cache drawn whole after every move, SDL's keyed blit); no smoke (0) or twenty chimneys
// puffing in the middle of the view, the layer kept at its cap of 1000 puffs (1).
// Counters, paired: every iteration draws one frame and then fills and flips the bare
// screen once, each timed on its own. Bild_us and LeererSchirm_us are their means,
// Verhaeltnis the first over the second. Abweichungen: pixels in which 8 frames of a
// 256-frame walk (resting, or moving in all directions) drawn the chosen way differ from the
// same frames drawn the plain way (0 for the plain way itself).
//
// BM_BelebteInsel draws the same world with a busy island in the view (smoke, settlers
// walking, trains, warnings, a tooltip open), in full screen (0) or a window (1); see there.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "economy/hauptq.h"
#include "economy/warnung.h"
#include "economy/zalp.h"
#include "gemeinsam/grosse_welt.h"
#include "hilfe/transport.h"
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
  anzeige = new ANZEIGE();
  ErstelleGrosseWelt();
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

// The pair measured in every iteration: one frame (with what comes before it in the
// frame's time, as a move of the view), then the bare screen filled and flipped, each timed.
// Bild_us and LeererSchirm_us are their means, Verhaeltnis the first over the second.
struct PAARMESSUNG {
  using UHR = std::chrono::steady_clock;
  std::chrono::duration<double, std::micro> bild{0}, leer{0};

  void Miss(const std::function<void()>& vorher = {}) {
    auto a = UHR::now();
    if (vorher) vorher();
    anzeige->Zeichne(MITTE, 30);
    auto b = UHR::now();
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
    auto c = UHR::now();
    bild += b - a;
    leer += c - b;
  }
  void Melde(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["Bild_us"] = bild.count() / n;
    state.counters["LeererSchirm_us"] = leer.count() / n;
    state.counters["Verhaeltnis"] = leer.count() > 0 ? bild.count() / leer.count() : 0;
  }
};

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
  PAARMESSUNG messung;
  for (auto _ : state) {
    Rauche();  // the chimneys' part of the world step, not timed
    messung.Miss([&] {
      if (!bewegt) return;
      // Back and forth along the top layer, as the arrow keys move it.
      if (anzeige->ansicht.x > 50 * 150 + 500 || anzeige->ansicht.x < 50 * 150 - 1500)
        schritt = -schritt;
      anzeige->Scrolle(POSITION(-1, 0, 0), POSITION(schritt, 0, 0));
    });
  }
  anzeige->SetzeSchlicht(false);
  messung.Melde(state);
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

// The busy island: the first pair of islands of the world joined by a bridge, on the first
// a finished headquarters with a road to its station, and around that road every kind of
// the works yard but the sawmill (so the island lacks building material) as far as room
// allows; the headquarters holds plenty of every good but Uran (so the nuclear plant
// warns). The far station imports building goods, so trains run over the bridge; 100
// carriers walk the roads besides the producers' own people; the chimneys smoke. The
// view rests on the station at the bridge with the pointer on it: its tooltip is open,
// the island's warnings stand over the view. Each iteration steps the world once (not timed) and then
// draws one frame and fills and flips the bare screen, each timed. Counters besides the
// ratio: what the frames show on average and what the world holds.
struct BELEBT {
  ORTSCHAFT ort;
  INSELPAAR paar;
  std::vector<VERWEIS<ZALP>> laeufer;
  int32_t gesetzt = 0;  // kinds of the works yard set down
};

bool BaueBelebteInsel(int32_t fenster, BELEBT& b) {
  if (!Baue(fenster, true)) return false;
  if (!warnliste) warnliste = new WARNLISTE();
  b.paar = BaueInselpaar(false);
  HAUPTQ* hq = b.paar.strecke.hqA;
  if (!hq || !b.paar.strecke.b) return false;
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) hq->lager[ware] = 100000;
  hq->lager[URAN] = 0;
  hq->lager[ZALP_WARE] = 1000;
  std::vector<int32_t> arten;
  for (int32_t typ : WERKHOF)
    if (typ != TYP_SAEGE) arten.push_back(typ);
  const POSITION ende =
      b.paar.strasseA.empty() ? b.paar.strecke.a->GibFeld() : b.paar.strasseA.back();
  b.gesetzt = static_cast<int32_t>(SetzeWerkhof(hq, ende, arten, 20));
  for (int32_t ware : {HOLZ, BRETT, MUENZE, STEIN})
    b.paar.strecke.b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
  // The view on the station at the bridge, the pointer on it.
  const POSITION feld = b.paar.strecke.a->GibFeld();
  anzeige->ansicht =
      POSITION(50 * (feld.x + feld.y) - MITTE.x, 50 * (feld.y - feld.x) - MITTE.y, feld.z);
  objektliste->gezeigteEbene = feld.z;
  // The producers take on their people, the first trains leave.
  for (int i = 0; i < 3000; ++i) {
    objektliste->Ticke();
    if (i % 3 == 0) anzeige->Zeichne(MITTE, 30);
  }
  b.ort = Ortschaft(hq);
  return true;
}

void BM_BelebteInsel(benchmark::State& state) {
  BELEBT b;
  if (!BaueBelebteInsel(static_cast<int32_t>(state.range(0)), b)) {
    state.SkipWithError("Kein Spielordner oder kein Inselpaar");
    return;
  }
  std::vector<ORTSCHAFT> orte{b.ort};
  FuelleLaeufer(orte, 100, b.laeufer);
  for (int i = 0; i < 40; ++i) {  // the carriers on their way, the tooltip's delay run out
    objektliste->Ticke();
    anzeige->Zeichne(MITTE, 30);
  }
  PAARMESSUNG messung;
  // What the frames show, looked at every tenth frame (not timed): objects, settlers and
  // train parts (locomotives, wagons) in the view, puffs on the layer, warning signs, and
  // whether the tooltip is open. The counters give the means.
  const int32_t z = anzeige->ansicht.z;
  const POSITION unter = anzeige->BestimmeFeld(MITTE);
  double blicke = 0, imBlick = 0, zalpe = 0, zugteile = 0, mitZug = 0, rauch = 0, warnungen = 0,
         hinweis = 0;
  int32_t schritt = 0;
  for (auto _ : state) {
    objektliste->Ticke();  // the world step, not timed
    if (++schritt % 100 == 0) FuelleLaeufer(orte, 100, b.laeufer);
    messung.Miss();
    if (schritt % 10 != 0) continue;
    state.PauseTiming();
    int32_t zuege = 0;
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      const int32_t sx = static_cast<int32_t>(50 * (o->x + o->y)) - anzeige->ansicht.x;
      const int32_t sy = static_cast<int32_t>(50 * (o->y - o->x)) - anzeige->ansicht.y;
      if (sx < -100 || sx > 1124 || sy < 100 || sy > 868) continue;
      imBlick += 1;
      zalpe += o->GibTyp() == TYP_ZALP ? 1 : 0;
      zuege += o->GibTyp() == TYP_ZUG || o->GibTyp() == TYP_WAGGON ? 1 : 0;
    }
    zugteile += zuege;
    mitZug += zuege > 0 ? 1 : 0;
    rauch += static_cast<double>(objektliste->rauch.GibEbene(z).size());
    for (int32_t i = 0; i < warnliste->GibAnzahl(); ++i) warnungen += warnliste->Gib(i).Pruefe(unter);
    hinweis += hinweiszaehler < 0 ? 1 : 0;
    blicke += 1;
    state.ResumeTiming();
  }
  messung.Melde(state);
  if (blicke == 0) blicke = 1;
  state.counters["ObjekteImBlick"] = imBlick / blicke;
  state.counters["ZalpeImBlick"] = zalpe / blicke;
  state.counters["ZugteileImBlick"] = zugteile / blicke;
  state.counters["AnteilMitZug"] = mitZug / blicke;
  state.counters["Rauch"] = rauch / blicke;
  state.counters["Warnungen"] = warnungen / blicke;
  state.counters["Hinweis"] = hinweis / blicke;
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  state.counters["Zuege"] = Zaehle(TYP_ZUG);
  state.counters["Werke"] = b.gesetzt;
  delete warnliste;
  warnliste = nullptr;
  objektliste->rauch.Leere();
}
BENCHMARK(BM_BelebteInsel)->ArgNames({"Fenster"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
