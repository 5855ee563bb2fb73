#pragma once
// One layer's list of world objects in the order of one key (the sort key or the draw key),
// put in order lazily. Between two calls of Sortiere the list keeps the order the game has
// always shown: an object that moved stays where it stood, one that came (new, or from
// another layer) stands at the end. Sortiere then gives exactly what a stable sort of the
// whole list by the key gives, but its work grows with the number of objects that moved,
// not with the length of the list.
//
// To do so the list remembers, for every object in its ordered part, the key it was put in
// place by (its "lage"); the ordered part is sorted by lage, and runs of equal lage are
// found through an index of run heads. Within a run the entries carry ranks that grow along
// it, so that moved entries are put in list order without walking their runs: an entry only
// ever joins a run at its front or at its end.
#include <cstdint>
#include <map>
#include <vector>

#include "core/basisobjekt.h"

// Which of the two lists of a layer: by sort key (row-major, for area searches) or by draw
// key (the island view's order).
enum class FOLGE { POSITION, ZEICHNUNG };

class SORTIERLISTE {
 public:
  explicit SORTIERLISTE(FOLGE folge);

  const OBJEKTZEIGERLISTE& GibListe() const { return liste; }
  bool IstLeer() const { return liste.empty(); }
  size_t GibGroesse() const { return liste.size(); }

  // Puts the object at the end, taken from the other list it was in (its entry moves, so
  // the handle stays valid) or entered anew; an object of this list stays where it is.
  void HaengeAn(BASISOBJEKT* o);
  // The object's key changed; it keeps its place until the next Sortiere.
  void MeldeBewegung(BASISOBJEKT* o);
  // Takes the object out of the list.
  void Loese(BASISOBJEKT* o);
  // Empties the list (the objects themselves are left alone).
  void Leere();
  // The order of a stable sort of the whole list by the key.
  void Sortiere();

  // The objects whose place lies in the box from unten to oben (bounds included), in list
  // order: the same sequence as a walk over the whole list testing every object. kmin and
  // kmax bound the key of every place inside the box.
  void SammleImKasten(ORT unten, ORT oben, int32_t kmin, int32_t kmax,
                      std::vector<BASISOBJEKT*>& ergebnis) const;

 private:
  LISTENPLATZ& Platz(BASISOBJEKT* o) const { return o->*platz; }
  int32_t Schluessel(const BASISOBJEKT* o) const { return o->*schluessel; }
  void MerkeBewegt(BASISOBJEKT* o);
  void VergissBewegt(BASISOBJEKT* o);
  // Takes an entry of the ordered part out of the run index (the entry stays in the list).
  void LoeseKopf(BASISOBJEKT* o);
  // Moved objects of the ordered part in list order: by lage, within a run by rank.
  void OrdneNachListe(std::vector<BASISOBJEKT*>& objekte) const;
  // The entry of a run head, or the end of the ordered part for none.
  OBJEKTZEIGERLISTE::iterator Anfang(std::map<int32_t, BASISOBJEKT*>::iterator kopf);

  int32_t BASISOBJEKT::*schluessel;
  LISTENPLATZ BASISOBJEKT::*platz;
  OBJEKTZEIGERLISTE liste;
  std::vector<BASISOBJEKT*> bewegte;    // objects whose key may differ from their lage
  std::map<int32_t, BASISOBJEKT*> koepfe;  // lage -> first entry of that run
  size_t angehaengt = 0;                // entries at the end, behind the ordered part
  // The lowest and the highest rank given so far: an entry put at the front of a run is
  // ranked below, one put at its end above, every rank given before.
  int64_t vordersterRang = 0;
  int64_t hintersterRang = 0;
};
