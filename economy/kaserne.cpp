#include "economy/kaserne.h"

#include "core/kriegslager.h"

namespace {

constexpr int32_t BILDER = 10;          // frames of the flag
constexpr int32_t ZEICHNUNGEN_JE_BILD = 4;

}  // namespace

KASERNE::KASERNE() : PRODGEB(TYP_KASERNE) {}

int32_t KASERNE::GibBild() {
  zaehler = (zaehler + 1) % (BILDER * ZEICHNUNGEN_JE_BILD);
  return zaehler / ZEICHNUNGEN_JE_BILD;
}

void KASERNE::Ticke() {
  if (IstAngehalten() || !FordereZalpe()) return;  // switched off it keeps its stock
  HoleWare(WAFFE, 1);
  HoleWare(MUNITION, 1);
  // Goods are handed over, never debts: a count below 0 (only a damaged saved game holds
  // one) is dropped instead of being taken from the store.
  for (int32_t ware = 0; ware < WARENANZAHL; ++ware)
    if (lager[ware] > 0) depotlager.Lege(ware, lager[ware]);
  lager = WARENMENGE();
}
