#pragma once
// Path search on the field grid: breadth first over the four neighbours in the order
// north, east, south, west, under one of three rules (roads, free land, anything).
#include <cstdint>
#include <deque>
#include <list>
#include <vector>

#include "core/position.h"

// A path: its first element the start field, its last the goal, each a four-neighbour of
// the one before (except across layers). Empty means no path. It remembers the island of
// its first field and that island's change count at which it was last found or
// confirmed free, so that an unchanged island needs no new test.
class WEG : public std::deque<POSITION> {
 public:
  uint32_t geprueftInsel = 0;  // island identity (INSEL::kennung); 0 = never confirmed
  int32_t geprueftStand = 0;   // that island's change count then
};

// Which fields a path may cross.
enum class WEGREGEL {
  STRASSE,  // road fields of land with nothing standing on them
  LAND,     // land with nothing standing on it
  ALLES,    // anything, and between layers where the upper field is not land
};

// The shortest path of at most maxSchritte steps from start to ziel, or an empty one.
// The goal is accepted whatever stands on it; the start is not tested.
WEG FindeWeg(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte);

// FindeWeg for a walker: the same path. Where many search to one goal (the carriers of a
// building, say), the searches to it share one tree of the search from the goal (WEGBAUM,
// which answers FindeWeg to its start from every field): once the searches to a goal have
// taken as many fields as such a tree at most holds, the goal gets one, and keeps it while
// the map within its reach stays unchanged; then each search is a lookup. So they cost
// at most about twice what the searches alone would, and a crowd searching in vain for
// one goal costs the tree once. At most ZIELBAEUME_MAX goals keep a tree, the one asked
// longest ago gives it up; the searches of ZIELE_MAX goals are counted.
WEG FindeWegZu(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte);
// Forgets every goal and its tree (for the tests: a fresh process knows none).
void VergissZielbaeume();
constexpr size_t ZIELE_MAX = 256;
constexpr size_t ZIELBAEUME_MAX = 16;  // each at most about 45,000 entries of 8 bytes

// What FindeWeg from one start reaches under the road or land rule, for a loop
// that would otherwise search once per candidate: the same search without a goal, grown
// round by round only as far as a question needs, at most one whole search per flood.
// A field is reached when the search would first see it as a neighbour of a field it
// walks on; that is exactly when FindeWeg(start, field) finds a path, the start itself
// only by way of a neighbour. Both rules test the fields between the ends only, so a path
// leads from the field back to the start just as well: the flood also answers
// FindeWeg(field, start), and WegVon gives that path without a search. The marks are
// those of the path search: after any other search the flood begins anew, and it knows
// nothing of changes to the map since it began (made and asked within one step of one
// object, it needs to). Under ALLES each question is a search of its own.
class WEGFLUT {
 public:
  WEGFLUT(POSITION start, WEGREGEL regel, int32_t maxSchritte);
  bool Erreicht(POSITION ziel);
  // The path FindeWeg(feld, start) finds, field for field (empty when it finds none),
  // walked down the flood's rounds: the search from the field walks its rounds in the
  // order of the directions, so of the shortest paths it finds the one whose steps come
  // first in that order; that is, from each field the first neighbour one step nearer
  // the start. Costs a step per field of the path once the flood has reached the field.
  WEG WegVon(POSITION feld);
  // Grows the flood round by round until it ends (no field left to walk on, or all its
  // rounds grown) as long as it takes no more than `felder` fields from its frontier in
  // all. True when it ended so: then every field it reaches lies in the box from `unten`
  // to `oben` on the start's layer. A flood hemmed in small costs so little at once, and a
  // loop over candidates may pass over those outside the box.
  bool WaechstAus(size_t felder, POSITION& unten, POSITION& oben);
  // Grows the flood round by round while it has taken fewer than `felder` fields from its
  // frontier in all; true when it has ended (no field left to walk on, or all its rounds
  // grown), so that it reaches no field more than it has marked.
  bool WaechstBis(size_t felder);
  // The fields the flood has taken from its frontier (walked on) so far.
  size_t GibGelaufene() const { return IstAktuell() ? anfang : 0; }
  // For an ended flood: every field it reaches, each once or more (a neighbour of several
  // fields walked on is given for each), four a field walked on at most.
  template <class F>
  void FuerErreichte(F&& f) const;
  // Whether the flood, as far as it has grown, reaches the field (no growth, no search).
  bool IstMarkiert(POSITION p) const;
  // Whether the marks of the map are this flood's (it began, and no search since).
  bool IstAktuell() const;

 private:
  void Beginne();
  void Wachse();  // one round

  const POSITION start;
  const WEGREGEL regel;
  const int32_t maxSchritte;
  int32_t nummer = 0;     // the search number whose marks are the flood's
  uint64_t begonnen = 0;  // the count of searches begun when it began; 0 = not begun
  int32_t runde = 0;   // rounds grown
  std::vector<POSITION> knoten;  // the frontiers of all rounds grown, one after the other
  size_t anfang = 0, ende = 0;   // the frontier of the next round
};

// A field the flood walked on has its four neighbours marked; those inside the map that
// carry its mark are the fields it reaches.
template <class F>
void WEGFLUT::FuerErreichte(F&& f) const {
  if (!IstAktuell()) return;
  for (size_t i = 0; i < anfang; ++i)
    for (const POSITION& richtung : RICHTUNGEN) {
      const POSITION m = knoten[i] + richtung;
      if (IstMarkiert(m)) f(m);
    }
}

// For the tests: the number of the latest search, so that the next ones come to the wrap
// of the numbers (after 2^32 - 1 every mark of the map is cleared and they start at 1).
void SetzeSuchnummer(uint32_t nummer);

// For the tests: while `an` is set, every answer a WEGBAUM gives, every answer a building
// keeps from one (GEBAUDE::ErreichtHauptquartier) and every search for a target a
// woodcutter keeps unanswered (HOLZF::SucheZiel) is checked against the search it stands
// for (whose work is not counted in aufwand), and each one that differs is counted. The
// game never sets it.
struct WEGBAUMPROBE {
  bool an = false;
  uint64_t antworten = 0;     // answers checked
  uint64_t abweichungen = 0;  // of them, those that differ from the search
};
extern WEGBAUMPROBE wegbaumprobe;
// Checks an answer for the search from `von` to `nach` (both only while the probe is on).
void PruefeWegantwort(const WEG& antwort, POSITION von, POSITION nach, WEGREGEL regel,
                      int32_t maxSchritte);
void PruefeErreichtantwort(bool antwort, POSITION von, POSITION nach, WEGREGEL regel,
                           int32_t maxSchritte);

// The entries all trees keep together, at most. A tree's entries are the fields its rounds
// see, at most four for each field it walks on, and it walks on land only. There is one
// headquarters an island, the one keeper of a tree, and its tree walks on its own island's
// land, unless a shore extension has made land of a field of sky between two islands: so
// the trees of two islands share no field walked on, and together keep at most four
// entries a field of the map. So many are kept, and another tree's worth. Beyond that
// (islands joined, or a test's bound) the tree used longest ago gives up its entries and
// grows anew when asked.
size_t BaumeintraegeMax();
// For the tests: a bound of their own (0: the map's again).
void SetzeBaumeintraegeMax(size_t eintraege);

// The whole flood of FindeWeg from one start under the road or land rule, kept with the
// search's tree while the map around its start is unchanged: it answers every search from
// that start and every search to it (both rules test the fields between the ends only, so
// a path leads both ways), field for field as FindeWeg would, and costs one whole search
// once per change within its reach and then a lookup per question, failed or not. Kept by
// a building that many others ask for their paths, the headquarters, so that a building
// out of its reach costs a lookup, not a search, on every step. The tree reads the fields
// its rounds walk on, all on the start's layer within maxSchritte - 1 steps (rows plus
// columns) of it; the fields it reaches in its last round it only marks. So a change
// elsewhere (another layer, or farther away) leaves it as it is: asked after changes, it
// walks the chronicle's entries since it last looked (kartenchronik.h) and grows anew
// only when one lies within its reach, or when the chronicle no longer reaches back so
// far. Its marks are a search's; it is grown whole when asked for another start, and a
// tree grown while a saved game is loaded is not kept past the question (nor is the
// chronicle read then: the fields change without change marks). Every headquarters of a
// world keeps its tree however many there are (BaumeintraegeMax). Under ALLES every
// question is a search of its own.
class WEGBAUM {
 public:
  // `gezaehlt`: the tree counts toward BaumeintraegeMax (a headquarters' does); one that
  // does not is bounded by its keeper.
  WEGBAUM(WEGREGEL regel, int32_t maxSchritte, bool gezaehlt = true);
  ~WEGBAUM();
  WEGBAUM(const WEGBAUM&) = delete;
  WEGBAUM& operator=(const WEGBAUM&) = delete;
  // !FindeWeg(start, ziel).empty()
  bool Erreicht(POSITION start, POSITION ziel);
  // FindeWeg(start, ziel): the search's path from the start's side, each field's
  // predecessor the field from which the search first saw it.
  WEG WegNach(POSITION start, POSITION ziel);
  // FindeWeg(feld, start), walked down the rounds as WEGFLUT::WegVon does.
  WEG WegVon(POSITION start, POSITION feld);
  // The entries it keeps (the fields its rounds saw).
  size_t GibEintraege() const { return eintraege.size(); }
  // Whether it answers for the start without growing anew: grown for it, and the map
  // within its reach unchanged since (the chronicle read, as a question would).
  bool Gilt(POSITION start);

 private:
  bool ErreichtOhneProbe(POSITION start, POSITION ziel);
  WEG WegNachOhneProbe(POSITION start, POSITION ziel);
  WEG WegVonOhneProbe(POSITION start, POSITION feld);
  // Grows the tree anew unless it is the start's and the map within its reach is unchanged
  // since.
  void Pruefe(POSITION start);
  // The entry of the field of that index: the steps at which the flood reached it and
  // the direction from the field it was reached from; false when it was not reached.
  bool Finde(size_t feldindex, int32_t& weite, int32_t& richtung) const;

  // Puts the tree last in the order of use.
  void Behalte();
  void Vergiss();
  // Beyond BaumeintraegeMax the trees used longest ago give up their entries.
  void Begrenze();

  const WEGREGEL regel;
  const int32_t maxSchritte;
  const bool gezaehlt;
  POSITION start;
  bool gueltig = false;
  bool behalten = false;  // in the order of use
  std::list<WEGBAUM*>::iterator platz;
  uint64_t stand = 0;  // kartenstand when grown or last found unchanged within its reach
  // One entry a reached field, sorted: field index << 16 | steps << 2 | direction.
  std::vector<uint64_t> eintraege;
};

// Whether a stored path may still be walked. Untested while the island of its first
// field is unchanged since the path was found or last confirmed; otherwise every field is
// tested by the road or land rule (ALLES is tested as LAND), its first and last field
// (the buildings at its ends) without the occupation test. A confirmed path remembers the
// island's change count.
bool IstWegFrei(WEG& weg, WEGREGEL regel);

// The three rules, for positions inside the map.
bool IstStrasseFrei(POSITION p);  // land, road, nothing standing on it
bool IstLandFrei(POSITION p);     // land, nothing standing on it
bool IstPassierbar(POSITION p);   // anything

// Both inside the map, and the field on the larger layer index is not land.
bool SindEbenenVerbunden(POSITION a, POSITION b);

// What a small flood tells of one goal.
enum class NAHANTWORT {
  ERREICHT,      // it reached the goal
  UNERREICHBAR,  // it ended without reaching it: no field left to walk on, or all rounds grown
  OFFEN,         // it would have walked more fields than allowed first: not known
};

// Whether FindeWeg(start, ziel, regel, maxSchritte) finds a path under the road or land
// rule, asked of a flood from the start that may walk at most `felder` fields (the start
// one of them). It reaches what WEGFLUT reaches: a field seen as a four-neighbour of a field
// it walks on, the start only by way of a neighbour. Both rules test the fields between
// the ends only, so the answer holds for FindeWeg(ziel, start) as well, and a loop that
// would grow the flood of one end can ask the other end first: a building off the road
// ends its flood after its own field, where the other end's flood may have to grow over
// thousands of road fields to miss it. It keeps the fields it walked in a list of its own
// and leaves the fields' search marks and the search number alone, so a WEGFLUT begun
// before it goes on where it stood. Under ALLES it answers OFFEN.
NAHANTWORT ErreichtNah(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte,
                       size_t felder);
