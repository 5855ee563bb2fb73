#pragma once
// The world of the benchmarks: the largest one the launcher makes (150 x 150 fields, three
// layers, Insel 600, Rohstoffe 150: about 13,000 trees and rocks as generated), and the busy
// economy that the benchmarks of the world step and of the frame set down on it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/basisobjekt.h"
#include "core/wegsuche.h"

class HAUPTQ;
class PRODGEB;
class ZALP;

// Generates the largest world from the seed. The save store (made when there is none)
// takes its settings, the factory its classes and the object list (made with 3 layers when
// there is none, else emptied) its trees and rocks; an old map is replaced.
void ErstelleGrosseWelt(uint32_t saat = 4711);

// Plants trees on random land fields (from the random numbers as they stand) until the
// world holds the given number of objects.
void Verdichte(size_t ziel);

// A headquarters and the producers it supplies, with the road path to each.
struct ORTSCHAFT {
  HAUPTQ* hq = nullptr;
  std::vector<PRODGEB*> erzeuger;
  std::vector<WEG> wege;  // from the headquarters to each producer
  bool werkhof = false;   // every kind of the works yard stands
};

// The kinds of the works yard, in the order they are set down: the large ones first.
extern const std::vector<int32_t> WERKHOF;

// Settles up to `inseln` islands, one settlement each (layers, rows, columns in order): a
// headquarters (a site is finished at once) holding plenty of every good, ten woodcutters
// and ten stonemasons on both sides of a road of twelve fields, and near the road's end as
// many of the given kinds as find room within 20 fields, each joined to the road.
std::vector<ORTSCHAFT> Siedle(int32_t inseln, const std::vector<int32_t>& werkhof = WERKHOF);

// The producers on the headquarters' island that its roads reach, with their paths.
ORTSCHAFT Ortschaft(HAUPTQ* hq);

// Keeps `je` settlers per settlement walking the road: carriers of the headquarters with
// one unit of Kohle to one producer after the other. `laeufer` remembers them between calls.
void FuelleLaeufer(std::vector<ORTSCHAFT>& orte, int32_t je, std::vector<VERWEIS<ZALP>>& laeufer);

// Objects of the type in the world.
int32_t Zaehle(int32_t typ);
