#pragma once
// Where the objects that never move by themselves stand (trees, rocks, buildings): per type
// code and layer a grid of cells of ZELLE x ZELLE fields, each cell a small list of the
// objects whose field (BASISOBJEKT::GibFeld) lies in it. A field outside the map counts as
// the nearest one inside, so every object of such a type is in exactly one cell. The
// object list keeps it as objects come, move and go; searches by place ask it for the
// cells around a field instead of walking a whole island's list.
#include <cstdint>
#include <vector>

#include "core/position.h"

class BASISOBJEKT;

class ORTSINDEX {
 public:
  static constexpr int32_t ZELLE = 8;  // fields a side of a cell

  // Whether objects of the type code are kept: trees, rocks and buildings.
  static bool IstVerzeichnet(int32_t typ);

  // Enters the object at that field (its own, or the one it is moving to), or moves it
  // there from the cell it is in.
  void Trage(BASISOBJEKT* objekt, POSITION feld);
  // Takes the object out (nothing when it is in none).
  void Nimm(BASISOBJEKT* objekt);
  // Forgets every object (they are being deleted).
  void Leere();

  // The cell of a field inside the grid (fields outside count as the nearest inside), and
  // the objects of the type in the cell at (spalte, zeile) of the layer; empty outside the
  // grid. The grid follows the map's size (karte): sized anew, it takes its objects along.
  POSITION ZelleVon(POSITION feld);
  const std::vector<BASISOBJEKT*>& Objekte(int32_t typ, int32_t ebene, int32_t spalte, int32_t zeile);
  int32_t GibSpalten() { Passe(); return spalten; }
  int32_t GibZeilen() { Passe(); return zeilen; }
  int32_t GibEbenen() { Passe(); return ebenen; }

 private:
  // Sizes the grid to the map; the objects kept move to their cells in the new grid.
  void Passe();
  std::vector<BASISOBJEKT*>& Zelle(int32_t typ, POSITION zelle);

  int32_t breite = 0, hoehe = 0;             // the map's size the grid was made for
  int32_t spalten = 0, zeilen = 0, ebenen = 0;
  std::vector<std::vector<BASISOBJEKT*>> zellen;  // (type, layer, row, column)
  std::vector<BASISOBJEKT*> keine;            // the empty answer
};
