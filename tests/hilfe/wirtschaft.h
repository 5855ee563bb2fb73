#pragma once
// The economy's classes on a small hand-drawn world: the real classes entered in the
// factory, buildings set down by the placement rules (free of cost), and helpers to step
// the world and count settlers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/zalp.h"
#include "hilfe/welt.h"
#include "testhilfe.h"

// The global object list (also in core/globale.h, which clashes with <unistd.h>).
extern OBJEKTLISTE* objektliste;

class WirtschaftTest : public LeererOrdnerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The world from the rows (one layer), with the object list sized to 3 layers.
  TESTWELT Baue(const std::vector<std::string>& zeilen);
  // A building set down as the player places it (cost table empty): none when refused.
  BASISOBJEKT* Setze(int32_t typ, POSITION feld);
  HAUPTQ* SetzeHQ(POSITION feld) { return dynamic_cast<HAUPTQ*>(Setze(TYP_HAUPTQ, feld)); }
  // An object made at the field's corner without placement rules (trees, rocks, settlers).
  BASISOBJEKT* Neu(int32_t typ, double x, double y, double z = 0.0);
  ZALP* NeuerZalp(POSITION feld);
  // Frames of the object list.
  void Ticke(int n);
  // Steps until the condition holds, at most `grenze` frames; the frames it took, or -1.
  template <class F>
  int TickeBis(F&& bedingung, int grenze = 5000) {
    for (int i = 0; i < grenze; ++i) {
      if (bedingung()) return i;
      objektliste->Ticke();
    }
    return bedingung() ? grenze : -1;
  }
  // Settler objects in the world.
  static int ZaehleZalpe();
};

// A small settlement on the generated world: a headquarters, a road along the row north of
// it to a woodcutter among trees, and a stonemason on the same road near rocks.
struct SIEDLUNG {
  HAUPTQ* hq = nullptr;
  HOLZF* holzf = nullptr;
  STEINMTZ* steinmetz = nullptr;
  std::vector<POSITION> strasse;  // the road fields, from the headquarters' end
};
// Searches the layers in order for the first place where the settlement fits (with at least
// `baeume` trees and `felsen` rocks within four fields of its producers) and builds it
// through the factory. All members none when no place fits.
SIEDLUNG BaueSiedlung(int32_t laenge = 8, int32_t baeume = 6, int32_t felsen = 2);

// The footprint is free land without road at the anchor and no object stands in its box.
bool IstBauplatz(POSITION anker, POSITION groesse);

// The first field (layers, rows, columns in order) where a building of that footprint
// could be set down, on the island of `insel` (or, with anderswo, on any other island but
// the sky), that is not one of the fields to avoid; x = -1 when there is none.
POSITION SucheBauplatz(POSITION insel, POSITION groesse, bool anderswo = false,
                       const std::vector<POSITION>& ausser = {});

// Sets the kinds down on the headquarters' island in the given order, each as near the
// road field `strassenende` as it fits (within `weite` fields) with a free field north of
// it, clears the trees and rocks there and lays a road over land from `strassenende` to
// that field. The number set down.
size_t SetzeWerkhof(HAUPTQ* hq, POSITION strassenende, const std::vector<int32_t>& arten,
                    int32_t weite);

// Goods in the world: every building's stock and every settler's cargo.
WARENMENGE ZaehleWaren();

// For the showcase programs in a 1024 x 768 window. Builds the game on the artificial
// clock with the world generated from seed 4711.
void StarteSchaubild();
// Runs frames of 20 ms until the condition holds, at most 40000; the frames run.
int LaufeBisBildSteht(const std::function<bool()>& bedingung);
// Prints why there is no picture and tears the game down; the program's exit code.
int GibAuf(const char* grund);
// Centres the view on the map point (x, y) of layer z.
void ZentriereAnsicht(double x, double y, int32_t z);
// Pauses the world, prints "bereit nach N Bildern", keeps drawing on the real clock for
// the seconds given, shuts down and tears the game down; the program's exit code.
int ZeigeStehendesBild(int bilder, int sekunden);

// The ledger of an island's goods: what one building did between two frames, read off its state: a cycle starts (working
// flag set) with its inputs taken and ends (flag cleared) with its product made.
struct ZUSTAND {
  bool arbeitet = false;
  double fortschritt = 0.0;
  double uhr = 0.0;  // the burn time, the village's tax clock
};

class BUCH {
 public:
  explicit BUCH(POSITION insel) : feld(insel) {
    anfang = Zaehle();
    reserve = Reserve();
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_BAUM, ORT(-1, 0, 0), ORT(), nullptr); o;
         o = objektliste->FindeAufInsel(feld, TYP_BAUM, ORT(-1, 0, 0), ORT(), o))
      baeume.emplace_back(o);
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_FELS, ORT(-1, 0, 0), ORT(), nullptr); o;
         o = objektliste->FindeAufInsel(feld, TYP_FELS, ORT(-1, 0, 0), ORT(), o)) {
      felsen.emplace_back(static_cast<FELS*>(o));
      steine.push_back(static_cast<FELS*>(o)->steine);
    }
  }
  // Stocks and cargo of the world and the depot store, settlers left out.
  static WARENMENGE Zaehle() {
    WARENMENGE w = ZaehleWaren();
    for (int32_t g = 0; g < WARENANZAHL; ++g) w[g] += depotlager[g];
    w[ZALP_WARE] = 0;
    return w;
  }
  WARENMENGE Reserve() const {
    WARENMENGE r;
    const INSEL* insel = karte->GibInsel(feld);
    for (int32_t s = 0; s < SCHICHTEN; ++s)
      for (int32_t g = 0; g < WARENANZAHL; ++g) r[g] += insel->vorrat[s][g];
    r[KORN] = r[ZEITSPULE] = 0;  // soil and time are no goods
    return r;
  }
  // Reads every production building of the island after a frame.
  void Beobachte() {
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, -1, ORT(-1, 0, 0), ORT(), nullptr); o;
         o = objektliste->FindeAufInsel(feld, -1, ORT(-1, 0, 0), ORT(), o)) {
      auto* p = dynamic_cast<PRODGEB*>(o);
      if (p == nullptr) continue;
      ZUSTAND jetzt = Lies(p);
      auto alt = zustaende.find(p);
      if (alt != zustaende.end()) Buche(p, alt->second, jetzt);
      zustaende[p] = jetzt;
    }
  }
  // The building's state is taken as it is now (after the test changed it by hand).
  void Merke(PRODGEB* p) { zustaende[p] = Lies(p); }
  void Vergiss(PRODGEB* p) { zustaende.erase(p); }

  WARENMENGE Erwartet() const {
    WARENMENGE e = anfang;
    const WARENMENGE r = Reserve();
    for (int32_t g = 0; g < WARENANZAHL; ++g) e[g] += gemacht[g] - verbraucht[g] + reserve[g] - r[g];
    e[HOLZ] += Gefaellt();
    e[STEIN] += 2 * Gehauen();
    return e;
  }
  int32_t Gemacht(int32_t ware) const { return gemacht[ware]; }
  int32_t Verbraucht(int32_t ware) const { return verbraucht[ware]; }
  int32_t Siedler() const { return siedler; }
  int32_t Gefaellt() const {
    int32_t n = 0;
    for (const auto& b : baeume) n += b.IstLebendig() ? 0 : 1;
    return n;
  }
  // Chips broken off the rocks: each gave 2 Stein; a rock that is gone gave one more than
  // the stones it had.
  int32_t Gehauen() const {
    int32_t n = 0;
    for (size_t i = 0; i < felsen.size(); ++i)
      n += felsen[i].IstLebendig() ? steine[i] - felsen[i].Gib()->steine : steine[i] + 1;
    return n;
  }
  // Frames at which the farm ended a cycle.
  std::vector<int> ernten;
  int bild = 0;

 private:
  static ZUSTAND Lies(PRODGEB* p) {
    ZUSTAND z{p->arbeitet, p->fortschritt, 0.0};
    if (auto* k = dynamic_cast<KOHLEKR*>(p)) z.uhr = k->brennzeit;
    if (auto* d = dynamic_cast<DORF*>(p)) z.uhr = d->steueruhr;
    return z;
  }
  void Buche(PRODGEB* p, const ZUSTAND& alt, const ZUSTAND& neu) {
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

  POSITION feld;
  WARENMENGE anfang, reserve, gemacht, verbraucht;
  int32_t siedler = 0;
  std::vector<VERWEIS<BASISOBJEKT>> baeume;
  std::vector<VERWEIS<FELS>> felsen;
  std::vector<int32_t> steine;
  std::map<PRODGEB*, ZUSTAND> zustaende;
};

// The settlers of the world: stored in the headquarters, at home in the producers, under
// way, but for the headquarters' carriers, which are made for each trip.
inline int32_t ZaehleSiedler(HAUPTQ* hq) {
  int32_t n = hq->lager[ZALP_WARE];
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      if (auto* p = dynamic_cast<PRODGEB*>(o)) n += p->arbeiterDaheim + p->traegerDaheim;
      if (auto* zalp = dynamic_cast<ZALP*>(o))
        n += zalp->GibHeim() == hq && zalp->auftrag == AUFTRAG_TRAGEN ? 0 : 1;
    }
  return n;
}
