#pragma once
// The time monastery: winding time up, it slows its island (by taking Zeitspule from the
// island's reserve while it works) and makes one Zeitspule per cycle; winding it down, it
// uses one Zeitspule per cycle to speed the island up for that long.
#include "economy/prodgeb.h"

class ZKLOSTER : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  ZKLOSTER();
  ~ZKLOSTER() override;
  void Ticke() override;

  // The time monastery menu: ends a running cycle (its time effect undone, a Zeitspule
  // taken for winding down is used up) and sets the direction.
  void SetzeRichtung(bool aufziehen);
  // Ends a running cycle and undoes its time effect.
  void Halte();

  // true: winds time up; false: winds it down. A new monastery winds down, so it stands
  // idle, slowing nothing, until it gets a Zeitspule or the player turns it round.
  bool richtung = false;
};
