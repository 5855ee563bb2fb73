#pragma once
// Stand-ins for world-object classes that come with the economy, and a fixture that
// builds the object list and a small hand-drawn world for them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/bewegtobj.h"
#include "core/objektfabrik.h"
#include "core/ware.h"
#include "hilfe/welt.h"
#include "testhilfe.h"

// A stepped object whose interval and step are set by the test.
class PROBETICKER : public TICKOBJ {
 public:
  PROBETICKER();
  ~PROBETICKER() override;
  void Ticke() override;
  int32_t GibTakt() const override { return takt; }

  static int32_t vorgabeTakt;      // the interval of the next one made
  int32_t takt;
  std::string name;
  int32_t schritte = 0;
  std::function<void(PROBETICKER*)> beimTicken;   // runs inside each step
  std::function<void(PROBETICKER*)> beimLoeschen;  // runs inside the destructor
};

// A building with a footprint, a stock and a finished flag.
class PROBEGEBAEUDE : public PROBETICKER {
 public:
  PROBEGEBAEUDE();
  bool IstGebaeude() const override { return true; }
  POSITION GibGroesse() const override { return groesse; }
  WARENMENGE* GibLager() override { return &lager; }
  bool IstFertig() const override { return fertig; }

  static POSITION vorgabeGroesse;  // the footprint of the next one made
  POSITION groesse;
  WARENMENGE lager;
  bool fertig = true;
};

// A walker: a moving object with the base class's walk.
class PROBELAEUFER : public BEWEGTOBJ {};

// Every step of a PROBETICKER in order: its name (set by the test) and the frame.
struct TICKSPUR {
  std::string name;
  int32_t takt;
};
extern std::vector<TICKSPUR> tickspur;

// Builds the object list (3 layers unless the world has more) and the world from the rows.
// Type codes of classes still to come make stand-ins: 3, 5, 7, 9, 22 and 23 a
// PROBEGEBAEUDE, 4 a PROBELAEUFER, 13 a PROBETICKER.
class WeltobjektTest : public LeererOrdnerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  TESTWELT BaueEbenen(const std::vector<std::vector<std::string>>& ebenen);
  TESTWELT Baue(const std::vector<std::string>& zeilen);
  // Creates through the factory with both placement flags clear.
  BASISOBJEKT* Neu(int32_t typ, double x, double y, double z = 0.0);
  PROBETICKER* NeuerTicker(int32_t takt, const std::string& name, double x = 0.0, double y = 0.0);
  // The objects of a list, as the test wants to compare them.
  static std::vector<BASISOBJEKT*> Alle(const OBJEKTZEIGERLISTE& liste);
};
