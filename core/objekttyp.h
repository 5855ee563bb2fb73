#pragma once
// The facts about each kind of world object, one row per type code: class name,
// footprint, tick interval, workers and carriers, power, build cost and picture. The
// factory, the buildings, the build catalogue, the cost label and the save loader all
// read this one table; nowhere else names a type by its number.
#include <cstdint>

#include "core/position.h"

// OBJEKTTYP: type codes 1 to 31, one per class; 0 and every other value name nothing.
enum OBJEKTTYP : int32_t {
  TYP_KEINER = 0,
  TYP_BAUM = 1,
  TYP_FELS = 2,
  TYP_HAUPTQ = 3,
  TYP_ZALP = 4,
  TYP_HOLZF = 5,
  TYP_ZEITKR = 6,
  TYP_SAEGE = 7,
  TYP_STEINMTZ = 8,
  TYP_BAHNHOF = 9,
  TYP_ZUG = 10,
  TYP_MINEL = 11,
  TYP_EISENH = 12,
  TYP_KOHLEKR = 13,
  TYP_GEOFORSCH = 14,
  TYP_MUNZPR = 15,
  TYP_MINEM = 16,
  TYP_DORF = 17,
  TYP_FARM = 18,
  TYP_BACK = 19,
  TYP_MINEG = 20,
  TYP_STAHLW = 21,
  TYP_AUFZUG = 22,
  TYP_LHAFEN = 23,
  TYP_LSCHIFF = 24,
  TYP_BOHRTURM = 25,
  TYP_ZKLOSTER = 26,
  TYP_FABRIK = 27,
  TYP_AKW = 28,
  TYP_KASERNE = 29,
  TYP_KATA = 30,
  TYP_WAGGON = 31,
};

constexpr int32_t TYP_ERSTER = TYP_BAUM;
constexpr int32_t TYP_LETZTER = TYP_WAGGON;

// What a building costs from the island's headquarters (the four goods the game asks).
struct BAUKOSTEN {
  int32_t muenze = 0;
  int32_t holz = 0;
  int32_t brett = 0;
  int32_t stein = 0;
};

struct TYPDATEN {
  const char* name;    // class name
  POSITION groesse;    // footprint (width, height, 0); (0, 0, 0) for all but buildings
  int32_t takt;        // tick interval in frames; 0 for objects that never tick
  int32_t arbeiter;    // workers a production building asks for
  int32_t traeger;     // carriers a production building asks for
  int32_t energie;     // power a working building needs (< 0) or a power plant gives (> 0)
  BAUKOSTEN kosten;    // price in the build catalogue
  int32_t bild;        // picture id
  int32_t zweitbild;   // picture drawn instead one time in three (trees), or -1
};

// The row of a type code; codes that name nothing get an empty row (name "").
const TYPDATEN& GibTypdaten(int32_t typ);
bool IstObjekttyp(int32_t typ);
// The class name of a type code, "" for codes without a class.
const char* GibKlassenname(int32_t typ);
// The picture id a new object of the type gets. A tree draws one random number here
// (the second kind one time in three); no other type draws.
int32_t WaehleBild(int32_t typ);
