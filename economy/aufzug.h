#pragma once
// Lifts: a pair of stations, one above the other on two layers, that hand goods to each
// other at once, without a vehicle. The player places the upper lift; its first tick makes
// the lower one. When one of the pair is gone, the other removes itself at its next tick.
#include <cstdint>

#include "economy/bahnhof.h"

template <class K>
class SATZTABELLE;

class AUFZUG : public BAHNHOF {
 public:
  AUFZUG();

  // Frames 0 to 6 of the lower lift, 7 to 13 of the upper one; the wheel turns now and then
  // (advanced on every call).
  int32_t GibBild() override;
  // Makes the lower lift once, then trades with the headquarters and dispatches.
  void Ticke() override;
  // Takes what it wants at once from the partner's stock; without a partner the lift
  // removes itself.
  void Disponiere() override;
  // Mirrors every mode to the partner.
  void SetzeModus(int32_t ware, int32_t modus, bool spiegeln) override;
  // The upper lift holds the site of the lower one until it has made it: a building set
  // there in between would leave the pair unmade and the price lost.
  bool HaeltFelderDarunter() const override { return oben && partner.IstLeer(); }
  // Saved: the station's part, the upper flag and the partner (the wheel is not saved).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  bool oben = true;         // the lift the player placed
  VERWEIS<AUFZUG> partner;  // the other lift of the pair, none until the lower one exists
  int32_t animation = 0;
};

// The saved record of a lift.
const SATZTABELLE<AUFZUG>& AufzugSatz();
