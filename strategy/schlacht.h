#pragma once
// A battle over one province between an attacking army and the province's own garrison,
// fought shot by shot: every fifth step one unit of a side chosen by chance fires at the
// farthest enemy unit within its range, and a side with nothing in range advances. Each
// side is kept in order by distance, so a step costs the same for armies of any size.
#include <cstdint>

#include "strategy/einheit.h"
#include "strategy/schlachtordnung.h"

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
  // One attempt, in a choice, of the own side's first unit to aim: it finds a target or
  // advances. The pair is made firm (Schuetze, Ziel) when the choice ends.
  bool Ziele(TRUPPEN& eigene, TRUPPEN& andere, bool spieler);
  // The distance of the other side's first unit (farthest first) within the shooter's
  // reach, or -1.
  int32_t SucheZiel(const SCHLACHTORDNUNG::EINTRAG& schuetze, TRUPPEN& andere);

  // What the operations on units tell every live battle, so that no pending shot is fired
  // by or at a unit that is gone, and each side's order keeps up with its list: a unit is
  // about to leave a list, a unit was appended, a whole garrison goes.
  static void Entfernt(EINHEITEN& einheiten, EINHEITEN::iterator platz);
  static void Angefuegt(EINHEITEN& einheiten, EINHEITEN::iterator platz);
  static void Aufgeloest(EINHEITEN& einheiten);
  // The unit is gone: a battle whose pending pair holds it chooses anew.
  static void VergissEinheit(const EINHEIT* einheit);
  // No battle is live any more, as at the start of the program; those that still exist
  // hear of nothing and leave the others alone when they go.
  static void VergissAlle();

 private:
  // The order kept for the side whose list this is, or nullptr.
  SCHLACHTORDNUNG* OrdnungVon(const EINHEITEN& einheiten);

  // The units of the pending pair, compared by VergissEinheit without reaching into lists
  // whose links may already be gone.
  const EINHEIT* schuetzeEinheit = nullptr;
  const EINHEIT* zielEinheit = nullptr;
  int32_t zielAbstand = 0;  // in a choice: the distance of the target found
  SCHLACHTORDNUNG ordnungAngreifer;     // bound while the battle runs
  SCHLACHTORDNUNG ordnungVerteidiger;
  SCHLACHT* naechste = nullptr;  // the live battles, for the operations' messages
  SCHLACHT* vorige = nullptr;
};

// Farther from the front first.
bool VergleicheAbstand(const EINHEIT* a, const EINHEIT* b);

}  // namespace STRATMOD
