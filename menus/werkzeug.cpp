/*
 * Applies a click to one map field: lays or takes up a road, removes a building, or toggles a
 * production building. Each tool first looks the field up through GibFeld, whose null, for a
 * missing map or a position outside it, ends the tool without effect.
 */
#include "menus/werkzeug.h"

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/gebaeude.h"
#include "economy/prodgeb.h"

namespace {

FELD* GibFeld(POSITION feld) {
  if (!karte || !karte->IstGueltig(feld)) return nullptr;
  return &karte->GibFeld(feld);
}

// The building says whether it withstands the demolish tool (a finished headquarters).
bool IstGeschuetzt(const BASISOBJEKT* objekt) {
  // An object that is no GEBAUDE casts to null and so counts as unprotected.
  const auto* gebaeude = dynamic_cast<const GEBAUDE*>(objekt);
  return gebaeude != nullptr && gebaeude->IstGeschuetzt();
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
  // Outside the land test above, so an object on a field that is not land can be removed too.
  BASISOBJEKT* gebaeude = feld->objekt;
  if (gebaeude && !IstGeschuetzt(gebaeude) && objektliste) objektliste->Entferne(gebaeude);
}

void SchalteBetriebUm(POSITION p) {
  FELD* feld = GibFeld(p);
  if (!feld) return;
  // The on/off menu and the middle mouse button both come here.
  if (auto* gebaeude = dynamic_cast<PRODGEB*>(feld->objekt))
    gebaeude->angehalten = !gebaeude->IstAngehalten();
}
