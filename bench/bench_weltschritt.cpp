// The whole step of the world as the main loop makes it once per frame (SpieleBild without
// display and music): the object list's step, then the strategy map's, which takes in the
// depot's weapons while any depot stands. The world: the largest one the launcher makes
// (150 x 150 fields, three layers, Insel 600, Rohstoffe 150), settled on as many islands
// as give room (up to 30): a headquarters each with ten woodcutters and ten stonemasons
// along a road and the other producing kinds near its end, all but the depot; 100
// settlers per settlement walk the roads with goods, sent out before the timing and
// replaced every 100 frames outside it as they arrive. Trees planted on random land
// fields make it 40,000 or 100,000 objects. With Depot 1 one depot stands on the last settlement (the last layer, where a
// walk over the layers in order comes last), with Depot 0 none.
//
// Arguments: thousands of objects, depot. Counters, paired: every iteration makes one
// step and then fills and flips a bare 1024 x 768 screen (dummy driver), each timed on its
// own; Schritt_us and LeererSchirm_us are their means, Verhaeltnis the first over the
// second. Objekte, Zalpe (settlers, walking or at work), Laeufer (the carriers sent out
// still on their way), Depots and Siedlungen say what the world held.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/hauptprogramm.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"
#include "gemeinsam/grosse_welt.h"
#include "gemeinsam/paarmessung.h"
#include "hilfe/wirtschaft.h"
#include "strategy/weltkarte.h"

namespace {

constexpr int32_t INSELN = 30;
constexpr int32_t LAEUFER = 100;  // settlers walking per settlement

std::vector<ORTSCHAFT> siedlungen;
std::vector<VERWEIS<ZALP>> laeufer;
SDL_Surface* leer = nullptr;

// Settlers in place of those arrived; every carrier sent costs its headquarters one Zalp,
// which is given back, so that as many walk in the last run as in the first.
void SendeLaeufer() {
  for (ORTSCHAFT& s : siedlungen) s.hq->lager[ZALP_WARE] = 1000;
  FuelleLaeufer(siedlungen, LAEUFER, laeufer);
}

// Builds the settled world once per run.
bool BaueWelt() {
  if (!siedlungen.empty()) return true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  leer = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
  if (!leer) return false;
  ErstelleGrosseWelt();
  objektliste->gezeigteEbene = 2;
  weltkarte = new STRATMOD::WELTKARTE();
  std::vector<int32_t> ohneDepot;
  for (int32_t typ : WERKHOF)
    if (typ != TYP_KASERNE) ohneDepot.push_back(typ);
  siedlungen = Siedle(INSELN, ohneDepot);
  // The producers take on their workers and carriers first.
  for (int i = 0; i < 3000; ++i) {
    objektliste->Ticke();
    objektliste->rauch.Bewege();
  }
  SendeLaeufer();
  return !siedlungen.empty();
}

// One depot on the last settlement, beside the end of its road, or none.
void SetzeDepot(bool depot) {
  std::vector<BASISOBJEKT*> depots;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == TYP_KASERNE) depots.push_back(o);
  if (depot == !depots.empty()) return;
  for (BASISOBJEKT* o : depots) objektliste->Entferne(o);
  if (!depot) return;
  for (auto s = siedlungen.rbegin(); s != siedlungen.rend(); ++s) {
    const POSITION hq = s->hq->GibFeld();
    if (SetzeWerkhof(s->hq, POSITION(hq.x + 11, hq.y - 1, hq.z), {TYP_KASERNE}, 20) > 0) return;
  }
}

void BM_Weltschritt(benchmark::State& state) {
  if (!BaueWelt()) {
    state.SkipWithError("keine Siedlung");
    return;
  }
  Verdichte(static_cast<size_t>(state.range(0)) * 1000);
  SetzeDepot(state.range(1) != 0);
  SendeLaeufer();
  for (int i = 0; i < 3; ++i) SpieleBild();  // the lists in order before the clock runs
  PAARMESSUNG messung;
  int32_t bild = 0;
  for (auto _ : state) {
    messung.Miss(SpieleBild, leer);
    if (++bild % 100 == 0) {
      state.PauseTiming();
      SendeLaeufer();
      state.ResumeTiming();
    }
  }
  messung.Melde(state, "Schritt");
  state.counters["Objekte"] = static_cast<double>(objektliste->GibAnzahl());
  state.counters["Zalpe"] = Zaehle(TYP_ZALP);
  int32_t unterwegs = 0;
  for (const VERWEIS<ZALP>& z : laeufer) unterwegs += z.IstLebendig() ? 1 : 0;
  state.counters["Laeufer"] = unterwegs;
  state.counters["Depots"] = Zaehle(TYP_KASERNE);
  state.counters["Siedlungen"] = static_cast<double>(siedlungen.size());
}
// The world only grows, so the series runs upward.
BENCHMARK(BM_Weltschritt)
    ->ArgNames({"Tausend", "Depot"})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
