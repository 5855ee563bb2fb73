#include "economy/saege.h"

#include "economy/hauptq.h"

namespace {

constexpr double AUFWAND = 700.0;   // work per cycle
constexpr int32_t BRETTER = 2;      // Brett per Holz
constexpr int32_t BEHALTEN = 1;     // Brett kept at home

}  // namespace

SAEGE::SAEGE() : PRODGEB(TYP_SAEGE) {}

SAEGE::~SAEGE() { Beende(); }

void SAEGE::Ticke() {
  if (IstAngehalten()) {
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {
    HAUPTQ* hq = GibHauptquartier();
    if (!reserve || (hq != nullptr && 2 * hq->lager[BRETT] <= hq->lager[HOLZ])) HoleWare(HOLZ, 1);
    if (!arbeitet && lager[HOLZ] >= 1) {
      lager[HOLZ] -= 1;
      fortschritt = 0.0;
      Beginne();
    }
    if (arbeitet && HatEnergie()) {
      fortschritt += GibTakt() * Zeitfaktor();
      if (fortschritt >= AUFWAND) {  // progress starts again from 0 at the next cycle
        Beende();
        lager.Lege(BRETT, BRETTER);
      }
    }
  }
  LiefereAb(BRETT, BEHALTEN);
}
