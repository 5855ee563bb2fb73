#include "economy/zkloster.h"

#include "economy/zeitkr.h"

namespace {

constexpr double AUFWAND = 500.0;  // work of one cycle, either way
constexpr int32_t BEHALTEN = 0;    // Zeitspule kept at home when winding up

}  // namespace

ZKLOSTER::ZKLOSTER() : PRODGEB(TYP_ZKLOSTER) {}

ZKLOSTER::~ZKLOSTER() { Halte(); }

void ZKLOSTER::Halte() {
  if (!arbeitet) return;
  arbeitet = false;
  fortschritt = 0.0;
  VerbraucheZeit(richtung ? ZEITSPULEN_JE_WERK : -ZEITSPULEN_JE_WERK);
}

void ZKLOSTER::SetzeRichtung(bool aufziehen) {
  Halte();
  richtung = aufziehen;
}

void ZKLOSTER::Ticke() {
  if (IstAngehalten()) {
    Halte();
    LiefereAllesAb();
    return;
  }
  if (!FordereZalpe()) return;
  if (richtung) {
    if (!arbeitet) {
      arbeitet = true;
      fortschritt = 0.0;
      VerbraucheZeit(-ZEITSPULEN_JE_WERK);
    }
    fortschritt += GibTakt() * Zeitfaktor();
    if (fortschritt >= AUFWAND) {  // the island stays slowed for the next one
      lager.Lege(ZEITSPULE, 1);
      fortschritt = 0.0;
    }
    LiefereAb(ZEITSPULE, BEHALTEN);
  } else {
    if (!arbeitet) {
      if (lager[ZEITSPULE] >= 1) {
        arbeitet = true;
        lager[ZEITSPULE] -= 1;
        VerbraucheZeit(ZEITSPULEN_JE_WERK);
      }
    } else {
      fortschritt += Zeitfaktor();  // not times the tick: thirty times as long
      if (fortschritt >= AUFWAND) {
        arbeitet = false;
        fortschritt = 0.0;
        VerbraucheZeit(-ZEITSPULEN_JE_WERK);
      }
    }
    HoleWare(ZEITSPULE, 1);
  }
}
