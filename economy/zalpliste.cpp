/*
 * Keeps a building's settler entries in step with the settlers themselves. push_back links a
 * settler to its entry, SetzeZiel and the destructor of ZALP report back through Zielwechsel and
 * Stirbt, and erase and clear undo the link. While fremde is 0, removal and target queries use the
 * links and the counts; otherwise they walk the list.
 */
#include "economy/zalpliste.h"

#include "core/aufwand.h"
#include "economy/gebaeude.h"
#include "economy/zalp.h"

ZALPLISTE::~ZALPLISTE() { clear(); }

void ZALPLISTE::Zaehle(uint64_t zielnummer, int32_t dazu) {
  if (zielnummer == 0) return;
  auto eintrag = jeZiel.find(zielnummer);
  if (eintrag == jeZiel.end()) eintrag = jeZiel.emplace(zielnummer, 0).first;
  eintrag->second += dazu;
  // Counts that reach 0 are removed, so HatNach only has to ask whether the key exists.
  if (eintrag->second <= 0) jeZiel.erase(eintrag);
}

void ZALPLISTE::push_back(const VERWEIS<ZALP>& verweis) {
  ZALP* zalp = verweis.Gib();
  const ZALPEINTRAG::STAND stand =
      zalp == nullptr ? ZALPEINTRAG::TOT : zalp->liste != nullptr ? ZALPEINTRAG::FREMD : ZALPEINTRAG::EIGEN;
  eintraege.emplace_back(verweis, stand);
  if (stand == ZALPEINTRAG::FREMD) ++fremde;
  if (stand != ZALPEINTRAG::EIGEN) return;
  const EINTRAG eintrag = std::prev(eintraege.end());
  zalp->liste = this;
  zalp->eintrag = eintrag;
  // The number is stored in the entry so that a later decrease hits the same key that was
  // increased here, even after the settler's target has changed.
  eintrag->zielnummer = zalp->ziel.GibNummer();
  Zaehle(eintrag->zielnummer, 1);
}

void ZALPLISTE::emplace_back(ZALP* zalp) { push_back(VERWEIS<ZALP>(zalp)); }

ZALPLISTE::const_iterator ZALPLISTE::erase(const_iterator stelle) {
  const EINTRAG eintrag = eintraege.erase(stelle, stelle);  // the same entry, writable
  if (eintrag->stand == ZALPEINTRAG::FREMD) --fremde;
  if (eintrag->stand == ZALPEINTRAG::EIGEN) {
    // An entry of its own is struck while its settler lives (Stirbt marks it dead first).
    if (ZALP* zalp = eintrag->Gib()) zalp->liste = nullptr;
    Zaehle(eintrag->zielnummer, -1);
  }
  return eintraege.erase(eintrag);
}

void ZALPLISTE::clear() {
  // The settlers must drop their links before the entries go, or their destructors would use an
  // iterator to an erased entry.
  for (ZALPEINTRAG& eintrag : eintraege)
    if (eintrag.stand == ZALPEINTRAG::EIGEN)
      if (ZALP* zalp = eintrag.Gib()) zalp->liste = nullptr;
  eintraege.clear();
  jeZiel.clear();
  fremde = 0;
}

void ZALPLISTE::Zielwechsel(EINTRAG eintrag, uint64_t zielnummer) {
  Zaehle(eintrag->zielnummer, -1);
  eintrag->zielnummer = zielnummer;
  Zaehle(zielnummer, 1);
}

void ZALPLISTE::Stirbt(EINTRAG eintrag) {
  Zaehle(eintrag->zielnummer, -1);
  eintrag->zielnummer = 0;
  // The entry stays in the list. Marked dead, it is neither counted down a second time by erase
  // nor traced back to its settler.
  eintrag->stand = ZALPEINTRAG::TOT;
}

void ZALPLISTE::StreicheMitGang(const ZALP* zalp) {
  bool gestrichen = false;
  for (const_iterator it = begin(); it != end();) {
    ++aufwand.listenschritte;
    const bool lebt = it->IstLebendig();
    const bool treffer = !gestrichen && lebt && it->GibAdresse() == zalp;
    if (treffer || !lebt) {
      // Only the first live entry of the settler is struck; the walk still goes on to the end to
      // drop the dead ones.
      gestrichen = gestrichen || treffer;
      it = erase(it);
    } else {
      ++it;
    }
  }
}

void ZALPLISTE::Streiche(const ZALP* zalp) {
  if (!KenntJeder()) {
    StreicheMitGang(zalp);
    return;
  }
  // Every live entry is one of its own settler's: the settler's, if any, is the one it knows.
  ++aufwand.listenschritte;
  if (zalp->liste == this) erase(zalp->eintrag);
}

void ZALPLISTE::Vergiss(const ZALP* zalp, std::size_t& liegen) {
  if (KenntJeder()) {
    Streiche(zalp);
    return;
  }
  // In a list of 100 entries that counts as long, 50 may be left lying; the 51st settler triggers
  // the walk, which resets the count.
  if (size() > KURZE_VERWEISLISTE && 2 * (liegen + 1) <= size()) {
    ++liegen;
    return;
  }
  StreicheMitGang(zalp);
  liegen = 0;
}

bool ZALPLISTE::HatNach(const BASISOBJEKT* ziel) const {
  if (ziel == nullptr) return false;
  if (KenntJeder()) {
    ++aufwand.listenschritte;
    return jeZiel.count(ziel->GibSeriennummer()) != 0;
  }
  // Entries marked FREMD are missing from jeZiel, so each settler's target is compared directly.
  for (const ZALPEINTRAG& eintrag : eintraege) {
    ++aufwand.listenschritte;
    const ZALP* zalp = eintrag.Gib();
    // The address alone is not enough, since a new object may occupy the place of a deleted one;
    // the reference must also be alive.
    if (zalp != nullptr && zalp->ziel.GibAdresse() == ziel && zalp->ziel.IstLebendig()) return true;
  }
  return false;
}
