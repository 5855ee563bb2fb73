/*
 * Runs a wagon out to one station and back to the other. Begleite stores both stations and sets
 * the outbound flag. Ticke tests that flag on each arrival to choose between the return leg and
 * removal from the object list.
 */
#include "economy/waggon.h"

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/bahnhof.h"
#include "economy/zug.h"

double WAGGON::GibZeitfaktor() { return Fahrzeitfaktor(*this); }

double WAGGON::GibGeschwindigkeit() const { return Schienenschritt(*this); }

void WAGGON::Begleite(BAHNHOF* von, BAHNHOF* nach) {
  quelle = von;
  ziel = nach;
  hinfahrt = true;
  Fahre(nach);
}

void WAGGON::Fahre(BAHNHOF* station) {
  if (station == nullptr) {
    FolgeWeg(nullptr, WEGREGEL::STRASSE);  // nowhere to go: it vanishes at its next step
  } else {
    const WEG weg = WegZu(*station);
    FolgeWeg(&weg, WEGREGEL::STRASSE);
  }
  // Each new leg starts as not arrived, since Ticke takes this flag as the end of a leg.
  amZiel = false;
}

void WAGGON::Ticke() {
  BEWEGTOBJ::Ticke();
  if (!amZiel) return;
  if (hinfahrt) {
    hinfahrt = false;
    // If the source no longer exists, there is no return leg and the wagon is removed at the
    // destination.
    if (BAHNHOF* von = quelle.Gib()) {
      Fahre(von);
      return;
    }
  }
  objektliste->Entferne(this);
}

const SATZTABELLE<WAGGON>& WaggonSatz() {
  static const SATZTABELLE<WAGGON> tabelle(BewegtSatz(), {
      // offset, member, name, the types a saved id may name
      {100, &WAGGON::quelle, "Quelle", Typmaske({TYP_BAHNHOF})},
      {104, &WAGGON::ziel, "Ziel", Typmaske({TYP_BAHNHOF})},
      {108, SATZTYP::FLAG, &WAGGON::hinfahrt, "Hinfahrt"},
  });
  return tabelle;
}

void WAGGON::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  WaggonSatz().Schreibe(*this, satz, liste);
}
void WAGGON::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) { WaggonSatz().Lies(*this, satz, liste); }
void WAGGON::Verknuepfe() { WaggonSatz().Verknuepfe(*this); }
