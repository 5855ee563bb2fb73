#pragma once
// Owner and index of every world object. (Placeholder until the world objects land:
// the signatures below are the ones the map and the generator use.)
#include <array>
#include <cstdint>
#include <list>

class BASISOBJEKT;

// One list of object pointers; islands keep pointers to their lists, which never move.
using OBJEKTZEIGERLISTE = std::list<BASISOBJEKT*>;
using TYPLISTEN = std::array<OBJEKTZEIGERLISTE, 32>;

class OBJEKTLISTE {
 public:
  void SetzeEbenen(int32_t ebenen);
  // A new empty general list for a new island, and its 32 per-type lists.
  OBJEKTZEIGERLISTE* NeueInselliste();
  TYPLISTEN* NeueTyplisten();
  // The factory: creates an object of the type code at (x, y, layer).
  BASISOBJEKT* Erzeuge(int32_t typ, double x, double y, double ebene, bool platziereGebaeude,
                       bool platziereAndere);
  // One step of the world objects.
  void Ticke();

 private:
  std::list<OBJEKTZEIGERLISTE> insellisten;
  std::list<TYPLISTEN> typlisten;
};
