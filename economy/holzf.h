#pragma once
// Woodcutter and stonemason: they send their workers out to the nearest reachable tree or
// rock, and deliver the wood (kept: 2) and stone (kept: 1) to the headquarters.
#include <cstdint>

#include "economy/prodgeb.h"

class HOLZF : public PRODGEB {
 public:
  HOLZF();
  void Ticke() override;

  // Sends one worker at home to the nearest reachable target; none at home and none away
  // shows the building as idle.
  void SendeArbeiter();
  // The nearest object of the type on the island that a path over land reaches (of equally
  // near ones the first in list order), and that path; none when no one is reachable.
  // Found none, it answers none without a search until the map within its search's reach
  // changes (kartenchronik.h) or an object of the type comes to an island (trees and rocks
  // stand on no field, and play makes none: a woodcutter beyond its trees' reach asks at
  // every step).
  BASISOBJEKT* SucheZiel(int32_t typ, WEG& weg);

 protected:
  HOLZF(int32_t klasse, int32_t zieltyp, int32_t auftrag, int32_t ware, int32_t behalte);

 private:
  const int32_t zieltyp;   // what the workers work: trees or rocks
  const int32_t auftrag;   // their job kind
  const int32_t ware;      // what the building delivers
  const int32_t behalte;   // how much of it stays at home
  // The search that found no target: its type, the map's state then (or when the
  // chronicle last showed its reach unchanged) and the type's arrivals then (typ -1: none
  // kept). Not saved.
  struct {
    int32_t typ = -1;
    uint64_t kartenstand = 0;
    uint64_t zugaenge = 0;
  } ohneZiel;

  BASISOBJEKT* SucheZielOhneMerker(int32_t typ, WEG& weg);
};

class STEINMTZ : public HOLZF {
 public:
  STEINMTZ();
};
