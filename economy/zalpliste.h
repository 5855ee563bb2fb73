#pragma once
// The lists of settlers a building keeps: the carriers it sent out, its workers away, the
// settler it asked for. In the order the settlers were put in; an entry whose settler is
// gone stays until a walk over the list drops it, and every reader skips such entries.
// A live settler knows its own entry, so it leaves the list without a walk of it, and the
// list counts its live settlers by the target each walks to, so whether one of them is
// walking to a building is a lookup. Many settlers leaving one long list in one frame, or
// many buildings asking one long list, cost a constant amount each.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>

#include "core/basisobjekt.h"

class ZALP;

// One entry of a list of settlers.
struct ZALPEINTRAG : VERWEIS<ZALP> {
  // EIGEN: the entry the settler knows as its own; the settler is alive. FREMD: a live
  // settler that knows another entry as its own (one settler in two lists, or twice in
  // one: play never does it, the loader refuses it, a test may). TOT: a settler gone, or
  // none.
  enum STAND : uint8_t { TOT, EIGEN, FREMD };
  ZALPEINTRAG(const VERWEIS<ZALP>& zalp, STAND stand_) : VERWEIS<ZALP>(zalp), stand(stand_) {}
  STAND stand;
  uint64_t zielnummer = 0;  // EIGEN: the serial number of the settler's target, 0 for none
};

class ZALPLISTE {
 public:
  using value_type = VERWEIS<ZALP>;
  // The entries are read only: they change through the list alone.
  using const_iterator = std::list<ZALPEINTRAG>::const_iterator;
  using iterator = const_iterator;

  ZALPLISTE() = default;
  ZALPLISTE(const ZALPLISTE&) = delete;
  ZALPLISTE& operator=(const ZALPLISTE&) = delete;
  // The settlers forget their entries.
  ~ZALPLISTE();

  const_iterator begin() const { return eintraege.begin(); }
  const_iterator end() const { return eintraege.end(); }
  std::size_t size() const { return eintraege.size(); }
  bool empty() const { return eintraege.empty(); }
  const ZALPEINTRAG& front() const { return eintraege.front(); }
  const ZALPEINTRAG& back() const { return eintraege.back(); }

  // Appends the settler (none, or one gone, gives a dead entry). A live settler that has
  // no entry of its own yet makes this one its own.
  void push_back(const VERWEIS<ZALP>& zalp);
  void emplace_back(ZALP* zalp = nullptr);
  const_iterator erase(const_iterator eintrag);
  void pop_back() { erase(std::prev(end())); }
  void clear();
  template <class BEDINGUNG>
  void remove_if(BEDINGUNG bedingung) {
    for (const_iterator it = begin(); it != end();) it = bedingung(*it) ? erase(it) : std::next(it);
  }

  // Removes the first entry of the settler that is alive. Where every live settler of
  // the list knows its own entry, that entry goes without a walk (the list has no other
  // live entry of it); else the list is walked and the dead entries leave with it.
  void Streiche(const ZALP* zalp);
  // For a settler about to be deleted: as Streiche where no walk is needed. Else a short
  // list (KURZE_VERWEISLISTE) is walked at once; a longer one keeps the entry, which dies
  // with the settler, and counts it in `liegen`, and the settler that would make them more
  // than half the list strikes them all instead. So many settlers leaving one long list in
  // the same frame cost a constant amount each, not a walk of the list.
  void Vergiss(const ZALP* zalp, std::size_t& liegen);
  // Whether a live settler of the list walks to this target (its `ziel` names it). The
  // target is a live object or none.
  bool HatNach(const BASISOBJEKT* ziel) const;
  // Whether every live settler of the list knows its own entry here.
  bool KenntJeder() const { return fremde == 0; }

 private:
  friend class ZALP;
  using EINTRAG = std::list<ZALPEINTRAG>::iterator;
  // The settler of the entry changed its target, or is gone.
  void Zielwechsel(EINTRAG eintrag, uint64_t zielnummer);
  void Stirbt(EINTRAG eintrag);
  void Zaehle(uint64_t zielnummer, int32_t dazu);
  // StreicheVerweis on this list.
  void StreicheMitGang(const ZALP* zalp);

  std::list<ZALPEINTRAG> eintraege;
  // Target serial number -> entries EIGEN that walk there (none kept at 0).
  std::unordered_map<uint64_t, int32_t> jeZiel;
  std::size_t fremde = 0;  // entries FREMD, dead or alive
};
