#pragma once
// A world object that walks along a path of fields, one small step per tick, with a walking
// animation of four directions (north, east, south, west).
#include <cstdint>

#include "core/basisobjekt.h"
#include "core/wegsuche.h"

class BEWEGTOBJ : public TICKOBJ {
 public:
  ~BEWEGTOBJ() override;

  int32_t GibBild() override;
  void Ticke() override;
  // Step length in fields per tick at time factor 1.0.
  virtual double GibGeschwindigkeit() const;
  virtual int32_t GibBilderProRichtung() const;
  // The time factor of the island under the object, by which each step is scaled.
  virtual double GibZeitfaktor();
  // Saved: the movement fields and the path ahead (core/basissatz.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;

  // One step toward the waypoint; false when the object already stands on it.
  bool Bewege(double schritt);
  // Searches a path from the field under the object to the target and starts along it.
  bool GeheZu(POSITION ziel, WEGREGEL regel);
  // Starts along a copy of the given path; none gives an empty path.
  bool FolgeWeg(const WEG* weg, WEGREGEL regel);

  bool HatWegpunkt() const { return wegpunkt.x != -1; }

  POSITION wegpunkt{0, 0, 0};       // x = -1: no waypoint
  bool nurStrasse = false;          // paths over road fields only
  bool ueberall = false;            // paths may cross any field
  WEG weg;                          // the waypoints still ahead
  double animation = 0.0;
  int32_t ersterRahmen = 0;         // first frame of the current walking direction
  int32_t bilderProRichtung = 1;
  bool amZiel = false;

 private:
  bool NimmWeg(WEG neu, WEGREGEL regel);
};
