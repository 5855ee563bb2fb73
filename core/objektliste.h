#pragma once
// Owner and index of every world object. Each object sits in four lists at once: per layer
// one sorted by position (area searches) and one in drawing order (island view), per island
// one of all its objects and one per type code; trees, rocks and buildings also stand in a
// grid of cells by their field (ORTSINDEX). Objects are stepped once per frame in tick
// groups keyed by their tick interval; one layer is re-sorted per frame, the layers in turn.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "core/basisobjekt.h"
#include "core/objektfabrik.h"
#include "core/ortsindex.h"
#include "core/rauch.h"
#include "core/sortierliste.h"

class WEGFLUT;

// The lower corner that FindeInBereich and FindeAufInsel read as "no box": every object,
// from the list's first on.
inline const ORT KEIN_KASTEN(-1.0, 0.0, 0.0);

// A lower corner computed from a place (x - 2 and the like) as one never read as "no box":
// an x of exactly -1.0 becomes the next value toward zero. No object stands left of the
// map, so the box holds the same objects.
inline ORT Kastenecke(ORT unten) {
  if (unten.x == -1.0) unten.x = std::nextafter(-1.0, 0.0);
  return unten;
}

class OBJEKTLISTE {
 public:
  OBJEKTLISTE();
  ~OBJEKTLISTE();

  // Sizes the per-layer lists to n layers.
  void SetzeEbenen(int32_t ebenen);
  int32_t GibEbenen() const { return static_cast<int32_t>(sortiert.size()); }

  // A new empty general list for a new island, and its 32 per-type lists. The lists never
  // move while they exist; Leere drops them all.
  OBJEKTZEIGERLISTE* NeueInselliste();
  TYPLISTEN* NeueTyplisten();

  // The factory: creates an object of the type code at (x, y, layer); placed by the
  // player, a building must pass the placement rules and is paid for.
  BASISOBJEKT* Erzeuge(int32_t typ, double x, double y, double ebene, PLATZIERUNG platzierung);

  // One frame of stepping: re-sorts one layer, then steps the due tick groups.
  void Ticke();
  // Drops empty entries from the tick group of that interval.
  void BereinigeTakt(int32_t takt);
  // Removes an object from the world and deletes it.
  void Entferne(BASISOBJEKT* objekt);
  // Deletes every object and empties the lists (islands must be built anew afterwards).
  void Leere();
  // True while Leere deletes the objects: destructors then make no new objects.
  bool WirdGeleert() const { return leerend; }
  // Moves the index entries of an object from its old place to its new one.
  void Versetze(BASISOBJEKT* objekt, ORT alt, ORT neu);

  // Whether the headquarters of the field's island (or the one given) covers the cost table,
  // and payment of it.
  bool IstBezahlbar(POSITION feld, BASISOBJEKT* hauptquartier);
  void Bezahle(POSITION feld, BASISOBJEKT* hauptquartier);

  // First object behind nach (or from the start) whose type matches (-1: any) and whose
  // position lies in the box from unten to oben; unten.x = -1.0 (KEIN_KASTEN): no box. A
  // lower corner computed from a place goes through Kastenecke.
  BASISOBJEKT* FindeInBereich(int32_t typ, ORT unten, ORT oben, BASISOBJEKT* nach,
                              bool zeichenfolge);
  // Every object of the layer's draw list in the box, in the order in which repeated calls
  // of FindeInBereich in draw order find them; the work grows with the objects in the box
  // and those moved since the last re-sort, not with the layer.
  void SammleZeichenfolge(ORT unten, ORT oben, std::vector<BASISOBJEKT*>& ergebnis) const;
  BASISOBJEKT* FindeAufInsel(POSITION feld, int32_t typ, ORT unten, ORT oben, BASISOBJEKT* nach);
  int32_t ZaehleAufInsel(POSITION feld, int32_t typ);
  // Searches by place (core/ortssuche.cpp), for the types the place index keeps (trees,
  // rocks, buildings); the work grows with the objects near the field, not with the island.
  // FindeAufInsel(feld, typ, Kastenecke(unten), oben, nullptr): the first object of the
  // island's list of the type whose position lies in the box. The box is always one, also
  // with a lower x of -1.0.
  BASISOBJEKT* FindeErstesImKasten(POSITION feld, int32_t typ, ORT unten, ORT oben);
  // Of the objects of the island's list of the type whose fields lie within `schritte`
  // four-neighbour steps of the field on its layer, the one nearest to `ort` by
  // static_cast<int32_t>(dx * dx + dy * dy) that `passt` takes, of equally near ones the
  // first in list order; passt is asked in that order until it takes one. None when it
  // takes none.
  BASISOBJEKT* FindeNaechstes(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                              const std::function<bool(BASISOBJEKT*)>& passt);
  // FindeNaechstes with passt = the flood reaches the object's field. The flood grows as
  // far as the candidates taken; once it has ended (a searcher hemmed in, or on a small
  // patch of land) the objects on the fields it reaches are looked up instead of the
  // candidates, so a search that finds nothing costs what its flood reaches, not every
  // candidate within `schritte`.
  BASISOBJEKT* FindeNaechstesErreichbares(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                                          WEGFLUT& flut);
  // The objects of the island's list of the type whose fields lie within `schritte`
  // four-neighbour steps of the field on its layer and in the box of fields from `unten`
  // to `oben`, in the list's order.
  void SammleInReichweite(POSITION feld, int32_t typ, int32_t schritte, POSITION unten, POSITION oben,
                          std::vector<BASISOBJEKT*>& ergebnis);
  // Objects of the type code in the world, kept as a count while objects come and go.
  int32_t ZaehleTyp(int32_t typ) const;
  // The footprint of a type code (none for all but buildings).
  POSITION GibGroesse(int32_t typ) const { return GibTypdaten(typ).groesse; }

  // The lists of a layer, for drawing and saving.
  const OBJEKTZEIGERLISTE& GibSortierteListe(int32_t ebene) const {
    return sortiert[ebene]->GibListe();
  }
  const OBJEKTZEIGERLISTE& GibZeichenliste(int32_t ebene) const {
    return zeichen[ebene]->GibListe();
  }
  // Number of objects in the index.
  size_t GibAnzahl() const;
  // Counts, over all object lists, the changes of the sorted lists other than an object
  // entered at the end of one: removals, re-sorts, moves to another layer or off the map.
  // While it stays the same, a walk over a sorted list may go on from where it ended.
  static uint64_t GibUmordnungen() { return umordnungen; }
  // Frames stepped since the start of the run.
  int32_t GibTaktzaehler() const { return taktzaehler; }
  // Counts the objects of the type that entered an island's list of it (made, or moved to
  // another island): while it and the map (kartenstand) stay the same, no island holds an
  // object of the type that it did not hold before.
  uint64_t GibZugaenge(int32_t typ) const { return IstObjekttyp(typ) ? zugaengeJeTyp[typ] : 0; }

  // Cost of the building the build menu has armed: goods id -> amount.
  std::map<int32_t, int32_t> kosten;
  // The layer the player looks at, told by the display whenever it changes; the draw list
  // of the shown layer alone is re-sorted. -1: none is shown.
  int32_t gezeigteEbene = -1;
  // Told of every object just before it leaves the world (removed or cleared away), while
  // it still exists: the menus close what acts on it.
  std::function<void(BASISOBJEKT*)> beimEntfernen;
  // The smoke puffs of the world, one list per layer (sized with the layers).
  RAUCH rauch;

 private:
  // Takes the object out of every list it is in (the object itself stays).
  void Loese(BASISOBJEKT* objekt);
  // Enters a new object at the end of its four lists and its tick group.
  void Verzeichne(BASISOBJEKT* objekt, POSITION feld);
  // Unregisters and deletes an unlinked object.
  static void Loesche(BASISOBJEKT* objekt);
  OBJEKTZEIGERLISTE* InselListe(POSITION feld) const;
  OBJEKTZEIGERLISTE* TypListe(POSITION feld, int32_t typ) const;
  BASISOBJEKT* SucheNaechstes(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                              const std::function<bool(BASISOBJEKT*)>& passt, WEGFLUT* flut);
  // Of the objects on the fields an ended flood reaches, the one FindeNaechstes takes.
  BASISOBJEKT* NaechstesInFlut(POSITION feld, int32_t typ, ORT ort, int32_t schritte, const WEGFLUT& flut);
  BASISOBJEKT* Suche(const OBJEKTZEIGERLISTE& liste, OBJEKTZEIGERLISTE::const_iterator ab, ORT unten,
                     ORT oben) const;

  // Per layer, in drawing order and in position order after a re-sort (the lists stay at
  // their addresses: objects point to them).
  std::vector<std::unique_ptr<SORTIERLISTE>> zeichen;
  std::vector<std::unique_ptr<SORTIERLISTE>> sortiert;
  std::map<int32_t, std::list<TICKOBJ*>> taktgruppen;
  size_t leereTakteintraege = 0;  // emptied tick entries not yet purged, all groups together
  std::list<OBJEKTZEIGERLISTE> insellisten;
  std::list<TYPLISTEN> typlisten;
  std::array<int32_t, TYP_LETZTER + 1> anzahlJeTyp{};  // objects in the index per type code
  std::array<uint64_t, TYP_LETZTER + 1> zugaengeJeTyp{};  // see GibZugaenge
  ORTSINDEX ortsindex;              // where trees, rocks and buildings stand
  uint64_t listennummern = 0;       // the last BASISOBJEKT::listennummer given
  std::vector<bool> sortierbedarf;  // per layer: an object moved or came since the last re-sort
  std::vector<bool> zeichenbedarf;  // the same for the draw list, kept while the layer is hidden
  int32_t sortierzeiger = 0;        // the layer re-sorted last
  int32_t taktzaehler = 0;
  uint32_t leerungen = 0;           // counts Leere, so a step notices the world was cleared
  bool leerend = false;             // Leere is deleting the objects
  static uint64_t umordnungen;
};

// The strict orders of the two per-layer lists.
bool VergleicheSortierschluessel(const BASISOBJEKT* a, const BASISOBJEKT* b);
bool VergleicheZeichenschluessel(const BASISOBJEKT* a, const BASISOBJEKT* b);
