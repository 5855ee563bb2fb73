#pragma once
// Small hand-drawn worlds for tests. Each layer is given as rows of characters, row y
// from the top, column x from the left:
//   '.' sky                       '#' land                  '=' land with a road
//   '-' east-west bridge          '|' north-south bridge    (sky with the road bit)
//   'u' shore extension           'U' shore extension with a road
//   'o' land with a stand-in building on it                 'O' road with one on it
//   other letters name a field: lower case land, upper case land with a road.
// The world replaces the global map; islands, borders and forms are made as the
// generator makes them (sky island first, then one island per piece of land, columns
// first), without trees, rocks or reserves beyond the 5 Korn and 5 Zeitspule per field.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/position.h"
#include "testhilfe.h"

class BASISOBJEKT;
class KARTE;

// The global map (also in core/globale.h, which clashes with <unistd.h> in test files).
extern KARTE* karte;

struct TESTWELT {
  std::map<char, POSITION> orte;  // first field of every name letter
  POSITION operator[](char name) const { return orte.at(name); }
};

// Layers 0, 1, ... from bottom to top; every layer must have the same size.
TESTWELT BaueTestebenen(const std::vector<std::vector<std::string>>& ebenen);
// A world of one layer.
TESTWELT BaueTestwelt(const std::vector<std::string>& zeilen);

// A stand-in object for the 'o' and 'O' fields: the map only compares it, never uses it.
BASISOBJEKT* Platzhalterobjekt();

// The rows of layer z of the current map, with the fields of the path on that layer
// drawn as '*' over the map (sky '.', land '#', road '=', bridge '-', buildings 'o', 'O').
std::vector<std::string> ZeichneWeg(const std::deque<POSITION>& weg, int z = 0);

// A test in a fresh empty folder whose map is deleted at the end.
class WeltTest : public LeererOrdnerTest {
 protected:
  void TearDown() override;
};
