// Shows the economy in the game's real window for a screenshot: builds the game in the
// current folder (a game folder with "Konfig.cfg"), sets a settlement down on the generated
// world (headquarters, road, woodcutter, stonemason), runs the world on the artificial
// clock until a carrier walks the road with its goods and a woodcutter comes back from a
// felled tree, centres the view there, pauses and keeps drawing for a few seconds. Prints
// "bereit" when the picture stands. Used by scripts/bildschirmfoto_wirtschaft.sh.
#include <cstdio>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "hilfe/wirtschaft.h"
#include "platform/uhr.h"

namespace {

// A carrier with goods on the road, and the woodcutter's worker coming back with the wood
// of a felled tree.
bool BildSteht(const SIEDLUNG& s) {
  bool traeger = false, faeller = false;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (auto* t = dynamic_cast<ZALP*>(o))
        traeger |= t->zustand == ZUSTAND_TRAGEN && !(t->ladung == WARENMENGE()) &&
                   karte->GibFeld(t->GibFeld()).IstStrasse();
  for (const auto& v : s.holzf->arbeiterWeg)
    if (ZALP* w = v.Gib()) faeller |= w->GibSymbol() == SYMBOL_HOLZ;
  return traeger && faeller;
}

}  // namespace

int main(int argc, char** argv) {
  const int sekunden = argc > 1 ? std::atoi(argv[1]) : 8;
  StarteSchaubild();
  SIEDLUNG s = BaueSiedlung();
  if (!s.hq || !s.holzf) return GibAuf("keine Siedlung");
  const int bild = LaufeBisBildSteht([&] { return BildSteht(s); });
  // The view's centre a little east of the headquarters, on the road.
  ZentriereAnsicht(s.hq->x + 3.5, s.hq->y - 0.5, s.hq->GibFeld().z);
  // The pointer on the headquarters: the status board shows its stock.
  maus = POSITION(static_cast<int32_t>(50 * (s.hq->x + 1 + s.hq->y + 1)) - anzeige->ansicht.x,
                  static_cast<int32_t>(50 * (s.hq->y + 1 - s.hq->x - 1)) - anzeige->ansicht.y, 0);
  return ZeigeStehendesBild(bild, sekunden);
}
