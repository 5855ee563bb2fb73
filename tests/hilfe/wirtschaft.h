#pragma once
// The economy's classes on a small hand-drawn world: the real classes entered in the
// factory, buildings set down by the placement rules (free of cost), and helpers to step
// the world and count settlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objektliste.h"
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/zalp.h"
#include "hilfe/welt.h"
#include "testhilfe.h"

// The global object list (also in core/globale.h, which clashes with <unistd.h>).
extern OBJEKTLISTE* objektliste;

class WirtschaftTest : public LeererOrdnerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The world from the rows (one layer), with the object list sized to 3 layers.
  TESTWELT Baue(const std::vector<std::string>& zeilen);
  // A building set down as the player places it (cost table empty): none when refused.
  BASISOBJEKT* Setze(int32_t typ, POSITION feld);
  HAUPTQ* SetzeHQ(POSITION feld) { return dynamic_cast<HAUPTQ*>(Setze(TYP_HAUPTQ, feld)); }
  // An object made at the field's corner without placement rules (trees, rocks, settlers).
  BASISOBJEKT* Neu(int32_t typ, double x, double y, double z = 0.0);
  ZALP* NeuerZalp(POSITION feld);
  // Frames of the object list.
  void Ticke(int n);
  // Steps until the condition holds, at most `grenze` frames; the frames it took, or -1.
  template <class F>
  int TickeBis(F&& bedingung, int grenze = 5000) {
    for (int i = 0; i < grenze; ++i) {
      if (bedingung()) return i;
      objektliste->Ticke();
    }
    return bedingung() ? grenze : -1;
  }
  // Settler objects in the world.
  static int ZaehleZalpe();
};

// A building as the player's placement leaves it, without the placement's tests (nor its
// road on the anchor field, nor a headquarters to pay): on its fields; none when they are
// taken.
BASISOBJEKT* Markiere(int32_t typ, POSITION feld);

// A small settlement on the generated world: a headquarters, a road along the row north of
// it to a woodcutter among trees, and a stonemason on the same road near rocks.
struct SIEDLUNG {
  HAUPTQ* hq = nullptr;
  HOLZF* holzf = nullptr;
  STEINMTZ* steinmetz = nullptr;
  std::vector<POSITION> strasse;  // the road fields, from the headquarters' end
};
// Searches the layers in order for the first place where the settlement fits (with at least
// `baeume` trees and `felsen` rocks within four fields of its producers) and builds it
// through the factory. All members none when no place fits.
SIEDLUNG BaueSiedlung(int32_t laenge = 8, int32_t baeume = 6, int32_t felsen = 2);

// Objects of the type on the island of `mitte` within `weite` fields of it.
int32_t ZaehleNahe(POSITION mitte, int32_t typ, double weite);

// The footprint is free land without road at the anchor and no object stands in its box.
bool IstBauplatz(POSITION anker, POSITION groesse);

// The first field (layers, rows, columns in order) where a building of that footprint
// could be set down, on the island of `insel` (or, with anderswo, on any other island but
// the sky), that is not one of the fields to avoid; x = -1 when there is none.
POSITION SucheBauplatz(POSITION insel, POSITION groesse, bool anderswo = false,
                       const std::vector<POSITION>& ausser = {});

// Removes the trees and rocks of the island of `insel` that stand inside the box.
void RaeumeKasten(POSITION insel, const ORT& unten, const ORT& oben);

// Sets the kinds down on the headquarters' island in the given order, each as near the
// road field `strassenende` as it fits (within `weite` fields) with a free field north of
// it, clears the trees and rocks there and lays a road over land from `strassenende` to
// that field. The number set down.
size_t SetzeWerkhof(HAUPTQ* hq, POSITION strassenende, const std::vector<int32_t>& arten,
                    int32_t weite);

// Goods in the world: every building's stock and every settler's cargo.
WARENMENGE ZaehleWaren();

// Steps the world until the settler has reached the building it walks to (a carrier the
// one it carries to, where it hands over its cargo and turns for home; any other the one it
// enters), at most `grenze` frames (a test failure when it has not by then): the fields it
// stood on, each once, from the one it stands on now.
std::vector<POSITION> FolgeZalp(ZALP* zalp, int grenze = 5000);

// The settlers of the world: stored in the headquarters, at home in the producers, under
// way, but for the headquarters' carriers, which are made for each trip.
int32_t ZaehleSiedler(HAUPTQ* hq);

// For the showcase programs in a 1024 x 768 window. Builds the game on the artificial
// clock with the world generated from seed 4711.
void StarteSchaubild();
// Runs frames of 20 ms until the condition holds, at most 40000; the frames run.
int LaufeBisBildSteht(const std::function<bool()>& bedingung);
// Prints why there is no picture, shuts down and tears the game down; the program's exit
// code.
int GibAuf(const char* grund);
// Centres the view on the map point (x, y) of layer z.
void ZentriereAnsicht(double x, double y, int32_t z);
// A point of the view, away from its scrolling edges, over a field that holds no building
// (so no tooltip opens while the pointer rests there), nearest the bottom left.
POSITION FreierZeigerpunkt();
// Pauses the world, prints "bereit nach N Bildern" and what `dazu` adds, keeps drawing on
// the real clock for the seconds given, shuts down and tears the game down; the program's
// exit code.
int ZeigeStehendesBild(int bilder, int sekunden, const std::string& dazu = "");
// The same with the world going on (chimneys keep smoking, settlers keep walking).
int ZeigeLaufendesBild(int bilder, int sekunden, const std::string& dazu = "");
