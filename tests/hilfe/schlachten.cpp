/*
 * Stages a battle by refilling a garrison and attacking it from a temporary army.
 */
#include "hilfe/schlachten.h"

#include "strategy/einheit.h"

using namespace STRATMOD;

bool GreifeMitVollenHeerenAn(WELTKARTE& karte, PROVINZ& provinz, int32_t n) {
  TRUPPEN& garnison = karte.GarnisonVon(provinz);
  int32_t a = EINHEITEN_MAX, p = EINHEITEN_MAX, i = EINHEITEN_MAX;
  Entnimm(garnison, a, p, i);
  Verlege(garnison, garnison, n, n, n);
  TRUPPEN& heer = karte.NeueTruppen();
  Verlege(heer, heer, n, n, n);
  const bool angegriffen = karte.StarteAngriff(heer, provinz, provinz.Besitzer == 1 ? -1 : 1, n, n, n);
  // The id is read from the army, so the entry goes before the object.
  karte.truppen.erase(heer.Id);
  delete &heer;
  return angegriffen;
}
