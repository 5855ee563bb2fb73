#pragma once
// Airships: trains that fly from one airship port to another over any field, burning the
// shared fuel, slowly once it is used up. They have no wagon and no smoke.
#include <cstdint>

#include "economy/zug.h"

template <class K>
class SATZTABELLE;

class LSCHIFF : public ZUG {
 public:
  LSCHIFF();

  // Burns fuel, then steps as a train.
  void Ticke() override;
  double GibGeschwindigkeit() const override { return geschwindigkeit; }
  int32_t GibBilderProRichtung() const override;
  void Rauche() override {}
  // Searches a way over any field to the middle of the port.
  void Fahre(BAHNHOF* station) override;
  // Saved as a train whose stations are airship ports and which has no wagon; the speed
  // is not saved (each step sets it from the fuel before moving).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  double geschwindigkeit;  // fields per step

 protected:
  void Uebergib(BAHNHOF* station) override;
  void Austragen(BAHNHOF* station) override;
};

// The saved record of an airship.
const SATZTABELLE<LSCHIFF>& LschiffSatz();
