/*
 * Keeps objects in one flat array of cells and notes in each object its cell index and its place
 * there (ortsZelle, ortsPlatz), so taking one out needs no search. Entering and looking up first
 * call Passe, which rebuilds the array when the map's size has changed. Nimm and Leere rely on the
 * noted index alone.
 */
#include "core/ortsindex.h"

#include <algorithm>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"

namespace {

constexpr int64_t KEINE_ZELLE = -1;

}  // namespace

bool ORTSINDEX::IstVerzeichnet(int32_t typ) {
  return typ == TYP_BAUM || typ == TYP_FELS || (IstObjekttyp(typ) && GibTypdaten(typ).groesse.x != 0);
}

void ORTSINDEX::Passe() {
  const int32_t b = karte != nullptr ? std::max(karte->breite, 1) : 1;
  const int32_t h = karte != nullptr ? std::max(karte->hoehe, 1) : 1;
  const int32_t e = karte != nullptr ? std::max(karte->anzahlEbenen, 1) : 1;
  if (b == breite && h == hoehe && e == ebenen) return;
  std::vector<BASISOBJEKT*> alle;
  for (auto& zelle : zellen) alle.insert(alle.end(), zelle.begin(), zelle.end());
  // Set before the loop below: Trage comes back here through ZelleVon and must find the sizes
  // equal, or it would rebuild without end.
  breite = b;
  hoehe = h;
  ebenen = e;
  // Rounded up: 20 fields give (20 + 7) / 8 = 3 columns, the last 4 fields wide.
  spalten = (b + ZELLE - 1) / ZELLE;
  zeilen = (h + ZELLE - 1) / ZELLE;
  zellen.assign(static_cast<size_t>(TYP_LETZTER + 1) * ebenen * zeilen * spalten, {});
  for (BASISOBJEKT* o : alle) {
    // The old index counts in the old grid; kept, it could make Trage skip the object or Nimm
    // reach into a wrong cell.
    o->ortsZelle = KEINE_ZELLE;
    Trage(o, o->GibFeld());
  }
}

POSITION ORTSINDEX::ZelleVon(POSITION feld) {
  Passe();
  return POSITION(std::clamp(feld.x, 0, breite - 1) / ZELLE, std::clamp(feld.y, 0, hoehe - 1) / ZELLE,
                  std::clamp(feld.z, 0, ebenen - 1));
}

std::vector<BASISOBJEKT*>& ORTSINDEX::Zelle(int32_t typ, POSITION zelle) {
  const size_t index = ((static_cast<size_t>(typ) * ebenen + zelle.z) * zeilen + zelle.y) * spalten + zelle.x;
  return zellen[index];
}

const std::vector<BASISOBJEKT*>& ORTSINDEX::Objekte(int32_t typ, int32_t ebene, int32_t spalte,
                                                    int32_t zeile) {
  Passe();
  if (!IstObjekttyp(typ) || ebene < 0 || ebene >= ebenen || spalte < 0 || spalte >= spalten || zeile < 0 ||
      zeile >= zeilen)
    return keine;
  return Zelle(typ, POSITION(spalte, zeile, ebene));
}

void ORTSINDEX::Trage(BASISOBJEKT* o, POSITION feld) {
  if (!IstVerzeichnet(o->typ)) return;
  const POSITION zelle = ZelleVon(feld);
  // Computed after ZelleVon, which may resize the grid.
  const int64_t index =
      ((static_cast<int64_t>(o->typ) * ebenen + zelle.z) * zeilen + zelle.y) * spalten + zelle.x;
  if (index == o->ortsZelle) return;
  Nimm(o);
  std::vector<BASISOBJEKT*>& liste = zellen[static_cast<size_t>(index)];
  o->ortsZelle = index;
  o->ortsPlatz = liste.size();
  liste.push_back(o);
}

void ORTSINDEX::Nimm(BASISOBJEKT* o) {
  if (o->ortsZelle == KEINE_ZELLE) return;
  std::vector<BASISOBJEKT*>& liste = zellen[static_cast<size_t>(o->ortsZelle)];
  // The last of the cell takes the place of the one leaving.
  BASISOBJEKT* letzter = liste.back();
  // If the object is itself the last, this changes nothing and pop_back removes it.
  liste[o->ortsPlatz] = letzter;
  letzter->ortsPlatz = o->ortsPlatz;
  liste.pop_back();
  o->ortsZelle = KEINE_ZELLE;
}

void ORTSINDEX::Leere() {
  for (auto& zelle : zellen) {
    // Writes to each object, so they must still exist here.
    for (BASISOBJEKT* o : zelle) o->ortsZelle = KEINE_ZELLE;
    zelle.clear();
  }
}
