#pragma once
// Trees and rocks: they stand on the islands from the world generator on and never tick;
// settlers of the woodcutter and the stonemason work them off step by step.
#include <cstdint>

#include "core/basisobjekt.h"

template <class K>
class SATZTABELLE;

// Type code 1, picture 8 or 9.
class BAUM : public BASISOBJEKT {
 public:
  BAUM();

  // Frame 0 to 5 of the swaying tree, each held for 7 draws.
  int32_t GibBild() override;
  // One settler step of work; true when it yields (a felled tree).
  virtual bool Bearbeite();
  // Saved: work left and sway counter, both taken back.
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;

  double holz = 300.0;  // wood left; for a rock the timer of its next chip
  int32_t wiegen = 0;   // sway counter 0 to 41
};

// Type code 2, picture 10. Gives one chip per 300 units of work, one more than its
// stones, and removes itself with the last.
class FELS : public BAUM {
 public:
  FELS();

  // Frame = stones left (0, 1 or 2).
  int32_t GibBild() override;
  // True for each chip; the last one removes the rock from the world (it is deleted
  // before this returns).
  bool Bearbeite() override;
  // Saved: work left, sway counter and stones left; only the stones are taken back, the
  // rest keeps its start values (a fresh chip of 300).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;

  int32_t steine = 1;  // stones left, 1 or 2 at creation
};

// The saved records of trees and rocks; FELS's adds its stones to BAUM's.
const SATZTABELLE<BAUM>& BaumSatz();
const SATZTABELLE<FELS>& FelsSatz();
