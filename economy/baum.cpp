#include "economy/baum.h"

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "platform/zufall.h"

namespace {
constexpr double ARBEIT = 300.0;     // work of one tree or one chip at time factor 1.0
constexpr int32_t WIEGEZYKLUS = 42;  // draws of a whole sway
constexpr int32_t WIEGEBILD = 7;     // draws per frame of the sway
constexpr int32_t STEINE_MAX = 2;    // stones of a new rock, at most
// A saved tree keeps them: it is made with ARBEIT and Bearbeite only takes from it, GibBild
// counts the sway round WIEGEZYKLUS, and a rock's stones go down from FELS::FELS until
// FELS::Bearbeite deletes it.
}  // namespace

const SATZTABELLE<BAUM>& BaumSatz() {
  static const SATZTABELLE<BAUM> tabelle(BasisSatz(), {
      // offset, type, member, name, taken back, smallest, largest
      {120, SATZTYP::DOUBLE, &BAUM::holz, "Arbeit", GELADEN, -UNBEGRENZT, ARBEIT},
      {144, SATZTYP::INT32, &BAUM::wiegen, "Bildz\xE4hler", GELADEN, 0, WIEGEZYKLUS - 1},
  });
  return tabelle;
}

// A rock takes back only its stones: work left and sway counter stay as made.
const SATZTABELLE<FELS>& FelsSatz() {
  static const SATZTABELLE<FELS> tabelle(BaumSatz(), /* only written: */ {120, 144}, {
      {128, SATZTYP::INT32, &FELS::steine, "Steine", GELADEN, 0, STEINE_MAX},
  });
  return tabelle;
}

BAUM::BAUM() : holz(ARBEIT), wiegen(Zufall() % WIEGEZYKLUS) {}

void BAUM::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  BaumSatz().Schreibe(*this, satz, liste);
}
void BAUM::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  BaumSatz().Lies(*this, satz, liste);
}

int32_t BAUM::GibBild() {
  wiegen = (wiegen + 1) % WIEGEZYKLUS;
  return wiegen / WIEGEBILD;
}

bool BAUM::Bearbeite() {
  holz -= VerbraucheZeit(0);
  return holz <= 0.0;
}

FELS::FELS() : BAUM() {
  holz = ARBEIT;
  steine = 1 + Zufall() % STEINE_MAX;
}

void FELS::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  FelsSatz().Schreibe(*this, satz, liste);
}
void FELS::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  FelsSatz().Lies(*this, satz, liste);
}

int32_t FELS::GibBild() { return steine; }

bool FELS::Bearbeite() {
  holz -= VerbraucheZeit(0);
  if (holz >= 0.0) return false;
  steine -= 1;
  if (steine == -1) {
    objektliste->Entferne(this);
    return true;
  }
  holz = ARBEIT;
  return true;
}
