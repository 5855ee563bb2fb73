/*
 * Keeps smoke puffs in one list per layer, where Erzeuge enters them through Fuege and Bewege ages
 * them until they drop out.
 */
#include "core/rauch.h"

#include <iterator>

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "platform/zufall.h"

RAUCHTEILCHEN::RAUCHTEILCHEN(double x_, double y_, double ebene_, double vx, double vy, double vz,
                             double leben_)
    : x(x_), y(y_), ebene(ebene_), versatzX(vx), versatzY(vy), versatzZ(vz), leben(leben_) {
  POSITION feld(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(ebene));
  // karte itself must exist by now; a place without an island gives tempo 1.0.
  INSEL* insel = karte->IstGueltig(feld) ? karte->GibInsel(feld) : nullptr;
  tempo = insel ? insel->VerbraucheZeit(0) : 1.0;
}

bool RAUCHTEILCHEN::Bewege() {
  versatzX += (Zufall() % 11) * tempo * 0.1;
  // At tempo 1.0 a life of 100 reaches 0 after 100 steps and still counts as alive; step 101 ends
  // it.
  leben -= tempo;
  versatzY -= tempo * 0.25;
  return leben >= 0.0;
}

POSITION RAUCHTEILCHEN::Projiziere(const POSITION& ansicht) const {
  int32_t sx = static_cast<int32_t>(50.0 * x + 50.0 * y - ansicht.x) + static_cast<int32_t>(versatzX);
  int32_t sy = static_cast<int32_t>(50.0 * y - 50.0 * x - ansicht.y) + static_cast<int32_t>(versatzY);
  return POSITION(sx, sy, 0);
}

const std::list<RAUCHTEILCHEN>& RAUCH::GibEbene(int32_t ebene) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const std::list<RAUCHTEILCHEN> keine;
  return ebene >= 0 && ebene < GibEbenen() ? ebenen_[ebene] : keine;
}

void RAUCH::Erzeuge(double x, double y, double ebene, double versatzX, double versatzY) {
  const int32_t n = static_cast<int32_t>(GibEbene(static_cast<int32_t>(ebene)).size());
  // With 950 puffs the bound is 50, so a draw of 49 adds one and 50 does not.
  if (Zufall() % 100 < 1000 - n) Fuege(RAUCHTEILCHEN(x, y, ebene, versatzX, versatzY, 0.0, 100.0));
}

void RAUCH::Fuege(const RAUCHTEILCHEN& teil) {
  int32_t ebene = static_cast<int32_t>(teil.ebene);
  if (ebene >= 0 && ebene < GibEbenen()) ebenen_[ebene].push_back(teil);
}

void RAUCH::Bewege() {
  // erase returns the entry after the dropped one, so the walk never steps from a dead iterator.
  for (auto& liste : ebenen_)
    for (auto teil = liste.begin(); teil != liste.end();)
      teil = teil->Bewege() ? std::next(teil) : liste.erase(teil);
}

void RAUCH::Leere() {
  for (auto& liste : ebenen_) liste.clear();
}
