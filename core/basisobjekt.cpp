#include "core/basisobjekt.h"

#include <cmath>
#include <unordered_map>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"

std::map<uint32_t, BASISOBJEKT*> ladetabelle;

namespace {

// Address -> serial number of the object living there. Built on first use, so objects made
// during static initialisation find it.
std::unordered_map<const BASISOBJEKT*, uint64_t>& Register() {
  static std::unordered_map<const BASISOBJEKT*, uint64_t> objektregister;
  return objektregister;
}

uint64_t naechsteSeriennummer = 1;

}  // namespace

void Registriere(BASISOBJEKT* objekt, bool lebendig) {
  if (objekt == nullptr) return;
  if (lebendig) {
    Register()[objekt] = objekt->GibSeriennummer();
  } else {
    Register().erase(objekt);
  }
}

bool IstLebendig(const BASISOBJEKT* objekt, uint64_t seriennummer) {
  if (objekt == nullptr) return false;
  ++aufwand.verweisproben;
  auto eintrag = Register().find(objekt);
  return eintrag != Register().end() && eintrag->second == seriennummer;
}

bool IstRegistriert(const BASISOBJEKT* objekt) {
  return objekt != nullptr && Register().count(objekt) != 0;
}

size_t ZaehleLebendige() { return Register().size(); }

BASISOBJEKT::BASISOBJEKT() : seriennummer(naechsteSeriennummer++) { Registriere(this, true); }

BASISOBJEKT::~BASISOBJEKT() { Registriere(this, false); }

int32_t BASISOBJEKT::GibBild() { return 0; }
int32_t BASISOBJEKT::GibSymbol() { return 0; }
bool BASISOBJEKT::IstOhneEnergie() { return false; }
bool BASISOBJEKT::IstAngehalten() { return false; }
int32_t BASISOBJEKT::GibTyp() const { return typ; }
bool BASISOBJEKT::IstInBetrieb() { return false; }
void BASISOBJEKT::Verknuepfe() {}
bool BASISOBJEKT::IstGebaeude() const { return false; }
POSITION BASISOBJEKT::GibGroesse() const { return POSITION(0, 0, 0); }
WARENMENGE* BASISOBJEKT::GibLager() { return nullptr; }
bool BASISOBJEKT::IstFertig() const { return true; }
bool BASISOBJEKT::HaeltFelderDarunter() const { return false; }

void BASISOBJEKT::Versetze(double nx, double ny, double nz) {
  ORT neu(nx, ny, nz);
  sortierschluessel = karte->GibSortierschluessel(neu.x, neu.y, neu.z);
  zeichenschluessel = karte->GibZeichenschluessel(neu.x, neu.y, neu.z);
  objektliste->Versetze(this, GibOrt(), neu);
  x = nx;
  y = ny;
  z = nz;
}

// An object that a path over anything took off the map has no island; time runs at the
// normal rate there and there is no soil.
double BASISOBJEKT::VerbraucheZeit(int32_t n) {
  POSITION feld = GibFeld();
  if (!karte->IstGueltig(feld)) return 1.0;
  return karte->GibInsel(feld)->VerbraucheZeit(n);
}

double BASISOBJEKT::VerbraucheBoden(int32_t n) {
  POSITION feld = GibFeld();
  if (!karte->IstGueltig(feld)) return 0.0;
  return karte->GibInsel(feld)->VerbraucheBoden(n);
}

// Off the map there is no island and nothing to balance.
bool BASISOBJEKT::BilanziereEnergie(int32_t bedarf, int32_t angebot) {
  POSITION feld = GibFeld();
  if (!karte->IstGueltig(feld)) return true;
  return karte->GibInsel(feld)->BilanziereEnergie(bedarf, angebot);
}

int32_t TICKOBJ::GibTakt() const { return 1; }

double StelleUhr(double uhr, double schritt) {
  const double neu = uhr + schritt;
  return neu > UHR_MAX ? std::fmod(neu, UHR_MAX) : neu;
}
