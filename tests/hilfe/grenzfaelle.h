#pragma once
// Saved games at the edge of what the loader takes: one shape each (10,000 airship ports,
// 200,000 trees out of a woodcutter's reach, ...) at any size, for the tests, the
// benchmarks and the real game. The game itself builds one object of each kind the shape
// needs on a small hand-drawn world and writes it with its own writer; the builder then
// copies those records and their list data n times with new ids and places and writes the
// pair compressed, so that a save of 10,000 ports costs no more than its files, whatever
// the code of the day makes of them when they are loaded.
#include <cstdint>
#include <string>
#include <vector>

enum class GRENZFALL {
  HAEFEN,                  // n airship ports, each 2 x 2 on one island
  BAEUME,                  // 1 woodcutter with its worker at home, n trees none within its search
  LIEFERANTEN,             // n farms holding Korn, n/10 bakeries wanting it on roads apart
  LIEFERANTEN_ERREICHBAR,  // the same with every bakery on the farms' roads
  BAHNHOEFE,               // n stations, each linked to all the others
  BAHNHOEFE_BAUBAR,        // n stations in a grid, each linked to its (up to 4) neighbours
  ZUEGE_OHNE_WAGGON,       // n loaded trains at one station, saved before their wagons exist
  SIEDLER_AUF_EINEM_FELD,  // n carriers on one field walking one path
  NACHBARN,                // a province listing its first neighbour n more times
  PROVGESCHW,              // the saved ProvGeschw n
  TRAEGER_DOPPELT,         // a farm whose carrier list names its one carrier n times
};

struct GRENZFALLDATEN {
  GRENZFALL fall;
  const char* name;      // as the tool takes it
  int32_t imBericht;     // the size measured in the fault report
  int32_t groessteGeladene;  // the largest size the loader takes, 0 when not known
  bool abgelehnt;        // whether the loader is to refuse it (at any size)
  const char* was;       // what n counts
};

// Every shape, in the order of the enum.
const std::vector<GRENZFALLDATEN>& Grenzfaelle();
const GRENZFALLDATEN& GibGrenzfall(GRENZFALL fall);
// The shape of that name; false when there is none.
bool SucheGrenzfall(const std::string& name, GRENZFALL& fall);

// What a pair written holds, for the tool's report.
struct GRENZFALLBILD {
  int32_t breite = 0, hoehe = 0;
  int32_t objekte = 0;
  std::size_t saetze = 0, listen = 0;  // both files' bytes decompressed
};

// Writes "<ordner>/Spielstaende/<name>.tsz" and ".tlz" with the shape at size n. Needs the
// game's global objects (as the start of the program builds them); the running world is
// replaced by the small world the objects were made on. False with the reason when n is
// out of the shape's range or a step fails.
bool SchreibeGrenzfall(const std::string& ordner, const std::string& name, GRENZFALL fall,
                       int32_t n, std::string& fehler, GRENZFALLBILD* bild = nullptr);
