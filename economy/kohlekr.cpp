#include "economy/kohlekr.h"

namespace {

// Per class: fuel, soil used per unit, burn time per unit, chimneys.
struct KRAFTWERK {
  int32_t klasse;
  int32_t brennstoff;
  int32_t bodenschaden;
  double brenndauer;
  RAUCHSTELLE schornsteine[3];
  int32_t anzahl;
};
constexpr KRAFTWERK KRAFTWERKE[] = {
    {TYP_KOHLEKR, KOHLE, 0, 900.0, {{30, -68}, {48, -84}, {131, -47}}, 3},
    {TYP_AKW, URAN, 1, 750.0, {{0, 0}, {0, 0}, {0, 0}}, 0},
};

constexpr int32_t AKW_BILDER = 6;      // frames of the running nuclear plant
constexpr int32_t AKW_STILL = 6;       // the frame of the idle one

const KRAFTWERK& Daten(int32_t klasse) { return ZeileDerKlasse(KRAFTWERKE, klasse); }

}  // namespace

KOHLEKR::KOHLEKR() : KOHLEKR(TYP_KOHLEKR) {}
KOHLEKR::KOHLEKR(int32_t klasse_) : PRODGEB(klasse_) {}
AKW::AKW() : KOHLEKR(TYP_AKW) {}

KOHLEKR::~KOHLEKR() { Beende(); }  // the supply of the building's own class

int32_t KOHLEKR::GibBrennstoff() const { return Daten(klasse).brennstoff; }
int32_t KOHLEKR::GibBodenschaden() const { return Daten(klasse).bodenschaden; }
double KOHLEKR::GibBrenndauer() const { return Daten(klasse).brenndauer; }

void KOHLEKR::Rauche() {
  const KRAFTWERK& k = Daten(klasse);
  PRODGEB::Rauche(k.schornsteine, k.anzahl);
}

int32_t AKW::GibBild() { return arbeitet ? Animationsbild(animation, AKW_BILDER) : AKW_STILL; }

void KOHLEKR::Ticke() {
  const int32_t brennstoff = GibBrennstoff();
  if (IstAngehalten()) {
    Beende();
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) {  // without its workers nothing burns; a supply given stays
    const double faktor = Zeitfaktor();
    brennzeit -= GibTakt() * faktor;
    if (brennzeit > 0.0) {
      Beginne();
      animation += faktor;
      Rauche();
    } else if (lager[brennstoff] >= 1) {
      lager[brennstoff] -= 1;
      brennzeit = GibBrenndauer();
      VerbraucheBoden(-GibBodenschaden());
      Beginne();
    } else {
      Beende();
      brennzeit = 0.0;
    }
  }
  HoleWare(brennstoff, 1);
}
