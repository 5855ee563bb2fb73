#include "economy/baum.h"

#include "core/globale.h"
#include "core/objektliste.h"
#include "platform/zufall.h"

namespace {
constexpr double ARBEIT = 300.0;     // work of one tree or one chip at time factor 1.0
constexpr int32_t WIEGEZYKLUS = 42;  // draws of a whole sway
constexpr int32_t WIEGEBILD = 7;     // draws per frame of the sway
}  // namespace

BAUM::BAUM() : holz(ARBEIT), wiegen(Zufall() % WIEGEZYKLUS) {}

int32_t BAUM::GibBild() {
  wiegen = (wiegen + 1) % WIEGEZYKLUS;
  return wiegen / WIEGEBILD;
}

bool BAUM::Bearbeite() {
  holz -= VerbraucheZeit(0);
  return holz <= 0.0;
}

FELS::FELS() : BAUM() {
  holz = ARBEIT;
  steine = 1 + Zufall() % 2;
}

int32_t FELS::GibBild() { return steine; }

bool FELS::Bearbeite() {
  holz -= VerbraucheZeit(0);
  if (holz >= 0.0) return false;
  steine -= 1;
  if (steine == -1) {
    objektliste->Entferne(this);
    return true;
  }
  holz = ARBEIT;
  return true;
}
