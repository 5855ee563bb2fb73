#include "economy/kata.h"

#include <algorithm>

#include "core/kriegslager.h"

namespace {

constexpr double GELADEN = 6.0;       // the charge of a loaded catapult
constexpr double ABGEFEUERT = -400.0; // the charge right after a shot
constexpr double STEINSCHUB = 0.1;    // what the loaded Stein adds at once

}  // namespace

KATA::KATA() : PRODGEB(TYP_KATA) {}

KATA::~KATA() {
  if (IstGeladen()) geladenekatapulte -= 1;
}

bool KATA::IstGeladen() const { return ladung >= GELADEN; }

int32_t KATA::GibBild() {
  if (!(ladung >= 0.0)) return 0;
  return ladung >= GELADEN ? static_cast<int32_t>(GELADEN) : static_cast<int32_t>(ladung);
}

bool KATA::Feuere(BASISOBJEKT* objekt) {
  auto* katapult = dynamic_cast<KATA*>(objekt);
  if (katapult == nullptr || !katapult->IstGeladen()) return false;
  katapult->ladung = ABGEFEUERT;
  return true;
}

// It never asks for settlers: the headquarters' carriers bring its Stein.
void KATA::Ticke() {
  if (IstAngehalten())
    LiefereAllesAb();
  else
    HoleWare(STEIN, 1);
  if (IstGeladen()) return;
  const double faktor = Zeitfaktor();
  if (ladung > ABGEFEUERT) {  // charging goes on while switched off
    ladung = std::min(ladung + faktor, LADUNG_MAX);
    if (IstGeladen()) {
      geladenekatapulte += 1;
      arbeitet = false;
    }
  } else if (lager[STEIN] >= 1) {
    arbeitet = true;
    lager[STEIN] -= 1;
    ladung = std::min(ladung + faktor + STEINSCHUB, LADUNG_MAX);
  }
}
