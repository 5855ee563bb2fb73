/*
 * Moves an object along a queue of waypoints. NimmWeg replaces the queue and takes its first entry
 * as the waypoint; each Ticke lets Bewege make one step along a single axis and fetches the next
 * entry once the waypoint is reached. With the queue used up, the waypoint's x becomes -1 and
 * amZiel is set.
 */
#include "core/bewegtobj.h"

#include <algorithm>
#include <cmath>

namespace {
// Walking directions in the order of the picture strip's runs.
constexpr int32_t LAUF_NORD = 0;
constexpr int32_t LAUF_OST = 1;
constexpr int32_t LAUF_SUED = 2;
constexpr int32_t LAUF_WEST = 3;
}  // namespace

BEWEGTOBJ::~BEWEGTOBJ() = default;

int32_t BEWEGTOBJ::GibBild() {
  // A count of 0 or less would break the modulo, so it is taken as 1. With 4 frames, animation 6.5
  // and first frame 8 the picture is 6 % 4 + 8 = 10.
  int32_t n = bilderProRichtung > 0 ? bilderProRichtung : 1;
  return static_cast<int32_t>(animation) % n + ersterRahmen;
}

double BEWEGTOBJ::GibGeschwindigkeit() const { return 0.05; }

int32_t BEWEGTOBJ::GibBilderProRichtung() const { return 1; }

double BEWEGTOBJ::GibZeitfaktor() { return VerbraucheZeit(0); }

bool BEWEGTOBJ::Bewege(double schritt) {
  // Along x first, then along y; the step is cut at the waypoint, so it ends exactly there.
  double nx = x;
  double ny = y;
  double* achse;
  double ziel;
  int32_t lauf;
  if (x != wegpunkt.x) {
    achse = &nx;
    ziel = wegpunkt.x;
    lauf = x < ziel ? LAUF_OST : LAUF_WEST;
  } else if (y != wegpunkt.y) {
    achse = &ny;
    ziel = wegpunkt.y;
    lauf = y < ziel ? LAUF_SUED : LAUF_NORD;
  } else {
    return false;
  }
  // The exact comparisons above rely on this cut: from x 2.98 toward 3 a step of 0.05 shrinks to
  // 0.02, where a full one would swing past the waypoint.
  const double weite = std::min(GibZeitfaktor() * schritt, std::fabs(ziel - *achse));
  *achse += *achse < ziel ? weite : -weite;
  ersterRahmen = lauf * GibBilderProRichtung();
  animation = StelleUhr(animation, schritt * 6.0 * GibZeitfaktor());
  Versetze(nx, ny, wegpunkt.z);
  return true;
}

void BEWEGTOBJ::Ticke() {
  if (!HatWegpunkt() && weg.empty()) {
    amZiel = true;
    return;
  }
  if (Bewege(GibGeschwindigkeit())) return;
  if (!weg.empty()) {
    wegpunkt = weg.front();
    weg.pop_front();
    // Steps off in the same tick, so none is lost at a waypoint.
    Bewege(GibGeschwindigkeit());
    amZiel = false;
    return;
  }
  wegpunkt.x = -1;
  amZiel = true;
}

bool BEWEGTOBJ::NimmWeg(WEG neu, WEGREGEL regel) {
  nurStrasse = regel == WEGREGEL::STRASSE;
  ueberall = regel == WEGREGEL::ALLES;
  weg = std::move(neu);
  // An empty path also drops the old waypoint, so the object halts where it is, even between two
  // fields.
  if (weg.empty()) {
    wegpunkt.x = -1;
    return false;
  }
  wegpunkt = weg.front();
  weg.pop_front();
  amZiel = false;
  return true;
}

bool BEWEGTOBJ::GeheZu(POSITION ziel, WEGREGEL regel) {
  return NimmWeg(FindeWegZu(GibFeld(), ziel, regel, 75), regel);
}

bool BEWEGTOBJ::FolgeWeg(const WEG* neu, WEGREGEL regel) {
  return NimmWeg(neu ? *neu : WEG(), regel);
}
