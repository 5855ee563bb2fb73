// The player's changes of the ground: bridges between islands, shore extensions and the
// site test of lifts. Roads are laid by FELD::SetzeStrasse.
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"

namespace {

// Whether any world object of the field's island (trees, rocks, settlers and vehicles
// included) stands in the box; x and y only.
bool StehtEtwasImKasten(POSITION feld, double x0, double y0, double x1, double y1) {
  const ORT unten = Kastenecke(ORT(x0, y0, feld.z)), oben(x1, y1, feld.z);
  return objektliste->FindeAufInsel(feld, -1, unten, oben, nullptr) != nullptr;
}

bool IstWaagrecht(int32_t richtung) { return richtung == 1 || richtung == 3; }

// The first land field in a direction over sky alone; false at the map's edge or at a
// bridge.
bool FindeUferImBlick(KARTE& k, POSITION von, int32_t richtung, POSITION& land) {
  POSITION p = von + RICHTUNGEN[richtung];
  while (k.IstGueltig(p)) {
    const FELD& f = k.GibFeld(p);
    if (f.IstLand()) {
      land = p;
      return true;
    }
    if (f.IstStrasse()) return false;
    p += RICHTUNGEN[richtung];
  }
  return false;
}

}  // namespace

int32_t KARTE::SucheBrueckenziele(POSITION station) {
  if (!IstGueltig(station)) return 0;
  const INSEL* eigene = GibInsel(station);
  int32_t maske = 0;
  for (int32_t d = 0; d < 4; ++d) {
    POSITION p;
    if (!FindeUferImBlick(*this, station, d, p)) continue;
    if (GibInsel(p) == eigene) continue;
    if (!IstFrei(p, POSITION(1, 1, 0))) continue;
    if (StehtEtwasImKasten(p, p.x, p.y, p.x + 0.9, p.y + 0.9)) continue;
    maske |= 1 << d;
  }
  return maske;
}

BASISOBJEKT* KARTE::BaueBruecke(POSITION station, int32_t richtung) {
  POSITION ende;
  if (richtung < 0 || richtung > 3 || !IstGueltig(station) ||
      !FindeUferImBlick(*this, station, richtung, ende))
    return nullptr;
  const int32_t form = IstWaagrecht(richtung) ? 1 : 0;
  for (POSITION p = station + RICHTUNGEN[richtung]; p != ende; p += RICHTUNGEN[richtung]) {
    FELD& f = GibFeld(p);
    f.MeldeAenderung();
    f.SetzeStrasse(true, true);
    f.form = form;
  }
  BASISOBJEKT* neu = objektliste->Erzeuge(TYP_BAHNHOF, ende.x, ende.y, ende.z, PLATZIERUNG::KEINE);
  if (neu) SetzeObjekt(ende, neu, neu->GibGroesse());
  FELD& f = GibFeld(ende);
  f.MeldeAenderung();
  f.SetzeStrasse(true, true);
  return neu;
}

bool KARTE::SucheUferfeld(POSITION p, POSITION& land) {
  if (!IstGueltig(p) || GibFeld(p).IstLand()) return false;
  for (const POSITION& d : RICHTUNGEN) {
    land = p + d;
    if (!IstGueltig(land)) continue;
    const FELD& f = GibFeld(land);
    if (f.IstLand() && !f.IstUfer()) return true;
  }
  return false;
}

void KARTE::BaueUfer(POSITION p) {
  POSITION land;
  if (!SucheUferfeld(p, land)) return;
  if (!objektliste->IstBezahlbar(land, nullptr)) return;
  objektliste->Bezahle(land, nullptr);
  FELD& f = GibFeld(p);
  f.MeldeAenderung();
  f.SetzeLand(true);
  f.MeldeAenderung();
  f.SetzeUfer(true);
  GibInsel(land)->NimmFeld(&f);  // the sky island keeps it in its list as well
  f.Aktualisiere(true);
}

bool KARTE::KannAufzugBauen(POSITION p) {
  if (!IstGueltig(p) || p.z - 1 < 0) return false;
  const POSITION unten(p.x, p.y, p.z - 1), daneben(p.x + 1, p.y, p.z - 1);
  if (!GibFeld(unten).IstLand() || GibFeld(unten).IstBelegt()) return false;
  if (!IstGueltig(daneben) || GibFeld(daneben).IstBelegt()) return false;
  return !StehtEtwasImKasten(p, p.x, p.y, p.x + 1.9, p.y);
}
