#include "economy/zug.h"

#include <algorithm>
#include <cmath>

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/bahnhof.h"
#include "economy/waggon.h"
#include "platform/zufall.h"

namespace {

// The figures of the train.
constexpr double STRECKE_JE_SCHRITT = 0.095;  // fields per step at time factor 1
constexpr double KLEINSTER_ZEITFAKTOR = 0.01;  // the least time factor an island gives
constexpr double WAGGON_ABSTAND = 1.0;         // the wagon starts once the engine is this far out

// Pixel offset of the chimney's puff per direction of travel (north, east, south, west).
constexpr struct {
  double x, y;
} SCHORNSTEIN[4] = {{-10, -36}, {10, -36}, {10, -10}, {-16, -10}};

}  // namespace

// Reading the time factor (n = 0) changes nothing.
double Fahrzeitfaktor(const BASISOBJEKT& fahrzeug) {
  return std::max(KLEINSTER_ZEITFAKTOR, const_cast<BASISOBJEKT&>(fahrzeug).VerbraucheZeit(0));
}

double Schienenschritt(const BASISOBJEKT& fahrzeug) {
  return STRECKE_JE_SCHRITT / Fahrzeitfaktor(fahrzeug);
}

WEG WegZu(const BAHNHOF& station) {
  WEG weg;
  weg.push_back(station.GibFeld());
  return weg;
}

double ZUG::GibZeitfaktor() { return Fahrzeitfaktor(*this); }

double ZUG::GibGeschwindigkeit() const { return Schienenschritt(*this); }

void ZUG::Sende(BAHNHOF* von, BAHNHOF* nach, const WARENMENGE& fracht) {
  ladung = fracht;
  quelle = von;
  ziel = nach;
  beladen = true;
  Fahre(nach);
}

void ZUG::Fahre(BAHNHOF* station) {
  const WEG weg = WegZu(*station);
  FolgeWeg(&weg, WEGREGEL::STRASSE);
  amZiel = false;
}

void ZUG::Rauche() {
  if (Zufall() % 2 != 0) return;
  const int32_t richtung = ersterRahmen / std::max(1, GibBilderProRichtung());
  if (richtung < 0 || richtung > 3) return;
  objektliste->rauch.Erzeuge(x, y, z, SCHORNSTEIN[richtung].x, SCHORNSTEIN[richtung].y);
}

void ZUG::Ticke() {
  BAHNHOF* von = quelle.Gib();
  if (waggon.IstLeer() && GibTyp() == TYP_ZUG && von != nullptr &&
      std::hypot(x - von->x, y - von->y) > WAGGON_ABSTAND) {
    auto* w = dynamic_cast<WAGGON*>(
        objektliste->Erzeuge(TYP_WAGGON, von->x, von->y, von->z, PLATZIERUNG::KEINE));
    if (w != nullptr) {
      waggon = w;
      w->Begleite(von, ziel.Gib());
    }
  }
  BEWEGTOBJ::Ticke();
  Rauche();
  if (amZiel) ErreicheZiel();  // may delete the train
}

void ZUG::ErreicheZiel() {
  BAHNHOF* von = quelle.Gib();
  BAHNHOF* nach = ziel.Gib();
  if (!beladen) {
    if (von != nullptr)
      Uebergib(von);
    else
      objektliste->Entferne(this);
    return;
  }
  beladen = false;
  if (von != nullptr && nach != nullptr) {
    Fahre(von);
    Uebergib(nach);
    return;
  }
  if (von != nullptr) Austragen(von);
  objektliste->Entferne(this);
}

// The wagon is saved with the train, so that a loaded train keeps following it instead
// of making a second one. A train stays in its station's list of trains from its sending
// until it is deleted, so while its station lives the station's list names it (SendeZug
// adds it; EmpfangeZug and ErreicheZiel take it out right before deleting it).
const SATZTABELLE<ZUG>& ZugSatz() {
  static const SATZTABELLE<ZUG> tabelle(BewegtSatz(), {}, {
      // offset, member, name, the types a saved id may name
      Besitzer<ZUG>({100, &ZUG::quelle, "Quelle", Typmaske({TYP_BAHNHOF})}),
      {104, &ZUG::ziel, "Ziel", Typmaske({TYP_BAHNHOF})},
      {108, SATZTYP::FLAG, &ZUG::beladen, "beladen"},
      {112, &ZUG::waggon, "Waggon", Typmaske({TYP_WAGGON})},
  }, {
      {&ZUG::ladung, "Ladung"},
  });
  return tabelle;
}

void ZUG::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) { ZugSatz().Schreibe(*this, satz, liste); }
void ZUG::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) { ZugSatz().Lies(*this, satz, liste); }
void ZUG::Verknuepfe() { ZugSatz().Verknuepfe(*this); }

void ZUG::Uebergib(BAHNHOF* station) { station->EmpfangeZug(this); }

void ZUG::Austragen(BAHNHOF* station) { station->VergissZug(this); }
