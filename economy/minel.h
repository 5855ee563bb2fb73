#pragma once
// The mines (small, middle, large) and the drilling tower: they take units of the chosen
// good out of the island's underground reserves, one unit per working cycle, and keep a
// short history of what each cycle found. The middle and large mines and the tower need
// power while a cycle runs; the tower always drills for oil.
#include <cstdint>
#include <deque>

#include "economy/prodgeb.h"

class MINEL : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  MINEL();
  ~MINEL() override;

  // The working animation: the animation clock's frame.
  int32_t GibBild() override;
  void Ticke() override;

  // How many strata of the reserve the mine reaches, the work per unit and the frames of
  // its working animation (the figures of the building's class).
  int32_t GibSchicht() const;
  double GibAufwand() const;
  int32_t GibBilderzahl() const;

  // One step of a mining cycle for the good.
  void Foerdere(int32_t ware);
  // The mine menu's choice: a new good, and an empty history.
  void SetzeRohstoff(int32_t ware);
  // The chosen good; one outside the goods (a damaged or old value) becomes Kohle.
  int32_t GibRohstoff();

  int32_t rohstoff;             // the chosen good; 0: none, the mine stands still
  double animation = 0.0;       // advances with the island's time while a cycle runs
  std::deque<int32_t> ertraege; // per cycle 100 (a unit won) or 0, newest last; not saved

 protected:
  explicit MINEL(int32_t klasse);
};

class MINEM : public MINEL {
 public:
  MINEM();
};

class MINEG : public MINEL {
 public:
  MINEG();
};

class BOHRTURM : public MINEL {
 public:
  BOHRTURM();
  // Whatever the menu chose, the tower drills for oil.
  void Ticke() override;
};
