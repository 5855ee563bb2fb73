// Shows a building's menu in the game's real window for a screenshot: builds
// the game in the current folder (a game folder with "Konfig.cfg"), sets a
// headquarters and the chosen building down on the generated world, centres the
// view on the building, opens its menu by a left click through the main loop,
// pauses and keeps drawing for a few seconds. Prints "bereit" when the picture
// stands. Used by scripts/bildschirmfoto_gebaeudemenues.sh.
//
//   tb_menuebild mine|geologe|kloster|fabrik|saege [seconds]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "hilfe/wirtschaft.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "testhilfe.h"

namespace {

struct ART {
  const char* name;
  int32_t typ;
  bool strom;  // the island gets power to spare
};
constexpr ART ARTEN[] = {
    {"mine", TYP_MINEL, false},
    {"geologe", TYP_GEOFORSCH, true},
    {"geologe_ohne_strom", TYP_GEOFORSCH, false},
    {"kloster", TYP_ZKLOSTER, false},
    {"fabrik", TYP_FABRIK, false},
    {"saege", TYP_SAEGE, false},
};

// Set down near the road's end, trees and rocks cleared there; none when it does not fit.
BASISOBJEKT* Setze(int32_t typ, const SIEDLUNG& s) {
  if (!s.hq || s.strasse.empty() || SetzeWerkhof(s.hq, s.strasse.back(), {typ}, 12) == 0)
    return nullptr;
  const int32_t z = s.hq->GibFeld().z;
  for (int32_t y = 0; y < karte->hoehe; ++y)
    for (int32_t x = 0; x < karte->breite; ++x)
      if (BASISOBJEKT* o = karte->GibFeld(POSITION(x, y, z)).objekt)
        if (o->GibTyp() == typ) return o;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t typ = -1;
  bool strom = false;
  for (const ART& a : ARTEN) {
    if (argc > 1 && std::strcmp(argv[1], a.name) == 0) {
      typ = a.typ;
      strom = a.strom;
    }
  }
  const int sekunden = argc > 2 ? std::atoi(argv[2]) : 8;
  if (typ < 0) {
    std::puts("unbekannte Art");
    return 2;
  }
  StarteSchaubild();
  SIEDLUNG s = BaueSiedlung();
  BASISOBJEKT* bau = Setze(typ, s);
  if (!bau) return GibAuf("kein Platz");
  if (strom) karte->GibInsel(bau->GibFeld())->energieAngebot += 1000;
  for (int i = 0; i < 60; ++i) {
    StelleUhrVor(33);
    Durchlauf();
  }
  // The building's anchor field at screen point (600, 500), clear of the panel
  // at (150, 150).
  const POSITION feld = bau->GibFeld();
  anzeige->ansicht = POSITION(50 * (feld.x + feld.y) - 600, 50 * (feld.y - feld.x) - 500, feld.z);
  Durchlauf();
  KlickeMaus(600, 500, SDL_BUTTON_LEFT);
  StelleUhrVor(33);
  Durchlauf();
  maus = POSITION(600, 500, 0);
  return ZeigeStehendesBild(62, sekunden,
                            ": " + std::to_string(menueliste->GibMenues().size()) + " Men\xFCs offen");
}
