/*
 * Derives a land field's tile form from its road and shore marks and its neighbours, and passes
 * changes on to the island's counter, the map's counter and the chronicle. Setting a road leads to
 * Aktualisiere, which can refresh the neighbours through SetzeStrasse in turn.
 */
#include "core/feld.h"

#include "core/insel.h"
#include "core/kartenchronik.h"
#include "core/karte.h"

void FELD::MeldeAenderung() {
  if (insel) ++insel->aenderungen;
  // Must rise before the chronicle entry, which belongs to the new count.
  ++kartenstand;
  VermerkeAenderung(POSITION(x, y, z));
  kartegeaendert = true;
}

void FELD::SetzeStrasse(bool strasse, bool nachbarnAuffrischen) {
  SetzeBit(FELD_STRASSE, strasse);
  if (!WirdGeladen()) Aktualisiere(nachbarnAuffrischen);
}

void FELD::Aktualisiere(bool nachbarnAuffrischen) {
  if (!IstLand()) return;
  const POSITION hier(x, y, z);
  int32_t strassenmaske = 0;
  for (int32_t d = 0; d < 4; ++d) {
    const POSITION n = hier + RICHTUNGEN[d];
    if (!karte->IstGueltig(n)) continue;
    FELD& nachbar = karte->GibFeld(n);
    if (nachbarnAuffrischen) {
      nachbar.MeldeAenderung();
      // Writing back the same road bit only recomputes the neighbour's form; false stops the
      // spread there.
      nachbar.SetzeStrasse(nachbar.IstStrasse(), false);
    }
    if (nachbar.IstStrasse() && nachbar.IstLand()) strassenmaske |= 1 << d;
  }
  if (!IstStrasse() && !IstUfer()) {
    int32_t himmelmaske = 0;
    for (int32_t d = 0; d < 4; ++d) {
      const POSITION n = hier + RICHTUNGEN[d];
      if (karte->IstGueltig(n) && !karte->GibFeld(n).IstLand()) himmelmaske |= 1 << d;
    }
    form = himmelmaske;
  } else if (IstStrasse() && !IstUfer()) {
    // Bits follow RICHTUNGEN: roads to the north (1) and south (4) give 16 + 5 = 21, on a shore 1
    // + 5 = 6.
    form = 16 + strassenmaske;
  } else if (IstStrasse()) {
    form = 1 + strassenmaske;
  }
  // A shore extension without road keeps its form.
}
