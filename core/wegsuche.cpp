#include "core/wegsuche.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kartenchronik.h"

namespace {

// The number of the latest search or flood, the mark it leaves on the fields it sees
// (FELD::suchmarke): 1 to 2^32 - 1 (as bits), never 0, the mark of a field no search has
// reached. Past the last it starts at 1 again on a map whose marks are all cleared.
uint32_t suchnummer = 0;
// Searches and floods begun, never wrapping: a flood whose marks are the latest is the
// one begun last.
uint64_t suchen = 0;

// For each field (by Feldindex) the steps from its start at which the latest flood reached
// it; an entry counts only where the field's mark is that flood's.
std::vector<int32_t> flutweiten;

size_t Feldindex(POSITION p) {
  return (static_cast<size_t>(p.z) * karte->hoehe + p.y) * karte->breite + p.x;
}

int32_t NeueSuchnummer() {
  ++suchen;
  if (suchnummer == UINT32_MAX) {
    // A number given again would take the fields that an old search marked with it for
    // seen: once in 2^32 searches every mark goes.
    if (karte != nullptr)
      for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
        for (int32_t y = 0; y < karte->hoehe; ++y)
          for (int32_t x = 0; x < karte->breite; ++x) karte->GibFeld(x, y, z).suchmarke = 0;
    suchnummer = 0;
  }
  return static_cast<int32_t>(++suchnummer);
}

bool Erlaubt(WEGREGEL regel, const FELD& f) {
  switch (regel) {
    case WEGREGEL::STRASSE: return f.IstLand() && f.IstStrasse() && !f.IstBelegt();
    case WEGREGEL::LAND: return f.IstLand() && !f.IstBelegt();
    case WEGREGEL::ALLES: return true;
  }
  return false;
}

// One reached position and the index of the one it was reached from.
struct KNOTEN {
  POSITION pos;
  int32_t eltern;
};

WEG FolgeEltern(const std::vector<KNOTEN>& knoten, int32_t letzter, POSITION ziel) {
  WEG weg;
  weg.push_front(ziel);
  for (int32_t i = letzter; i >= 0; i = knoten[i].eltern) weg.push_front(knoten[i].pos);
  return weg;
}

void MerkeStand(WEG& weg) {
  if (weg.empty() || !karte->IstGueltig(weg.front())) return;
  const INSEL* insel = karte->GibInsel(weg.front());
  if (!insel) return;
  weg.geprueftInsel = insel->kennung;
  weg.geprueftStand = insel->aenderungen;
}

// The path FindeWeg(feld, start) finds, for a field that a flood from the start reached
// at `rest` steps, walked down the flood's rounds: the search from the field walks its
// rounds in the order of the directions, so of the shortest paths it finds the one whose
// steps come first in that order, from each field the first neighbour one step nearer
// the start. Every round before the field's is whole; a field between the ends is one the
// flood walked on: reached by it (`weite` gives the steps, -1 for none) and passable; the
// start ends the path only (the search from the field stops when it first sees it).
template <class WEITE>
WEG SteigeAb(POSITION start, POSITION feld, int32_t rest, WEGREGEL regel, WEITE weite) {
  WEG weg;
  weg.push_back(feld);
  for (; rest > 0; --rest) {
    ++aufwand.wegfelder;
    const POSITION hier = weg.back();
    for (const POSITION& richtung : RICHTUNGEN) {
      const POSITION m = hier + richtung;
      if (!karte->IstGueltig(m) || (m == start) != (rest == 1)) continue;
      if (rest == 1 || (weite(m) == rest - 1 && Erlaubt(regel, karte->GibFeld(m)))) {
        weg.push_back(m);
        break;
      }
    }
    if (weg.back() == hier) return WEG();  // only where the map changed since the flood
  }
  MerkeStand(weg);
  return weg;
}

// The trees that keep their fields, the one used longest ago first. Never destroyed, so
// that a tree outliving the statics at the program's end still finds it.
std::list<WEGBAUM*>& Genutzte() {
  static auto* genutzte = new std::list<WEGBAUM*>();
  return *genutzte;
}
size_t eintraegeBehalten = 0;  // of the trees in Genutzte, together
size_t baumgrenzeTest = 0;

// The most fields a flood of WEGGRENZE rounds sees: the diamond of 75 steps.
constexpr size_t BAUMFELDER_MAX = 2 * 75 * 76 + 1;

}  // namespace

void SetzeSuchnummer(uint32_t nummer) { suchnummer = nummer; }

size_t BaumeintraegeMax() {
  if (baumgrenzeTest != 0) return baumgrenzeTest;
  const size_t felder =
      karte != nullptr ? static_cast<size_t>(karte->breite) * karte->hoehe * karte->anzahlEbenen : 0;
  return 4 * felder + BAUMFELDER_MAX;
}

void SetzeBaumeintraegeMax(size_t eintraege) { baumgrenzeTest = eintraege; }

bool IstStrasseFrei(POSITION p) { return Erlaubt(WEGREGEL::STRASSE, karte->GibFeld(p)); }
bool IstLandFrei(POSITION p) { return Erlaubt(WEGREGEL::LAND, karte->GibFeld(p)); }
bool IstPassierbar(POSITION) { return true; }

bool SindEbenenVerbunden(POSITION a, POSITION b) {
  if (!karte->IstGueltig(a) || !karte->IstGueltig(b)) return false;
  return !karte->GibFeld(a.z >= b.z ? a : b).IstLand();
}

WEG FindeWeg(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte) {
  const int32_t n = NeueSuchnummer();
  const bool alles = regel == WEGREGEL::ALLES;

  static std::vector<KNOTEN> knoten;  // the frontiers of all rounds, one after the other
  knoten.clear();
  knoten.push_back({start, -1});
  size_t anfang = 0, ende = 1;
  for (int32_t runde = 0; runde < maxSchritte; ++runde) {
    aufwand.wegfelder += ende - anfang;
    for (size_t i = anfang; i < ende; ++i) {
      const POSITION q = knoten[i].pos;
      for (const POSITION& richtung : RICHTUNGEN) {
        POSITION m = q + richtung;
        if (alles) {
          if (m.z == ziel.z) {
            WEG weg = FolgeEltern(knoten, static_cast<int32_t>(i), ziel);
            MerkeStand(weg);
            return weg;
          }
          const POSITION unten(m.x, m.y, m.z - 1), oben(m.x, m.y, m.z + 1);
          if (ziel.z < m.z && SindEbenenVerbunden(m, unten))
            m = unten;
          else if (ziel.z > m.z && SindEbenenVerbunden(m, oben))
            m = oben;
        }
        if (!karte->IstGueltig(m)) continue;
        if (m == ziel) {
          WEG weg = FolgeEltern(knoten, static_cast<int32_t>(i), ziel);
          MerkeStand(weg);
          return weg;
        }
        FELD& f = karte->GibFeld(m);
        if (f.suchmarke == n) continue;
        f.suchmarke = n;
        if (Erlaubt(regel, f)) knoten.push_back({m, static_cast<int32_t>(i)});
      }
    }
    anfang = ende;
    ende = knoten.size();
  }
  return WEG();
}

WEGFLUT::WEGFLUT(POSITION start_, WEGREGEL regel_, int32_t maxSchritte_)
    : start(start_), regel(regel_), maxSchritte(maxSchritte_) {}

void WEGFLUT::Beginne() {
  nummer = NeueSuchnummer();
  begonnen = suchen;
  flutweiten.resize(static_cast<size_t>(karte->breite) * karte->hoehe * karte->anzahlEbenen);
  runde = 0;
  knoten.assign(1, start);  // not marked: FindeWeg sees its start only from a neighbour
  anfang = 0;
  ende = 1;
}

bool WEGFLUT::Erreicht(POSITION ziel) {
  // Paths between layers are not a flood's: asked, it searches.
  if (regel == WEGREGEL::ALLES) return !FindeWeg(start, ziel, regel, maxSchritte).empty();
  if (!karte->IstGueltig(ziel)) return false;
  if (begonnen == 0 || begonnen != suchen) Beginne();
  const FELD& zielfeld = karte->GibFeld(ziel);
  while (zielfeld.suchmarke != nummer && runde < maxSchritte && anfang < ende) Wachse();
  return zielfeld.suchmarke == nummer;
}

void WEGFLUT::Wachse() {
  // A round of FindeWeg, without its goal test.
  aufwand.wegfelder += ende - anfang;
  for (size_t i = anfang; i < ende; ++i) {
    for (const POSITION& richtung : RICHTUNGEN) {
      const POSITION m = knoten[i] + richtung;
      if (!karte->IstGueltig(m)) continue;
      FELD& f = karte->GibFeld(m);
      if (f.suchmarke == nummer) continue;
      f.suchmarke = nummer;
      flutweiten[Feldindex(m)] = runde + 1;
      if (Erlaubt(regel, f)) knoten.push_back(m);
    }
  }
  anfang = ende;
  ende = knoten.size();
  ++runde;
}

bool WEGFLUT::WaechstAus(size_t felder, POSITION& unten, POSITION& oben) {
  if (regel == WEGREGEL::ALLES) return false;
  if (begonnen == 0 || begonnen != suchen) Beginne();
  size_t genommen = 0;
  while (runde < maxSchritte && anfang < ende) {
    genommen += ende - anfang;
    if (genommen > felder) return false;
    Wachse();
  }
  // A field reached is one walked on, or a neighbour of one.
  aufwand.wegfelder += knoten.size();
  unten = oben = start;
  for (const POSITION& p : knoten) {
    unten = POSITION(std::min(unten.x, p.x), std::min(unten.y, p.y), start.z);
    oben = POSITION(std::max(oben.x, p.x), std::max(oben.y, p.y), start.z);
  }
  unten += POSITION(-1, -1, 0);
  oben += POSITION(1, 1, 0);
  return true;
}

bool WEGFLUT::WaechstBis(size_t felder) {
  if (regel == WEGREGEL::ALLES) return false;
  if (begonnen == 0 || begonnen != suchen) Beginne();
  while (runde < maxSchritte && anfang < ende && anfang < felder) Wachse();
  return runde >= maxSchritte || anfang >= ende;
}

bool WEGFLUT::IstAktuell() const { return begonnen != 0 && begonnen == suchen; }

bool WEGFLUT::IstMarkiert(POSITION p) const {
  return IstAktuell() && karte->IstGueltig(p) && karte->GibFeld(p).suchmarke == nummer;
}

WEG WEGFLUT::WegVon(POSITION feld) {
  if (regel == WEGREGEL::ALLES) return FindeWeg(feld, start, regel, maxSchritte);
  if (!Erreicht(feld)) return WEG();
  return SteigeAb(start, feld, flutweiten[Feldindex(feld)], regel, [this](POSITION m) {
    return karte->GibFeld(m).suchmarke == nummer ? flutweiten[Feldindex(m)] : -1;
  });
}

WEGBAUM::WEGBAUM(WEGREGEL regel_, int32_t maxSchritte_, bool gezaehlt_)
    : regel(regel_),
      maxSchritte(maxSchritte_ < 0 ? 0 : maxSchritte_ > 16000 ? 16000 : maxSchritte_),
      gezaehlt(gezaehlt_) {}

WEGBAUM::~WEGBAUM() { Vergiss(); }

void WEGBAUM::Vergiss() {
  if (behalten && gezaehlt) {
    Genutzte().erase(platz);
    eintraegeBehalten -= eintraege.size();
  }
  behalten = false;
  gueltig = false;
  std::vector<uint64_t>().swap(eintraege);
}

void WEGBAUM::Behalte() {
  if (!gezaehlt) return;
  std::list<WEGBAUM*>& genutzte = Genutzte();
  if (behalten) {
    genutzte.splice(genutzte.end(), genutzte, platz);
    return;
  }
  platz = genutzte.insert(genutzte.end(), this);
  behalten = true;
  eintraegeBehalten += eintraege.size();
}

void WEGBAUM::Begrenze() {
  if (!gezaehlt) return;
  std::list<WEGBAUM*>& genutzte = Genutzte();
  const size_t grenze = BaumeintraegeMax();
  while (eintraegeBehalten > grenze && genutzte.front() != this) genutzte.front()->Vergiss();
}

bool WEGBAUM::Gilt(POSITION start_) {
  if (!gueltig || start != start_) return false;
  if (stand == kartenstand) return true;
  if (WirdGeladen() || GeaendertImUmkreis(stand, start, maxSchritte - 1)) return false;
  stand = kartenstand;
  return true;
}

void WEGBAUM::Pruefe(POSITION start_) {
  Behalte();
  if (Gilt(start_)) return;
  start = start_;
  stand = kartenstand;
  // During a load the fields change without a change mark: a tree grown then is used once.
  gueltig = !WirdGeladen();
  if (gezaehlt) eintraegeBehalten -= eintraege.size();
  eintraege.clear();
  const int32_t n = NeueSuchnummer();
  // The rounds of FindeWeg without a goal: every field it sees is an entry, with the
  // direction from the field that first saw it.
  static std::vector<POSITION> knoten;
  knoten.assign(1, start);
  size_t anfang = 0, ende = 1;
  for (int32_t runde = 0; runde < maxSchritte && anfang < ende; ++runde) {
    aufwand.wegfelder += ende - anfang;
    for (size_t i = anfang; i < ende; ++i) {
      for (uint64_t d = 0; d < 4; ++d) {
        const POSITION m = knoten[i] + RICHTUNGEN[d];
        if (!karte->IstGueltig(m)) continue;
        FELD& f = karte->GibFeld(m);
        if (f.suchmarke == n) continue;
        f.suchmarke = n;
        eintraege.push_back(static_cast<uint64_t>(Feldindex(m)) << 16 |
                            static_cast<uint64_t>(runde + 1) << 2 | d);
        if (Erlaubt(regel, f)) knoten.push_back(m);
      }
    }
    anfang = ende;
    ende = knoten.size();
  }
  std::sort(eintraege.begin(), eintraege.end());
  if (gezaehlt) eintraegeBehalten += eintraege.size();
  Begrenze();
}

bool WEGBAUM::Finde(size_t feldindex, int32_t& weite, int32_t& richtung) const {
  const uint64_t schluessel = static_cast<uint64_t>(feldindex) << 16;
  auto it = std::lower_bound(eintraege.begin(), eintraege.end(), schluessel);
  if (it == eintraege.end() || (*it >> 16) != feldindex) return false;
  weite = static_cast<int32_t>((*it >> 2) & 0x3FFF);
  richtung = static_cast<int32_t>(*it & 3);
  return true;
}

bool WEGBAUM::ErreichtOhneProbe(POSITION start_, POSITION ziel) {
  if (regel == WEGREGEL::ALLES) return !FindeWeg(start_, ziel, regel, maxSchritte).empty();
  Pruefe(start_);
  int32_t weite, richtung;
  return karte->IstGueltig(ziel) && Finde(Feldindex(ziel), weite, richtung);
}

WEG WEGBAUM::WegNachOhneProbe(POSITION start_, POSITION ziel) {
  if (regel == WEGREGEL::ALLES) return FindeWeg(start_, ziel, regel, maxSchritte);
  Pruefe(start_);
  WEG weg;
  if (!karte->IstGueltig(ziel)) return weg;
  int32_t weite, richtung;
  if (!Finde(Feldindex(ziel), weite, richtung)) return weg;
  // Back along the fields that first saw each one; the one reached at step 1 was seen
  // from the start.
  aufwand.wegfelder += static_cast<uint64_t>(weite);  // a step per field of the path
  weg.push_front(ziel);
  POSITION hier = ziel;
  while (weite > 1) {
    hier = hier - RICHTUNGEN[richtung];
    weg.push_front(hier);
    if (!Finde(Feldindex(hier), weite, richtung)) return WEG();  // cannot happen
  }
  weg.push_front(start);
  MerkeStand(weg);
  return weg;
}

WEG WEGBAUM::WegVonOhneProbe(POSITION start_, POSITION feld) {
  if (regel == WEGREGEL::ALLES) return FindeWeg(feld, start_, regel, maxSchritte);
  Pruefe(start_);
  int32_t rest, richtung;
  if (!karte->IstGueltig(feld) || !Finde(Feldindex(feld), rest, richtung)) return WEG();
  return SteigeAb(start, feld, rest, regel, [this](POSITION m) {
    int32_t weite, d;
    return Finde(Feldindex(m), weite, d) ? weite : -1;
  });
}

bool WEGBAUM::Erreicht(POSITION start_, POSITION ziel) {
  const bool antwort = ErreichtOhneProbe(start_, ziel);
  PruefeErreichtantwort(antwort, start_, ziel, regel, maxSchritte);
  return antwort;
}

WEG WEGBAUM::WegNach(POSITION start_, POSITION ziel) {
  WEG antwort = WegNachOhneProbe(start_, ziel);
  PruefeWegantwort(antwort, start_, ziel, regel, maxSchritte);
  return antwort;
}

WEG WEGBAUM::WegVon(POSITION start_, POSITION feld) {
  WEG antwort = WegVonOhneProbe(start_, feld);
  PruefeWegantwort(antwort, feld, start_, regel, maxSchritte);
  return antwort;
}

WEGBAUMPROBE wegbaumprobe;

namespace {

WEG Probesuche(POSITION von, POSITION nach, WEGREGEL regel, int32_t maxSchritte) {
  const AUFWAND vorher = aufwand;
  WEG weg = FindeWeg(von, nach, regel, maxSchritte);
  aufwand = vorher;
  return weg;
}

}  // namespace

void PruefeWegantwort(const WEG& antwort, POSITION von, POSITION nach, WEGREGEL regel,
                      int32_t maxSchritte) {
  if (!wegbaumprobe.an) return;
  const WEG suche = Probesuche(von, nach, regel, maxSchritte);
  ++wegbaumprobe.antworten;
  if (static_cast<const std::deque<POSITION>&>(antwort) != static_cast<const std::deque<POSITION>&>(suche) ||
      antwort.geprueftInsel != suche.geprueftInsel || antwort.geprueftStand != suche.geprueftStand)
    ++wegbaumprobe.abweichungen;
}

void PruefeErreichtantwort(bool antwort, POSITION von, POSITION nach, WEGREGEL regel,
                           int32_t maxSchritte) {
  if (!wegbaumprobe.an) return;
  ++wegbaumprobe.antworten;
  if (antwort == Probesuche(von, nach, regel, maxSchritte).empty()) ++wegbaumprobe.abweichungen;
}

bool IstWegFrei(WEG& weg, WEGREGEL regel) {
  if (weg.empty()) return true;
  const bool ersterGueltig = karte->IstGueltig(weg.front());
  const INSEL* insel = ersterGueltig ? karte->GibInsel(weg.front()) : nullptr;
  if (insel && weg.geprueftInsel == insel->kennung && weg.geprueftStand == insel->aenderungen)
    return true;
  if (regel == WEGREGEL::ALLES) regel = WEGREGEL::LAND;  // a stored path is tested on the ground
  const size_t letzter = weg.size() - 1;
  for (size_t i = 0; i <= letzter; ++i) {
    const POSITION& p = weg[i];
    if (!karte->IstGueltig(p)) return false;
    const FELD& f = karte->GibFeld(p);
    if (i == 0 || i == letzter) {
      // The buildings at the ends stand on their fields; only the ground counts there.
      if (!f.IstLand() || (regel == WEGREGEL::STRASSE && !f.IstStrasse())) return false;
    } else if (!Erlaubt(regel, f)) {
      return false;
    }
  }
  MerkeStand(weg);
  return true;
}

namespace {

// A goal of FindeWegZu: the fields its searches took since it last had no tree, and its
// tree once they reach BAUMFELDER_MAX.
struct ZIEL {
  uint64_t schluessel;
  uint64_t felder = 0;
  std::unique_ptr<WEGBAUM> baum;
};

struct ZIELE {
  std::list<ZIEL> folge;  // the goal asked longest ago first
  std::unordered_map<uint64_t, std::list<ZIEL>::iterator> nach;
  size_t baeume = 0;
};

ZIELE& Ziele() {
  static auto* ziele = new ZIELE();  // never destroyed: trees may outlive other statics
  return *ziele;
}

}  // namespace

void VergissZielbaeume() {
  ZIELE& ziele = Ziele();
  ziele.folge.clear();
  ziele.nach.clear();
  ziele.baeume = 0;
}

WEG FindeWegZu(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte) {
  if (regel == WEGREGEL::ALLES || !karte->IstGueltig(ziel) || WirdGeladen() || maxSchritte < 1 ||
      maxSchritte > 16000)
    return FindeWeg(start, ziel, regel, maxSchritte);
  ZIELE& ziele = Ziele();
  const uint64_t schluessel = static_cast<uint64_t>(Feldindex(ziel)) << 16 |
                              static_cast<uint64_t>(maxSchritte) << 2 | static_cast<uint64_t>(regel);
  auto gefunden = ziele.nach.find(schluessel);
  if (gefunden == ziele.nach.end()) {
    if (ziele.folge.size() >= ZIELE_MAX) {
      ziele.baeume -= ziele.folge.front().baum ? 1 : 0;
      ziele.nach.erase(ziele.folge.front().schluessel);
      ziele.folge.pop_front();
    }
    ziele.folge.push_back(ZIEL{schluessel, 0, nullptr});
    gefunden = ziele.nach.emplace(schluessel, std::prev(ziele.folge.end())).first;
  } else {
    ziele.folge.splice(ziele.folge.end(), ziele.folge, gefunden->second);
  }
  ZIEL& z = *gefunden->second;
  if (z.baum && !z.baum->Gilt(ziel)) {
    // The map changed within its reach: searches again until they pay for a new one.
    z.baum.reset();
    --ziele.baeume;
    z.felder = 0;
  }
  if (!z.baum && z.felder >= BAUMFELDER_MAX) {
    if (ziele.baeume >= ZIELBAEUME_MAX)
      for (ZIEL& alt : ziele.folge)
        if (alt.baum) {
          alt.baum.reset();
          alt.felder = 0;
          --ziele.baeume;
          break;
        }
    z.baum = std::make_unique<WEGBAUM>(regel, maxSchritte, false);
    ++ziele.baeume;
  }
  if (z.baum) return z.baum->WegVon(ziel, start);
  const uint64_t vorher = aufwand.wegfelder;
  WEG weg = FindeWeg(start, ziel, regel, maxSchritte);
  z.felder += aufwand.wegfelder - vorher;
  return weg;
}

NAHANTWORT ErreichtNah(POSITION start, POSITION ziel, WEGREGEL regel, int32_t maxSchritte,
                       size_t felder) {
  if (regel == WEGREGEL::ALLES) return NAHANTWORT::OFFEN;
  // The fields walked, round after round: the flood's frontiers. At most `felder` of
  // them, so finding a field among them is cheap.
  static std::vector<POSITION> knoten;
  knoten.assign(1, start);
  size_t anfang = 0, ende = 1;
  for (int32_t runde = 0; runde < maxSchritte && anfang < ende; ++runde) {
    if (ende > felder) return NAHANTWORT::OFFEN;  // only the start, with no field allowed
    aufwand.wegfelder += ende - anfang;
    // A field found now is walked in the next round, if there is one.
    const bool weiter = runde + 1 < maxSchritte;
    for (size_t i = anfang; i < ende; ++i) {
      for (const POSITION& richtung : RICHTUNGEN) {
        const POSITION m = knoten[i] + richtung;
        if (!karte->IstGueltig(m)) continue;
        if (m == ziel) return NAHANTWORT::ERREICHT;
        if (!weiter || !Erlaubt(regel, karte->GibFeld(m))) continue;
        if (std::find(knoten.begin(), knoten.end(), m) != knoten.end()) continue;
        if (knoten.size() >= felder) return NAHANTWORT::OFFEN;
        knoten.push_back(m);
      }
    }
    anfang = ende;
    ende = knoten.size();
  }
  return NAHANTWORT::UNERREICHBAR;
}
