#include "strategy/schlacht.h"

#include "strategy/weltkarte.h"

namespace STRATMOD {

namespace {
SCHLACHT* ersteSchlacht = nullptr;  // the live battles, linked through their own fields
}

bool VergleicheAbstand(const EINHEIT* a, const EINHEIT* b) { return a->Abstand > b->Abstand; }

SCHLACHT::SCHLACHT(TRUPPEN* angreifer, PROVINZ* provinz, TRUPPEN* verteidiger,
                   int32_t angreiferBesitzer, bool laden)
    : Provinz(provinz), Angreifer(angreifer), Verteidiger(verteidiger),
      AngreiferBesitzer(angreiferBesitzer) {
  naechste = ersteSchlacht;
  if (naechste) naechste->vorige = this;
  ersteSchlacht = this;
  // Both sides are sorted in full at the first choice: after the line-up, or as loaded.
  ordnungAngreifer.Binde(&Angreifer->Einheiten);
  ordnungVerteidiger.Binde(&Verteidiger->Einheiten);
  if (laden) return;
  StelleAuf(Angreifer->Einheiten);
  StelleAuf(Verteidiger->Einheiten);
}

SCHLACHT::~SCHLACHT() {
  if (vorige) vorige->naechste = naechste;
  else if (ersteSchlacht == this) ersteSchlacht = naechste;
  if (naechste) naechste->vorige = vorige;
}

void SCHLACHT::VergissAlle() {
  while (SCHLACHT* schlacht = ersteSchlacht) {
    ersteSchlacht = schlacht->naechste;
    schlacht->naechste = nullptr;
    schlacht->vorige = nullptr;
  }
}

SCHLACHTORDNUNG* SCHLACHT::OrdnungVon(const EINHEITEN& einheiten) {
  if (ordnungAngreifer.Liste() == &einheiten) return &ordnungAngreifer;
  if (ordnungVerteidiger.Liste() == &einheiten) return &ordnungVerteidiger;
  return nullptr;
}

void SCHLACHT::VergissEinheit(const EINHEIT* einheit) {
  for (SCHLACHT* schlacht = ersteSchlacht; schlacht; schlacht = schlacht->naechste) {
    if (schlacht->Neuwahl) continue;
    if (schlacht->schuetzeEinheit == einheit || schlacht->zielEinheit == einheit)
      schlacht->Neuwahl = true;
  }
}

void SCHLACHT::Entfernt(EINHEITEN& einheiten, EINHEITEN::iterator platz) {
  VergissEinheit(*platz);
  for (SCHLACHT* schlacht = ersteSchlacht; schlacht; schlacht = schlacht->naechste)
    if (SCHLACHTORDNUNG* ordnung = schlacht->OrdnungVon(einheiten)) ordnung->Entfernt(platz);
}

void SCHLACHT::Angefuegt(EINHEITEN& einheiten, EINHEITEN::iterator platz) {
  for (SCHLACHT* schlacht = ersteSchlacht; schlacht; schlacht = schlacht->naechste)
    if (SCHLACHTORDNUNG* ordnung = schlacht->OrdnungVon(einheiten)) ordnung->Angefuegt(platz);
}

void SCHLACHT::Aufgeloest(EINHEITEN& einheiten) {
  for (EINHEIT* einheit : einheiten) VergissEinheit(einheit);
  for (SCHLACHT* schlacht = ersteSchlacht; schlacht; schlacht = schlacht->naechste)
    if (SCHLACHTORDNUNG* ordnung = schlacht->OrdnungVon(einheiten)) ordnung->Binde(nullptr);
}

bool SCHLACHT::Ticke(int32_t& munition) {
  if (beendet) return false;
  if (!Angreifer->Einheiten.empty() && !Verteidiger->Einheiten.empty()) {
    Kaempfe(munition);
    return false;
  }
  // Over: the sides' orders are let go first, so the garrison that stays is no longer
  // followed, and the one the province may get in this step is not either.
  ordnungAngreifer.Binde(nullptr);
  ordnungVerteidiger.Binde(nullptr);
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
  // Both sides are in order before every attempt: the units that came since the last
  // choice are put in their places once, and each attempt keeps the order it leaves.
  ordnungAngreifer.Beginne();
  ordnungVerteidiger.Beginne();
  bool gezielt = false;
  while (!gezielt) {
    if (WELTKARTE::Muenze() == 0)
      gezielt = Ziele(*Angreifer, *Verteidiger, AngreiferBesitzer == 1);
    else
      gezielt = Ziele(*Verteidiger, *Angreifer, Provinz->Besitzer == 1);
  }
  ordnungAngreifer.Festige();
  ordnungVerteidiger.Festige();
  // The pair: the first unit of its side, and the first unit at the target's distance.
  TRUPPEN& eigene = ZielTruppen == Angreifer ? *Verteidiger : *Angreifer;
  Schuetze = eigene.Einheiten.begin();
  Ziel = OrdnungVon(ZielTruppen->Einheiten)->Kopf(zielAbstand);
  schuetzeEinheit = *Schuetze;
  zielEinheit = *Ziel;
}

bool SCHLACHT::Ziele(TRUPPEN& eigene, TRUPPEN& andere, bool spieler) {
  SCHLACHTORDNUNG& ordnung = *OrdnungVon(eigene.Einheiten);
  const int32_t ziel = SucheZiel(ordnung.Vorne(), andere);
  if (ziel < 0) {
    ordnung.Ruecke();
    return false;
  }
  zielAbstand = ziel;
  ZielTruppen = &andere;
  SchuetzeIstSpieler = spieler;
  return true;
}

int32_t SCHLACHT::SucheZiel(const SCHLACHTORDNUNG::EINTRAG& schuetze, TRUPPEN& andere) {
  return OrdnungVon(andere.Einheiten)->Erreichbar(schuetze.reichweite - schuetze.abstand);
}

}  // namespace STRATMOD
