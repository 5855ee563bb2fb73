/*
 * Works out how much of each good the world should hold, for comparison with what Zaehle finds.
 * The constructor takes the opening count, and NimmInselAuf registers an island's trees, rocks,
 * reserves and buildings. Beobachte then compares each production building with its state at the
 * previous call and books inputs when a cycle starts and products when it ends. Erwartet adds
 * these bookings to the opening count, along with what trees, rocks, reserves and the front show
 * directly. Beobachte must run after every frame, since a cycle that starts and ends between two
 * calls leaves no trace.
 */
#include "hilfe/buch.h"

#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "economy/dorf.h"
#include "economy/eisenh.h"
#include "economy/fabrik.h"
#include "economy/hauptq.h"
#include "economy/kohlekr.h"
#include "economy/zkloster.h"
#include "hilfe/transport.h"

namespace {

// Every object of the type on the island of the field (-1: every type).
template <class F>
void FuerAlleAufInsel(POSITION insel, int32_t typ, F&& tue) {
  // Each search continues from the object found before, so `tue` must not delete it.
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(insel, typ, KEIN_KASTEN, ORT(), nullptr); o;
       o = objektliste->FindeAufInsel(insel, typ, KEIN_KASTEN, ORT(), o))
    tue(o);
}

}  // namespace

BUCH::BUCH(POSITION insel, bool baukosten_) : BUCH(std::vector<POSITION>{insel}, baukosten_) {}

BUCH::BUCH(const std::vector<POSITION>& felder, bool baukosten_) : baukosten(baukosten_) {
  anfang = Zaehle();
  // `andieFront` is a running total; keeping its present value lets Erwartet subtract only what
  // leaves from now on.
  schonAnDerFront = andieFront;
  for (const POSITION& f : felder) NimmInselAuf(f);
}

void BUCH::NimmInselAuf(POSITION insel) {
  // A second field of a known island is ignored, otherwise its reserve would count twice.
  for (const POSITION& f : inseln)
    if (karte->GibInsel(f) == karte->GibInsel(insel)) return;
  // The reserve is kept as the difference from the start: the new island's part of it is
  // counted from now on.
  const WARENMENGE vorher = Reserve();
  inseln.push_back(insel);
  const WARENMENGE nachher = Reserve();
  for (int32_t g = 0; g < WARENANZAHL; ++g) reserve[g] += nachher[g] - vorher[g];
  FuerAlleAufInsel(insel, TYP_BAUM, [&](BASISOBJEKT* o) { baeume.emplace_back(o); });
  FuerAlleAufInsel(insel, TYP_FELS, [&](BASISOBJEKT* o) {
    auto* fels = static_cast<FELS*>(o);
    felsen.emplace_back(fels);
    // `steine` and `felsen` share their index, so both grow together.
    steine.push_back(fels->steine);
  });
  FuerAlleAufInsel(insel, -1, [&](BASISOBJEKT* o) {
    // Buildings already standing count as booked and are not charged later.
    if (dynamic_cast<GEBAUDE*>(o)) gebaeude.insert(o);
  });
}

WARENMENGE BUCH::Zaehle() {
  WARENMENGE w = ZaehleAlleWaren();
  for (int32_t g = 0; g < WARENANZAHL; ++g) w[g] += depotlager[g];
  // Settlers are tallied in `siedler`, not as a good, so BucheNeuenBau skips them too.
  w[ZALP_WARE] = 0;
  return w;
}

WARENMENGE BUCH::Reserve() const {
  WARENMENGE r;
  for (const POSITION& f : inseln) {
    const INSEL* insel = karte->GibInsel(f);
    for (int32_t s = 0; s < SCHICHTEN; ++s)
      for (int32_t g = 0; g < WARENANZAHL; ++g) r[g] += insel->vorrat[s][g];
  }
  r[KORN] = r[ZEITSPULE] = 0;  // soil and time are no goods
  return r;
}

void BUCH::Beobachte() {
  std::set<const BASISOBJEKT*> jetzt;
  for (const POSITION& insel : inseln)
    FuerAlleAufInsel(insel, -1, [&](BASISOBJEKT* o) {
      if (!dynamic_cast<GEBAUDE*>(o)) return;
      jetzt.insert(o);
      if (!gebaeude.count(o)) BucheNeuenBau(o);
      auto* p = dynamic_cast<PRODGEB*>(o);
      if (p == nullptr) return;
      ZUSTAND z = Lies(p);
      auto alt = zustaende.find(p);
      // At first sight there is no earlier state, so the state is only stored and nothing is
      // booked.
      if (alt != zustaende.end()) Buche(p, alt->second, z);
      zustaende[p] = z;
    });
  // The set is replaced, not extended, so demolished buildings drop out.
  gebaeude.swap(jetzt);
}

void BUCH::BucheNeuenBau(BASISOBJEKT* o) {
  if (!baukosten) return;
  const int32_t typ = o->GibTyp();
  if (typ != TYP_HAUPTQ) {
    const auto& k = GibTypdaten(typ).kosten;
    verbraucht[MUENZE] += k.muenze;
    verbraucht[HOLZ] += k.holz;
    verbraucht[BRETT] += k.brett;
    verbraucht[STEIN] += k.stein;
  }
  // A construction site's debt is used up there; a headquarters' first stock is made.
  const WARENMENGE& lager = static_cast<GEBAUDE*>(o)->lager;
  for (int32_t g = 0; g < WARENANZAHL; ++g) {
    if (g == ZALP_WARE) continue;
    if (lager[g] > 0) gemacht[g] += lager[g];
    // The stock is negative here, so subtracting it adds: a debt of -8 raises the use by 8.
    if (lager[g] < 0) verbraucht[g] -= lager[g];
  }
}

WARENMENGE BUCH::Erwartet() const {
  WARENMENGE e = anfang;
  const WARENMENGE r = Reserve();
  // A reserve of 40 at the start that is now 38 adds 2 to the expected stock. Goods gone to the
  // front have left the world and are subtracted.
  for (int32_t g = 0; g < WARENANZAHL; ++g)
    e[g] += gemacht[g] - verbraucht[g] + reserve[g] - r[g] - (andieFront[g] - schonAnDerFront[g]);
  e[HOLZ] += Gefaellt();
  e[STEIN] += Gehauen();
  return e;
}

int32_t BUCH::Gefaellt() const {
  int32_t n = 0;
  for (const auto& b : baeume) n += b.IstLebendig() ? 0 : 1;
  return n;
}

int32_t BUCH::Gehauen() const {
  // 2 Stein per chip; the last chip removes the rock.
  int32_t spaene = 0;
  // A rock that came in with 5 and now has 3 gave 2 chips, so 4 Stein; once gone it gave 5 + 1
  // chips, so 12.
  for (size_t i = 0; i < felsen.size(); ++i)
    spaene += felsen[i].IstLebendig() ? steine[i] - felsen[i].Gib()->steine : steine[i] + 1;
  return 2 * spaene;
}

ZUSTAND BUCH::Lies(PRODGEB* p) {
  ZUSTAND z{p->arbeitet, p->fortschritt, 0.0};
  if (auto* k = dynamic_cast<KOHLEKR*>(p)) z.uhr = k->brennzeit;
  if (auto* d = dynamic_cast<DORF*>(p)) z.uhr = d->steueruhr;
  return z;
}

void BUCH::Buche(PRODGEB* p, const ZUSTAND& alt, const ZUSTAND& neu) {
  // A building switched off ends its cycle without the product; what it took is lost.
  const bool beginnt = !alt.arbeitet && neu.arbeitet;
  // Both flags are edges between two frames; a building that works in both gives neither.
  const bool endet = alt.arbeitet && !neu.arbeitet && !p->IstAngehalten();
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
      // A rise in burn time is the sign of new fuel, booked as one unit.
      if (neu.uhr > alt.uhr) verbraucht[static_cast<KOHLEKR*>(p)->GibBrennstoff()] += 1;
      break;
    case TYP_DORF:
      if (beginnt) verbraucht[BROT] += 2;
      if (endet) siedler += 1;
      // The coin follows the tax clock's return to zero, independent of the work cycle.
      if (neu.uhr == 0.0 && alt.uhr > 0.0) gemacht[MUENZE] += 1;
      break;
    case TYP_KATA:
      if (beginnt) verbraucht[STEIN] += 1;
      break;
    case TYP_ZKLOSTER: {
      auto* k = static_cast<ZKLOSTER*>(p);
      // In this direction the building may work on without a pause, so a drop in progress, say
      // from 0.9 to 0.1, marks the finished product.
      if (k->richtung && alt.arbeitet && neu.arbeitet && neu.fortschritt < alt.fortschritt)
        gemacht[ZEITSPULE] += 1;
      if (!k->richtung && beginnt) verbraucht[ZEITSPULE] += 1;
      break;
    }
    default:
      break;
  }
}
