// Shows roads joined to their buildings in the game's real window, for the README: builds
// the game in the current folder (a game folder with "Konfig.cfg"), clears a piece of an
// island of the generated world and sets down, each joined at its own field (its left
// corner on screen): the headquarters with a road from the field up-left of that corner,
// a time power plant (2 x 3) and a woodcutter below the road, and a sawmill above it, to
// whose left corner a branch of the road comes round from down-left. Runs the world on the
// artificial clock until the sawmill works and a carrier walks the road with goods,
// centres the view on the road and lets it run for a few seconds. Prints "bereit" when the
// picture stands. Used by scripts/bildschirmfoto_strassen.sh.
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "hilfe/wirtschaft.h"

namespace {

// The piece of island the picture needs, around the headquarters' field (0, 0).
constexpr int32_t LINKS = -1, RECHTS = 9, OBEN = -4, UNTEN = 3;

// The first headquarters' field whose piece is free land of one island.
POSITION SucheStueck() {
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = -OBEN; y + UNTEN < karte->hoehe; ++y)
      for (int32_t x = -LINKS; x + RECHTS < karte->breite; ++x) {
        const INSEL* insel = karte->GibInsel(POSITION(x, y, z));
        bool frei = true;
        for (int32_t dy = OBEN; dy <= UNTEN && frei; ++dy)
          for (int32_t dx = LINKS; dx <= RECHTS && frei; ++dx) {
            const FELD& f = karte->GibFeld(x + dx, y + dy, z);
            frei = f.IstLand() && !f.IstBelegt() && !f.IstStrasse() && f.insel == insel;
          }
        if (frei) return POSITION(x, y, z);
      }
  return POSITION(-1, 0, 0);
}

void LegeStrasse(POSITION hq, const std::vector<POSITION>& felder) {
  for (const POSITION& d : felder) {
    FELD& f = karte->GibFeld(hq + d);
    f.SetzeStrasse(true, true);
    f.MeldeAenderung();
  }
}

bool TraegerAufDerStrasse(int32_t ebene) {
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(ebene))
    if (auto* t = dynamic_cast<ZALP*>(o))
      if (t->zustand == ZUSTAND_TRAGEN && !(t->ladung == WARENMENGE()) &&
          karte->GibFeld(t->GibFeld()).IstStrasse())
        return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int sekunden = argc > 1 ? std::atoi(argv[1]) : 8;
  StarteSchaubild();
  const POSITION hq = SucheStueck();
  if (hq.x < 0) return GibAuf("kein Platz");
  RaeumeKasten(hq, ORT(hq.x + LINKS - 0.01, hq.y + OBEN - 0.01, hq.z),
               ORT(hq.x + RECHTS + 0.99, hq.y + UNTEN + 0.99, hq.z));

  // The road along the row north of the headquarters, and the branch round to the sawmill.
  LegeStrasse(hq, {{0, -1, 0}, {1, -1, 0}, {2, -1, 0}, {3, -1, 0}, {4, -1, 0}, {5, -1, 0},
                   {6, -1, 0}, {7, -1, 0}, {5, -2, 0}, {5, -3, 0}});
  struct BAU {
    int32_t typ;
    POSITION feld;
  } bauten[] = {
      {TYP_HAUPTQ, {0, 0, 0}}, {TYP_ZEITKR, {2, 0, 0}}, {TYP_HOLZF, {7, 0, 0}},
      {TYP_SAEGE, {6, -3, 0}},
  };
  BASISOBJEKT* saege = nullptr;
  for (const BAU& b : bauten) {
    objektliste->kosten.clear();
    const POSITION f = hq + b.feld;
    BASISOBJEKT* o = objektliste->Erzeuge(b.typ, f.x, f.y, f.z, PLATZIERUNG::BAUEN);
    if (!o) return GibAuf("Bau abgelehnt");
    if (b.typ == TYP_SAEGE) saege = o;
  }
  const int bild = LaufeBisBildSteht(
      [&] { return saege->IstInBetrieb() && TraegerAufDerStrasse(hq.z); });
  // The view's centre on the road; the pointer on a free field below it, so the status
  // board shows the headquarters' stock and no tooltip covers the roads.
  ZentriereAnsicht(hq.x + 5.5, hq.y - 1.5, hq.z);
  const POSITION zeiger = hq + POSITION(5, 2, 0);
  maus = POSITION(50 * (zeiger.x + zeiger.y + 1) - anzeige->ansicht.x,
                  50 * (zeiger.y - zeiger.x) - anzeige->ansicht.y, 0);
  return ZeigeLaufendesBild(bild, sekunden);
}
