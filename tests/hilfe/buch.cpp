#include "hilfe/buch.h"

#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "economy/baum.h"
#include "economy/dorf.h"
#include "economy/eisenh.h"
#include "economy/fabrik.h"
#include "economy/kohlekr.h"
#include "economy/zkloster.h"
#include "hilfe/transport.h"

namespace {

constexpr int32_t STEIN_JE_SPAN = 2;  // what a settler breaks off a rock at a time

// Every object of every layer, in the layers' order.
template <class F>
void JedesObjekt(F&& tue) {
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) tue(o);
}

}  // namespace

BUCH::BUCH() {
  anfang = Zaehle();
  reserve = Reserve();
  JedesObjekt([this](BASISOBJEKT* o) {
    if (o->GibTyp() == TYP_BAUM) baeume.emplace_back(o);
  });
}

WARENMENGE BUCH::Zaehle() {
  WARENMENGE w = ZaehleAlleWaren();
  for (int32_t g = 0; g < WARENANZAHL; ++g) w[g] += depotlager[g];
  w[ZALP_WARE] = 0;
  return w;
}

WARENMENGE BUCH::Reserve() {
  WARENMENGE r;
  for (const auto& ebene : karte->ebenen)
    for (const auto& insel : ebene->inseln)
      for (int32_t s = 0; s < SCHICHTEN; ++s)
        for (int32_t g = 0; g < WARENANZAHL; ++g) r[g] += insel->vorrat[s][g];
  r[KORN] = r[ZEITSPULE] = 0;  // soil and time are no goods
  JedesObjekt([&r](BASISOBJEKT* o) {
    if (o->GibTyp() == TYP_BAUM) r[HOLZ] += 1;
    if (o->GibTyp() == TYP_FELS) r[STEIN] += STEIN_JE_SPAN * (static_cast<FELS*>(o)->steine + 1);
  });
  return r;
}

void BUCH::Beobachte() {
  JedesObjekt([this](BASISOBJEKT* o) {
    auto* p = dynamic_cast<PRODGEB*>(o);
    if (p == nullptr) return;
    const ZUSTAND jetzt = Lies(p);
    auto alt = zustaende.find(p);
    if (alt != zustaende.end()) Buche(p, alt->second, jetzt);
    zustaende[p] = jetzt;
  });
}

WARENMENGE BUCH::Erwartet() const {
  WARENMENGE e = anfang;
  const WARENMENGE r = Reserve();
  for (int32_t g = 0; g < WARENANZAHL; ++g) e[g] += gemacht[g] - verbraucht[g] + reserve[g] - r[g];
  return e;
}

int32_t BUCH::Gefaellt() const {
  int32_t n = 0;
  for (const auto& b : baeume) n += b.IstLebendig() ? 0 : 1;
  return n;
}

BUCH::ZUSTAND BUCH::Lies(PRODGEB* p) {
  ZUSTAND z{p->arbeitet, p->fortschritt, 0.0};
  if (auto* k = dynamic_cast<KOHLEKR*>(p)) z.uhr = k->brennzeit;
  if (auto* d = dynamic_cast<DORF*>(p)) z.uhr = d->steueruhr;
  return z;
}

void BUCH::Buche(PRODGEB* p, const ZUSTAND& alt, const ZUSTAND& neu) {
  const bool beginnt = !alt.arbeitet && neu.arbeitet, endet = alt.arbeitet && !neu.arbeitet;
  switch (p->GibTyp()) {
    case TYP_FARM:
      if (endet) {
        gemacht[KORN] += 1;
        ernten.push_back(bild);
      }
      break;
    case TYP_SAEGE:
      if (beginnt) verbraucht[HOLZ] += 1;
      if (endet) gemacht[BRETT] += 2;
      break;
    case TYP_BACK:
      if (beginnt) verbraucht[KORN] += 1;
      if (endet) gemacht[BROT] += 1;
      break;
    case TYP_EISENH:
    case TYP_MUNZPR:
    case TYP_STAHLW: {
      auto* h = static_cast<EISENH*>(p);
      if (beginnt) verbraucht[KOHLE] += 1, verbraucht[h->GibRohstoff()] += 1;
      if (endet) gemacht[h->GibProdukt()] += 1;
      break;
    }
    case TYP_FABRIK: {
      auto* f = static_cast<FABRIK*>(p);
      if (beginnt && f->produkt == MUNITION) verbraucht[EISEN] += 1, verbraucht[SCHWEFEL] += 1;
      if (beginnt && f->produkt == WAFFE) verbraucht[STAHL] += 1;
      if (endet) gemacht[f->produkt] += 1;
      break;
    }
    case TYP_KOHLEKR:
    case TYP_AKW:
      if (neu.uhr > alt.uhr) verbraucht[static_cast<KOHLEKR*>(p)->GibBrennstoff()] += 1;
      break;
    case TYP_DORF:
      if (beginnt) verbraucht[BROT] += 2;
      if (endet) siedler += 1;
      if (neu.uhr == 0.0 && alt.uhr > 0.0) gemacht[MUENZE] += 1;
      break;
    case TYP_KATA:
      if (beginnt) verbraucht[STEIN] += 1;
      break;
    case TYP_ZKLOSTER: {
      auto* k = static_cast<ZKLOSTER*>(p);
      if (k->richtung && alt.arbeitet && neu.arbeitet && neu.fortschritt < alt.fortschritt)
        gemacht[ZEITSPULE] += 1;
      if (!k->richtung && beginnt) verbraucht[ZEITSPULE] += 1;
      break;
    }
    default:
      break;
  }
}
