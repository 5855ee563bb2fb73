#include "economy/bahnhof.h"

#include <algorithm>
#include <optional>

#include "core/aufwand.h"
#include "core/feld.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/satztabellen.h"
#include "economy/zug.h"
#include "platform/zufall.h"

namespace {

// The figures of the station: tick interval 99 frames and a footprint of one field come
// from the type table (TYP_BAHNHOF).

constexpr int32_t GUETER = 18;  // goods 1 to 18 are traded
constexpr int32_t HQ_GENUG = 10;  // import as needed: unload while the HQ holds at most this
constexpr int32_t EXPORT_VORRAT = 9;  // export as needed: fetch while holding at most this
// Kept by SendeZug, the one code that adds to a station's trains: it drops the trains gone first.
constexpr int32_t ZUEGE_UNTERWEGS = 1;  // a station sends no train while one of its own is under way

}  // namespace

int32_t GueltigerModus(int32_t modus) {
  return modus >= 0 && modus < MODUS_ANZAHL ? modus : MODUS_IGNORIERT;
}

bool IstEtwas(const WARENMENGE& menge) {
  for (int32_t w = 0; w < WARENANZAHL; ++w)
    if (menge[w] > 0) return true;
  return false;
}

BAHNHOF::BAHNHOF() : BAHNHOF(TYP_BAHNHOF) {}

BAHNHOF::BAHNHOF(int32_t klasse) : GEBAUDE(klasse), modi(WARENANZAHL, MODUS_IGNORIERT) {}

BAHNHOF::~BAHNHOF() {
  // While the whole world is cleared the map and every partner go with it: nothing is left
  // to tidy, and a partner's list walked for each link would cost links squared.
  if (objektliste != nullptr && objektliste->WirdGeleert()) return;
  const bool welt = objektliste != nullptr && karte != nullptr;
  for (const VERWEIS<BAHNHOF>& v : verbunden) {
    ++aufwand.listenschritte;
    BAHNHOF* partner = v.Gib();
    if (partner == nullptr) continue;
    if (welt) RaeumeBruecke(*partner);
    Verbinde(partner, this, true);
  }
}

void BAHNHOF::RaeumeBruecke(const BAHNHOF& partner) const {
  POSITION schritt(0, 0, 0);
  if (partner.x != x)
    schritt.x = partner.x > x ? 1 : -1;
  else
    schritt.y = partner.y > y ? 1 : -1;
  for (POSITION p = GibFeld() + schritt; karte->IstGueltig(p); p += schritt) {
    FELD& f = karte->GibFeld(p);
    if (f.IstLand() || !f.IstStrasse()) break;
    f.SetzeStrasse(false, true);
    f.MeldeAenderung();
  }
}

void BAHNHOF::Verbinde(BAHNHOF* bahnhof, BAHNHOF* partner, bool trennen) {
  if (bahnhof == nullptr) return;
  if (trennen)
    StreicheVerweis(bahnhof->verbunden, partner);
  else if (partner != nullptr)
    bahnhof->verbunden.emplace_back(partner);
}

std::vector<BAHNHOF*> BAHNHOF::GibVerbundene() const {
  std::vector<BAHNHOF*> lebende;
  for (const VERWEIS<BAHNHOF>& v : verbunden) {
    ++aufwand.listenschritte;
    if (BAHNHOF* b = v.Gib()) lebende.push_back(b);
  }
  return lebende;
}

int32_t BAHNHOF::GibModus(int32_t ware) const {
  if (ware < 1 || ware > GUETER) return MODUS_IGNORIERT;
  return GueltigerModus(modi[ware]);
}

void BAHNHOF::SetzeModus(int32_t ware, int32_t modus, bool spiegeln) {
  if (ware < 1 || ware > GUETER) return;
  modi[ware] = GueltigerModus(modus);
  if (!spiegeln) return;
  const std::vector<BAHNHOF*> partner = GibVerbundene();
  if (partner.size() == 1) partner.front()->SetzeModus(ware, 4 - modi[ware], false);
}

// Counted in 64 bits: each of the counts may be near WARENGRENZE. One walk over the links
// counts every good.
BESTAENDE BAHNHOF::ZaehleBestaende() {
  BESTAENDE bestand{};
  HAUPTQ* hq = GibHauptquartier();
  for (int32_t w = 0; w < WARENANZAHL; ++w)
    bestand[w] = int64_t{lager[w]} + (hq != nullptr ? hq->lager[w] : 0);
  for (const VERWEIS<BAHNHOF>& v : verbunden) {
    ++aufwand.listenschritte;
    const BAHNHOF* partner = v.Gib();
    const ZUG* zug = partner != nullptr ? partner->SucheZug(this) : nullptr;
    if (zug == nullptr) continue;
    for (int32_t w = 0; w < WARENANZAHL; ++w) bestand[w] += zug->ladung[w];
  }
  return bestand;
}

int64_t BAHNHOF::GibBestand(int32_t ware) { return ZaehleBestaende()[ware]; }

void BAHNHOF::GibAngebot(WARENMENGE& menge) const {
  for (int32_t w = 1; w <= GUETER; ++w) {
    const int32_t modus = GibModus(w);
    const bool export_ = modus == MODUS_BEDARF_EXPORT || modus == MODUS_IMMER_EXPORT;
    menge[w] = export_ ? std::max(0, std::min(menge[w], lager[w])) : 0;
  }
}

ZUG* BAHNHOF::SucheZug(const BAHNHOF* ziel) const {
  for (const VERWEIS<ZUG>& v : zuege) {
    ++aufwand.listenschritte;
    ZUG* zug = v.Gib();
    if (zug != nullptr && zug->ziel.GibAdresse() == ziel && zug->ziel.IstLebendig()) return zug;
  }
  return nullptr;
}

ZUG* BAHNHOF::SendeZug(BAHNHOF* ziel, const WARENMENGE& fracht) {
  // Trains that no longer exist hold no place in the list.
  zuege.remove_if([](const VERWEIS<ZUG>& v) { return !v.IstLebendig(); });
  if (!zuege.empty()) return nullptr;
  auto* zug = dynamic_cast<ZUG*>(objektliste->Erzeuge(TYP_ZUG, x, y, z, PLATZIERUNG::KEINE));
  if (zug == nullptr) return nullptr;
  zug->Sende(this, ziel, fracht);
  zuege.emplace_back(zug);
  return zug;
}

void BAHNHOF::StreicheZug(const ZUG* zug) { StreicheVerweis(zuege, zug); }

void BAHNHOF::VergissZug(const ZUG* zug) {
  if (zuege.size() <= KURZE_VERWEISLISTE) StreicheZug(zug);
}

void BAHNHOF::Entlade(int32_t ware) {
  if (lager[ware] < 1) return;
  WEG& weg = GibWegZumHauptquartier();
  HAUPTQ* hq = GibHauptquartier();
  if (hq != nullptr && !weg.empty()) SendeWare(hq, ware, 1, &weg);
}

void BAHNHOF::Belade(int32_t ware) {
  HAUPTQ* hq = GibHauptquartier();
  if (hq == nullptr || hq->lager[ware] < 1) return;
  WEG& weg = GibWegVomHauptquartier();
  if (!weg.empty()) BeliefereEinmal(this, hq, ware, 1, weg);
}

void BAHNHOF::Tausche() {
  HAUPTQ* hq = GibHauptquartier();
  if (hq == nullptr) return;
  int32_t ware = Zufall() % GUETER;
  for (int32_t i = 0; i < GUETER; ++i) {
    ware = ware + 1 > GUETER ? 1 : ware + 1;
    switch (GibModus(ware)) {
      case MODUS_IMMER_IMPORT:
      case MODUS_IGNORIERT:
        Entlade(ware);
        break;
      case MODUS_BEDARF_IMPORT:
        if (hq->lager[ware] <= HQ_GENUG) Entlade(ware);
        break;
      case MODUS_BEDARF_EXPORT:
        if (lager[ware] <= EXPORT_VORRAT) Belade(ware);
        break;
      default:
        Belade(ware);
        break;
    }
  }
}

WARENMENGE BAHNHOF::Bedarf() {
  WARENMENGE wunsch;
  // Counted once, when the first good imported as needed asks.
  std::optional<BESTAENDE> bestand;
  for (int32_t w = 1; w <= GUETER; ++w) {
    const int32_t modus = GibModus(w);
    if (modus == MODUS_BEDARF_IMPORT && !bestand) bestand = ZaehleBestaende();
    if (modus == MODUS_IMMER_IMPORT ||
        (modus == MODUS_BEDARF_IMPORT && (*bestand)[w] < ANFRAGEMENGE))
      wunsch[w] = ANFRAGEMENGE;
  }
  return wunsch;
}

std::vector<const BAHNHOF*> BAHNHOF::GibZiele() const {
  std::vector<const BAHNHOF*> ziele;
  for (const VERWEIS<ZUG>& v : zuege) {
    ++aufwand.listenschritte;
    const ZUG* zug = v.Gib();
    if (zug != nullptr && zug->ziel.IstLebendig()) ziele.push_back(zug->ziel.GibAdresse());
  }
  std::sort(ziele.begin(), ziele.end());
  return ziele;
}

void BAHNHOF::Disponiere() {
  // The goods are walked from a random one; the order does not change the wanted amounts,
  // but the draw belongs to the game's sequence of random numbers.
  Zufall();
  WARENMENGE wunsch = Bedarf();
  // Nothing wanted: no partner is asked.
  if (!IstEtwas(wunsch)) return;
  // Where this station's own trains run; its list does not change while it asks.
  const std::vector<const BAHNHOF*> ziele = GibZiele();
  for (BAHNHOF* partner : GibVerbundene()) {
    WARENMENGE angebot = wunsch;
    partner->GibAngebot(angebot);
    // One train at a time between two stations, in either direction.
    if (IstEtwas(angebot) && !std::binary_search(ziele.begin(), ziele.end(), partner) &&
        partner->SucheZug(this) == nullptr &&
        partner->lager >= angebot && partner->SendeZug(this, angebot) != nullptr) {
      partner->lager - angebot;
      wunsch - angebot;
    }
    if (!IstEtwas(wunsch)) break;
  }
}

bool BAHNHOF::NimmLadung(ZUG& fahrzeug) {
  lager.Lege(fahrzeug.ladung);
  fahrzeug.ladung = WARENMENGE();
  return fahrzeug.ziel.GibAdresse() != this;
}

void BAHNHOF::EmpfangeZug(ZUG* zug) {
  if (!NimmLadung(*zug)) return;  // at its destination it has turned home already
  VergissZug(zug);
  objektliste->Entferne(zug);
}

void BAHNHOF::Ticke() {
  // Entries of trains gone that a long list kept (see VergissZug) leave it.
  if (zuege.size() > KURZE_VERWEISLISTE) {
    aufwand.listenschritte += zuege.size();
    zuege.remove_if([](const VERWEIS<ZUG>& v) { return !v.IstLebendig(); });
  }
  Tausche();
  Disponiere();
}

const SATZTABELLE<BAHNHOF>& BahnhofSatz() {
  static const SATZTABELLE<BAHNHOF> tabelle(GebaeudeSatz(), {}, {}, {
      {&BAHNHOF::modi, "Modi", MODUS_IMMER_IMPORT, MODUS_IMMER_EXPORT},
      Eigene(Hoechstens<BAHNHOF>(ZUEGE_UNTERWEGS, {&BAHNHOF::zuege, "Z\xFCge", Typmaske({TYP_ZUG})})),
      Hoechstens<BAHNHOF>(BRUECKEN_MAX, {&BAHNHOF::verbunden, "verbundene Bahnh\xF6" "fe", Typmaske({TYP_BAHNHOF})}),
  });
  return tabelle;
}

void BAHNHOF::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  BahnhofSatz().Schreibe(*this, satz, liste);
}
void BAHNHOF::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  BahnhofSatz().Lies(*this, satz, liste);
}
void BAHNHOF::Verknuepfe() { BahnhofSatz().Verknuepfe(*this); }
