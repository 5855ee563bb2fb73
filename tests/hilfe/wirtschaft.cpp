/*
 * Sets up and steps small economies, on drawn maps for tests and on the generated world for
 * showcase programs. WirtschaftTest registers the classes and owns the object list for one test;
 * the free functions find building places, lay out settlements and count goods and settlers
 * through the same globals. The searches share IstBauplatz and walk the object list with
 * FindeAufInsel. A showcase calls StarteSchaubild, runs frames until its scene is ready, then ends
 * with one of the Zeige functions or GibAuf, which tear the game down.
 */
#include "hilfe/wirtschaft.h"

#include "core/globale.h"
#include "core/karte.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/prodgeb.h"
#include "platform/uhr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void WirtschaftTest::SetUp() {
  LeererOrdnerTest::SetUp();
  // The factory must know the classes before the first Erzeuge.
  MeldeKlassenAn();
  objektliste = new OBJEKTLISTE();
}

void WirtschaftTest::TearDown() {
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
  // Counted after the list is gone: an object still alive now was not released by it.
  EXPECT_EQ(ZaehleLebendige(), 0u) << "Objekte ueberleben die Objektliste";
  LeererOrdnerTest::TearDown();
}

TESTWELT WirtschaftTest::Baue(const std::vector<std::string>& zeilen) {
  // Must be done here, because BaueTestebenen sizes only a list it creates itself, and SetUp has
  // already made one.
  objektliste->SetzeEbenen(3);
  return BaueTestwelt(zeilen);
}

BASISOBJEKT* WirtschaftTest::Setze(int32_t typ, POSITION feld) {
  objektliste->kosten.clear();
  return objektliste->Erzeuge(typ, feld.x, feld.y, feld.z, PLATZIERUNG::BAUEN);
}

BASISOBJEKT* WirtschaftTest::Neu(int32_t typ, double x, double y, double z) {
  return objektliste->Erzeuge(typ, x, y, z, PLATZIERUNG::KEINE);
}

ZALP* WirtschaftTest::NeuerZalp(POSITION feld) {
  return dynamic_cast<ZALP*>(Neu(TYP_ZALP, feld.x, feld.y, feld.z));
}

void WirtschaftTest::Ticke(int n) {
  for (int i = 0; i < n; ++i) objektliste->Ticke();
}

int WirtschaftTest::ZaehleZalpe() {
  int n = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) n += o->GibTyp() == TYP_ZALP ? 1 : 0;
  return n;
}

BASISOBJEKT* Markiere(int32_t typ, POSITION feld) {
  return objektliste->Erzeuge(typ, feld.x, feld.y, feld.z, PLATZIERUNG::MARKIEREN);
}

bool IstBauplatz(POSITION anker, POSITION groesse) {
  // Comes first, since the checks after it read the map at the anchor.
  if (!karte->IstGueltig(anker)) return false;
  if (!karte->IstFrei(anker, groesse) || karte->GibFeld(anker).IstStrasse()) return false;
  const ORT unten(anker.x, anker.y, anker.z);
  // Stops 0.1 short so that objects on the neighbouring fields do not count: anchor (3, 4) with
  // size 2 x 2 ends at (4.9, 5.9), and a tree at (5, 4) is outside.
  const ORT oben(anker.x + groesse.x - 0.1, anker.y + groesse.y - 0.1, anker.z);
  return objektliste->FindeAufInsel(anker, -1, unten, oben, nullptr) == nullptr;
}

namespace {

// Free land of the island without road or building.
bool IstFreiesLand(POSITION f, const INSEL* insel) {
  if (!karte->IstGueltig(f)) return false;
  const FELD& feld = karte->GibFeld(f);
  return feld.IstLand() && !feld.IstBelegt() && !feld.IstStrasse() && feld.insel == insel;
}

}  // namespace

int32_t ZaehleNahe(POSITION mitte, int32_t typ, double weite) {
  const ORT unten = Kastenecke(ORT(mitte.x - weite, mitte.y - weite, mitte.z));
  // The range is a square, not a circle: centre (10, 10) with weite 4 reaches from 6 to 14 on both
  // axes.
  const ORT oben(mitte.x + weite, mitte.y + weite, mitte.z);
  int32_t n = 0;
  // A null last argument starts the search, and passing the object just found continues behind it.
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(mitte, typ, unten, oben, nullptr); o;
       o = objektliste->FindeAufInsel(mitte, typ, unten, oben, o))
    ++n;
  return n;
}

POSITION SucheBauplatz(POSITION insel, POSITION groesse, bool anderswo,
                       const std::vector<POSITION>& ausser) {
  const INSEL* eigene = karte->GibInsel(insel);
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x < karte->breite; ++x) {
        const POSITION p(x, y, z);
        const bool gleich = karte->GibInsel(p) == eigene;
        // Equal flags mean the wrong island: without anderswo a field elsewhere is skipped, with
        // it a field of the same island.
        if (gleich == anderswo || !karte->GibFeld(p).IstLand()) continue;
        bool meiden = false;
        for (const POSITION& a : ausser)
          meiden = meiden || (std::abs(a.x - x) <= groesse.x && std::abs(a.y - y) <= groesse.y && a.z == z);
        if (!meiden && IstBauplatz(p, groesse)) return p;
      }
  return POSITION(-1, 0, 0);
}

SIEDLUNG BaueSiedlung(int32_t laenge, int32_t baeume, int32_t felsen) {
  SIEDLUNG s;
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 1; y + 2 < karte->hoehe; ++y)
      for (int32_t x = 0; x + laenge + 1 < karte->breite; ++x) {
        // With laenge 8 the headquarters takes x and x + 1, the stonemason x + 5 and the
        // woodcutter x + 8. Below 5 the stonemason would fall on the headquarters, which the
        // separate place checks do not notice.
        const POSITION hq(x, y, z), holz(x + laenge, y, z), stein(x + laenge - 3, y, z);
        INSEL* insel = karte->GibInsel(hq);
        if (!IstBauplatz(hq, POSITION(2, 2, 0)) || !IstBauplatz(holz, POSITION(1, 1, 0)) ||
            !IstBauplatz(stein, POSITION(1, 1, 0)))
          continue;
        bool strasseGeht = true;
        std::vector<POSITION> strasse;
        for (int32_t i = 0; i <= laenge && strasseGeht; ++i) {
          const POSITION p(x + i, y - 1, z);
          const FELD& f = karte->GibFeld(p);
          strasseGeht = f.IstLand() && !f.IstBelegt() && f.insel == insel;
          strasse.push_back(p);
        }
        if (!strasseGeht || karte->GibInsel(holz) != insel) continue;
        if (ZaehleNahe(holz, TYP_BAUM, 4.0) < baeume || ZaehleNahe(stein, TYP_FELS, 4.0) < felsen)
          continue;
        // Up to here the map was only read, so rejected places leave no trace; from here on the
        // place is settled.
        for (const POSITION& p : strasse) {
          FELD& f = karte->GibFeld(p);
          f.SetzeStrasse(true, true);
          f.MeldeAenderung();
        }
        objektliste->kosten.clear();
        s.hq = dynamic_cast<HAUPTQ*>(objektliste->Erzeuge(TYP_HAUPTQ, x, y, z, PLATZIERUNG::BAUEN));
        s.holzf = dynamic_cast<HOLZF*>(
            objektliste->Erzeuge(TYP_HOLZF, holz.x, holz.y, z, PLATZIERUNG::BAUEN));
        s.steinmetz = dynamic_cast<STEINMTZ*>(
            objektliste->Erzeuge(TYP_STEINMTZ, stein.x, stein.y, z, PLATZIERUNG::BAUEN));
        s.strasse = strasse;
        return s;
      }
  return s;
}

void RaeumeKasten(POSITION insel, const ORT& ecke, const ORT& oben) {
  const ORT unten = Kastenecke(ecke);
  // Collected first and removed afterwards, because the search continues from the object found
  // last and that one must still be in the list.
  std::vector<BASISOBJEKT*> weg;
  for (int32_t art : {TYP_BAUM, TYP_FELS})
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(insel, art, unten, oben, nullptr); o;
         o = objektliste->FindeAufInsel(insel, art, unten, oben, o))
      weg.push_back(o);
  for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
}

size_t SetzeWerkhof(HAUPTQ* hq, POSITION strassenende, const std::vector<int32_t>& arten,
                    int32_t weite) {
  const INSEL* insel = karte->GibInsel(hq->GibFeld());
  size_t gesetzt = 0;
  // Kinds are placed one after another, so later ones see the buildings and roads of earlier ones.
  // A kind that fits nowhere is passed over and lowers the number returned.
  for (int32_t typ : arten) {
    const POSITION g = GibTypdaten(typ).groesse;
    bool fertig = false;
    for (int32_t r = 1; r <= weite && !fertig; ++r)
      for (int32_t dy = -r; dy <= r && !fertig; ++dy)
        for (int32_t dx = -r; dx <= r && !fertig; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;  // the ring of radius r
          const POSITION a(strassenende.x + dx, strassenende.y + dy, strassenende.z);
          const POSITION tor(a.x, a.y - 1, a.z);
          // The field north of the anchor becomes the end of the new road; it may already be a
          // road.
          bool frei = IstFreiesLand(tor, insel) || (karte->IstGueltig(tor) && karte->GibFeld(tor).IstStrasse());
          for (int32_t i = 0; i < g.x && frei; ++i)
            for (int32_t j = 0; j < g.y && frei; ++j)
              frei = IstFreiesLand(POSITION(a.x + i, a.y + j, a.z), insel);
          if (!frei) continue;
          WEG weg = FindeWeg(strassenende, tor, WEGREGEL::LAND, 400);
          // An empty path is accepted only when that field is the road's end itself and nothing
          // needs joining.
          if (weg.empty() && !(tor == strassenende)) continue;
          // Trees and rocks on the footprint and the new road go first.
          RaeumeKasten(a, ORT(a.x - 0.01, a.y - 1.01, a.z), ORT(a.x + g.x, a.y + g.y, a.z));
          objektliste->kosten.clear();
          // A refusal moves on to the next field, though the trees and rocks here are already
          // gone.
          if (!objektliste->Erzeuge(typ, a.x, a.y, a.z, PLATZIERUNG::BAUEN)) continue;
          weg.push_back(tor);
          for (const POSITION& p : weg) {
            FELD& f = karte->GibFeld(p);
            // Existing road is left as it is, which also makes it harmless if the path already
            // contained tor.
            if (f.IstStrasse()) continue;
            f.SetzeStrasse(true, true);
            f.MeldeAenderung();
          }
          fertig = true;
          ++gesetzt;
        }
  }
  return gesetzt;
}

int32_t ZaehleSiedler(HAUPTQ* hq) {
  // Settlers in store are a ware like any other, so the stock is the starting count.
  int32_t n = hq->lager[ZALP_WARE];
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      if (auto* p = dynamic_cast<PRODGEB*>(o)) n += p->arbeiterDaheim + p->traegerDaheim;
      // Only carriers whose home is this headquarters are left out; a carrier of another building
      // still counts as one settler.
      if (auto* zalp = dynamic_cast<ZALP*>(o))
        n += zalp->GibHeim() == hq && zalp->auftrag == AUFTRAG_TRAGEN ? 0 : 1;
    }
  return n;
}

WARENMENGE ZaehleWaren() {
  WARENMENGE summe;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      // Stays null for objects that are neither building nor settler, and these add nothing.
      const WARENMENGE* m = nullptr;
      if (auto* g = dynamic_cast<GEBAUDE*>(o)) m = &g->lager;
      if (auto* zalp = dynamic_cast<ZALP*>(o)) m = &zalp->ladung;
      if (m)
        for (int32_t w = 0; w < WARENANZAHL; ++w) summe[w] += (*m)[w];
    }
  return summe;
}

std::vector<POSITION> FolgeZalp(ZALP* zalp, int grenze) {
  std::vector<POSITION> gegangen{zalp->GibFeld()};
  // Remembered from the start, as it decides what arrival means: a carrier has arrived when it
  // leaves the carrying state, any other settler when its object is gone.
  const bool traegt = zalp->zustand == ZUSTAND_TRAGEN;
  // The settler may be deleted during a tick, so it is looked up through the reference each time
  // instead of through the bare pointer.
  VERWEIS<ZALP> verweis(zalp);
  const auto Unterwegs = [&] {
    const ZALP* z = verweis.Gib();
    return z != nullptr && (!traegt || z->zustand == ZUSTAND_TRAGEN);
  };
  for (int i = 0; i < grenze && Unterwegs(); ++i) {
    objektliste->Ticke();
    const ZALP* z = verweis.Gib();
    if (z != nullptr && gegangen.back() != z->GibFeld()) gegangen.push_back(z->GibFeld());
  }
  // Asked once more after the loop, so an arrival in the very last frame is no failure.
  if (Unterwegs()) ADD_FAILURE() << "nicht angekommen";
  return gegangen;
}

void StarteSchaubild() {
  ErzeugeGlobaleObjekte();
  // Set before the game starts, so that LaufeBisBildSteht can move time on by itself.
  SetzeKuenstlicheUhr(10000);
  StarteSpiel(4711);
}

int LaufeBisBildSteht(const std::function<bool()>& bedingung) {
  int bild = 0;
  // The limit equals 800 seconds of world time. A result of 40000 does not tell whether the
  // condition held at the end, so the caller has to test it.
  while (bild < 40000 && !bedingung()) {
    StelleUhrVor(20);
    Durchlauf();
    ++bild;
  }
  return bild;
}

int GibAuf(const char* grund) {
  std::puts(grund);
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return 1;
}

void ZentriereAnsicht(double x, double y, int32_t z) {
  // The map is drawn slanted: x + y runs to the right and y - x downwards, 50 pixels per field,
  // less half the window. Point (10, 6) gives (288, -534).
  anzeige->ansicht = POSITION(static_cast<int32_t>(50 * (x + y)) - 512,
                              static_cast<int32_t>(50 * (y - x)) - 384 + 50, z);
}

POSITION FreierZeigerpunkt() {
  for (int32_t y = 700; y >= 200; y -= 25)
    for (int32_t x = 150; x <= 870; x += 30) {
      const POSITION feld = anzeige->BestimmeFeld(POSITION(x, y, 0));
      if (karte->GibFeld(feld).objekt == nullptr) return POSITION(x, y, 0);
    }
  // The window's centre serves when a building stands under every point tried.
  return POSITION(512, 384, 0);
}

namespace {

int ZeigeBild(int bilder, int sekunden, bool weiter, const std::string& dazu) {
  spielpause = !weiter;
  std::printf("bereit nach %d Bildern%s\n", bilder, dazu.c_str());
  // Whoever waits for this line gets it before the drawing loop begins.
  std::fflush(stdout);
  SetzeEchteUhr();
  SetzeHauptschleifeZurueck();  // the marks of the artificial clock mean nothing now
  // Read after the switch to the real clock, as a time from the artificial one would not fit the
  // loop below.
  const uint32_t ende = Jetzt() + static_cast<uint32_t>(sekunden) * 1000;
  // Durchlauf can end the display early by returning false.
  while (Jetzt() < ende && Durchlauf()) {
  }
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return 0;
}

}  // namespace

int ZeigeStehendesBild(int bilder, int sekunden, const std::string& dazu) {
  return ZeigeBild(bilder, sekunden, false, dazu);
}

int ZeigeLaufendesBild(int bilder, int sekunden, const std::string& dazu) {
  return ZeigeBild(bilder, sekunden, true, dazu);
}
