// Shows transport in the game's real window for a screenshot: builds the game in the
// current folder (a game folder with "Konfig.cfg"), sets two islands of the generated world
// down with a bridge between their stations and an airship port on each, has the second
// island import building goods by train and Kohle by airship, runs the world on the
// artificial clock until a train is out on the bridge while an airship flies near it, centres
// the view between the two, pauses and keeps drawing for a few seconds. Prints "bereit"
// when the picture stands. Used by scripts/bildschirmfoto_wirtschaft.sh.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "hilfe/transport.h"
#include "platform/uhr.h"

namespace {

// Sky all around the field: no land within one field.
bool IstFreierHimmel(POSITION feld) {
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const POSITION p(feld.x + dx, feld.y + dy, feld.z);
      if (!karte->IstGueltig(p) || karte->GibFeld(p).IstLand()) return false;
    }
  return true;
}

// A loaded train well out on the bridge and an airship over open sky, both in one view of
// the screen.
bool BildSteht(ZUG*& zug, ZUG*& schiff) {
  zug = schiff = nullptr;
  for (ZUG* z : AlleZuege()) {
    if (z->GibTyp() == TYP_ZUG && z->beladen && IstFreierHimmel(z->GibFeld())) zug = z;
    if (z->GibTyp() == TYP_LSCHIFF && IstFreierHimmel(z->GibFeld())) schiff = z;
  }
  if (zug == nullptr || schiff == nullptr) return false;
  const double sx = 50.0 * ((zug->x + zug->y) - (schiff->x + schiff->y));
  const double sy = 50.0 * ((zug->y - zug->x) - (schiff->y - schiff->x));
  return std::fabs(sx) < 600.0 && std::fabs(sy) < 360.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int sekunden = argc > 1 ? std::atoi(argv[1]) : 8;
  StarteSchaubild();
  INSELPAAR paar = BaueInselpaar(true);
  const STRECKE& s = paar.strecke;
  if (!s.a || !paar.hafenA) return GibAuf("kein Inselpaar");
  for (int32_t ware : {HOLZ, BRETT, MUENZE, STEIN}) s.b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
  for (int32_t ware : {KOHLE, BROT}) paar.hafenB->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
  ZUG* zug = nullptr;
  ZUG* schiff = nullptr;
  const int bild = LaufeBisBildSteht([&] { return BildSteht(zug, schiff); });
  if (zug == nullptr || schiff == nullptr) return GibAuf("kein Zug auf der Bruecke mit Luftschiff");
  // The view's centre between the train and the airship.
  ZentriereAnsicht((zug->x + schiff->x) / 2 + 0.5, (zug->y + schiff->y) / 2 + 0.5,
                   zug->GibFeld().z);
  maus = FreierZeigerpunkt();
  return ZeigeStehendesBild(bild, sekunden);
}
