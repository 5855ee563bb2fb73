// One world tick of the largest world (150 x 150 fields, three layers, island size 600,
// raw materials 150) with the economy running on ten islands: a headquarters each (the
// first finished at once, the nine others finished by supplying what they owe), 10
// woodcutters and 10 stonemasons along a road, about 100 settlers walking the road with
// goods, and near the end of that road as many of the other producing kinds (mines,
// drilling tower, farm, sawmill, bakery, village, ironworks, mint, steelworks, factory,
// coal, nuclear and time power plants, time monastery, geologist, depot, catapult) as find
// room within 20 fields, each joined to the road by a road of its own: about 96 of them,
// every kind present (the counters say how many stand and how many are at work). The
// headquarters hold plenty of every good, so every chain runs. The world step includes the
// smoke step the display makes once per frame. Measured against the bare screen of a frame
// (a 1024 x 768 fill and flip on the dummy video driver) and against the same world's tick
// without any building or settler.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/zalp.h"
#include "hilfe/wirtschaft.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

constexpr int32_t INSELN = 10;
constexpr int32_t ERZEUGER = 10;         // woodcutters, and as many stonemasons
constexpr int32_t LAEUFER = 100;         // settlers walking per island
constexpr int32_t STRASSE = ERZEUGER + 2;  // road length: headquarters and ten producers

const ORT KEIN_KASTEN(-1.0, 0.0, 0.0);

struct ORTSCHAFT {
  HAUPTQ* hq;
  std::vector<PRODGEB*> erzeuger;
  std::vector<WEG> wege;  // from the headquarters to each producer
  bool werkhof = false;   // the works yard with every other kind stands
};

// The kinds of the works yard, in the order they are set down: the large ones first.
constexpr int32_t WERKHOF[] = {
    TYP_DORF, TYP_FABRIK, TYP_ZEITKR, TYP_SAEGE, TYP_KOHLEKR, TYP_MUNZPR, TYP_FARM,
    TYP_MINEG, TYP_STAHLW, TYP_ZKLOSTER, TYP_AKW, TYP_KASERNE, TYP_EISENH, TYP_MINEL,
    TYP_GEOFORSCH, TYP_MINEM, TYP_BACK, TYP_BOHRTURM, TYP_KATA,
};
constexpr int32_t WERKHOF_WEITE = 20;  // how far from the road's end they may stand
std::vector<ORTSCHAFT> siedlungen;
std::vector<VERWEIS<ZALP>> laeufer;

// Rows y - 1 (producers), y (road) and y + 1 (producers, headquarters from x with its 2 x 2
// footprint), all land of one island with no building yet.
bool PasstSiedlung(POSITION p) {
  INSEL* insel = karte->GibInsel(p);
  if (insel == karte->ebenen[p.z]->inseln.front().get()) return false;  // the sky
  for (int32_t dy = -1; dy <= 2; ++dy)
    for (int32_t dx = 0; dx < STRASSE; ++dx) {
      if (dy == 2 && dx > 1) continue;
      const POSITION q(p.x + dx, p.y + dy, p.z);
      if (!karte->IstGueltig(q)) return false;
      const FELD& f = karte->GibFeld(q);
      if (!f.IstLand() || f.IstBelegt() || f.insel != insel) return false;
    }
  for (const ORTSCHAFT& s : siedlungen)
    if (karte->GibInsel(s.hq->GibFeld()) == insel) return false;
  return true;
}

// Clears trees and rocks off the settlement's fields, lays the road and sets the buildings
// down through the factory.
ORTSCHAFT Siedle(POSITION p) {
  const ORT unten(p.x - 0.01, p.y - 1.01, p.z), oben(p.x + STRASSE, p.y + 3, p.z);
  std::vector<BASISOBJEKT*> weg;
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(p, -1, unten, oben, nullptr); o;
       o = objektliste->FindeAufInsel(p, -1, unten, oben, o))
    weg.push_back(o);
  for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
  for (int32_t dx = 0; dx < STRASSE; ++dx) {
    FELD& f = karte->GibFeld(p.x + dx, p.y, p.z);
    f.SetzeStrasse(true, true);
    f.MeldeAenderung();
  }
  objektliste->kosten.clear();
  ORTSCHAFT s;
  s.hq = static_cast<HAUPTQ*>(objektliste->Erzeuge(TYP_HAUPTQ, p.x, p.y + 1, p.z, PLATZIERUNG::BAUEN));
  if (!s.hq->IstFertig()) {  // the benchmark supplies what a site owes
    for (int32_t w : {HOLZ, BRETT, MUENZE, STEIN}) s.hq->lager[w] = 0;
    s.hq->Ticke();
  }
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) s.hq->lager[ware] = 1000000;
  s.hq->lager[ZALP_WARE] = 1000;
  for (int32_t i = 0; i < ERZEUGER; ++i) {
    const int32_t x = p.x + 2 + i;
    s.erzeuger.push_back(static_cast<PRODGEB*>(
        objektliste->Erzeuge(TYP_HOLZF, x, p.y + 1, p.z, PLATZIERUNG::BAUEN)));
    s.erzeuger.push_back(static_cast<PRODGEB*>(
        objektliste->Erzeuge(TYP_STEINMTZ, x, p.y - 1, p.z, PLATZIERUNG::BAUEN)));
  }
  for (PRODGEB* e : s.erzeuger)
    s.wege.push_back(FindeWeg(s.hq->GibFeld(), e->GibFeld(), WEGREGEL::STRASSE, 75));
  return s;
}

// Every other kind near the end of the headquarters' road, each joined to it by a road.
void BaueWerkhof(ORTSCHAFT& s, POSITION strassenende) {
  const std::vector<int32_t> arten(std::begin(WERKHOF), std::end(WERKHOF));
  s.werkhof = SetzeWerkhof(s.hq, strassenende, arten, WERKHOF_WEITE) == arten.size();
}

// Keeps 100 settlers per island on the road: a carrier of the headquarters with one unit
// of Kohle to one producer after the other.
void FuelleLaeufer() {
  size_t i = 0;
  for (ORTSCHAFT& s : siedlungen)
    for (int32_t n = 0; n < LAEUFER; ++n, ++i) {
      if (i < laeufer.size() && laeufer[i].IstLebendig()) continue;
      const size_t ziel = (i + Zufall()) % s.erzeuger.size();
      ZALP* z = s.hq->SendeWare(s.erzeuger[ziel], KOHLE, 1, &s.wege[ziel]);
      if (i < laeufer.size())
        laeufer[i] = z;
      else
        laeufer.emplace_back(z);
    }
}

void BaueWelt(bool wirtschaft) {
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
    gebaut = true;
  }
  if (!wirtschaft || !siedlungen.empty()) return;
  for (int32_t z = 0; z < 3; ++z)
    for (int32_t y = 1; y + 2 < karte->hoehe && siedlungen.size() < INSELN; ++y)
      for (int32_t x = 0; x + STRASSE <= karte->breite && siedlungen.size() < INSELN; ++x)
        if (PasstSiedlung(POSITION(x, y, z))) {
          siedlungen.push_back(Siedle(POSITION(x, y, z)));
          BaueWerkhof(siedlungen.back(), POSITION(x + STRASSE - 1, y, z));
        }
  // Let the producers take on their workers and carriers first.
  for (int i = 0; i < 8000; ++i) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
  }
  FuelleLaeufer();
}

int32_t Zaehle(int32_t typ) {
  int32_t n = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) n += o->GibTyp() == typ ? 1 : 0;
  return n;
}

void Zaehler(benchmark::State& state) {
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["HQ"] = Zaehle(TYP_HAUPTQ);
  state.counters["Erzeuger"] = Zaehle(TYP_HOLZF) + Zaehle(TYP_STEINMTZ);
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  int32_t werke = 0, arten = 0;
  for (int32_t typ : WERKHOF) {
    werke += Zaehle(typ);
    arten += Zaehle(typ) > 0 ? 1 : 0;
  }
  state.counters["Werke"] = werke;
  state.counters["Arten"] = arten + (Zaehle(TYP_HOLZF) > 0) + (Zaehle(TYP_STEINMTZ) > 0);
  int32_t arbeiten = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      arbeiten += o->IstGebaeude() && o->IstInBetrieb() ? 1 : 0;
  state.counters["InBetrieb"] = arbeiten;
}

// The yardstick: clearing and showing an empty 1024 x 768 screen.
void BM_LeererSchirm(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("SDL startet nicht");
    return;
  }
  SDL_Surface* schirm = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
  for (auto _ : state) {
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
  }
  SDL_Quit();
}
BENCHMARK(BM_LeererSchirm)->Unit(benchmark::kMicrosecond);

// The bare world: trees and rocks only (run first, before the economy is set down).
void BM_WeltOhneWirtschaft(benchmark::State& state) {
  BaueWelt(false);
  for (auto _ : state) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
  }
  Zaehler(state);
}
BENCHMARK(BM_WeltOhneWirtschaft)->Unit(benchmark::kMicrosecond);

// The economy on ten islands. Every 100 frames, outside the timing, settlers that reached
// home are replaced, so that about 1000 walk at any time.
void BM_WeltMitWirtschaft(benchmark::State& state) {
  BaueWelt(true);
  int32_t bild = 0;
  for (auto _ : state) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
    if (++bild % 100 == 0) {
      state.PauseTiming();
      FuelleLaeufer();
      state.ResumeTiming();
    }
  }
  Zaehler(state);
  state.counters["Inseln"] = static_cast<double>(siedlungen.size());
  int32_t hoefe = 0;
  for (const ORTSCHAFT& s : siedlungen) hoefe += s.werkhof ? 1 : 0;
  state.counters["Werkhoefe"] = hoefe;
}
BENCHMARK(BM_WeltMitWirtschaft)->Unit(benchmark::kMicrosecond);

}  // namespace
