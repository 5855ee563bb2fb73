/*
 * Runs three kinds of works on one shared cycle, told apart only by the table row that matches
 * their type code. A tick asks for workers, orders the goods, starts a cycle once both are in
 * stock and adds work until one unit is stored. Delivery comes last and also runs while workers
 * are lacking.
 */
#include "economy/eisenh.h"

namespace {

constexpr double AUFWAND = 750.0;  // work per unit
constexpr int32_t BEHALTEN = 1;    // product kept at home

// Per class: product, raw good (burnt with one Kohle), chimneys.
struct HUETTE {
  int32_t klasse;
  int32_t produkt;
  int32_t rohstoff;
  // Only the first anzahl entries count; the {0, 0} of the two-chimney row is filler.
  RAUCHSTELLE schornsteine[3];
  int32_t anzahl;
};
constexpr HUETTE HUETTEN[] = {
    {TYP_EISENH, EISEN, EISENERZ, {{14, -35}, {31, -82}, {53, -66}}, 3},
    {TYP_MUNZPR, MUENZE, GOLD, {{-7, -42}, {115, -29}, {0, 0}}, 2},
    {TYP_STAHLW, STAHL, EISEN, {{19, -69}, {44, -55}, {66, -42}}, 3},
};

const HUETTE& Daten(int32_t klasse) { return ZeileDerKlasse(HUETTEN, klasse); }

}  // namespace

EISENH::EISENH() : EISENH(TYP_EISENH) {}
EISENH::EISENH(int32_t klasse_) : PRODGEB(klasse_) {}
MUNZPR::MUNZPR() : EISENH(TYP_MUNZPR) {}
STAHLW::STAHLW() : EISENH(TYP_STAHLW) {}

EISENH::~EISENH() { Beende(); }

int32_t EISENH::GibProdukt() const { return Daten(klasse).produkt; }
int32_t EISENH::GibRohstoff() const { return Daten(klasse).rohstoff; }

void EISENH::Rauche() {
  const HUETTE& h = Daten(klasse);
  PRODGEB::Rauche(h.schornsteine, h.anzahl);
}

int32_t EISENH::GibBild() { return arbeitet ? 1 : 0; }

void EISENH::Ticke() {
  const int32_t produkt = GibProdukt(), rohstoff = GibRohstoff();
  if (IstAngehalten()) {
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {
    HoleWare(KOHLE, 1);
    HoleWare(rohstoff, 1);
    if (!arbeitet && lager[KOHLE] >= 1 && lager[rohstoff] >= 1) {
      // Both goods leave the stock at the start, so the orders above can refill it during the run.
      lager[KOHLE] -= 1;
      lager[rohstoff] -= 1;
      fortschritt = 0.0;
      Beginne();
    }
    // A cycle begun just above gets its first step in this same tick; without power, progress
    // stands still.
    if (arbeitet && !IstOhneEnergie()) {
      fortschritt += GibTakt() * Zeitfaktor();
      if (fortschritt < AUFWAND) {
        Rauche();
      } else {  // progress starts again from 0 at the next cycle
        Beende();
        lager.Lege(produkt, 1);
      }
    }
  }
  LiefereAb(produkt, BEHALTEN);
}
