#include "economy/lschiff.h"

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/lhafen.h"

namespace {

// The figures of the airship.
constexpr double TEMPO = 0.075;          // fields per step with fuel
constexpr double TEMPO_OHNE = 0.01;      // without
constexpr double VERBRAUCH = 0.01;       // fuel burnt per step, in percentage points
constexpr int32_t BILDER_PRO_RICHTUNG = 6;

}  // namespace

LSCHIFF::LSCHIFF() : geschwindigkeit(TEMPO) { bilderProRichtung = BILDER_PRO_RICHTUNG; }

int32_t LSCHIFF::GibBilderProRichtung() const { return BILDER_PRO_RICHTUNG; }

void LSCHIFF::Ticke() {
  Treibstoff -= VERBRAUCH;
  if (Treibstoff > 0.0) {
    geschwindigkeit = TEMPO;
  } else {
    Treibstoff = 0.0;
    geschwindigkeit = TEMPO_OHNE;
  }
  ZUG::Ticke();
}

void LSCHIFF::Fahre(BAHNHOF* station) {
  const POSITION feld = station->GibFeld();
  GeheZu(POSITION(feld.x + 1, feld.y + 1, feld.z), WEGREGEL::ALLES);
  amZiel = false;
}

// An airship sent between ports always has ports at both ends; any other station is
// treated as gone.
void LSCHIFF::Uebergib(BAHNHOF* station) {
  if (auto* hafen = dynamic_cast<LHAFEN*>(station)) {
    hafen->EmpfangeLuftschiff(this);
  } else {
    Austragen(station);
    objektliste->Entferne(this);
  }
}

// Out of the port's list of airships as well, so that the port may send again.
void LSCHIFF::Austragen(BAHNHOF* station) {
  ZUG::Austragen(station);
  if (auto* hafen = dynamic_cast<LHAFEN*>(station)) hafen->StreicheLuftschiff(this);
}

// A train's record with ports for stations; byte 112, the train's wagon, stays unused. An
// airship stays in its port's list from LHAFEN::Disponiere until EmpfangeLuftschiff or
// Austragen takes it out right before it is deleted.
const SATZTABELLE<LSCHIFF>& LschiffSatz() {
  static const SATZTABELLE<LSCHIFF> tabelle(BewegtSatz(), {}, {
      // offset, member, name, the types a saved id may name
      Besitzer<LSCHIFF>({100, &LSCHIFF::quelle, "Quelle", Typmaske({TYP_LHAFEN})}),
      {104, &LSCHIFF::ziel, "Ziel", Typmaske({TYP_LHAFEN})},
      {108, SATZTYP::FLAG, &LSCHIFF::beladen, "beladen"},
  }, {
      {&LSCHIFF::ladung, "Ladung"},
  });
  return tabelle;
}

void LSCHIFF::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  LschiffSatz().Schreibe(*this, satz, liste);
}
void LSCHIFF::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  LschiffSatz().Lies(*this, satz, liste);
}
void LSCHIFF::Verknuepfe() { LschiffSatz().Verknuepfe(*this); }
