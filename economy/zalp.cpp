/*
 * Runs a settler from its job to its end: GibAuftrag sets home, target, state and path, and Ticke
 * moves it and acts on arrival according to state and job. Work at a tree or rock ends in the walk
 * home, and quitting ends in the walk to the headquarters. Several methods can end the settler's
 * existence and report that as false, after which the caller must not touch it. Target changes
 * pass through SetzeZiel so that the list holding the settler keeps its counts right.
 */
#include "economy/zalp.h"

#include <cmath>

#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/baum.h"
#include "economy/gebaeude.h"
#include "economy/hauptq.h"

namespace {

constexpr int32_t BILDER_PRO_RICHTUNG = 5;  // walking frames per direction
constexpr int32_t ARBEITSBILD = 20;         // first of the five working frames
constexpr double ARBEITSTEMPO = 0.25;       // working animation per step at time factor 1
constexpr double SUCHWEITE = 2.0;           // next tree or rock: within this many fields
constexpr int32_t HOLZ_JE_BAUM = 1;
constexpr int32_t STEIN_JE_SPAN = 2;

}  // namespace

ZALP::ZALP() { bilderProRichtung = BILDER_PRO_RICHTUNG; }

ZALP::~ZALP() {
  if (liste != nullptr) liste->Stirbt(eintrag);
}

int32_t ZALP::GibBilderProRichtung() const { return BILDER_PRO_RICHTUNG; }

void ZALP::SetzeZiel(const VERWEIS<BASISOBJEKT>& neu) {
  ziel = neu;
  if (liste != nullptr) liste->Zielwechsel(eintrag, ziel.GibNummer());
}

bool ZALP::GibAuftrag(int32_t art, GEBAUDE* neuesHeim, BASISOBJEKT* neuesZiel,
                      const WARENMENGE* fracht, const WEG* weg) {
  // The cargo is replaced before the job is looked at, so this holds even for a kind that makes
  // the settler quit.
  if (fracht != nullptr) ladung = *fracht;
  auto gehe = [&](BASISOBJEKT* wohin, WEGREGEL regel) {
    if (weg != nullptr)
      FolgeWeg(weg, regel);
    else if (wohin != nullptr)
      GeheZu(wohin->GibFeld(), regel);
    else
      FolgeWeg(nullptr, regel);
  };
  switch (art) {
    case AUFTRAG_TRAGEN:
      heim = neuesHeim;
      SetzeZiel(neuesZiel);
      zustand = ZUSTAND_TRAGEN;
      symbol = SYMBOL_KEINES;
      marke = 0;
      break;
    case AUFTRAG_ARBEITEN:
      heim = neuesHeim;
      // The home is also the target, and the state is already going home, so Ticke lets the
      // settler enter on arrival without a case for this job.
      SetzeZiel(neuesHeim);
      zustand = ZUSTAND_HEIM;
      symbol = SYMBOL_KEINES;
      break;
    case AUFTRAG_FAELLEN:
    case AUFTRAG_STEINHAUEN:
      heim = neuesHeim;
      SetzeZiel(neuesZiel);
      zustand = ZUSTAND_ARBEIT;
      symbol = art == AUFTRAG_FAELLEN ? SYMBOL_ZUM_BAUM : SYMBOL_ZUM_FELS;
      break;
    default:
      return Kuendige(true);
  }
  auftrag = art;
  const bool strasse = art == AUFTRAG_TRAGEN || art == AUFTRAG_ARBEITEN;
  gehe(ziel.Gib(), strasse ? WEGREGEL::STRASSE : WEGREGEL::LAND);
  return true;
}

bool ZALP::Kuendige(bool sucheArbeit) {
  symbol = SYMBOL_KEINES;
  // The home must be told before the reference to it is cleared, or it could no longer be reached
  // here.
  if (GEBAUDE* h = heim.Gib()) h->EntferneTraeger(this);
  heim = VERWEIS<GEBAUDE>();
  SetzeZiel(VERWEIS<BASISOBJEKT>());
  marke = -1;
  auftrag = AUFTRAG_KEINER;
  zustand = ZUSTAND_FREI;
  if (sucheArbeit) return SucheArbeit(true);
  return true;
}

HAUPTQ* ZALP::SucheHQ() {
  if (HAUPTQ* h = hq.Gib()) return h;
  hq = dynamic_cast<HAUPTQ*>(
      objektliste->FindeAufInsel(GibFeld(), TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr));
  return hq.Gib();
}

bool ZALP::SucheArbeit(bool querfeldein) {
  HAUPTQ* h = SucheHQ();
  if (h == nullptr) {
    Kuendige(false);
    objektliste->Entferne(this);
    return false;
  }
  // A settler that still has a job keeps its home and state and merely walks to the headquarters.
  if (auftrag == AUFTRAG_KEINER) {
    heim = VERWEIS<GEBAUDE>(h);
    zustand = ZUSTAND_HEIM;
  }
  if (std::fabs(h->x - x) <= 1.0 && std::fabs(h->y - y) <= 1.0) {
    h->NimmAuf(this, false);  // the settler is gone
    return false;
  }
  GeheZu(h->GibFeld(), querfeldein ? WEGREGEL::LAND : WEGREGEL::STRASSE);
  return true;
}

bool ZALP::SucheNaechstes(int32_t typ, int32_t art, int32_t zeichen) {
  // A settler at (10, 10) searches from 8 to 12 in x and y, at its own height.
  const ORT unten(x - SUCHWEITE, y - SUCHWEITE, z), oben(x + SUCHWEITE, y + SUCHWEITE, z);
  BASISOBJEKT* neu = objektliste->FindeErstesImKasten(GibFeld(), typ, unten, oben);
  if (neu == nullptr) return false;
  SetzeZiel(neu);
  auftrag = art;
  zustand = ZUSTAND_ARBEIT;
  GeheZu(neu->GibFeld(), WEGREGEL::LAND);
  symbol = zeichen;
  return true;
}

bool ZALP::SucheBaum() { return SucheNaechstes(TYP_BAUM, AUFTRAG_FAELLEN, SYMBOL_ZUM_BAUM); }

bool ZALP::SucheFels() { return SucheNaechstes(TYP_FELS, AUFTRAG_STEINHAUEN, SYMBOL_ZUM_FELS); }

bool ZALP::GeheHeim(WEGREGEL regel) {
  GEBAUDE* h = heim.Gib();
  // A missing home and a failed path search both end in quitting, which may remove the settler.
  if (h != nullptr && GeheZu(h->GibFeld(), regel)) return true;
  return Kuendige(true);
}

bool ZALP::ArbeiteAmZiel(int32_t typ) {
  const bool baum = typ == TYP_BAUM;
  if (auto* objekt = dynamic_cast<BAUM*>(ziel.Gib())) {
    // The position is copied first, because a rock may remove itself inside Bearbeite and must not
    // be read afterwards.
    const double bx = objekt->x, by = objekt->y, bz = objekt->z;
    if (!objekt->Bearbeite()) {
      // Unfinished work leaves state and target alone, so the next step works on; the settler
      // stands slightly beside the object.
      Versetze(bx + 0.1, by + 0.1, bz);
      ersterRahmen = ARBEITSBILD;
      animation = StelleUhr(animation, ARBEITSTEMPO * VerbraucheZeit(0));
      return true;
    }
    // A finished unit; a rock that gave its last chip has removed itself already.
    if (baum) {
      ladung.Lege(HOLZ, HOLZ_JE_BAUM);
      objektliste->Entferne(objekt);
      SetzeZiel(VERWEIS<BASISOBJEKT>());
      symbol = SYMBOL_HOLZ;
    } else {
      ladung.Lege(STEIN, STEIN_JE_SPAN);
      symbol = SYMBOL_STEIN;
    }
  } else {
    // The target is gone, so the settler turns to the next one nearby, or walks home if there is
    // none.
    if (baum ? SucheBaum() : SucheFels()) return true;
    marke = 0;
  }
  zustand = ZUSTAND_HEIM;
  return GeheHeim(WEGREGEL::LAND);
}

void ZALP::Ticke() {
  // The way ahead became impassable: back home by road, or quit.
  if (!IstWegFrei(weg, nurStrasse ? WEGREGEL::STRASSE : WEGREGEL::LAND)) {
    if (heim.Gib() == nullptr) {
      Kuendige(true);
      return;
    }
    if (!GeheHeim(WEGREGEL::STRASSE)) return;
  }
  BEWEGTOBJ::Ticke();
  if (!amZiel) return;

  GEBAUDE* h = heim.Gib();
  if (h == nullptr) {
    Kuendige(true);
    return;
  }
  // This comes before the jobs: whatever the job was, a settler on its way home is taken in, and
  // nothing may use it after that.
  if (zustand == ZUSTAND_HEIM) {
    h->NimmAuf(this, false);  // the settler has entered its home
    return;
  }
  switch (auftrag) {
    case AUFTRAG_TRAGEN:
      if (zustand != ZUSTAND_TRAGEN) return;
      // The state changes before the way back starts, so the next arrival counts as coming home
      // and the delivery is not repeated. If the receiver is gone, the settler still turns back.
      zustand = ZUSTAND_HEIM;
      symbol = SYMBOL_KEINES;
      if (auto* empfaenger = dynamic_cast<GEBAUDE*>(ziel.Gib())) empfaenger->NimmAuf(this, true);
      GeheHeim(WEGREGEL::STRASSE);
      return;
    case AUFTRAG_FAELLEN:
      if (zustand == ZUSTAND_ARBEIT) ArbeiteAmZiel(TYP_BAUM);
      return;
    case AUFTRAG_STEINHAUEN:
      if (zustand == ZUSTAND_ARBEIT) ArbeiteAmZiel(TYP_FELS);
      return;
    default:
      SucheArbeit(true);
      return;
  }
}
