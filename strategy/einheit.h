#pragma once
// The armed forces of the strategy map: the three kinds of unit, the garrison (a list of
// units with its strength) and the province with its neighbours, and the few operations
// through which every part of the strategy map creates, takes out, kills, lines up, counts
// and moves units.
#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "core/position.h"

// A unit. Its figures are constants of its class.
class EINHEIT {
 public:
  virtual ~EINHEIT() = default;
  int32_t Schaden = 0;  // damage taken; it dies when this exceeds GibLebenspunkte
  int32_t Abstand = 0;  // distance to the front line, 10 to 35 when lined up

  virtual int32_t GibReichweite() const = 0;    // reaches when both distances together are at most this
  virtual int32_t GibTempo() const = 0;         // how far one advance goes
  virtual int32_t GibTrefferchance() const = 0; // hit chance in percent
  virtual int32_t GibSchaden() const = 0;       // damage of one hit
  virtual int32_t GibLebenspunkte() const = 0;  // damage survived
  virtual int32_t GibKosten() const = 0;        // price, and share of the garrison's strength
  virtual int32_t GibMunition() const = 0;      // ammunition one shot of the player's costs
};

//                      reach tempo hit  damage life cost ammunition
class ARTILLERIE : public EINHEIT {
 public:
  int32_t GibReichweite() const override { return 10; }
  int32_t GibTempo() const override { return 1; }
  int32_t GibTrefferchance() const override { return 40; }
  int32_t GibSchaden() const override { return 5; }
  int32_t GibLebenspunkte() const override { return 3; }
  int32_t GibKosten() const override { return 5; }
  int32_t GibMunition() const override { return 3; }
};

class INFANTERIE : public EINHEIT {
 public:
  int32_t GibReichweite() const override { return 2; }
  int32_t GibTempo() const override { return 3; }
  int32_t GibTrefferchance() const override { return 80; }
  int32_t GibSchaden() const override { return 1; }
  int32_t GibLebenspunkte() const override { return 1; }
  int32_t GibKosten() const override { return 1; }
  int32_t GibMunition() const override { return 1; }
};

class PANZER : public EINHEIT {
 public:
  int32_t GibReichweite() const override { return 5; }
  int32_t GibTempo() const override { return 5; }
  int32_t GibTrefferchance() const override { return 70; }
  int32_t GibSchaden() const override { return 3; }
  int32_t GibLebenspunkte() const override { return 7; }
  int32_t GibKosten() const override { return 7; }
  int32_t GibMunition() const override { return 2; }
};

namespace STRATMOD {

// The units of a garrison. A linked list: a battle keeps places in it while units come
// and go, and sorts it by moving links.
using EINHEITEN = std::list<EINHEIT*>;

// The most units of one class a garrison holds: a battle's first choice moves every unit
// of both sides up to the front, so its time and memory grow with the armies. Play keeps
// every garrison within it (Verlege, and through it BildeAus, takes no more than Platz
// leaves), and a saved game beyond it is refused.
constexpr int32_t EINHEITEN_MAX = 20000;

// A garrison: a province's own, or an army marching on a province.
class TRUPPEN {
 public:
  explicit TRUPPEN(int32_t id) : Id(id) {}
  ~TRUPPEN();
  TRUPPEN(const TRUPPEN&) = delete;
  TRUPPEN& operator=(const TRUPPEN&) = delete;

  EINHEITEN Einheiten;  // owned; new units at the end
  int32_t Id;           // key in the strategy map's garrison table
  int32_t Staerke = 0;  // the sum of the units' costs
};

class PROVINZ {
 public:
  PROVINZ(POSITION position, int32_t besitzer, int32_t truppenId, double produktion, int32_t id)
      : Produktion(produktion), Position(position), Besitzer(besitzer), TruppenId(truppenId),
        Id(id) {}

  double Produktion;       // material per province tick before the owner's factor
  double Material = 0.0;   // the material stock
  POSITION Position;       // the flag's place: strategy-picture pixels, screen pixels once scaled
  int32_t Besitzer;        // 1 the player, 0 neutral, -1 the enemy
  int32_t TruppenId;       // the province's own garrison
  int32_t Id;
  std::vector<int32_t> Nachbarn;  // adjacent provinces as given; not made symmetric

  // The list becomes the ids that are not -1, in argument order.
  void SetzeNachbarn(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
  bool PruefeNachbar(int32_t id) const;
  bool PruefeNachbar(const PROVINZ& provinz) const { return PruefeNachbar(provinz.Id); }

  // The tooltip lines: owner, what a click does, and for the player's province its material.
  void Beschreibe(std::vector<std::string>& zeilen, const PROVINZ* erstgewaehlt) const;
  std::string BeschreibeMaterial() const;
};

// Takes the first unit of the class out of the list and destroys it; false when there is
// none. The strength is the caller's matter.
template <typename KLASSE>
bool Entferne(EINHEITEN& einheiten);
// How many units of the class the list holds.
template <typename KLASSE>
int32_t Zaehle(const EINHEITEN& einheiten);

// Kills the unit at its place in the garrison: the strength falls by its cost.
void Toete(TRUPPEN& truppen, EINHEITEN::iterator platz);
// Lines the units up: damage 0 and a new distance, one draw per unit in list order.
void StelleAuf(EINHEITEN& einheiten);
// Takes up to the counts out (artillery, tanks, infantry); each count becomes what was taken.
void Entnimm(TRUPPEN& truppen, int32_t& artillerie, int32_t& panzer, int32_t& infanterie);
// Onto itself: creates the units. Between two garrisons: takes them out of the source
// (cut to what it holds) and creates as many fresh ones in the target. Each count is cut
// to the room the target has left below EINHEITEN_MAX; what does not fit stays.
void Verlege(TRUPPEN& quelle, TRUPPEN& ziel, int32_t artillerie, int32_t panzer, int32_t infanterie);
// The units of the class the garrison can still take in.
template <typename KLASSE>
int32_t Platz(const TRUPPEN& truppen) {
  return EINHEITEN_MAX - std::min(EINHEITEN_MAX, Zaehle<KLASSE>(truppen.Einheiten));
}
// 5 per artillery, 7 per tank, 1 per infantry: what the strength of the list must be.
int32_t RechneStaerke(const EINHEITEN& einheiten);

}  // namespace STRATMOD
