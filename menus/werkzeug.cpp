#include "menus/werkzeug.h"

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"

namespace {

FELD* GibFeld(POSITION feld) {
  if (!karte || !karte->IstGueltig(feld)) return nullptr;
  return &karte->GibFeld(feld);
}

// Only a finished headquarters withstands the demolish tool.
bool IstGeschuetzt(const BASISOBJEKT* gebaeude) {
  return gebaeude->GibTyp() == TYP_HAUPTQ && gebaeude->IstFertig();
}

}  // namespace

void LegeStrasse(POSITION p) {
  FELD* feld = GibFeld(p);
  if (!feld || !feld->IstLand() || feld->IstBelegt()) return;
  feld->MeldeAenderung();
  feld->SetzeStrasse(true, true);
}

void ReisseAb(POSITION p) {
  FELD* feld = GibFeld(p);
  if (!feld) return;
  if (feld->IstLand() && !feld->IstBelegt()) {
    feld->MeldeAenderung();
    feld->SetzeStrasse(false, true);
  }
  BASISOBJEKT* gebaeude = feld->objekt;
  if (gebaeude && !IstGeschuetzt(gebaeude) && objektliste) objektliste->Entferne(gebaeude);
}

void SchalteBetriebUm(POSITION p) {
  FELD* feld = GibFeld(p);
  if (!feld || !feld->objekt) return;
  // Production buildings come with the economy; then their switched-off flag is flipped
  // here (the on/off menu and the middle mouse button both come here).
}
