// Shows the production chains in the game's real window for a screenshot: builds the game
// in the current folder (a game folder with "Konfig.cfg"), sets a settlement down on the
// generated world (headquarters, road, woodcutter, stonemason) and around the end of its
// road a sawmill, coal power plant, time power plant, ironworks, bakery, farm, mines, a
// village, the factory, the depot and a catapult, each joined by road; the headquarters
// holds what the chains need. Runs the world on the artificial clock until at least eight
// kinds are at work, centres the view on them and lets it run and draw for a few seconds.
// Prints "bereit" when the picture stands. Used by scripts/bildschirmfoto_produktion.sh.
#include <set>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "hilfe/wirtschaft.h"

namespace {

// The large ones first, so that they find room.
const std::vector<int32_t> ARTEN = {
    TYP_DORF, TYP_FABRIK, TYP_ZEITKR, TYP_AKW, TYP_SAEGE, TYP_KOHLEKR, TYP_FARM, TYP_STAHLW,
    TYP_EISENH, TYP_BACK, TYP_MINEM, TYP_MINEL, TYP_KASERNE, TYP_KATA,
};

// The kinds of building at work on the layer.
std::set<int32_t> ArtenInBetrieb(int32_t ebene) {
  std::set<int32_t> arten;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ebene))
    if (o->IstGebaeude() && o->IstInBetrieb()) arten.insert(o->GibTyp());
  return arten;
}

}  // namespace

int main(int argc, char** argv) {
  const int sekunden = argc > 1 ? std::atoi(argv[1]) : 8;
  StarteSchaubild();
  SIEDLUNG s = BaueSiedlung();
  if (!s.hq || !s.holzf) return GibAuf("keine Siedlung");
  const POSITION ende = s.strasse.back();
  const size_t gesetzt = SetzeWerkhof(s.hq, ende, ARTEN, 9);
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) s.hq->lager[ware] += 50;
  INSEL* insel = karte->GibInsel(ende);
  for (int32_t ware : {KOHLE, EISENERZ}) {
    insel->vorrat[0][ware] += 100;
    insel->anfangsvorrat[0][ware] += 100;
  }
  const int bild = LaufeBisBildSteht([&] { return ArtenInBetrieb(ende.z).size() >= 8; });
  // The view's centre in the middle of the buildings of the island; the world runs on, so
  // the chimneys keep smoking.
  double mx = 0.0, my = 0.0;
  int32_t n = 0;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ende.z))
    if (o->IstGebaeude() && karte->GibInsel(o->GibFeld()) == insel) {
      mx += o->x + 1.0;
      my += o->y + 1.0;
      ++n;
    }
  ZentriereAnsicht(mx / n, my / n, ende.z);
  maus = FreierZeigerpunkt();
  return ZeigeLaufendesBild(bild, sekunden,
                            ": " + std::to_string(gesetzt + 3) + " Gebaeude gesetzt, " +
                                std::to_string(ArtenInBetrieb(ende.z).size()) + " Arten in Betrieb");
}
