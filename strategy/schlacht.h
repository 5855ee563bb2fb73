#pragma once
// A battle over one province between an attacking army and the province's own garrison,
// fought shot by shot: every fifth step one unit of a side chosen by chance fires at the
// farthest enemy unit within its range, and a side with nothing in range advances.
#include <cstdint>

#include "strategy/einheit.h"

namespace STRATMOD {

class SCHLACHT {
 public:
  // Lines up both sides (attackers first) unless the battle is being loaded.
  SCHLACHT(TRUPPEN* angreifer, PROVINZ* provinz, TRUPPEN* verteidiger, int32_t angreiferBesitzer,
           bool laden = false);
  ~SCHLACHT();
  SCHLACHT(const SCHLACHT&) = delete;
  SCHLACHT& operator=(const SCHLACHT&) = delete;

  EINHEITEN::iterator Schuetze{};   // the unit that aims, in its side's list
  bool SchuetzeIstSpieler = false;  // its shot costs the player ammunition
  EINHEITEN::iterator Ziel{};       // the unit aimed at, in ZielTruppen's list
  TRUPPEN* ZielTruppen = nullptr;
  PROVINZ* Provinz = nullptr;
  TRUPPEN* Angreifer = nullptr;     // an army of its own, tied to no province
  TRUPPEN* Verteidiger = nullptr;   // the province's garrison
  int32_t AngreiferBesitzer = 0;    // 1 the player, -1 the enemy
  int32_t Zaehler = 0;              // calls of Kaempfe since the last firing step
  bool Neuwahl = true;              // no shot pending; a pair is to be chosen
  bool beendet = false;             // over; dropped at the start of the next strategy step

  // While both sides hold units: Kaempfe. Otherwise the battle ends once: the province
  // falls to the attacker when its defenders are gone. True when it ended in this call;
  // the attacking army is then empty and the caller removes it.
  bool Ticke(int32_t& munition);
  // One step of the firing rhythm; the player's shots are paid from `munition`.
  void Kaempfe(int32_t& munition);
  // One attempt of the own side's first unit to aim; it advances when nothing is in reach.
  bool Ziele(TRUPPEN& eigene, TRUPPEN& andere, bool spieler);
  // The first unit of the other side within the shooter's reach, or end().
  static EINHEITEN::iterator SucheZiel(const EINHEIT& schuetze, EINHEITEN& andere);

  // A unit leaves the game: every battle whose pending pair holds it chooses anew, so a
  // shot is never fired by or at a unit that is gone.
  static void VergissEinheit(const EINHEIT* einheit);

 private:
  // The units of the pending pair, compared by VergissEinheit without reaching into lists
  // whose links may already be gone.
  const EINHEIT* schuetzeEinheit = nullptr;
  const EINHEIT* zielEinheit = nullptr;
  SCHLACHT* naechste = nullptr;  // the live battles, for VergissEinheit
  SCHLACHT* vorige = nullptr;
};

// Farther from the front first.
bool VergleicheAbstand(const EINHEIT* a, const EINHEIT* b);

}  // namespace STRATMOD
