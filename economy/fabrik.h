#pragma once
// The factory: four workers make ammunition (from Eisen and Schwefel) or weapons (from
// Stahl) for the strategy map, with power. The weapons-factory menu chooses the product.
#include <cstdint>

#include "economy/prodgeb.h"

class FABRIK : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  FABRIK();
  ~FABRIK() override;
  // 1 while the product is Munition, else 0.
  int32_t GibBild() override;
  void Ticke() override;

  // The two cycles.
  void FertigeMunition();
  void FertigeWaffen();
  // Breaks off a running cycle after the product was changed: its power is given back,
  // the goods taken for it are lost.
  void Setzezurueck();
  // Four puffs from the chimneys.
  void Rauche();

  int32_t produkt = MUNITION;  // Munition or Waffe; any other good makes nothing

 private:
  // The work of a running cycle while the island has power; the unit is done at the end.
  void Arbeite(int32_t ware);
};
