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
  for (int32_t ware = 0; ware < WARENANZAHL; ++ware) depotlager[ware] += lager[ware];
  lager = WARENMENGE();
}
