#pragma once
// Smoke: the puffs that chimneys and locomotives give off. They belong to the world (the
// buildings and trains make them, each rises at the pace of its island's time factor);
// the display steps them once per drawn frame and draws them.
#include <cstdint>
#include <list>
#include <vector>

#include "core/position.h"

// One puff: its place in field units, its pixel offset, its life and its speed.
struct RAUCHTEILCHEN {
  double x = 0, y = 0, ebene = 0;                   // position (field units)
  double versatzX = 0, versatzY = 0, versatzZ = 0;  // offset (pixels); z unused
  double leben = 0;
  double tempo = 0;  // the island's time factor when the puff was made

  RAUCHTEILCHEN() = default;
  // A puff over a field of an island (its speed is read from that island).
  RAUCHTEILCHEN(double x, double y, double ebene, double versatzX, double versatzY,
                double versatzZ, double leben);

  // One step: drifts right by a random amount, rises and ages; true while alive.
  bool Bewege();
  // The screen point for the view offset ansicht (pixels).
  POSITION Projiziere(const POSITION& ansicht) const;
};

// The puffs of every layer; a puff lives in the list of the layer it was made on.
class RAUCH {
 public:
  void SetzeEbenen(int32_t ebenen) { ebenen_.resize(ebenen < 0 ? 0 : ebenen); }
  int32_t GibEbenen() const { return static_cast<int32_t>(ebenen_.size()); }
  // The puffs of a layer, oldest first; a layer outside the lists has none.
  const std::list<RAUCHTEILCHEN>& GibEbene(int32_t ebene) const;
  // A chimney or locomotive gives off a puff with full life (100) at a place on an island,
  // offset in pixels: the fewer the fuller the layer, always while it holds at most 900,
  // never from 1000 on (one random draw on every call). The only way smoke is made.
  void Erzeuge(double x, double y, double ebene, double versatzX, double versatzY);
  // Adds a puff as it is.
  void Fuege(const RAUCHTEILCHEN& teil);
  // One step of every puff; the dead ones are dropped.
  void Bewege();
  void Leere();

 private:
  std::vector<std::list<RAUCHTEILCHEN>> ebenen_;
};
