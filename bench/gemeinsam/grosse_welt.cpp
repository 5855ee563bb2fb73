/*
 * Sets up a large world for benchmarks and an economy on it. ErstelleGrosseWelt has to run first,
 * because the other functions work on the karte and objektliste it leaves behind. Siedle scans the
 * map, lets PasstSiedlung test each place and SetzeOrtschaft build there, while Ortschaft gathers
 * such a record from buildings that already stand. In both, erzeuger and wege run in step, and
 * FuelleLaeufer relies on that when it picks producer and path by one index.
 */
#include "gemeinsam/grosse_welt.h"

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "economy/hauptq.h"
#include "economy/prodgeb.h"
#include "economy/zalp.h"
#include "hilfe/wirtschaft.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

constexpr int32_t ERZEUGER = 10;           // woodcutters, and as many stonemasons
// The first two columns belong to the headquarters' footprint, the other ten to the producers:
// column 2 holds the first pair, column 11 the last, which is also the road's last field.
constexpr int32_t STRASSE = ERZEUGER + 2;  // road length: headquarters and ten producers
constexpr int32_t WERKHOF_WEITE = 20;      // how far from the road's end the yard may stand

// Rows y - 1 (producers), y (road) and y + 1 (producers, headquarters from x with its 2 x 2
// footprint), all land of one island with no building yet and no settlement.
bool PasstSiedlung(POSITION p, const std::vector<ORTSCHAFT>& orte) {
  INSEL* insel = karte->GibInsel(p);
  if (insel == karte->ebenen[p.z]->inseln.front().get()) return false;  // the sky
  for (int32_t dy = -1; dy <= 2; ++dy)
    for (int32_t dx = 0; dx < STRASSE; ++dx) {
      // Row y + 2 is needed only for the second row of the headquarters, so two fields suffice
      // there.
      if (dy == 2 && dx > 1) continue;
      const POSITION q(p.x + dx, p.y + dy, p.z);
      if (!karte->IstGueltig(q)) return false;
      const FELD& f = karte->GibFeld(q);
      if (!f.IstLand() || f.IstBelegt() || f.insel != insel) return false;
    }
  for (const ORTSCHAFT& s : orte)
    if (karte->GibInsel(s.hq->GibFeld()) == insel) return false;
  return true;
}

// Clears trees and rocks off the settlement's fields, lays the road and sets the buildings
// down through the factory.
ORTSCHAFT SetzeOrtschaft(POSITION p) {
  const ORT unten = Kastenecke(ORT(p.x - 0.01, p.y - 1.01, p.z)), oben(p.x + STRASSE, p.y + 3, p.z);
  std::vector<BASISOBJEKT*> weg;
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(p, -1, unten, oben, nullptr); o;
       o = objektliste->FindeAufInsel(p, -1, unten, oben, o))
    weg.push_back(o);
  // Removed only after the search is done, since each search step goes on from the object found
  // before.
  for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
  for (int32_t dx = 0; dx < STRASSE; ++dx) {
    FELD& f = karte->GibFeld(p.x + dx, p.y, p.z);
    f.SetzeStrasse(true, true);
    f.MeldeAenderung();
  }
  objektliste->kosten.clear();
  ORTSCHAFT s;
  s.hq = static_cast<HAUPTQ*>(objektliste->Erzeuge(TYP_HAUPTQ, p.x, p.y + 1, p.z, PLATZIERUNG::BAUEN));
  if (!s.hq->IstFertig()) {  // the benchmark supplies what a site owes
    for (int32_t w : {HOLZ, BRETT, MUENZE, STEIN}) s.hq->lager[w] = 0;
    s.hq->Ticke();
  }
  // Filled only now, because the site step above works on the same stock entries and sets four of
  // them to zero.
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) s.hq->lager[ware] = 1000000;
  s.hq->lager[ZALP_WARE] = 1000;
  for (int32_t i = 0; i < ERZEUGER; ++i) {
    const int32_t x = p.x + 2 + i;
    s.erzeuger.push_back(static_cast<PRODGEB*>(
        objektliste->Erzeuge(TYP_HOLZF, x, p.y + 1, p.z, PLATZIERUNG::BAUEN)));
    s.erzeuger.push_back(static_cast<PRODGEB*>(
        objektliste->Erzeuge(TYP_STEINMTZ, x, p.y - 1, p.z, PLATZIERUNG::BAUEN)));
  }
  // Searched once the road and all the producers stand, in the order of erzeuger, so that wege[i]
  // leads to erzeuger[i].
  for (PRODGEB* e : s.erzeuger)
    s.wege.push_back(FindeWeg(s.hq->GibFeld(), e->GibFeld(), WEGREGEL::STRASSE, 75));
  return s;
}

}  // namespace

const std::vector<int32_t> WERKHOF = {
    TYP_DORF, TYP_FABRIK, TYP_ZEITKR, TYP_SAEGE, TYP_KOHLEKR, TYP_MUNZPR, TYP_FARM,
    TYP_MINEG, TYP_STAHLW, TYP_ZKLOSTER, TYP_AKW, TYP_KASERNE, TYP_EISENH, TYP_MINEL,
    TYP_GEOFORSCH, TYP_MINEM, TYP_BACK, TYP_BOHRTURM, TYP_KATA,
};

void ErstelleGrosseWelt(uint32_t saat) {
  if (!spielstand) spielstand = new SPIELSTAND();
  spielstand->wirdGeladen = false;
  spielstand->KarteX = spielstand->KarteY = 150;
  spielstand->Insel = 600;
  spielstand->Rohstoffe = 150;
  if (!objektliste) {
    MeldeKlassenAn();
    objektliste = new OBJEKTLISTE();
    objektliste->SetzeEbenen(3);
  }
  objektliste->Leere();  // the old world's objects, as before a load
  delete karte;
  karte = new KARTE();
  SetzeZufall(saat);
  karte->Erstelle(150, 150, 3);
}

void Verdichte(size_t ziel) {
  while (objektliste->GibAnzahl() < ziel) {
    POSITION p(Zufall() % karte->breite, Zufall() % karte->hoehe, Zufall() % 3);
    if (karte->GibFeld(p).IstLand())
      objektliste->Erzeuge(TYP_BAUM, p.x + 0.3, p.y + 0.3, p.z, PLATZIERUNG::KEINE);
  }
}

std::vector<ORTSCHAFT> Siedle(int32_t inseln, const std::vector<int32_t>& werkhof) {
  std::vector<ORTSCHAFT> orte;
  const size_t n = static_cast<size_t>(inseln);
  // y starts at 1 and stops two rows early because the pattern takes rows y - 1 to y + 2. On a map
  // 150 wide the last x tried is 138, whose road covers columns 138 to 149.
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 1; y + 2 < karte->hoehe && orte.size() < n; ++y)
      for (int32_t x = 0; x + STRASSE <= karte->breite && orte.size() < n; ++x)
        if (PasstSiedlung(POSITION(x, y, z), orte)) {
          orte.push_back(SetzeOrtschaft(POSITION(x, y, z)));
          orte.back().werkhof =
              SetzeWerkhof(orte.back().hq, POSITION(x + STRASSE - 1, y, z), werkhof,
                           WERKHOF_WEITE) == werkhof.size();
        }
  return orte;
}

ORTSCHAFT Ortschaft(HAUPTQ* hq) {
  ORTSCHAFT s;
  s.hq = hq;
  const INSEL* insel = karte->GibInsel(hq->GibFeld());
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(hq->GibFeld().z)) {
    auto* e = dynamic_cast<PRODGEB*>(o);
    if (!e || karte->GibInsel(e->GibFeld()) != insel) continue;
    WEG weg = FindeWeg(hq->GibFeld(), e->GibFeld(), WEGREGEL::STRASSE, 75);
    if (weg.empty()) continue;
    s.erzeuger.push_back(e);
    s.wege.push_back(weg);
  }
  return s;
}

void FuelleLaeufer(std::vector<ORTSCHAFT>& orte, int32_t je, std::vector<VERWEIS<ZALP>>& laeufer) {
  size_t i = 0;
  for (ORTSCHAFT& s : orte) {
    if (s.erzeuger.empty()) continue;
    for (int32_t n = 0; n < je; ++n, ++i) {
      // Slot i counts on across settlements: with je = 3 and producers in both, the first holds
      // slots 0 to 2, the second 3 to 5. A living carrier keeps its slot. Past the end i equals
      // the size, so appending lands in slot i.
      if (i < laeufer.size() && laeufer[i].IstLebendig()) continue;
      const size_t ziel = (i + Zufall()) % s.erzeuger.size();
      ZALP* z = s.hq->SendeWare(s.erzeuger[ziel], KOHLE, 1, &s.wege[ziel]);
      // A null z becomes an empty VERWEIS, which counts as not living, so the slot is tried again
      // on the next call.
      if (i < laeufer.size())
        laeufer[i] = z;
      else
        laeufer.emplace_back(z);
    }
  }
}

int32_t Zaehle(int32_t typ) {
  int32_t n = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) n += o->GibTyp() == typ ? 1 : 0;
  return n;
}
