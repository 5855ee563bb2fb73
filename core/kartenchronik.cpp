/*
 * Appends changed fields to one log ordered by kartenstand; a query finds its start by binary
 * search and walks the later entries. bekanntAb marks how far back the log is complete, and
 * queries from before it answer true.
 */
#include "core/kartenchronik.h"

#include <algorithm>
#include <vector>

#include "core/aufwand.h"
#include "core/karte.h"

namespace {

struct EINTRAG {
  uint64_t stand;
  POSITION feld;
};

std::vector<EINTRAG>& Eintraege() {
  static auto* eintraege = new std::vector<EINTRAG>();  // by stand, the oldest first
  return *eintraege;
}
uint64_t bekanntAb = 0;  // every change after this stand is entered

}  // namespace

void VermerkeAenderung(POSITION feld) {
  std::vector<EINTRAG>& eintraege = Eintraege();
  if (eintraege.capacity() < KARTENCHRONIK_MAX) eintraege.reserve(KARTENCHRONIK_MAX);
  if (eintraege.size() >= KARTENCHRONIK_MAX) {
    const std::size_t vergessen = eintraege.size() / 2;
    // A query at exactly this last dropped stand stays answerable, since it needs only entries
    // with a greater one.
    bekanntAb = eintraege[vergessen - 1].stand;
    eintraege.erase(eintraege.begin(), eintraege.begin() + static_cast<std::ptrdiff_t>(vergessen));
  }
  eintraege.push_back({kartenstand, feld});
}

void LeereKartenchronik() {
  Eintraege().clear();
  bekanntAb = kartenstand;
}

bool GeaendertImUmkreis(uint64_t stand, POSITION mitte, int32_t weite) {
  if (stand < bekanntAb) return true;
  const std::vector<EINTRAG>& eintraege = Eintraege();
  // With entries at 5, 7, 7, 9 and stand 7, the walk starts at 9.
  auto it = std::upper_bound(eintraege.begin(), eintraege.end(), stand,
                             [](uint64_t s, const EINTRAG& e) { return s < e.stand; });
  for (; it != eintraege.end(); ++it) {
    ++aufwand.listenschritte;
    if (InSchritten(mitte, it->feld, weite)) return true;
  }
  return false;
}
