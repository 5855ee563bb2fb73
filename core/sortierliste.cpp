#include "core/sortierliste.h"

#include <algorithm>
#include <iterator>

#include "core/aufwand.h"

namespace {

bool ImKasten(const BASISOBJEKT* o, const ORT& unten, const ORT& oben) {
  return unten.x <= o->x && o->x <= oben.x && unten.y <= o->y && o->y <= oben.y;
}

}  // namespace

SORTIERLISTE::SORTIERLISTE(FOLGE folge)
    : schluessel(folge == FOLGE::POSITION ? &BASISOBJEKT::sortierschluessel
                                          : &BASISOBJEKT::zeichenschluessel),
      platz(folge == FOLGE::POSITION ? &BASISOBJEKT::sortiertPlatz : &BASISOBJEKT::zeichenPlatz) {}

void SORTIERLISTE::MerkeBewegt(BASISOBJEKT* o) {
  LISTENPLATZ& p = Platz(o);
  if (p.bewegt >= 0) return;
  p.bewegt = static_cast<int32_t>(bewegte.size());
  bewegte.push_back(o);
}

void SORTIERLISTE::VergissBewegt(BASISOBJEKT* o) {
  LISTENPLATZ& p = Platz(o);
  if (p.bewegt < 0) return;
  BASISOBJEKT* letzter = bewegte.back();
  bewegte[p.bewegt] = letzter;
  Platz(letzter).bewegt = p.bewegt;
  bewegte.pop_back();
  p.bewegt = -1;
}

void SORTIERLISTE::LoeseKopf(BASISOBJEKT* o) {
  LISTENPLATZ& p = Platz(o);
  auto kopf = koepfe.find(p.lage);
  if (kopf == koepfe.end() || kopf->second != o) return;
  auto naechster = std::next(p.eintrag);
  if (naechster != liste.end() && !Platz(*naechster).amEnde && Platz(*naechster).lage == p.lage)
    kopf->second = *naechster;
  else
    koepfe.erase(kopf);
}

void SORTIERLISTE::HaengeAn(BASISOBJEKT* o) {
  LISTENPLATZ& p = Platz(o);
  if (p.liste == this) {
    MerkeBewegt(o);
    return;  // an entry stays in its own list
  }
  if (p.liste != nullptr) {
    SORTIERLISTE* alt = p.liste;
    alt->VergissBewegt(o);
    if (p.amEnde)
      --alt->angehaengt;
    else
      alt->LoeseKopf(o);
    liste.splice(liste.end(), alt->liste, p.eintrag);
  } else {
    p.eintrag = liste.insert(liste.end(), o);
  }
  p.liste = this;
  p.amEnde = true;
  ++angehaengt;
  MerkeBewegt(o);
}

void SORTIERLISTE::MeldeBewegung(BASISOBJEKT* o) {
  if (Platz(o).liste == this) MerkeBewegt(o);
}

void SORTIERLISTE::Loese(BASISOBJEKT* o) {
  LISTENPLATZ& p = Platz(o);
  if (p.liste != this) return;
  VergissBewegt(o);
  if (p.amEnde)
    --angehaengt;
  else
    LoeseKopf(o);
  liste.erase(p.eintrag);
  p = LISTENPLATZ();
}

void SORTIERLISTE::Leere() {
  for (BASISOBJEKT* o : liste) Platz(o) = LISTENPLATZ();
  liste.clear();
  bewegte.clear();
  koepfe.clear();
  angehaengt = 0;
}

void SORTIERLISTE::OrdneNachListe(std::vector<BASISOBJEKT*>& objekte) const {
  // In the ordered part the list runs by lage, and within a run of equal lage by rank.
  std::sort(objekte.begin(), objekte.end(), [this](BASISOBJEKT* a, BASISOBJEKT* b) {
    const LISTENPLATZ& pa = Platz(a);
    const LISTENPLATZ& pb = Platz(b);
    return pa.lage != pb.lage ? pa.lage < pb.lage : pa.rang < pb.rang;
  });
}

OBJEKTZEIGERLISTE::iterator SORTIERLISTE::Anfang(std::map<int32_t, BASISOBJEKT*>::iterator kopf) {
  if (kopf != koepfe.end()) return Platz(kopf->second).eintrag;
  return std::prev(liste.end(), static_cast<std::ptrdiff_t>(angehaengt));
}

void SORTIERLISTE::Sortiere() {
  if (bewegte.empty()) return;
  // The wanderers: moved entries of the ordered part whose key is no longer their lage,
  // in list order, then the appended entries in their order. Moved entries whose key is
  // their lage already stand where a stable sort leaves them.
  std::vector<BASISOBJEKT*> wandernde;
  wandernde.reserve(bewegte.size() + angehaengt);
  aufwand.listenschritte += bewegte.size() + angehaengt;
  for (BASISOBJEKT* o : bewegte) {
    LISTENPLATZ& p = Platz(o);
    p.bewegt = -1;
    if (!p.amEnde && Schluessel(o) != p.lage) wandernde.push_back(o);
  }
  bewegte.clear();
  OrdneNachListe(wandernde);
  // Where each came from: behind its new key's run (appended, or from a larger lage) or
  // in front of it (from a smaller lage).
  std::vector<bool> vorne;
  vorne.reserve(wandernde.size() + angehaengt);
  for (BASISOBJEKT* o : wandernde) vorne.push_back(Platz(o).lage < Schluessel(o));
  for (auto it = std::prev(liste.end(), static_cast<std::ptrdiff_t>(angehaengt));
       it != liste.end(); ++it) {
    wandernde.push_back(*it);
    vorne.push_back(false);
  }

  // Out of the list, into a side list (entries move, handles stay valid).
  OBJEKTZEIGERLISTE seite;
  for (BASISOBJEKT* o : wandernde) {
    LISTENPLATZ& p = Platz(o);
    if (!p.amEnde) LoeseKopf(o);
    seite.splice(seite.end(), liste, p.eintrag);
  }
  angehaengt = 0;

  // A stable sort keeps the list order among equal keys: by key, then as they stood.
  std::vector<size_t> folge(wandernde.size());
  for (size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
    return Schluessel(wandernde[a]) < Schluessel(wandernde[b]);
  });
  // Each goes in front of the first remaining entry that must follow it; the remaining
  // entries are in order already and their run index is not touched until all are in.
  // So each joins its run at the front (ranked below all given before, in the order they
  // go in) or at the end (ranked above).
  std::vector<OBJEKTZEIGERLISTE::iterator> vor(folge.size());
  int64_t vorn = vordersterRang;
  for (size_t i = 0; i < folge.size(); ++i) {
    int32_t k = Schluessel(wandernde[folge[i]]);
    vor[i] = Anfang(vorne[folge[i]] ? koepfe.lower_bound(k) : koepfe.upper_bound(k));
    if (vorne[folge[i]]) --vorn;
  }
  vordersterRang = vorn;
  for (size_t i = 0; i < folge.size(); ++i) {
    BASISOBJEKT* o = wandernde[folge[i]];
    LISTENPLATZ& p = Platz(o);
    liste.splice(vor[i], seite, p.eintrag);
    p.lage = Schluessel(o);
    p.rang = vorne[folge[i]] ? vorn++ : ++hintersterRang;
    p.amEnde = false;
  }
  // New run heads: a wanderer heads its run when the entry before it has another lage.
  for (BASISOBJEKT* o : wandernde) {
    const LISTENPLATZ& p = Platz(o);
    if (p.eintrag == liste.begin() || Platz(*std::prev(p.eintrag)).lage != p.lage)
      koepfe[p.lage] = o;
  }
}

void SORTIERLISTE::SammleImKasten(ORT unten, ORT oben, int32_t kmin, int32_t kmax,
                                  std::vector<BASISOBJEKT*>& ergebnis) const {
  // The ordered part runs by lage. Entries that did not move have their key as lage, so
  // inside the box they lie in the lage range [kmin, kmax]; moved ones may stand anywhere
  // in the ordered part, and the appended ones follow it.
  std::vector<BASISOBJEKT*> davor, dahinter;
  for (BASISOBJEKT* o : bewegte) {
    const LISTENPLATZ& p = Platz(o);
    if (p.amEnde || !ImKasten(o, unten, oben)) continue;
    if (p.lage < kmin) davor.push_back(o);
    if (p.lage > kmax) dahinter.push_back(o);
  }
  OrdneNachListe(davor);
  OrdneNachListe(dahinter);
  ergebnis.insert(ergebnis.end(), davor.begin(), davor.end());
  aufwand.listenschritte += bewegte.size() + 2 * angehaengt;
  auto ende = std::prev(liste.end(), static_cast<std::ptrdiff_t>(angehaengt));
  auto kopf = koepfe.lower_bound(kmin);
  if (kopf != koepfe.end()) {
    for (auto it = OBJEKTZEIGERLISTE::const_iterator(Platz(kopf->second).eintrag);
         it != ende && Platz(*it).lage <= kmax; ++it) {
      ++aufwand.listenschritte;
      if (ImKasten(*it, unten, oben)) ergebnis.push_back(*it);
    }
  }
  ergebnis.insert(ergebnis.end(), dahinter.begin(), dahinter.end());
  for (auto it = ende; it != liste.end(); ++it)
    if (ImKasten(*it, unten, oben)) ergebnis.push_back(*it);
}
