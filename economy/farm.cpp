#include "economy/farm.h"

namespace {

constexpr double AUFWAND = 750.0;  // work per unit of Korn at soil quality 1
constexpr int32_t BEHALTEN = 1;    // Korn kept at home

}  // namespace

FARM::FARM() : PRODGEB(TYP_FARM) {}

void FARM::Ticke() {
  if (IstAngehalten()) {
    arbeitet = false;
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {
    if (!arbeitet) {
      if (arbeiterDaheim >= GibArbeiterbedarf()) {
        arbeitet = true;
        fortschritt = 0.0;
      }
    } else {
      fortschritt += VerbraucheBoden(0) * Zeitfaktor() * GibTakt();
      if (fortschritt >= AUFWAND) {
        arbeitet = false;
        lager.Lege(KORN, 1);
        fortschritt = 0.0;
      }
    }
  }
  LiefereAb(KORN, BEHALTEN);
}
