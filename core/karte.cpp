/*
 * Creates the map's layers, computes sort keys, and checks, enters and clears building footprints.
 * A footprint lives only in the objekt pointers of its fields, which IstFrei reads and SetzeObjekt
 * writes. SetzeObjekt raises kartenstand once through the anchor field and then enters the changed
 * fields in the chronicle under that count.
 */
#include "core/karte.h"

#include <vector>

#include "core/globale.h"
#include "core/kartenchronik.h"
#include "core/protokoll.h"
#include "savegame/spielstand.h"

bool kartegeaendert = true;
uint64_t kartenstand = 0;

// Without a spielstand nothing counts as loading.
bool WirdGeladen() { return spielstand && spielstand->wirdGeladen; }

KARTE::~KARTE() { Protokolliere("Loesche Landschaft"); }

void KARTE::LegeEbenenAn(int32_t breite_, int32_t hoehe_, int32_t ebenen_) {
  breite = breite_ < 0 ? 0 : breite_;
  hoehe = hoehe_ < 0 ? 0 : hoehe_;
  anzahlEbenen = ebenen_ < 0 ? 0 : ebenen_;
  // Raised, not reset, so a count remembered from the former map does not match the new one.
  ++kartenstand;
  LeereKartenchronik();
  ebenen.clear();
  for (int32_t z = 0; z < anzahlEbenen; ++z) ebenen.push_back(std::make_unique<EBENE>());
}

void KARTE::ErstelleLeer(int32_t breite_, int32_t hoehe_, int32_t ebenen_) {
  LegeEbenenAn(breite_, hoehe_, ebenen_);
  for (int32_t z = 0; z < anzahlEbenen; ++z) ebenen[z]->ErstelleRaster(breite, hoehe, z, this);
  kartegeaendert = true;
}

int32_t KARTE::GibSortierschluessel(double x, double y, double) const {
  // Orders by row, then column: at width 100 the place (3, 2) gives 203.
  return static_cast<int32_t>(static_cast<double>(breite) * y + x);
}

int32_t KARTE::GibZeichenschluessel(double x, double y, double) const {
  // The same row order with x reversed: at width 100 the place (3, 2) gives 297.
  return static_cast<int32_t>((breite - x) + y * breite);
}

namespace {
// The fields of a footprint of size (w, h) at a corner: x + min(0, w) to x + max(0, w) - 1.
template <typename F>
bool JedesFeld(POSITION ecke, POSITION groesse, F&& f) {
  // A negative size extends to the other side of the corner: size (-2, 3) at (10, 5) covers x 8 to
  // 9 and y 5 to 7. A size of 0 on either axis visits no field and yields true.
  const int32_t x0 = groesse.x < 0 ? groesse.x : 0, x1 = groesse.x > 0 ? groesse.x : 0;
  const int32_t y0 = groesse.y < 0 ? groesse.y : 0, y1 = groesse.y > 0 ? groesse.y : 0;
  for (int32_t i = x0; i < x1; ++i)
    for (int32_t j = y0; j < y1; ++j)
      if (!f(POSITION(ecke.x + i, ecke.y + j, ecke.z))) return false;
  return true;
}
}  // namespace

bool KARTE::IstFrei(POSITION ecke, POSITION groesse) const {
  KARTE* self = const_cast<KARTE*>(this);
  return JedesFeld(ecke, groesse, [&](POSITION p) {
    if (!IstGueltig(p)) return false;
    const FELD& f = self->GibFeld(p);
    return f.IstLand() && !f.IstBelegt() && !IstVorgemerkt(p);
  });
}

bool KARTE::IstVorgemerkt(POSITION feld) const {
  // A building one layer up can hold the fields beneath it; above the top layer there is none, so
  // nothing is held.
  const POSITION oben(feld.x, feld.y, feld.z + 1);
  if (!IstGueltig(oben)) return false;
  const BASISOBJEKT* objekt = const_cast<KARTE*>(this)->GibFeld(oben).objekt;
  return objekt && objekt->HaeltFelderDarunter();
}

bool KARTE::SetzeObjekt(POSITION feld, BASISOBJEKT* objekt, POSITION groesse) {
  if (!IstGueltig(feld)) {
    Protokolliere("SetzeObjekt: Feld ausserhalb der Karte");
    return false;
  }
  GibFeld(feld).MeldeAenderung();
  if (objekt) {
    // The whole footprint is checked before the first write, so a refusal leaves no field half
    // entered. Fields already held by the same object pass.
    const bool frei = JedesFeld(feld, groesse, [&](POSITION p) {
      if (!IstGueltig(p)) return false;
      BASISOBJEKT* da = GibFeld(p).objekt;
      return da == nullptr || da == objekt;
    });
    if (!frei) {
      Protokolliere("SetzeObjekt: Grundfl\xE4" "che belegt oder ausserhalb der Karte");
      return false;
    }
    JedesFeld(feld, groesse, [&](POSITION p) {
      GibFeld(p).objekt = objekt;
      VermerkeAenderung(p);
      return true;
    });
    return true;
  }
  // Clearing: the footprint is the patch of fields the object covers around this one.
  BASISOBJEKT* alt = GibFeld(feld).objekt;
  if (!alt) return true;
  // Spreads side by side over the fields that still point to alt, so any field of the footprint
  // serves as the start and groesse is not needed.
  std::vector<POSITION> offen{feld};
  GibFeld(feld).objekt = nullptr;
  VermerkeAenderung(feld);
  while (!offen.empty()) {
    const POSITION p = offen.back();
    offen.pop_back();
    for (const POSITION& d : RICHTUNGEN) {
      const POSITION n = p + d;
      if (IstGueltig(n) && GibFeld(n).objekt == alt) {
        // Cleared before it is pushed, so no field is visited twice.
        GibFeld(n).objekt = nullptr;
        VermerkeAenderung(n);
        offen.push_back(n);
      }
    }
  }
  return true;
}
