// Shows warnings, tooltips and smoke in the game's real window for a screenshot: builds the
// game in the current folder (a game folder with "Konfig.cfg"), sets a settlement down on
// the generated world (headquarters, road, woodcutter, stonemason) and around the end of its
// road the works with chimneys and what feeds them, each joined by road, with no sawmill;
// the headquarters holds what the chains need. Runs the world on the artificial clock until
// at least five kinds with chimneys work and their smoke rises, centres the view on them and
// then, by the picture asked for:
//   rauch     lets the world run on, the pointer out of the way;
//   gebaeude  the pointer rests on the coal power plant: its tooltip;
//   warnung   the headquarters' Kohle and Uran are taken away, the view moved so that the
//             island lies under the row of warning signs, the pointer rests on the first
//             sign: the signs of the island and the first one's tooltip.
// Prints "bereit" when the picture stands. Used by scripts/bildschirmfoto_warnungen.sh.
//
//   tb_warnbild rauch|gebaeude|warnung [seconds]
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "economy/warnung.h"
#include "hilfe/wirtschaft.h"
#include "savegame/spielstand.h"

namespace {

// The large ones first, so that they find room; no sawmill, so the building-material
// warning stands.
const std::vector<int32_t> ARTEN = {
    TYP_FABRIK, TYP_ZEITKR, TYP_KOHLEKR, TYP_AKW, TYP_STAHLW, TYP_MUNZPR,
    TYP_EISENH, TYP_FARM,   TYP_BACK,    TYP_MINEM, TYP_MINEL,
};
const std::set<int32_t> MIT_SCHORNSTEIN = {TYP_FABRIK, TYP_ZEITKR, TYP_KOHLEKR, TYP_STAHLW,
                                           TYP_MUNZPR, TYP_EISENH, TYP_BACK};

// The kinds with chimneys at work on the layer.
size_t RauchendeArten(int32_t ebene) {
  std::set<int32_t> arten;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ebene))
    if (o->IstGebaeude() && o->IstInBetrieb() && MIT_SCHORNSTEIN.count(o->GibTyp()))
      arten.insert(o->GibTyp());
  return arten.size();
}

// The first building of the kind on the layer.
BASISOBJEKT* Finde(int32_t typ, int32_t ebene) {
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ebene))
    if (o->GibTyp() == typ) return o;
  return nullptr;
}

// The screen point of a map point for the current view.
POSITION Schirmpunkt(double x, double y) {
  return POSITION(static_cast<int32_t>(50 * (x + y)) - anzeige->ansicht.x,
                  static_cast<int32_t>(50 * (y - x)) - anzeige->ansicht.y, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* art = argc > 1 ? argv[1] : "rauch";
  const int sekunden = argc > 2 ? std::atoi(argv[2]) : 8;
  if (std::strcmp(art, "rauch") != 0 && std::strcmp(art, "gebaeude") != 0 &&
      std::strcmp(art, "warnung") != 0) {
    std::puts("unbekannte Art");
    return 2;
  }
  StarteSchaubild();
  SIEDLUNG s = BaueSiedlung();
  if (!s.hq || !s.holzf) return GibAuf("keine Siedlung");
  const POSITION ende = s.strasse.back();
  SetzeWerkhof(s.hq, ende, ARTEN, 9);
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) s.hq->lager[ware] += 50;
  INSEL* insel = karte->GibInsel(ende);
  for (int32_t ware : {KOHLE, EISENERZ, GOLD, URAN}) {
    insel->vorrat[0][ware] += 100;
    insel->anfangsvorrat[0][ware] += 100;
  }
  const int bild = LaufeBisBildSteht([&] {
    return RauchendeArten(ende.z) >= 5 && objektliste->rauch.GibEbene(ende.z).size() >= 150;
  });
  // The view's centre in the middle of the buildings with chimneys.
  double mx = 0.0, my = 0.0;
  int32_t n = 0;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ende.z))
    if (o->IstGebaeude() && MIT_SCHORNSTEIN.count(o->GibTyp())) {
      mx += o->x + 1.0;
      my += o->y + 1.0;
      ++n;
    }
  if (n == 0) return GibAuf("keine Werke");
  ZentriereAnsicht(mx / n, my / n, ende.z);
  const std::string dazu = ": " + std::to_string(RauchendeArten(ende.z)) + " Arten rauchen, " +
                           std::to_string(objektliste->rauch.GibEbene(ende.z).size()) + " Puffe";
  if (std::strcmp(art, "rauch") == 0) {
    maus = FreierZeigerpunkt();
    return ZeigeLaufendesBild(bild, sekunden, dazu);
  }
  if (std::strcmp(art, "gebaeude") == 0) {
    BASISOBJEKT* kraftwerk = Finde(TYP_KOHLEKR, ende.z);
    if (!kraftwerk) return GibAuf("kein Kohlekraftwerk");
    // The pointer on the middle of the plant's first field.
    maus = Schirmpunkt(kraftwerk->x + 0.5, kraftwerk->y + 0.5);
    return ZeigeLaufendesBild(bild, sekunden, dazu);
  }
  // Warnings: the island's own store runs dry of fuel; the headquarters' island under the
  // signs (the first one at the middle of the screen, y 110 to 150).
  s.hq->lager[KOHLE] = 0;
  s.hq->lager[URAN] = 0;
  anzeige->ansicht = POSITION(static_cast<int32_t>(50 * (s.hq->x + 1 + s.hq->y + 1)) - 532,
                              static_cast<int32_t>(50 * (s.hq->y + 1 - s.hq->x - 1)) - 200,
                              ende.z);
  maus = POSITION(spielstand->AufloesungX / 2 + 20, 130, 0);
  return ZeigeStehendesBild(bild, sekunden, dazu);
}
