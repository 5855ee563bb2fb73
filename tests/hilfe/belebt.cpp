/*
 * Plays a scripted game to halftime and keeps a battle going on its strategy map. BaueBelebteWelt
 * sets up the game with a fixed seed and stirs the war once; HalteKriegAm can then be called again
 * and again, and needs the global `weltkarte` to exist.
 */
#include "hilfe/belebt.h"

#include "core/globale.h"
#include "strategy/weltkarte.h"

using STRATMOD::PROVINZ;
using STRATMOD::TRUPPEN;

namespace {

constexpr int32_t FRISCHE = 12;  // units of each class a province gets at a time

// Fresh troops for the garrison, not paid from the player's stores.
void Verstaerke(TRUPPEN& truppen) {
  // A local store is handed over in place of the player's, large enough not to limit the order.
  double vorrat = 1e9;
  weltkarte->BildeAus(truppen, FRISCHE, FRISCHE, 2 * FRISCHE, vorrat);
}

}  // namespace

int32_t ZaehleProvinzen(int32_t besitzer) {
  int32_t n = 0;
  for (const auto& eintrag : weltkarte->provinzen) n += eintrag.second->Besitzer == besitzer ? 1 : 0;
  return n;
}

bool HalteKriegAm() {
  if (!weltkarte->schlachten.empty()) return true;
  if (ZaehleProvinzen(1) <= 2)
    for (auto& eintrag : weltkarte->provinzen)
      if (eintrag.second->Besitzer == 1) Verstaerke(weltkarte->GarnisonVon(*eintrag.second));
  if (ZaehleProvinzen(-1) <= 2) return false;
  for (auto& eintrag : weltkarte->provinzen) {
    PROVINZ& von = *eintrag.second;
    if (von.Besitzer != 1) continue;
    for (int32_t id : von.Nachbarn) {
      PROVINZ* ziel = weltkarte->GibProvinz(id);
      if (!ziel || ziel->Besitzer == 1 || !weltkarte->PruefeFrieden(*ziel)) continue;
      TRUPPEN& garnison = weltkarte->GarnisonVon(von);
      Verstaerke(garnison);
      weltkarte->Marschiere(garnison, *ziel, FRISCHE, FRISCHE, 2 * FRISCHE);
      // The first suitable pair of provinces decides the result; no other is tried when its march
      // starts no battle.
      return !weltkarte->schlachten.empty();
    }
  }
  return false;
}

bool BaueBelebteWelt(BELEBTEWELT& welt) {
  if (!welt.spiel->SpieleBisZurHalbzeit(STARTWAHL(), 4711)) {
    welt.fehler = "Durchspiel: " + welt.spiel->fehler;
    return false;
  }
  // The result is not used: a world without a battle still counts as built.
  HalteKriegAm();
  return true;
}
