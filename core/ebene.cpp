/*
 * Builds a layer's field grid and divides it into islands. ErstelleRaster comes first: it drops
 * the old islands and gives each field its coordinates and map pointer. BildeInseln then hands sky
 * fields to the first island and floods every piece of land that has no island yet, while
 * MarkiereRaender derives border bits and forms from the land marks.
 */
#include "core/ebene.h"

#include <vector>

#include "core/karte.h"

INSEL* EBENE::NeueInsel() {
  // Each island has its own allocation, so the pointers kept in FELD::insel stay valid when the
  // list grows.
  inseln.push_back(std::make_unique<INSEL>(z));
  return inseln.back().get();
}

void EBENE::ErstelleRaster(int32_t breite_, int32_t hoehe_, int32_t z_, KARTE* karte_) {
  breite = breite_;
  hoehe = hoehe_;
  z = z_;
  karte = karte_;
  inseln.clear();
  inselkennungen.clear();
  raster.assign(static_cast<size_t>(breite) * hoehe, FELD());
  for (int32_t x = 0; x < breite; ++x)
    for (int32_t y = 0; y < hoehe; ++y) {
      FELD& f = Feld(x, y);
      f.x = x;
      f.y = y;
      f.z = z;
      f.karte = karte;
    }
}

void EBENE::BildeInseln() {
  // The sky island has to precede any land island, because Himmel returns the front of the list.
  if (inseln.empty()) NeueInsel();
  INSEL* himmel = Himmel();
  for (int32_t x = 0; x < breite; ++x)
    for (int32_t y = 0; y < hoehe; ++y) {
      FELD& f = Feld(x, y);
      if (!f.IstLand())
        himmel->NimmFeld(&f);
      else if (!f.insel)
        FuelleInsel(POSITION(x, y, z), NeueInsel());
    }
}

// Depth first in the order north, east, south, west, with an explicit stack: an island
// of the largest map would otherwise recurse once per field.
void EBENE::FuelleInsel(POSITION start, INSEL* insel) {
  auto betrete = [&](POSITION p) {
    if (p.x < 0 || p.x >= breite || p.y < 0 || p.y >= hoehe) return false;
    FELD& f = Feld(p.x, p.y);
    if (!f.IstLand() || f.insel) return false;
    // Taking the field on entry sets its insel, so no field is stacked twice and the walk ends.
    insel->NimmFeld(&f);
    return true;
  };
  struct RAHMEN {
    POSITION p;
    int32_t richtung;
  };
  if (!betrete(start)) return;
  std::vector<RAHMEN> stapel{{POSITION(start.x, start.y, z), 0}};
  while (!stapel.empty()) {
    RAHMEN& r = stapel.back();
    if (r.richtung == 4) {
      stapel.pop_back();
      continue;
    }
    // r may dangle once push_back grows the stack, so the direction is advanced and n computed
    // before that.
    const POSITION n = r.p + RICHTUNGEN[r.richtung++];
    if (betrete(n)) stapel.push_back({n, 0});
  }
}

void EBENE::MarkiereRaender() {
  for (int32_t x = 0; x < breite; ++x)
    for (int32_t y = 0; y < hoehe; ++y) {
      FELD& f = Feld(x, y);
      if (!f.IstLand()) continue;
      // Only sky or the map's edge to the west or south sets the border bit; north and east do not
      // count.
      if (x - 1 < 0 || !Feld(x - 1, y).IstLand()) f.SetzeRand(true);
      if (y + 1 >= hoehe || !Feld(x, y + 1).IstLand()) f.SetzeRand(true);
      f.Aktualisiere(false);
    }
}
