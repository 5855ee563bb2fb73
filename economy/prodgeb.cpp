#include "economy/prodgeb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kartenchronik.h"
#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"

namespace {

// The fields a fetch takes from the flood of its road at once, to learn whether the road
// stays so small that only the suppliers on it need asking.
constexpr size_t FLUT_PROBE = 32;

// The producers a good is fetched from, tried in this order before the headquarters.
// Goods not named here come from the headquarters only.
struct LIEFERANTEN {
  int32_t ware;
  std::vector<int32_t> typen;
};
const LIEFERANTEN LIEFERANTENTABELLE[] = {
    {HOLZ, {TYP_HOLZF}},
    {KOHLE, {TYP_MINEL, TYP_MINEM, TYP_MINEG}},
    {EISENERZ, {TYP_MINEL, TYP_MINEM, TYP_MINEG}},
    {GOLD, {TYP_MINEL, TYP_MINEM, TYP_MINEG}},
    {URAN, {TYP_MINEL, TYP_MINEM, TYP_MINEG}},
    {EISEN, {TYP_EISENH}},
    {BROT, {TYP_BACK}},
    {KORN, {TYP_FARM}},
    {ZEITSPULE, {TYP_ZKLOSTER}},
};

const std::vector<int32_t>& Lieferanten(int32_t ware) {
  static const std::vector<int32_t> keine;
  for (const LIEFERANTEN& l : LIEFERANTENTABELLE)
    if (l.ware == ware) return l.typen;
  return keine;
}

int32_t Lebende(const ZALPLISTE& liste) {
  aufwand.listenschritte += liste.size();
  int32_t n = 0;
  for (const VERWEIS<ZALP>& v : liste) n += v.IstLebendig() ? 1 : 0;
  return n;
}

}  // namespace

PRODGEB::PRODGEB(int32_t klasse_) : GEBAUDE(klasse_) {}

PRODGEB::~PRODGEB() {
  // While the whole world is emptied the headquarters may be gone already, and every
  // settler made now would only be deleted in the same pass: none are made.
  if (objektliste == nullptr || objektliste->WirdGeleert()) return;
  const int32_t anzahl = traegerDaheim + arbeiterDaheim;
  traegerDaheim = arbeiterDaheim = 0;
  for (int32_t i = 0; i < anzahl; ++i) {
    ZALP* zalp = ErzeugeZalp();
    if (zalp != nullptr) zalp->GibAuftrag(AUFTRAG_KUENDIGEN, nullptr, nullptr, nullptr, nullptr);
  }
}

int32_t PRODGEB::GibArbeiterbedarf() const { return GibTypdaten(klasse).arbeiter; }

int32_t PRODGEB::GibTraegerbedarf() const { return GibTypdaten(klasse).traeger; }

int32_t PRODGEB::GibStrombedarf() const { return std::max(0, -GibTypdaten(klasse).energie); }

int32_t PRODGEB::GibLeistung() const { return std::max(0, GibTypdaten(klasse).energie); }

bool PRODGEB::IstOhneEnergie() { return GibStrombedarf() > 0 && !HatEnergie(); }

void PRODGEB::Beginne() {
  if (arbeitet) return;
  arbeitet = true;
  BilanziereEnergie(GibStrombedarf(), GibLeistung());
}

void PRODGEB::Beende() {
  if (!arbeitet) return;
  arbeitet = false;
  BilanziereEnergie(-GibStrombedarf(), -GibLeistung());
}

void PRODGEB::Rauche(const RAUCHSTELLE* stellen, int32_t anzahl) {
  for (int32_t i = 0; i < anzahl; ++i)
    objektliste->rauch.Erzeuge(x, y, z, stellen[i].x, stellen[i].y);
}

int32_t Animationsbild(double uhr, int32_t bilder) {
  if (bilder <= 1 || !(uhr > 0.0)) return 0;
  return static_cast<int32_t>(std::fmod(uhr, static_cast<double>(bilder)));
}

int32_t PRODGEB::ZaehleArbeiter() const { return arbeiterDaheim + Lebende(arbeiterWeg); }

int32_t PRODGEB::ZaehleTraeger() const { return traegerDaheim + Lebende(traegerUnterwegs); }

bool PRODGEB::FehlenArbeiter() {
  int32_t fehlen = GibArbeiterbedarf() - arbeiterDaheim;
  for (auto it = arbeiterWeg.begin(); fehlen > 0 && it != arbeiterWeg.end();) {
    ++aufwand.listenschritte;
    if (it->IstLebendig()) {
      --fehlen;
      ++it;
    } else {
      it = arbeiterWeg.erase(it);
    }
  }
  return fehlen > 0;
}

bool PRODGEB::KannSenden(int32_t ware, int32_t menge) const {
  return traegerDaheim >= 1 && GEBAUDE::KannSenden(ware, menge);
}

ZALP* PRODGEB::SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) {
  if (traegerDaheim < 1) return nullptr;
  ZALP* zalp = GEBAUDE::SendeWare(ziel, ware, menge, weg);
  if (zalp != nullptr) traegerDaheim -= 1;
  return zalp;
}

void PRODGEB::NimmAuf(ZALP* zalp, bool behalten) {
  lager.Lege(zalp->ladung);
  zalp->ladung = WARENMENGE();
  if (behalten) return;
  auto heim = [](int32_t& daheim) { daheim = std::min(daheim + 1, DAHEIM_MAX); };
  switch (zalp->auftrag) {
    case AUFTRAG_KEINER:
    case AUFTRAG_TRAGEN:
      heim(traegerDaheim);
      traegerUnterwegs.Vergiss(zalp, traegerLiegen);
      break;
    case AUFTRAG_ARBEITEN:
      angefordert.Vergiss(zalp, angefordertLiegen);
      heim(FehlenArbeiter() ? arbeiterDaheim : traegerDaheim);
      break;
    default:
      heim(arbeiterDaheim);
      arbeiterWeg.Vergiss(zalp, arbeiterLiegen);
      break;
  }
  // The entries the lists kept die here.
  objektliste->Entferne(zalp);
}

void PRODGEB::EntferneTraeger(ZALP* zalp) {
  switch (zalp->auftrag) {
    case AUFTRAG_TRAGEN:
      Streiche(traegerUnterwegs, zalp);
      break;
    case AUFTRAG_ARBEITEN:
      // A requested settler that quits on its way: the building may ask again.
      Streiche(angefordert, zalp);
      break;
    default:
      Streiche(arbeiterWeg, zalp);
      break;
  }
}

void PRODGEB::BereinigeListen() {
  for (auto* liste : {&traegerUnterwegs, &arbeiterWeg, &angefordert}) {
    aufwand.listenschritte += liste->size();
    liste->remove_if([](const VERWEIS<ZALP>& v) { return !v.IstLebendig(); });
  }
  traegerLiegen = arbeiterLiegen = angefordertLiegen = 0;
}

void PRODGEB::FordereZalp(HAUPTQ* hq) {
  // A headquarters that would send nobody is not worth a path search.
  if (!hq->KannZalpSenden()) return;
  if (!ErreichtHauptquartier(hq)) return;
  WEG weg = hq->WegNach(GibFeld());
  if (weg.empty()) return;
  if (ZALP* zalp = hq->SendeZalp(this, &weg)) angefordert.push_back(zalp);
}

bool PRODGEB::FordereZalpe() {
  if (angehalten) return false;
  BereinigeListen();
  HAUPTQ* hq = GibHauptquartier();
  const int32_t arbeiter = ZaehleArbeiter();
  if (arbeiter < GibArbeiterbedarf() || ZaehleTraeger() < GibTraegerbedarf()) {
    if (angefordert.empty() && hq != nullptr) FordereZalp(hq);
  }
  return arbeiter >= GibArbeiterbedarf();
}

void PRODGEB::LiefereAb(int32_t ware, int32_t behalte) {
  if (traegerDaheim < 1 || lager[ware] <= behalte) return;
  HAUPTQ* hq = GibHauptquartier();
  if (hq == nullptr) return;
  // Also along an empty path: the carrier then hands the good over where it stands.
  SendeWare(hq, ware, 1, &GibWegZumHauptquartier());
}

void PRODGEB::LiefereAllesAb() {
  for (int32_t ware = 0; ware < WARENANZAHL; ++ware) LiefereAb(ware, 0);
}

void PRODGEB::HoleWare(int32_t ware, int32_t gewollt) {
  if (angehalten || lager[ware] >= gewollt) return;
  if (HoleVonLieferanten(ware, gewollt)) return;
  HAUPTQ* hq = GibHauptquartier();
  // Nothing to send, or a carrier already on its way here: no path needed.
  if (hq == nullptr || !hq->KannSenden(ware, 1) || hq->HatTraegerNach(this)) return;
  BeliefereEinmal(this, hq, ware, 1, GibWegVomHauptquartier());
}

PRODGEB::LIEFERKENNTNIS& PRODGEB::Kenntnis(int32_t ware, WEGFLUT& flut, bool& gemerkt) {
  const std::vector<int32_t>& typen = Lieferanten(ware);
  uint64_t zugaenge = 0;
  for (int32_t typ : typen) zugaenge += objektliste->GibZugaenge(typ);
  auto k = std::find_if(lieferkenntnisse.begin(), lieferkenntnisse.end(),
                        [ware](const LIEFERKENNTNIS& l) { return l.ware == ware; });
  if (k == lieferkenntnisse.end()) {
    lieferkenntnisse.emplace_back();
    k = lieferkenntnisse.end() - 1;
    k->ware = ware;
  }
  gemerkt = k->gueltig && k->zugaenge == zugaenge;
  // As HOLZF::SucheZiel keeps its answer of none: a change beyond the reach keeps it.
  if (gemerkt && k->kartenstand != kartenstand && !WirdGeladen() &&
      !GeaendertImUmkreis(k->kartenstand, GibFeld(), WEGGRENZE - 1))
    k->kartenstand = kartenstand;
  gemerkt = gemerkt && k->kartenstand == kartenstand;
  if (gemerkt) return *k;
  // Only a supplier whose field the flood reaches can send, and the flood reaches no
  // field beyond its steps, nor, hemmed in small, beyond the box of what it reaches: those
  // within are kept, in the order of the island's list, type after type.
  POSITION unten(0, 0, 0), oben(karte->breite, karte->hoehe, 0);
  flut.WaechstAus(FLUT_PROBE, unten, oben);
  k->lieferanten.clear();
  std::vector<BASISOBJEKT*> nahe;
  for (int32_t typ : typen) {
    objektliste->SammleInReichweite(GibFeld(), typ, WEGGRENZE, unten, oben, nahe);
    for (BASISOBJEKT* o : nahe)
      if (auto* lieferant = dynamic_cast<GEBAUDE*>(o)) k->lieferanten.push_back({lieferant});
  }
  // During a load the fields change without a change mark: gathered then, it is used once.
  k->gueltig = !WirdGeladen();
  k->kartenstand = kartenstand;
  k->zugaenge = zugaenge;
  return *k;
}

namespace {

// The supplier the whole fetch would send from, asked the plain way (a path search for
// each that could send), for the check of kept knowledge; its work is not counted.
GEBAUDE* LieferantOhneKenntnis(PRODGEB* verbraucher, int32_t ware, int32_t gewollt) {
  const AUFWAND vorher = aufwand;
  GEBAUDE* gewaehlt = nullptr;
  std::vector<BASISOBJEKT*> nahe;
  for (int32_t typ : Lieferanten(ware)) {
    objektliste->SammleInReichweite(verbraucher->GibFeld(), typ, WEGGRENZE, POSITION(0, 0, 0),
                                    POSITION(karte->breite, karte->hoehe, 0), nahe);
    for (BASISOBJEKT* o : nahe) {
      auto* l = dynamic_cast<GEBAUDE*>(o);
      if (gewaehlt == nullptr && l != nullptr && !l->HatTraegerNach(verbraucher) &&
          l->KannSenden(ware, gewollt) &&
          !FindeWeg(l->GibFeld(), verbraucher->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE).empty())
        gewaehlt = l;
    }
  }
  aufwand = vorher;
  return gewaehlt;
}

}  // namespace

bool PRODGEB::HoleVonLieferanten(int32_t ware, int32_t gewollt) {
  if (Lieferanten(ware).empty()) return false;
  // Which suppliers have a road here: grown only once one of them could send and its own
  // small flood leaves it open.
  WEGFLUT flut(GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  bool gemerkt = false;
  LIEFERKENNTNIS& k = Kenntnis(ware, flut, gemerkt);
  // The tests check the first choice from kept knowledge against the whole fetch.
  bool pruefen = gemerkt && wegbaumprobe.an;
  const auto Pruefe = [&](GEBAUDE* wahl) {
    if (!pruefen) return;
    pruefen = false;
    ++wegbaumprobe.antworten;
    if (LieferantOhneKenntnis(this, ware, gewollt) != wahl) ++wegbaumprobe.abweichungen;
  };
  std::vector<LIEFERSTELLE>& stellen = k.lieferanten;
  for (size_t i = 0; i < stellen.size();) {
    ++aufwand.listenschritte;
    GEBAUDE* lieferant = stellen[i].lieferant.Gib();
    WEG weg;
    if (lieferant != nullptr)
      weg = LieferwegMitSuche(this, lieferant, ware, gewollt, &flut, &stellen[i].anbindung);
    // Gone, or without a road here while the map stays as it is: not asked again.
    if (lieferant == nullptr || stellen[i].anbindung == ANBINDUNG::NEIN) {
      stellen.erase(stellen.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    if (weg.empty()) continue;
    Pruefe(lieferant);
    if (lieferant->SendeWare(this, ware, gewollt, &weg) != nullptr) return true;
  }
  Pruefe(nullptr);
  return false;
}
