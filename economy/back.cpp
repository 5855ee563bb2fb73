/*
 * Each tick fetches Korn, starts or advances a batch and delivers surplus Brot; a halted bakery
 * ends its work and delivers its whole stock instead.
 */
#include "economy/back.h"

namespace {

constexpr double AUFWAND = 250.0;   // work per Brot
constexpr int32_t BEHALTEN = 1;     // Brot kept at home
constexpr int32_t BILDER = 6;       // frames of the oven
constexpr RAUCHSTELLE SCHORNSTEINE[] = {{25, -40}};

}  // namespace

BACK::BACK() : PRODGEB(TYP_BACK) {}

BACK::~BACK() { Beende(); }

int32_t BACK::GibBild() {
  animation = StelleUhr(animation, Zeitfaktor());
  return Animationsbild(animation, BILDER);
}

void BACK::Ticke() {
  if (IstAngehalten()) {
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {
    HoleWare(KORN, 1);
    if (!arbeitet && lager[KORN] >= 1) {
      // The Korn is used up at the start, so finishing needs only work.
      lager[KORN] -= 1;
      fortschritt = 0.0;
      Beginne();
    }
    // Without power the batch keeps its progress and waits.
    if (arbeitet && HatEnergie()) {
      fortschritt += GibTakt() * Zeitfaktor();
      if (fortschritt >= AUFWAND) {
        Beende();
        lager.Lege(BROT, 1);
        fortschritt = 0.0;
      } else {
        Rauche(SCHORNSTEINE);
      }
    }
  }
  LiefereAb(BROT, BEHALTEN);
}
