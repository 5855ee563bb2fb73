#include "strategy/schlachtordnung.h"

#include <algorithm>

namespace STRATMOD {

namespace {
constexpr uint64_t Bit(int32_t stufe) { return uint64_t{1} << stufe; }
}  // namespace

int32_t SCHLACHTORDNUNG::Stufe(int32_t abstand) {
  if (abstand < 0) return 0;
  return abstand < STUFEN ? abstand : STUFEN - 1;
}

int32_t SCHLACHTORDNUNG::HoechsteBis(int32_t stufe) const {
  if (stufe < 0) return -1;
  const uint64_t maske = stufe >= STUFEN - 1 ? ~uint64_t{0} : Bit(stufe + 1) - 1;
  const uint64_t da = belegt & maske;
  return da ? 63 - __builtin_clzll(da) : -1;
}

bool SCHLACHTORDNUNG::Belegt(int32_t stufe) const {
  if (!gestapelt[stufe].empty()) return true;
  return ganz ? !erfasst[stufe].empty() : anzahl[stufe] > 0;
}

void SCHLACHTORDNUNG::Leere() {
  for (int32_t s = 0; s < STUFEN; ++s) {
    gestapelt[s].clear();
    erfasst[s].clear();
    anzahl[s] = 0;
    if (liste) kopf[s] = liste->end();
  }
  belegt = 0;
  angefuegt.clear();
  ganz = false;
}

void SCHLACHTORDNUNG::GibFrei() {
  for (int32_t s = 0; s < STUFEN; ++s) {
    gestapelt[s].shrink_to_fit();
    erfasst[s].shrink_to_fit();
  }
}

void SCHLACHTORDNUNG::Binde(EINHEITEN* einheiten) {
  liste = einheiten;
  geordnet = false;
  Leere();
  GibFrei();
  if (liste) schwanz = liste->end();
}

SCHLACHTORDNUNG::EINTRAG SCHLACHTORDNUNG::NeuerEintrag(EINHEITEN::iterator knoten) {
  const EINHEIT* einheit = *knoten;
  return {knoten, einheit->Abstand, static_cast<int16_t>(einheit->GibReichweite()),
          static_cast<int16_t>(einheit->GibTempo())};
}

void SCHLACHTORDNUNG::Erfasse() {
  Leere();
  for (auto knoten = liste->begin(); knoten != liste->end(); ++knoten) {
    const EINTRAG eintrag = NeuerEintrag(knoten);
    const int32_t s = Stufe(eintrag.abstand);
    erfasst[s].push_back(eintrag);
    belegt |= Bit(s);
  }
  ganz = true;
}

void SCHLACHTORDNUNG::OrdneAngefuegte() {
  // Each after every unit of its distance or farther: before the first unit of the next
  // nearer level, or where it is, at the end of what is in order.
  while (schwanz != liste->end()) {
    const EINHEITEN::iterator neu = schwanz++;
    const int32_t s = Stufe((*neu)->Abstand);
    const int32_t naeher = HoechsteBis(s - 1);
    if (naeher >= 0) liste->splice(kopf[naeher], *liste, neu);
    if (anzahl[s]++ == 0) {
      kopf[s] = neu;
      belegt |= Bit(s);
    }
  }
  angefuegt.clear();
}

void SCHLACHTORDNUNG::Beginne() {
  if (!liste) return;
  if (geordnet) OrdneAngefuegte();
  else Erfasse();
}

const SCHLACHTORDNUNG::EINTRAG& SCHLACHTORDNUNG::Vorne() {
  const int32_t s = HoechsteBis(STUFEN - 1);
  std::deque<EINTRAG>& stapel = gestapelt[s];
  if (stapel.empty()) {
    // The level's first unit not yet moved: nothing stands before it, so it may go onto
    // the level's stack.
    if (ganz) {
      stapel.push_back(erfasst[s].front());
      erfasst[s].pop_front();
    } else {
      stapel.push_back(NeuerEintrag(kopf[s]));
      --anzahl[s];
      ++kopf[s];
    }
  }
  return stapel.back();
}

void SCHLACHTORDNUNG::Ruecke() {
  Vorne();
  const int32_t s = HoechsteBis(STUFEN - 1);
  std::deque<EINTRAG>& stapel = gestapelt[s];
  EINTRAG eintrag = stapel.back();
  stapel.pop_back();
  if (!Belegt(s)) belegt &= ~Bit(s);
  eintrag.abstand = std::max(0, eintrag.abstand - eintrag.tempo);
  const int32_t neu = Stufe(eintrag.abstand);
  gestapelt[neu].push_back(eintrag);
  belegt |= Bit(neu);
}

void SCHLACHTORDNUNG::FestigeGanz() {
  // The list was captured before it was in order: its links stay where they are and take
  // the units in their new order, level by level, each level's stack first. The units are
  // gathered first, since each link is overwritten in turn.
  std::vector<EINHEIT*> reihe;
  reihe.reserve(liste->size());
  for (int32_t s = STUFEN - 1; s >= 0; --s) {
    const std::deque<EINTRAG>& stapel = gestapelt[s];
    // The links and units come from all over memory: each is asked for well ahead.
    const size_t n = stapel.size();
    for (size_t j = 0; j < n; ++j) {
      const size_t i = n - 1 - j;
      if (i >= 16) __builtin_prefetch(&*stapel[i - 16].knoten);
      if (i >= 8) __builtin_prefetch(*stapel[i - 8].knoten, 1);
      EINHEIT* einheit = *stapel[i].knoten;
      einheit->Abstand = stapel[i].abstand;
      reihe.push_back(einheit);
    }
    for (const EINTRAG& e : erfasst[s]) reihe.push_back(*e.knoten);
    anzahl[s] = static_cast<int32_t>(stapel.size() + erfasst[s].size());
  }
  EINHEITEN::iterator knoten = liste->begin();
  size_t platz = 0;
  for (int32_t s = STUFEN - 1; s >= 0; --s) {
    for (int32_t i = 0; i < anzahl[s]; ++i, ++knoten) {
      if (i == 0) kopf[s] = knoten;
      *knoten = reihe[platz++];
    }
  }
}

void SCHLACHTORDNUNG::FestigeGestapelte() {
  // From the nearest level up: each stack, its top first, goes before the level's units
  // that did not move, or before the nearer levels where none is left.
  EINHEITEN::iterator unten = liste->end();
  for (int32_t s = 0; s < STUFEN; ++s) {
    const EINHEITEN::iterator anfang = anzahl[s] > 0 ? kopf[s] : unten;
    const std::deque<EINTRAG>& stapel = gestapelt[s];
    for (size_t i = stapel.size(); i-- > 0;) {
      (*stapel[i].knoten)->Abstand = stapel[i].abstand;
      liste->splice(anfang, *liste, stapel[i].knoten);
    }
    if (!stapel.empty()) {
      kopf[s] = stapel.back().knoten;
      anzahl[s] += static_cast<int32_t>(stapel.size());
    }
    if (anzahl[s] > 0) unten = kopf[s];
  }
}

void SCHLACHTORDNUNG::Festige() {
  if (!liste) return;
  const bool voll = ganz;
  if (ganz) FestigeGanz();
  else FestigeGestapelte();
  int32_t gezaehlt[STUFEN];
  std::copy(anzahl, anzahl + STUFEN, gezaehlt);
  EINHEITEN::iterator koepfe[STUFEN];
  std::copy(kopf, kopf + STUFEN, koepfe);
  Leere();
  // A full capture's memory goes; a later choice's few entries keep theirs for the next.
  if (voll) GibFrei();
  geordnet = true;
  schwanz = liste->end();
  for (int32_t s = 0; s < STUFEN; ++s) {
    anzahl[s] = gezaehlt[s];
    if (anzahl[s] > 0) {
      kopf[s] = koepfe[s];
      belegt |= Bit(s);
    }
  }
}

void SCHLACHTORDNUNG::Entfernt(EINHEITEN::iterator platz) {
  if (!geordnet) return;
  if (angefuegt.erase(*platz)) {
    if (platz == schwanz) ++schwanz;
    return;
  }
  const int32_t s = Stufe((*platz)->Abstand);
  if (--anzahl[s] == 0) {
    kopf[s] = liste->end();
    belegt &= ~Bit(s);
  } else if (kopf[s] == platz) {
    ++kopf[s];
  }
}

void SCHLACHTORDNUNG::Angefuegt(EINHEITEN::iterator platz) {
  if (!geordnet) return;
  angefuegt.insert(*platz);
  if (schwanz == liste->end()) schwanz = platz;
}

}  // namespace STRATMOD
