#include "economy/dorf.h"

#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"

namespace {

constexpr int32_t BROT_VORRAT = 5;      // Brot the village asks to have in store
constexpr int32_t BROT_JE_ZALP = 2;     // Brot eaten per new settler
constexpr double SIEDLERAUFWAND = 2000.0;
constexpr double STEUERAUFWAND = 4000.0;
constexpr double STILL = -0.1;          // a clock that stands still

}  // namespace

DORF::DORF() : PRODGEB(TYP_DORF) {}

DORF::~DORF() {
  if (HaeltStrom()) BilanziereEnergie(-GibStrombedarf(), 0);
  steueruhr = STILL;
}

void DORF::Ticke() {
  if (IstAngehalten()) {
    if (HaeltStrom()) BilanziereEnergie(-GibStrombedarf(), 0);
    steueruhr = STILL;
    arbeitet = false;
    siedleruhr = STILL;
    LiefereAllesAb();
    return;
  }
  HoleWare(BROT, BROT_VORRAT);
  if (!HatEnergie()) return;  // a booked demand stays
  if (!arbeitet) {
    if (lager[BROT] >= BROT_JE_ZALP) {
      lager[BROT] -= BROT_JE_ZALP;
      arbeitet = true;
      siedleruhr = 0.0;
    } else if (HaeltStrom()) {
      steueruhr = STILL;
      BilanziereEnergie(-GibStrombedarf(), 0);
    }
    return;
  }
  const double schritt = GibTakt() * Zeitfaktor();
  siedleruhr += schritt;
  if (siedleruhr >= SIEDLERAUFWAND) {
    siedleruhr = 0.0;
    arbeitet = false;
    // The new settler looks for work at once (it may enter the headquarters at once).
    if (ZALP* zalp = ErzeugeZalp())
      zalp->GibAuftrag(AUFTRAG_KUENDIGEN, nullptr, nullptr, nullptr, nullptr);
  }
  if (!HaeltStrom()) {
    BilanziereEnergie(GibStrombedarf(), 0);
    steueruhr = 0.0;
  }
  steueruhr += schritt;
  if (steueruhr >= STEUERAUFWAND) {
    steueruhr = 0.0;
    if (HAUPTQ* hq = GibHauptquartier()) hq->lager.Lege(MUENZE, 1);
  }
}
