#include "economy/minel.h"

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"

namespace {

// Per class: strata reached (from the top), work per unit, frames of the animation.
struct MINENDATEN {
  int32_t klasse;
  int32_t schichten;
  double aufwand;
  int32_t bilder;
};
constexpr MINENDATEN MINEN[] = {
    {TYP_MINEL, 1, 500.0, 1},
    {TYP_MINEM, 2, 400.0, 6},
    {TYP_MINEG, 3, 300.0, 10},
    {TYP_BOHRTURM, 3, 500.0, 6},
};

constexpr int32_t BEHALTEN = 2;          // units kept at home
constexpr int32_t ERTRAG_FUND = 100;     // history entry of a cycle that won a unit
constexpr int32_t ERTRAG_NICHTS = 0;     // ... and of one that found nothing
constexpr size_t ERTRAG_LAENGE = 9;      // entries the history keeps

const MINENDATEN& Daten(int32_t klasse) { return ZeileDerKlasse(MINEN, klasse); }

}  // namespace

MINEL::MINEL() : MINEL(TYP_MINEL) {}
MINEL::MINEL(int32_t klasse_) : PRODGEB(klasse_), rohstoff(KOHLE) {}
MINEM::MINEM() : MINEL(TYP_MINEM) {}
MINEG::MINEG() : MINEL(TYP_MINEG) {}
BOHRTURM::BOHRTURM() : MINEL(TYP_BOHRTURM) { rohstoff = OEL; }

MINEL::~MINEL() {
  fortschritt = 0.0;
  Beende();  // the demand of the building's own class
  ertraege.clear();
}

int32_t MINEL::GibSchicht() const { return Daten(klasse).schichten; }
double MINEL::GibAufwand() const { return Daten(klasse).aufwand; }
int32_t MINEL::GibBilderzahl() const { return Daten(klasse).bilder; }

int32_t MINEL::GibBild() { return Animationsbild(animation, GibBilderzahl()); }

int32_t MINEL::GibRohstoff() {
  if (rohstoff < 0 || rohstoff >= WARENANZAHL) rohstoff = KOHLE;
  return rohstoff;
}

void MINEL::SetzeRohstoff(int32_t ware) {
  rohstoff = ware;
  GibRohstoff();
  ertraege.clear();
}

void BOHRTURM::Ticke() {
  rohstoff = OEL;
  MINEL::Ticke();
}

void MINEL::Ticke() {
  const int32_t ware = GibRohstoff();
  if (IstAngehalten()) {
    fortschritt = 0.0;
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) Foerdere(ware);
  LiefereAb(ware, BEHALTEN);
}

void MINEL::Foerdere(int32_t ware) {
  if (arbeiterDaheim < GibArbeiterbedarf() || ware == KEINE_WARE) {
    fortschritt = 0.0;
    Beende();
    return;
  }
  const double faktor = Zeitfaktor();
  if (fortschritt <= 0.0) {  // a new cycle starts; it works from the next step on
    fortschritt = faktor;
    Beginne();
    return;
  }
  if (GibStrombedarf() != 0 && !HatEnergie()) return;  // frozen until the power is back
  fortschritt += GibTakt() * faktor;
  if (fortschritt < GibAufwand()) {
    animation = StelleUhr(animation, faktor);
    return;
  }
  fortschritt = 0.0;
  Beende();
  const bool fund = karte->GibInsel(GibFeld())->Foerdere(ware, GibSchicht());
  if (fund) lager.Lege(ware, 1);
  ertraege.push_back(fund ? ERTRAG_FUND : ERTRAG_NICHTS);
  while (ertraege.size() > ERTRAG_LAENGE) ertraege.pop_front();
}
