#include "economy/holzf.h"

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kartenchronik.h"
#include "core/objektliste.h"
#include "economy/zalp.h"

namespace {

constexpr int32_t HOLZ_BEHALTEN = 2;   // the woodcutter keeps 2 Holz at home
constexpr int32_t STEIN_BEHALTEN = 1;  // the stonemason 1 Stein

}  // namespace

HOLZF::HOLZF() : HOLZF(TYP_HOLZF, TYP_BAUM, AUFTRAG_FAELLEN, HOLZ, HOLZ_BEHALTEN) {}

HOLZF::HOLZF(int32_t klasse_, int32_t zieltyp_, int32_t auftrag_, int32_t ware_,
             int32_t behalte_)
    : PRODGEB(klasse_), zieltyp(zieltyp_), auftrag(auftrag_), ware(ware_), behalte(behalte_) {}

STEINMTZ::STEINMTZ() : HOLZF(TYP_STEINMTZ, TYP_FELS, AUFTRAG_STEINHAUEN, STEIN, STEIN_BEHALTEN) {}

void HOLZF::Ticke() {
  if (IstAngehalten()) {
    LiefereAllesAb();
    return;
  }
  if (FordereZalpe()) SendeArbeiter();
  LiefereAb(ware, behalte);
}

void HOLZF::SendeArbeiter() {
  if (arbeiterDaheim < 1) {
    if (arbeiterWeg.empty()) arbeitet = false;
    return;
  }
  WEG weg;
  BASISOBJEKT* objekt = SucheZiel(zieltyp, weg);
  if (objekt == nullptr) return;
  ZALP* zalp = ErzeugeZalp();
  if (zalp == nullptr) return;
  zalp->GibAuftrag(auftrag, this, objekt, nullptr, &weg);
  arbeiterWeg.push_back(zalp);
  arbeiterDaheim -= 1;
  arbeitet = true;
}

BASISOBJEKT* HOLZF::SucheZiel(int32_t typ, WEG& weg) {
  const bool gemerkt = ohneZiel.typ == typ && ohneZiel.zugaenge == objektliste->GibZugaenge(typ);
  // The search reads the island of this field (its list of targets) and the fields its
  // flood walks on, within WEGGRENZE - 1 steps of it: a change elsewhere keeps the answer.
  if (gemerkt && ohneZiel.kartenstand != kartenstand && !WirdGeladen() &&
      !GeaendertImUmkreis(ohneZiel.kartenstand, GibFeld(), WEGGRENZE - 1))
    ohneZiel.kartenstand = kartenstand;
  if (gemerkt && ohneZiel.kartenstand == kartenstand) {
    if (wegbaumprobe.an) {  // the tests check the answer kept against the search
      const AUFWAND vorher = aufwand;
      WEG probe;
      ++wegbaumprobe.antworten;
      if (SucheZielOhneMerker(typ, probe) != nullptr) ++wegbaumprobe.abweichungen;
      aufwand = vorher;
    }
    return nullptr;
  }
  BASISOBJEKT* ziel = SucheZielOhneMerker(typ, weg);
  ohneZiel.typ = ziel == nullptr && !WirdGeladen() ? typ : -1;
  ohneZiel.kartenstand = kartenstand;
  ohneZiel.zugaenge = objektliste->GibZugaenge(typ);
  return ziel;
}

BASISOBJEKT* HOLZF::SucheZielOhneMerker(int32_t typ, WEG& weg) {
  const POSITION feld = GibFeld();
  // Which targets a search from here would reach; the path is searched for the winner only.
  // A target the search reaches lies within its steps of here: only those are looked at,
  // nearest first, and the first the flood reaches wins.
  WEGFLUT flut(feld, WEGREGEL::LAND, WEGGRENZE);
  BASISOBJEKT* bestes = objektliste->FindeNaechstesErreichbares(feld, typ, GibOrt(), WEGGRENZE, flut);
  if (bestes != nullptr) weg = FindeWeg(feld, bestes->GibFeld(), WEGREGEL::LAND, WEGGRENZE);
  return bestes;
}
