#include "core/bewegtobj.h"

#include <algorithm>

namespace {
// Walking directions in the order of the picture strip's runs.
constexpr int32_t LAUF_NORD = 0;
constexpr int32_t LAUF_OST = 1;
constexpr int32_t LAUF_SUED = 2;
constexpr int32_t LAUF_WEST = 3;
}  // namespace

BEWEGTOBJ::~BEWEGTOBJ() = default;

int32_t BEWEGTOBJ::GibBild() {
  int32_t n = bilderProRichtung > 0 ? bilderProRichtung : 1;
  return static_cast<int32_t>(animation) % n + ersterRahmen;
}

double BEWEGTOBJ::GibGeschwindigkeit() const { return 0.05; }

int32_t BEWEGTOBJ::GibBilderProRichtung() const { return 1; }

bool BEWEGTOBJ::Bewege(double schritt) {
  double nx = x;
  double ny = y;
  int32_t lauf;
  double weite;
  if (x < wegpunkt.x) {
    lauf = LAUF_OST;
    weite = std::min(VerbraucheZeit(0) * schritt, wegpunkt.x - x);
    nx += weite;
  } else if (x > wegpunkt.x) {
    lauf = LAUF_WEST;
    weite = std::min(VerbraucheZeit(0) * schritt, x - wegpunkt.x);
    nx -= weite;
  } else if (y < wegpunkt.y) {
    lauf = LAUF_SUED;
    weite = std::min(VerbraucheZeit(0) * schritt, wegpunkt.y - y);
    ny += weite;
  } else if (y > wegpunkt.y) {
    lauf = LAUF_NORD;
    weite = std::min(VerbraucheZeit(0) * schritt, y - wegpunkt.y);
    ny -= weite;
  } else {
    return false;
  }
  ersterRahmen = lauf * GibBilderProRichtung();
  animation += schritt * 6.0 * VerbraucheZeit(0);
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
    Bewege(GibGeschwindigkeit());
    amZiel = false;
    return;
  }
  wegpunkt.x = -1;
  amZiel = true;
}

bool BEWEGTOBJ::NimmWeg(WEG neu, bool querfeldein, bool alles) {
  nurStrasse = !querfeldein;
  ueberall = alles;
  weg = std::move(neu);
  if (weg.empty()) {
    wegpunkt.x = -1;
    return false;
  }
  wegpunkt = weg.front();
  weg.pop_front();
  amZiel = false;
  return true;
}

bool BEWEGTOBJ::GeheZu(POSITION ziel, bool querfeldein, bool alles) {
  return NimmWeg(FindeWeg(GibFeld(), ziel, !querfeldein, 75, alles), querfeldein, alles);
}

bool BEWEGTOBJ::FolgeWeg(const WEG* neu, bool querfeldein, bool alles) {
  return NimmWeg(neu ? *neu : WEG(), querfeldein, alles);
}
