/*
 * Sets up two islands joined by a bridge with a linked station at each end, and counts goods with
 * vehicle cargo included. BaueStrecke takes its places from the letters of a drawn map, while
 * BaueInselpaar searches the generated map for them; both hand the bridge to
 * BaueBrueckeUndVerbinde. Everything works on the global karte and objektliste, which must exist
 * beforehand. Buildings go through the factory with the cost table emptied, so they need no stock
 * to pay for them.
 */
#include "hilfe/transport.h"

#include "core/globale.h"
#include "core/karte.h"

#include <algorithm>
#include <cstdlib>

// Station 's' is at x = 3 and 't' at x = 8, which leaves the sky fields 4 to 7 for the bridge.
// Each headquarters letter has free land to its right and below, enough for a footprint of 2 x 2.
const std::vector<std::string> ZWEI_INSELN_MIT_BRUECKE = {
    "#==s....t=##",
    "#h##....#g##",
    "####....####",
};

BAHNHOF* BaueBrueckeUndVerbinde(BAHNHOF* a, int32_t richtung) {
  auto* b = dynamic_cast<BAHNHOF*>(karte->BaueBruecke(a->GibFeld(), richtung));
  // A refused bridge, or an object that is no station, ends here with nothing linked.
  if (b == nullptr) return nullptr;
  BAHNHOF::Verbinde(a, b, false);
  BAHNHOF::Verbinde(b, a, false);
  return b;
}

STRECKE BaueStrecke(const TESTWELT& welt, bool mitHQB) {
  STRECKE s;
  objektliste->kosten.clear();
  auto setze = [](int32_t typ, POSITION p) {
    return objektliste->Erzeuge(typ, p.x, p.y, p.z, PLATZIERUNG::BAUEN);
  };
  // This headquarters must come before B's: the world's first is the finished one, the second a
  // construction site.
  s.hqA = dynamic_cast<HAUPTQ*>(setze(TYP_HAUPTQ, welt['h']));
  s.a = dynamic_cast<BAHNHOF*>(setze(TYP_BAHNHOF, welt['s']));
  if (s.a == nullptr) return s;
  s.b = BaueBrueckeUndVerbinde(s.a, 1);
  if (mitHQB) s.hqB = dynamic_cast<HAUPTQ*>(setze(TYP_HAUPTQ, welt['g']));
  // Taken from the letters, not from the bridge built; row 0 and layer 0 are fixed, so both
  // stations must lie there. On the drawn map this gives x = 4, 5, 6, 7.
  for (int32_t x = welt['s'].x + 1; x < welt['t'].x; ++x) s.bruecke.emplace_back(x, 0, 0);
  return s;
}

std::vector<ZUG*> AlleZuege() { return AlleVon<ZUG>(); }

WARENMENGE ZaehleAlleWarenAusser(int32_t ware) {
  WARENMENGE summe = ZaehleAlleWaren();
  summe[ware] = 0;
  return summe;
}

WARENMENGE ZaehleAlleWaren() {
  // ZaehleWaren looks at buildings and settlers only, so the cargo of the vehicles is added to its
  // sum.
  WARENMENGE summe = ZaehleWaren();
  for (ZUG* zug : AlleZuege())
    for (int32_t w = 0; w < WARENANZAHL; ++w) summe[w] += zug->ladung[w];
  return summe;
}

namespace {

bool Enthaelt(POSITION anker, POSITION groesse, POSITION p) {
  // The far edges are exclusive: anchor (3, 1) with size 2 x 2 covers x 3 to 4 and y 1 to 2.
  return p.z == anker.z && p.x >= anker.x && p.x < anker.x + groesse.x && p.y >= anker.y &&
         p.y < anker.y + groesse.y;
}

// A place for a building of that footprint on the island of `nahe`, as near as may be
// (within `weite` fields), reached from `nahe` by a land path of at most `laenge` steps that
// crosses none of its other fields and none of the fields to avoid; x = -1 when none.
POSITION SucheNahenPlatz(POSITION nahe, POSITION groesse, int32_t weite, int32_t laenge,
                         const std::vector<POSITION>& meiden, WEG& weg) {
  const INSEL* insel = karte->GibInsel(nahe);
  for (int32_t r = 1; r <= weite; ++r)
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; ++dx) {
        // Only the rim of the square is tried, so nearer places win; for r = 2 that is 16 of the
        // 25 fields.
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const POSITION p(nahe.x + dx, nahe.y + dy, nahe.z);
        // IstBauplatz comes first because p may lie off the map, which it rejects before the
        // island is looked up.
        if (!IstBauplatz(p, groesse) || karte->GibInsel(p) != insel) continue;
        if (Enthaelt(p, groesse, nahe)) continue;
        bool frei = true;
        for (const POSITION& m : meiden) frei = frei && !Enthaelt(p, groesse, m);
        if (!frei) continue;
        // Overwritten for each candidate that gets this far, so the caller may use weg only when a
        // place was returned.
        weg = FindeWeg(nahe, p, WEGREGEL::LAND, 75);
        // The path holds both its ends: 6 steps make 7 fields.
        if (weg.empty() || static_cast<int32_t>(weg.size()) > laenge + 1) continue;
        // The ends are exempt: the last field is the anchor itself, and the first may be on the
        // list to avoid, as when a port's path starts at the headquarters' anchor.
        for (size_t i = 1; i + 1 < weg.size(); ++i) {
          frei = frei && !Enthaelt(p, groesse, weg[i]);
          for (const POSITION& m : meiden) frei = frei && weg[i] != m;
        }
        if (frei) return p;
      }
  return POSITION(-1, 0, 0);
}

// Lays a road on the fields between the ends of the path; the fields laid.
std::vector<POSITION> LegeStrasse(const WEG& weg) {
  std::vector<POSITION> gelegt;
  // Written as i + 1 < size because size() - 1 would wrap round for an empty path.
  for (size_t i = 1; i + 1 < weg.size(); ++i) {
    FELD& f = karte->GibFeld(weg[i]);
    f.SetzeStrasse(true, true);
    f.MeldeAenderung();
    gelegt.push_back(weg[i]);
  }
  return gelegt;
}

BASISOBJEKT* Setze(int32_t typ, POSITION p) {
  objektliste->kosten.clear();
  return objektliste->Erzeuge(typ, p.x, p.y, p.z, PLATZIERUNG::BAUEN);
}

}  // namespace

// Takes the first fit in the order of layers, rows and columns. All places are chosen before
// anything is built, so a rejected candidate leaves the world unchanged. Once building has begun,
// a refusal gives an empty result, but what was already set down stays.
INSELPAAR BaueInselpaar(bool haefen, int32_t hoechsteStrasse) {
  INSELPAAR paar;
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x < karte->breite; ++x) {
        const POSITION s(x, y, z);
        if (!karte->GibFeld(s).IstLand() || !IstBauplatz(s, POSITION(1, 1, 0))) continue;
        const int32_t maske = karte->SucheBrueckenziele(s);
        if (maske == 0) continue;
        // Picks the lowest direction set in the mask: binary 1010 gives 1. The test for 0 above is
        // what guarantees that this loop ends.
        int32_t richtung = 0;
        while ((maske & (1 << richtung)) == 0) ++richtung;
        // Walks over the sky to the first land; this relies on SucheBrueckenziele having reported
        // a far shore in that direction.
        POSITION t = s + RICHTUNGEN[richtung];
        while (!karte->GibFeld(t).IstLand()) t += RICHTUNGEN[richtung];
        std::vector<POSITION> bruecke;
        for (POSITION p = s + RICHTUNGEN[richtung]; p != t; p += RICHTUNGEN[richtung])
          bruecke.push_back(p);
        if (bruecke.size() < 2) continue;  // a bridge worth showing
        WEG wegA, wegB, wegHA, wegHB;
        const POSITION hqA = SucheNahenPlatz(s, POSITION(2, 2, 0), 5, hoechsteStrasse, {}, wegA);
        if (hqA.x < 0) continue;
        const POSITION hqB = SucheNahenPlatz(t, POSITION(2, 2, 0), 5, hoechsteStrasse, {}, wegB);
        if (hqB.x < 0) continue;
        POSITION hafenA(-1, 0, 0), hafenB(-1, 0, 0);
        if (haefen) {
          std::vector<POSITION> meidenA(wegA.begin(), wegA.end());
          // i = 0 to 3 gives the offsets (0,0), (1,0), (0,1), (1,1), the four fields of the
          // headquarters. With the station's road they are kept free of the port and its road.
          for (int32_t i = 0; i < 4; ++i) meidenA.emplace_back(hqA.x + i % 2, hqA.y + i / 2, z);
          hafenA = SucheNahenPlatz(hqA, POSITION(2, 2, 0), 6, hoechsteStrasse, meidenA, wegHA);
          std::vector<POSITION> meidenB(wegB.begin(), wegB.end());
          for (int32_t i = 0; i < 4; ++i) meidenB.emplace_back(hqB.x + i % 2, hqB.y + i / 2, z);
          hafenB = SucheNahenPlatz(hqB, POSITION(2, 2, 0), 6, hoechsteStrasse, meidenB, wegHB);
          if (hafenA.x < 0 || hafenB.x < 0) continue;
        }
        STRECKE& st = paar.strecke;
        st.hqA = dynamic_cast<HAUPTQ*>(Setze(TYP_HAUPTQ, hqA));
        st.a = dynamic_cast<BAHNHOF*>(Setze(TYP_BAHNHOF, s));
        if (st.hqA == nullptr || st.a == nullptr) return INSELPAAR();
        paar.strasseA = LegeStrasse(wegA);
        st.b = BaueBrueckeUndVerbinde(st.a, richtung);
        st.hqB = dynamic_cast<HAUPTQ*>(Setze(TYP_HAUPTQ, hqB));
        if (st.b == nullptr || st.hqB == nullptr) return INSELPAAR();
        paar.strasseB = LegeStrasse(wegB);
        st.bruecke = bruecke;
        if (haefen) {
          // The ports' own roads run from the headquarters to them.
          paar.hafenA = dynamic_cast<LHAFEN*>(Setze(TYP_LHAFEN, hafenA));
          paar.hafenB = dynamic_cast<LHAFEN*>(Setze(TYP_LHAFEN, hafenB));
          if (paar.hafenA == nullptr || paar.hafenB == nullptr) return INSELPAAR();
          // The route is searched again on the map as it now stands, with buildings and roads in
          // place. Its fields are not added to strasseA, which holds the station's road alone.
          LegeStrasse(FindeWeg(hqA, hafenA, WEGREGEL::LAND, 75));
          LegeStrasse(FindeWeg(hqB, hafenB, WEGREGEL::LAND, 75));
        }
        return paar;
      }
  return paar;
}
