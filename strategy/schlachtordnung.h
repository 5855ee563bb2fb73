#pragma once
// The order of one side of a battle: farthest from the front first, equal distances in the
// order the units came (what a stable sort by distance gives). Beside the list it keeps the
// first unit and the number of units of every distance, so that the farthest unit, the
// first unit within a reach and an advancing unit's new place are found without walking
// the list, however large the army.
//
// The list stays the garrison's own: units are appended, taken out and killed through the
// operations of einheit.cpp, which tell every battle (SCHLACHT::Angefuegt, ::Entfernt,
// ::Aufgeloest), and the order keeps up. Units appended since the last choice wait at the
// end, as they would in the plain list, until the next choice puts them in their places.
//
// A choice of a pair (SCHLACHT::Kaempfe) runs as Beginne, any number of attempts (Vorne,
// Erreichbar, Ruecke) and Festige. The attempts work on compact copies of the units that
// advance, kept per distance; Festige then puts the list in the order they give, touching
// each unit that moved once. A battle's first choice may take a million attempts while all
// units close in; this way they cost no walk through the list's scattered links.
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "strategy/einheit.h"

namespace STRATMOD {

class SCHLACHTORDNUNG {
 public:
  // Distances 0 to 63 have a level of their own. Play never leaves 0 to 35: a line-up gives
  // 10 to 35 and advancing stops at 0; a distance beyond shares the top level.
  static constexpr int32_t STUFEN = 64;

  // A unit as an attempt sees it: its link in the list, its distance as it now is, and the
  // figures of its class. Small, so that a choice's attempts stay in the nearest caches.
  struct EINTRAG {
    EINHEITEN::iterator knoten;
    int32_t abstand;
    int16_t reichweite;
    int16_t tempo;
  };

  // The side whose order is kept (nullptr: none); nothing is known of its order yet, so the
  // next choice sorts it in full.
  void Binde(EINHEITEN* einheiten);
  EINHEITEN* Liste() const { return liste; }

  // The start of a choice: the units appended since the last are put in their places (a
  // sort in full the first time).
  void Beginne();
  // In a choice: the first unit of the side.
  const EINTRAG& Vorne();
  // In a choice: the distance of the first unit whose distance is at most `reichweite`, or -1.
  int32_t Erreichbar(int32_t reichweite) const { return HoechsteBis(reichweite); }
  // In a choice: the first unit advances by its tempo, not below 0, and goes before the
  // first unit that is not farther, where a stable sort would put it.
  void Ruecke();
  // The end of a choice: the list in the order the attempts left, with every distance.
  void Festige();
  // After Festige: the first unit at that distance.
  EINHEITEN::iterator Kopf(int32_t abstand) const { return kopf[Stufe(abstand)]; }

  // The list's operations, told before a unit is taken out and after one is appended.
  void Entfernt(EINHEITEN::iterator platz);
  void Angefuegt(EINHEITEN::iterator platz);

 private:
  static int32_t Stufe(int32_t abstand);
  int32_t HoechsteBis(int32_t stufe) const;
  bool Belegt(int32_t stufe) const;
  static EINTRAG NeuerEintrag(EINHEITEN::iterator knoten);
  void Erfasse();
  void OrdneAngefuegte();
  void FestigeGanz();
  void FestigeGestapelte();
  void Leere();
  void GibFrei();

  EINHEITEN* liste = nullptr;
  bool geordnet = false;  // between choices: the list is in order, kopf and anzahl are right
  bool ganz = false;      // in a choice after a full capture: the units not yet moved are
                          // entries, chained per level from `erster`
  uint64_t belegt = 0;    // bit s: level s holds a unit
  // Between choices: each level's first unit and its number of units. In a choice: the
  // first unit and the number of those not yet moved (those after the level's stack).
  EINHEITEN::iterator kopf[STUFEN];
  int32_t anzahl[STUFEN] = {};
  // In a choice, per level: the stack of units that came onto it, the last one the
  // level's first unit; after a full capture, the level's units not yet moved, in order.
  // Both are read and written at their ends, so a choice walks memory in order.
  std::deque<EINTRAG> gestapelt[STUFEN];
  std::deque<EINTRAG> erfasst[STUFEN];
  // Units appended since the last choice: the first of them, and all of them.
  EINHEITEN::iterator schwanz;
  std::unordered_set<const EINHEIT*> angefuegt;
};

}  // namespace STRATMOD
