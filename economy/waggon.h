#pragma once
// The wagon behind a train's engine: a follower without cargo that the train makes one
// field out of its station. It drives to the destination, back to the source and vanishes
// there; it never looks at its train.
#include <cstdint>

#include "core/bewegtobj.h"

class BAHNHOF;
template <class K>
class SATZTABELLE;

class WAGGON : public BEWEGTOBJ {
 public:
  void Ticke() override;
  double GibGeschwindigkeit() const override;
  double GibZeitfaktor() override;

  // Sets the stations and starts towards the destination.
  void Begleite(BAHNHOF* quelle, BAHNHOF* ziel);
  // Starts towards a station.
  void Fahre(BAHNHOF* station);
  // Saved: the movement fields, both stations and the outbound flag, then the path.
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  bool hinfahrt = true;  // on the way out
  VERWEIS<BAHNHOF> quelle;
  VERWEIS<BAHNHOF> ziel;
};

// The saved record of a wagon.
const SATZTABELLE<WAGGON>& WaggonSatz();
