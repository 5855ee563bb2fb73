#pragma once
// Trains: sent by a railway station with a cargo to a linked station, they drive there in a
// straight line, unload, drive back empty and are removed at home. A train that finds one
// of its stations gone on arrival vanishes with its cargo. The airship (economy/lschiff.h)
// is a train that flies between airship ports.
#include <cstdint>

#include "core/bewegtobj.h"
#include "core/ware.h"

class BAHNHOF;
class WAGGON;
template <class K>
class SATZTABELLE;

// The time factor a vehicle moves by: the island's, but never below the least one an
// island gives, so that no vehicle stands still.
double Fahrzeitfaktor(const BASISOBJEKT& fahrzeug);
// The step of a train or wagon at time factor 1: the slower the island's time, the longer,
// so that it covers the same length of track per step on every island.
double Schienenschritt(const BASISOBJEKT& fahrzeug);
// The one-cell path to a station's field.
WEG WegZu(const BAHNHOF& station);

class ZUG : public BEWEGTOBJ {
 public:
  void Ticke() override;
  // Fields per step at time factor 1: the same length of track per step on every island.
  double GibGeschwindigkeit() const override;
  double GibZeitfaktor() override;

  // Loads the cargo and starts towards the destination.
  void Sende(BAHNHOF* quelle, BAHNHOF* ziel, const WARENMENGE& fracht);
  // A puff of smoke over the chimney, on about every second step.
  virtual void Rauche();
  // Arrived: at the destination the cargo is handed over and the train turns home; at home
  // it is taken in and deleted. A station gone deletes the train (and its cargo).
  virtual void ErreicheZiel();
  // Starts towards a station.
  virtual void Fahre(BAHNHOF* station);
  // Saved: the movement fields, both stations, the loaded flag and the wagon, then the path
  // and the cargo in the list file; the ids come back as objects in Verknuepfe.
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  WARENMENGE ladung;
  VERWEIS<WAGGON> waggon;     // none until it is made
  bool beladen = true;        // on the way to the destination
  VERWEIS<BAHNHOF> quelle;
  VERWEIS<BAHNHOF> ziel;

 protected:
  // The station takes the vehicle in (cargo, and deletion when it came home).
  virtual void Uebergib(BAHNHOF* station);
  // The sending station forgets the vehicle, which is deleted right after.
  virtual void Austragen(BAHNHOF* station);
};

// The saved record of a train.
const SATZTABELLE<ZUG>& ZugSatz();
