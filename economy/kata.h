#pragma once
// The catapult: charges up with the island's time until it is loaded (6.0); each loaded
// catapult counts in `geladenekatapulte`. The strategy map fires it, which drops its
// charge to -400; then it needs one Stein to start charging again.
#include "economy/prodgeb.h"

// The highest charge a catapult holds; on an island whose time runs very fast one step
// would add more.
constexpr double LADUNG_MAX = 1000.0;  // kept by KATA::Ticke; a shot sets it to -400 (KATA::Feuere)

class KATA : public PRODGEB {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  KATA();
  // A loaded catapult leaves the count.
  ~KATA() override;
  // 0 while the charge is below 0, else its whole part up to 6 (loaded).
  int32_t GibBild() override;
  void Ticke() override;

  bool IstGeladen() const;
  // The strategy map's shot (entered as the hook FeuereKatapult): a loaded catapult drops
  // its charge to -400 and answers true; anything else answers false and stays as it is.
  // The strategy map lowers the count itself.
  static bool Feuere(BASISOBJEKT* objekt);

  double ladung = 0.0;  // held at LADUNG_MAX at most
};
