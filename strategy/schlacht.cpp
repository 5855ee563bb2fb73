#include "strategy/schlacht.h"

#include <algorithm>
#include <iterator>

#include "strategy/weltkarte.h"

namespace STRATMOD {

namespace {
SCHLACHT* ersteSchlacht = nullptr;  // the live battles, linked through their own fields
}

bool VergleicheAbstand(const EINHEIT* a, const EINHEIT* b) { return a->Abstand > b->Abstand; }

namespace {
// Farthest first, equal distances in their order. A side already in order (the usual case:
// only units that come or go upset it) is left as it is, which is what the stable sort
// would give.
void Sortiere(EINHEITEN& einheiten) {
  if (!std::is_sorted(einheiten.begin(), einheiten.end(), VergleicheAbstand))
    einheiten.sort(VergleicheAbstand);
}
}  // namespace

SCHLACHT::SCHLACHT(TRUPPEN* angreifer, PROVINZ* provinz, TRUPPEN* verteidiger,
                   int32_t angreiferBesitzer, bool laden)
    : Provinz(provinz), Angreifer(angreifer), Verteidiger(verteidiger),
      AngreiferBesitzer(angreiferBesitzer) {
  naechste = ersteSchlacht;
  if (naechste) naechste->vorige = this;
  ersteSchlacht = this;
  if (laden) return;
  StelleAuf(Angreifer->Einheiten);
  StelleAuf(Verteidiger->Einheiten);
}

SCHLACHT::~SCHLACHT() {
  if (vorige) vorige->naechste = naechste;
  else ersteSchlacht = naechste;
  if (naechste) naechste->vorige = vorige;
}

void SCHLACHT::VergissEinheit(const EINHEIT* einheit) {
  for (SCHLACHT* schlacht = ersteSchlacht; schlacht; schlacht = schlacht->naechste) {
    if (schlacht->Neuwahl) continue;
    if (schlacht->schuetzeEinheit == einheit || schlacht->zielEinheit == einheit)
      schlacht->Neuwahl = true;
  }
}

bool SCHLACHT::Ticke(int32_t& munition) {
  if (beendet) return false;
  if (!Angreifer->Einheiten.empty() && !Verteidiger->Einheiten.empty()) {
    Kaempfe(munition);
    return false;
  }
  if (Verteidiger->Einheiten.empty()) {
    Provinz->Besitzer = AngreiferBesitzer;
    const EINHEITEN& alle = Angreifer->Einheiten;
    Verlege(*Angreifer, *Verteidiger, Zaehle<ARTILLERIE>(alle), Zaehle<PANZER>(alle),
            Zaehle<INFANTERIE>(alle));
  }
  beendet = true;
  Neuwahl = true;
  return true;
}

void SCHLACHT::Kaempfe(int32_t& munition) {
  ++Zaehler;
  if (Zaehler <= 4 && !Neuwahl) return;
  Zaehler = 0;

  if (!Neuwahl) {
    EINHEIT* schuetze = *Schuetze;
    EINHEIT* ziel = *Ziel;
    bool feuert = true;
    if (SchuetzeIstSpieler) {
      if (munition >= schuetze->GibMunition()) munition -= schuetze->GibMunition();
      else feuert = false;
    }
    if (feuert && WELTKARTE::Wuerfle(100) < schuetze->GibTrefferchance()) {
      ziel->Schaden += schuetze->GibSchaden();
      if (ziel->Schaden > ziel->GibLebenspunkte()) Toete(*ZielTruppen, Ziel);
    }
    if (Angreifer->Einheiten.empty() || Verteidiger->Einheiten.empty()) return;
  }

  Neuwahl = false;
  // Both sides are sorted before every attempt. Between two attempts only the unit that
  // advanced has moved, so after the first sort it alone is put back in its place.
  Sortiere(Angreifer->Einheiten);
  Sortiere(Verteidiger->Einheiten);
  bool gezielt = false;
  while (!gezielt) {
    if (WELTKARTE::Wuerfle(2) == 0)
      gezielt = Ziele(*Angreifer, *Verteidiger, AngreiferBesitzer == 1);
    else
      gezielt = Ziele(*Verteidiger, *Angreifer, Provinz->Besitzer == 1);
  }
}

bool SCHLACHT::Ziele(TRUPPEN& eigene, TRUPPEN& andere, bool spieler) {
  EINHEITEN::iterator schuetze = eigene.Einheiten.begin();
  EINHEITEN::iterator ziel = SucheZiel(**schuetze, andere.Einheiten);
  if (ziel == andere.Einheiten.end()) {
    EINHEIT& einheit = **schuetze;
    einheit.Abstand -= einheit.GibTempo();
    if (einheit.Abstand < 0) einheit.Abstand = 0;
    // Where a stable sort would put it: before the first unit that is not farther.
    auto platz = std::next(schuetze);
    while (platz != eigene.Einheiten.end() && (*platz)->Abstand > einheit.Abstand) ++platz;
    eigene.Einheiten.splice(platz, eigene.Einheiten, schuetze);
    return false;
  }
  Schuetze = schuetze;
  Ziel = ziel;
  schuetzeEinheit = *schuetze;
  zielEinheit = *ziel;
  ZielTruppen = &andere;
  SchuetzeIstSpieler = spieler;
  return true;
}

EINHEITEN::iterator SCHLACHT::SucheZiel(const EINHEIT& schuetze, EINHEITEN& andere) {
  const int32_t reichweite = schuetze.GibReichweite() - schuetze.Abstand;
  for (auto platz = andere.begin(); platz != andere.end(); ++platz)
    if ((*platz)->Abstand <= reichweite) return platz;
  return andere.end();
}

}  // namespace STRATMOD
