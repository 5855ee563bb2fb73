#include "economy/gebaeude.h"

#include <algorithm>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"

GEBAUDE::GEBAUDE(int32_t klasse_) : klasse(klasse_) {}

// Carriers still walking are left alone: they find out through the registry that their
// home is gone.
GEBAUDE::~GEBAUDE() = default;

int32_t GEBAUDE::GibTakt() const { return GibTypdaten(klasse).takt; }

POSITION GEBAUDE::GibGroesse() const { return GibTypdaten(klasse).groesse; }

bool GEBAUDE::IstGeschuetzt() const { return false; }

void GEBAUDE::Streiche(ZALPLISTE& liste, const ZALP* zalp) { liste.Streiche(zalp); }

void GEBAUDE::NimmAuf(ZALP* zalp, bool behalten) {
  lager.Lege(zalp->ladung);
  zalp->ladung = WARENMENGE();
  if (behalten) return;
  traegerUnterwegs.Vergiss(zalp, traegerLiegen);
  if (zalp->auftrag == AUFTRAG_KEINER) lager.Lege(ZALP_WARE, 1);
  objektliste->Entferne(zalp);
}

bool GEBAUDE::KannSenden(int32_t ware, int32_t menge) const { return menge <= lager[ware]; }

ZALP* GEBAUDE::ErzeugeZalp() {
  return static_cast<ZALP*>(objektliste->Erzeuge(TYP_ZALP, x, y, z, PLATZIERUNG::KEINE));
}

ZALP* GEBAUDE::SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) {
  if (!GEBAUDE::KannSenden(ware, menge)) return nullptr;
  ZALP* zalp = ErzeugeZalp();
  if (zalp == nullptr) return nullptr;
  lager[ware] -= menge;
  WARENMENGE fracht;
  fracht[ware] = menge;
  zalp->GibAuftrag(AUFTRAG_TRAGEN, this, ziel, &fracht, weg);
  traegerUnterwegs.push_back(zalp);
  return zalp;
}

ZALP* GEBAUDE::SendeZalp(GEBAUDE* ziel, const WEG* weg) {
  if (lager[ZALP_WARE] < 1) return nullptr;
  ZALP* zalp = ErzeugeZalp();
  if (zalp == nullptr) return nullptr;
  lager[ZALP_WARE] -= 1;
  WARENMENGE leer;
  zalp->GibAuftrag(AUFTRAG_ARBEITEN, ziel, nullptr, &leer, weg);
  return zalp;
}

void GEBAUDE::EntferneTraeger(ZALP* zalp) { Streiche(traegerUnterwegs, zalp); }

bool GEBAUDE::HatTraegerNach(const GEBAUDE* ziel) const { return traegerUnterwegs.HatNach(ziel); }

ZALP* GEBAUDE::BeliefereEinmal(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware, int32_t menge,
                               const WEG& weg) {
  if (sender->HatTraegerNach(ziel) || weg.empty()) return nullptr;
  return sender->SendeWare(ziel, ware, menge, &weg);
}

namespace {

// The fields a sender's own flood may walk to show that it has no road to the receiver.
constexpr size_t SENDERFLUT = 32;

}  // namespace

ZALP* GEBAUDE::BeliefereEinmalMitSuche(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware,
                                       int32_t menge, WEGFLUT* vomZiel) {
  WEG weg = LieferwegMitSuche(ziel, sender, ware, menge, vomZiel);
  if (weg.empty()) return nullptr;
  return sender->SendeWare(ziel, ware, menge, &weg);
}

WEG GEBAUDE::LieferwegMitSuche(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware, int32_t menge,
                               WEGFLUT* vomZiel, ANBINDUNG* anbindung) {
  if (sender->HatTraegerNach(ziel)) return WEG();
  // The sender would refuse anyway: no search for nothing.
  if (!sender->KannSenden(ware, menge)) return WEG();
  ANBINDUNG bekannt = anbindung != nullptr ? *anbindung : ANBINDUNG::UNBEKANNT;
  if (bekannt == ANBINDUNG::UNBEKANNT && vomZiel != nullptr) {
    // A road path leads both ways: a sender the receiver's flood misses has none, and so
    // has one whose own small flood ends without the receiver.
    switch (ErreichtNah(sender->GibFeld(), ziel->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE,
                        SENDERFLUT)) {
      case NAHANTWORT::ERREICHT: bekannt = ANBINDUNG::JA; break;
      case NAHANTWORT::UNERREICHBAR: bekannt = ANBINDUNG::NEIN; break;
      case NAHANTWORT::OFFEN:
        bekannt = vomZiel->Erreicht(sender->GibFeld()) ? ANBINDUNG::JA : ANBINDUNG::NEIN;
        break;
    }
  }
  WEG weg;
  if (bekannt != ANBINDUNG::NEIN)
    weg = FindeWeg(sender->GibFeld(), ziel->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  if (anbindung != nullptr) *anbindung = weg.empty() ? ANBINDUNG::NEIN : ANBINDUNG::JA;
  return weg;
}

HAUPTQ* GEBAUDE::GibHauptquartier() {
  if (HAUPTQ* hq = hauptquartier.Gib()) return hq;
  BASISOBJEKT* gefunden = objektliste->FindeAufInsel(GibFeld(), TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
  hauptquartier = dynamic_cast<HAUPTQ*>(gefunden);
  return hauptquartier.Gib();
}

namespace {

// Whether a stored path still leads from `von` to `nach`: a headquarters site demolished
// and set down elsewhere leaves the road bit on its old field, so a path to that field
// would still test free.
bool Verbindet(const WEG& weg, POSITION von, POSITION nach) {
  return !weg.empty() && weg.front() == von && weg.back() == nach;
}

}  // namespace

WEG& GEBAUDE::GibWegZumHauptquartier() {
  HAUPTQ* hq = GibHauptquartier();
  if (hq != nullptr && Verbindet(wegZumHauptquartier, GibFeld(), hq->GibFeld()) &&
      IstWegFrei(wegZumHauptquartier, WEGREGEL::STRASSE))
    return wegZumHauptquartier;
  wegZumHauptquartier = hq && ErreichtHauptquartier(hq) ? hq->WegVon(GibFeld()) : WEG();
  return wegZumHauptquartier;
}

bool GEBAUDE::ErreichtHauptquartier(HAUPTQ* hq) {
  if (fernesHauptquartier == hq->GibSeriennummer() && fernSeit == kartenstand) {
    PruefeErreichtantwort(false, hq->GibFeld(), GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
    return false;
  }
  if (hq->Erreicht(GibFeld())) return true;
  if (WirdGeladen()) return false;  // fields change without a change mark meanwhile
  fernesHauptquartier = hq->GibSeriennummer();
  fernSeit = kartenstand;
  return false;
}

WEG& GEBAUDE::GibWegVomHauptquartier() {
  HAUPTQ* hq = GibHauptquartier();
  if (hq != nullptr && Verbindet(wegVomHauptquartier, hq->GibFeld(), GibFeld()) &&
      IstWegFrei(wegVomHauptquartier, WEGREGEL::STRASSE))
    return wegVomHauptquartier;
  wegVomHauptquartier = hq && ErreichtHauptquartier(hq) ? hq->WegNach(GibFeld()) : WEG();
  return wegVomHauptquartier;
}
