#include "core/insel.h"

#include <algorithm>

#include "core/feld.h"
#include "core/globale.h"
#include "core/karte.h"
#include "platform/zufall.h"

namespace {
uint32_t naechsteInselkennung = 1;

// The sum, held within -grenze..grenze.
int32_t Summe(int32_t a, int32_t b, int32_t grenze) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, -grenze, grenze));
}
}  // namespace

INSEL::INSEL(int32_t z_) : z(z_), kennung(naechsteInselkennung++) {
  objekte = objektliste->NeueInselliste();
  typlisten = objektliste->NeueTyplisten();
}

void INSEL::NimmFeld(FELD* feld) {
  felder.push_back(feld);
  feld->insel = this;
  if (WirdGeladen()) return;
  for (int32_t ware : {KORN, ZEITSPULE}) {
    vorrat[0][ware] = Summe(vorrat[0][ware], 5, VORRATSGRENZE);
    anfangsvorrat[0][ware] = Summe(anfangsvorrat[0][ware], 5, VORRATSGRENZE);
  }
}

bool INSEL::Foerdere(int32_t ware, int32_t schichten) {
  if (ware < 0 || ware >= WARENANZAHL) return false;
  if (schichten > SCHICHTEN) schichten = SCHICHTEN;
  for (int32_t s = schichten - 1; s >= 0; --s) {
    const int32_t rest = vorrat[s][ware];
    if (rest <= 0) continue;
    const int32_t anfang = anfangsvorrat[s][ware];
    double chance = 1.0;
    if (rest <= anfang / 2) chance = 2.0 * rest / anfang;
    if (Zufall() % 100 < static_cast<int32_t>(chance * 100)) {
      --vorrat[s][ware];
      return true;
    }
  }
  return false;
}

namespace {
// Adds n to a stratum-0 reserve and measures it against its initial value, never below the
// floor: a reserve used up exactly (a time power plant and a monastery may take it to 0)
// slows the island to the floor like a negative one, instead of stopping it dead. A
// damaged saved game may carry an initial reserve of 0 or less: the factor is then 1.0
// instead of a division by zero.
double Faktor(int32_t& rest, int32_t anfang, int32_t n, double boden) {
  rest = Summe(rest, n, VORRATSGRENZE);
  if (rest < 0) return boden;
  if (anfang <= 0) return 1.0;
  return std::max(boden, static_cast<double>(rest) / anfang);
}
}  // namespace

double INSEL::VerbraucheZeit(int32_t n) {
  return Faktor(vorrat[0][ZEITSPULE], anfangsvorrat[0][ZEITSPULE], n, 0.01);
}

double INSEL::VerbraucheBoden(int32_t n) {
  return Faktor(vorrat[0][KORN], anfangsvorrat[0][KORN], n, 0.0);
}

bool INSEL::BilanziereEnergie(int32_t bedarf, int32_t angebot) {
  energieBedarf = Summe(energieBedarf, bedarf, ENERGIEGRENZE);
  energieAngebot = Summe(energieAngebot, angebot, ENERGIEGRENZE);
  return energieBedarf <= energieAngebot;
}

bool INSEL::IstEnergieKnapp() const {
  return static_cast<double>(energieAngebot) < static_cast<double>(energieBedarf) * 1.25;
}
