/*
 * Makes one of two goods, chosen by produkt, in cycles that share one progress counter and one
 * working flag. Each tick runs the chosen cycle if the workers are there, then delivers. Both
 * cycles take their goods at the start and leave the timed work to Arbeite.
 */
#include "economy/fabrik.h"

namespace {

constexpr double AUFWAND = 500.0;  // work per unit
constexpr int32_t BEHALTEN = 1;    // of each product kept at home
constexpr RAUCHSTELLE SCHORNSTEINE[] = {{128, -114}, {156, -92}, {185, -67}, {186, -27}};

}  // namespace

FABRIK::FABRIK() : PRODGEB(TYP_FABRIK) {}

FABRIK::~FABRIK() {
  fortschritt = 0.0;
  Beende();
}

int32_t FABRIK::GibBild() { return produkt == MUNITION ? 1 : 0; }

void FABRIK::Rauche() { PRODGEB::Rauche(SCHORNSTEINE); }

// Must follow a change of produkt in mid-cycle, or the work already done would count towards the
// other good.
void FABRIK::Setzezurueck() {
  fortschritt = 0.0;
  Beende();
}

void FABRIK::Ticke() {
  if (IstAngehalten()) {
    fortschritt = 0.0;
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {
    if (produkt == WAFFE) FertigeWaffen();
    if (produkt == MUNITION) FertigeMunition();
  }
  // Both goods are offered whatever produkt says, so stock made before a switch still leaves.
  LiefereAb(MUNITION, BEHALTEN);
  LiefereAb(WAFFE, BEHALTEN);
}

void FABRIK::FertigeMunition() {
  HoleWare(SCHWEFEL, 1);
  HoleWare(EISEN, 1);
  if (!arbeitet) {
    if (lager[EISEN] < 1 || lager[SCHWEFEL] < 1) return;
    lager[EISEN] -= 1;
    lager[SCHWEFEL] -= 1;
    fortschritt = 0.0;
    Beginne();
  }
  Arbeite(MUNITION);
}

void FABRIK::FertigeWaffen() {
  HoleWare(STAHL, 1);
  if (!arbeitet) {
    if (lager[STAHL] < 1) return;
    lager[STAHL] -= 1;
    fortschritt = 0.0;
    Beginne();
  }
  Arbeite(WAFFE);
}

void FABRIK::Arbeite(int32_t ware) {
  if (IstOhneEnergie()) return;  // frozen, the power stays booked
  fortschritt += Zeitfaktor() * GibTakt();
  // Work beyond the limit is dropped: steps of 30 finish on the 17th at 510, and the next cycle
  // starts at 0.
  if (fortschritt >= AUFWAND) {
    fortschritt = 0.0;
    Beende();
    lager.Lege(ware, 1);
  } else {
    Rauche();
  }
}
