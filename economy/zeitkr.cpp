/*
 * Each tick aligns the plant with its halted state; Schalte ignores an unchanged state, so
 * repeated ticks move no further Zeitspule.
 */
#include "economy/zeitkr.h"

namespace {

constexpr RAUCHSTELLE SCHORNSTEINE[] = {{172, 14}, {165, 20}};

}  // namespace

ZEITKR::ZEITKR() : PRODGEB(TYP_ZEITKR) {}

ZEITKR::~ZEITKR() { Schalte(false); }

void ZEITKR::Schalte(bool an) {
  if (an == arbeitet) return;
  if (an) {
    Beginne();
    VerbraucheZeit(-ZEITSPULEN_JE_WERK);
  } else {
    Beende();
    VerbraucheZeit(ZEITSPULEN_JE_WERK);
  }
}

void ZEITKR::Ticke() {
  Schalte(!IstAngehalten());
  if (arbeitet) Rauche(SCHORNSTEINE);
}
