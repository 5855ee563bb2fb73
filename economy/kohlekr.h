#pragma once
// The coal and the nuclear power plant: while a unit of fuel burns they add their supply
// to the island's energy; the next unit is loaded in the step the last one runs out, so a
// plant with fuel in store burns without a gap. The nuclear plant wears the island's soil
// down by one unit per Uran.
#include <cstdint>

#include "economy/prodgeb.h"

class KOHLEKR : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  KOHLEKR();
  ~KOHLEKR() override;
  void Ticke() override;

  // The figures of the building's class: fuel, soil used per unit, burn time per unit.
  int32_t GibBrennstoff() const;
  int32_t GibBodenschaden() const;
  double GibBrenndauer() const;
  // Smoke while burning (the nuclear plant makes none).
  void Rauche();

  double brennzeit = 0.0;   // burn time left of the unit burning
  double animation = 0.0;   // advances with the island's time while burning

 protected:
  explicit KOHLEKR(int32_t klasse);
};

class AKW : public KOHLEKR {
 public:
  AKW();
  // Frame 6 while idle, else the running animation.
  int32_t GibBild() override;
};
