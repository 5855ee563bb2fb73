// Cost of one frame of the world screen against a bare fill + flip of the screen, headless.
// The world: the largest one the launcher makes (150 x 150 fields, three layers, Insel 600,
// Rohstoffe 150: about 13,000 trees and rocks), 1024 x 768 at 32 bits, two cloud layers,
// full transparency (Alpha 2). Runs in the game folder (build/spiel, made by
// scripts/spielordner.sh) with the real pictures; TB_SPIELORDNER names another one.
//
// BM_Weltbild's arguments: full screen (0) or window (1); the view resting (0) or moving 10 pixels every
// frame (1); the quick way (0) or the plain one (1: cloud layers tile by tile, the ground
// cache drawn whole after every move, SDL's keyed blit); no smoke (0) or twenty chimneys
// puffing in the middle of the view, the layer kept at its cap of 1000 puffs (1); the view
// on the middle of the top layer, mostly sky (dicht 0), or on the densest place of the
// world, where the most objects stand in one view (dicht 1; the world planted with trees
// up to 40,000 objects, as the world step's benchmark has it).
// Counters, paired: every iteration draws one frame and then fills and flips the bare
// screen once, each timed on its own. Bild_us and LeererSchirm_us are their means,
// Verhaeltnis the first over the second. ObjekteImBlick: objects the frames drew, on
// average. Abweichungen: pixels in which 8 frames of a
// 256-frame walk (resting, or moving in all directions) drawn the chosen way differ from the
// same frames drawn the plain way (0 for the plain way itself).
//
// BM_BelebteInsel draws the same world with a busy island in the view (smoke, settlers
// walking, trains, warnings, a tooltip open), in full screen (0) or a window (1); see there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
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
#include "gemeinsam/paarmessung.h"
#include "gemeinsam/spielordner.h"
#include "hilfe/transport.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

// Screen point of the pointer: the middle of the view, where nothing scrolls.
const POSITION MITTE(512, 400, 0);
// The view on the middle of the top layer.
const POSITION START(50 * 150 - 512, -384, 2);
// Objects of the world with the view on its densest place.
constexpr size_t DICHT_OBJEKTE = 40000;

// The view (top-left world pixel and layer) in which the most objects have their anchor
// inside the island view, found on a grid of 50-pixel cells.
POSITION DichtesteAnsicht() {
  const int32_t zelle = 50, spalten = 1024 / zelle, zeilen = (768 - 100) / zelle;
  const int32_t breite = 50 * (karte->breite + karte->hoehe) / zelle + 2;
  const int32_t hoehe = breite, unten = 50 * karte->breite;  // anchor y from -50 X to 50 Y
  POSITION beste(0, 0, 0);
  int32_t meiste = -1;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z) {
    // Objects per cell, summed up from the top-left corner.
    std::vector<int32_t> summe((breite + 1) * (hoehe + 1), 0);
    auto s = [&](int32_t x, int32_t y) -> int32_t& { return summe[y * (breite + 1) + x]; };
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      const int32_t x = static_cast<int32_t>(std::floor(50 * (o->x + o->y) / zelle));
      const int32_t y = static_cast<int32_t>(std::floor((50 * (o->y - o->x) + unten) / zelle));
      if (x >= 0 && x < breite && y >= 0 && y < hoehe) ++s(x + 1, y + 1);
    }
    for (int32_t y = 1; y <= hoehe; ++y)
      for (int32_t x = 1; x <= breite; ++x) s(x, y) += s(x - 1, y) + s(x, y - 1) - s(x - 1, y - 1);
    for (int32_t y = 0; y + zeilen <= hoehe; ++y)
      for (int32_t x = 0; x + spalten <= breite; ++x) {
        const int32_t n = s(x + spalten, y + zeilen) - s(x, y + zeilen) - s(x + spalten, y) + s(x, y);
        if (n <= meiste) continue;
        meiste = n;
        beste = POSITION(x * zelle, y * zelle - unten - 100, z);
      }
  }
  return beste;
}

// The densest place of the planted world (found when it is built).
POSITION dichteste = START;

// Where the view starts: on the middle of the top layer, or on the densest place.
POSITION Anfang(bool dicht) { return dicht ? dichteste : START; }

// The world and display of the run, built once in the given screen mode and density, or
// anew.
bool Baue(int32_t fenster, bool dicht, bool neu = false) {
  static int32_t gebaut = -1;
  static bool gebautDicht = false;
  if (gebaut == fenster && gebautDicht == dicht && !neu) return true;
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
  } else if (!BetreteSpielordner()) {
    return false;
  }
  gebaut = fenster;
  gebautDicht = dicht;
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
  if (dicht) {
    SetzeZufall(4711);
    Verdichte(DICHT_OBJEKTE);
    dichteste = DichtesteAnsicht();
  }
  anzeige->ErzeugeMinikarten(3);
  for (int32_t z = 0; z < 3; ++z) anzeige->ZeichneMinikarte(z);
  // The view where it starts; the draw lists in order.
  anzeige->ansicht = Anfang(dicht);
  objektliste->gezeigteEbene = anzeige->ansicht.z;
  for (int i = 0; i < 6; ++i) objektliste->Ticke();
  return true;
}

// A view step of the walk: to and fro in x, now and then in y and diagonally.
POSITION Schritt(int i) {
  return POSITION(((i / 16) % 3 - 1) * 10, ((i / 40) % 3 - 1) * 10, 0);
}

// Draws a 256-frame walk (the sky drift and the working animation come round again after
// it) and keeps every 32nd frame.
std::vector<std::vector<Uint8>> Rundgang(bool bewegt, bool dicht) {
  std::vector<std::vector<Uint8>> bilder;
  anzeige->ansicht = Anfang(dicht);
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
double Abweichungen(int32_t fenster, bool bewegt, bool schlicht, bool dicht) {
  if (schlicht) return 0;
  Baue(fenster, dicht, true);
  std::vector<std::vector<Uint8>> schnell = Rundgang(bewegt, dicht);
  Baue(fenster, dicht, true);
  anzeige->SetzeSchlicht(true);
  std::vector<std::vector<Uint8>> vorbild = Rundgang(bewegt, dicht);
  anzeige->SetzeSchlicht(false);
  const size_t bpp = schirm->format->BytesPerPixel;
  double anders = 0;
  for (size_t k = 0; k < schnell.size(); ++k)
    for (size_t i = 0; i < schnell[k].size(); i += bpp)
      if (std::memcmp(&schnell[k][i], &vorbild[k][i], bpp) != 0) ++anders;
  return anders;
}

void BM_Weltbild(benchmark::State& state) {
  const int32_t fenster = static_cast<int32_t>(state.range(0));
  bool bewegt = state.range(1) != 0;
  bool schlicht = state.range(2) != 0;
  bool rauch = state.range(3) != 0;
  bool dicht = state.range(4) != 0;
  if (!Baue(fenster, dicht)) {
    state.SkipWithError("Kein Spielordner mit Grafik/ (scripts/spielordner.sh)");
    return;
  }
  double abweichungen = Abweichungen(fenster, bewegt, schlicht, dicht);
  anzeige->SetzeSchlicht(schlicht);
  const POSITION anfang = Anfang(dicht);
  anzeige->ansicht = anfang;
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
  // Back and forth along the layer, as the arrow keys move it: 1000 pixels each way from
  // the middle of the top layer, 250 from the densest place, so that it stays in view.
  const int32_t weit = dicht ? 250 : 1000;
  PAARMESSUNG messung;
  double imBlick = 0;
  for (auto _ : state) {
    Rauche();  // the chimneys' part of the world step, not timed
    messung.Miss(
        [&] {
          if (bewegt) {
            if (anzeige->ansicht.x > anfang.x + weit || anzeige->ansicht.x < anfang.x - weit)
              schritt = -schritt;
            anzeige->Scrolle(POSITION(-1, 0, 0), POSITION(schritt, 0, 0));
          }
          anzeige->Zeichne(MITTE, 30);
        },
        schirm);
    imBlick += anzeige->GibZeichenstand().objekteImBild;
  }
  anzeige->SetzeSchlicht(false);
  messung.Melde(state, "Bild");
  state.counters["Abweichungen"] = abweichungen;
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["ObjekteImBlick"] = imBlick / std::max<double>(1, state.iterations());
  state.counters["Rauch"] =
      static_cast<double>(objektliste->rauch.GibEbene(anzeige->ansicht.z).size());
  objektliste->rauch.Leere();
}
BENCHMARK(BM_Weltbild)
    ->ArgNames({"Fenster", "bewegt", "schlicht", "Rauch", "dicht"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}})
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
  if (!Baue(fenster, false, true)) return false;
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
    messung.Miss([] { anzeige->Zeichne(MITTE, 30); }, schirm);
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
  messung.Melde(state, "Bild");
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
