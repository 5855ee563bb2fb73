/*
 * Creates, removes, moves and counts the units of garrisons, and keeps the neighbour lists of
 * provinces. Units come in through Erzeuge and leave one by one through Loesche; both report to
 * the live battles, which hold places in the same lists. Verlege joins the two halves: it cuts the
 * order to the target's room, takes units out with Entnimm and creates new ones. Functions given a
 * whole garrison keep Staerke in step, those given only the list leave it alone.
 */
#include "strategy/einheit.h"

#include <algorithm>
#include <iterator>

#include "strategy/schlacht.h"
#include "strategy/weltkarte.h"

namespace STRATMOD {

namespace {

// Takes the unit at its place out of the list and lets it go. The battles hear of it
// first: a pending shot by or at it is dropped, and a side's order lets go of its place.
void Loesche(EINHEITEN& einheiten, EINHEITEN::iterator platz) {
  EINHEIT* einheit = *platz;
  SCHLACHT::Entfernt(einheiten, platz);
  einheiten.erase(platz);
  delete einheit;
}

int32_t NeuerAbstand() { return 10 + WELTKARTE::Wuerfle(26); }

template <typename KLASSE>
void Erzeuge(TRUPPEN& truppen, int32_t anzahl) {
  for (int32_t i = 0; i < anzahl; ++i) {
    EINHEIT* einheit = new KLASSE();
    einheit->Abstand = NeuerAbstand();
    truppen.Einheiten.push_back(einheit);
    // List iterators stay valid while other units come and go, so a battle may keep this place.
    SCHLACHT::Angefuegt(truppen.Einheiten, std::prev(truppen.Einheiten.end()));
    truppen.Staerke += einheit->GibKosten();
  }
}

// Takes the first `anzahl` units of the class out, as that many Entferne one after the
// other would, in one walk of the list.
template <typename KLASSE>
void NimmHeraus(TRUPPEN& truppen, int32_t& anzahl) {
  int32_t genommen = 0;
  for (auto platz = truppen.Einheiten.begin(); genommen < anzahl && platz != truppen.Einheiten.end();) {
    if (!dynamic_cast<KLASSE*>(*platz)) {
      ++platz;
      continue;
    }
    truppen.Staerke -= (*platz)->GibKosten();
    // The increment moves on before the node is erased; stepping from an erased place would be
    // undefined.
    Loesche(truppen.Einheiten, platz++);
    ++genommen;
  }
  // A negative request never enters the loop and comes back as 0.
  anzahl = genommen;
}

}  // namespace

TRUPPEN::~TRUPPEN() {
  // The battles still walk this list to drop shots and unbind their orders, so the units are
  // deleted afterwards.
  SCHLACHT::Aufgeloest(Einheiten);
  for (EINHEIT* einheit : Einheiten) delete einheit;
}

void PROVINZ::SetzeNachbarn(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  Nachbarn.clear();
  for (int32_t id : {a, b, c, d, e})
    if (id != -1) Nachbarn.push_back(id);
}

bool PROVINZ::PruefeNachbar(int32_t id) const {
  return std::find(Nachbarn.begin(), Nachbarn.end(), id) != Nachbarn.end();
}

template <typename KLASSE>
bool Entferne(EINHEITEN& einheiten) {
  for (auto platz = einheiten.begin(); platz != einheiten.end(); ++platz) {
    if (dynamic_cast<KLASSE*>(*platz)) {
      Loesche(einheiten, platz);
      return true;
    }
  }
  return false;
}

template <typename KLASSE>
int32_t Zaehle(const EINHEITEN& einheiten) {
  int32_t anzahl = 0;
  for (const EINHEIT* einheit : einheiten)
    if (dynamic_cast<const KLASSE*>(einheit)) ++anzahl;
  return anzahl;
}

// The templates are defined in this source file, so each class used elsewhere needs its
// instantiation here.
template bool Entferne<ARTILLERIE>(EINHEITEN&);
template bool Entferne<PANZER>(EINHEITEN&);
template bool Entferne<INFANTERIE>(EINHEITEN&);
template int32_t Zaehle<ARTILLERIE>(const EINHEITEN&);
template int32_t Zaehle<PANZER>(const EINHEITEN&);
template int32_t Zaehle<INFANTERIE>(const EINHEITEN&);

void Toete(TRUPPEN& truppen, EINHEITEN::iterator platz) {
  // The cost is read first because Loesche deletes the unit.
  truppen.Staerke -= (*platz)->GibKosten();
  Loesche(truppen.Einheiten, platz);
}

void StelleAuf(EINHEITEN& einheiten) {
  for (EINHEIT* einheit : einheiten) {
    einheit->Schaden = 0;
    einheit->Abstand = NeuerAbstand();
  }
}

void Entnimm(TRUPPEN& truppen, int32_t& artillerie, int32_t& panzer, int32_t& infanterie) {
  NimmHeraus<ARTILLERIE>(truppen, artillerie);
  NimmHeraus<PANZER>(truppen, panzer);
  NimmHeraus<INFANTERIE>(truppen, infanterie);
}

void Verlege(TRUPPEN& quelle, TRUPPEN& ziel, int32_t artillerie, int32_t panzer, int32_t infanterie) {
  // Cut before anything is taken, so what does not fit stays in the source: with 19995 artillery
  // in the target, an order of 10 becomes 5.
  artillerie = std::min(artillerie, Platz<ARTILLERIE>(ziel));
  panzer = std::min(panzer, Platz<PANZER>(ziel));
  infanterie = std::min(infanterie, Platz<INFANTERIE>(ziel));
  // Entnimm lowers the counts to what it found, so an order of 5 from a source with 3 creates 3.
  if (&quelle != &ziel) Entnimm(quelle, artillerie, panzer, infanterie);
  Erzeuge<ARTILLERIE>(ziel, artillerie);
  Erzeuge<PANZER>(ziel, panzer);
  Erzeuge<INFANTERIE>(ziel, infanterie);
}

int32_t RechneStaerke(const EINHEITEN& einheiten) {
  int32_t staerke = 0;
  for (const EINHEIT* einheit : einheiten) staerke += einheit->GibKosten();
  return staerke;
}

}  // namespace STRATMOD
