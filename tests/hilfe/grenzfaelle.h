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

class OBJEKTSATZ;
class WARENMENGE;
struct SPIELDATEN;

// The shapes. Buildings stand on land with their anchor field a road, as the player's
// placement leaves them; no island has a headquarters but the building site's. Copies
// stand on a grid two fields apart, as many to a row as a side of the largest map (300)
// holds, where the shape says nothing else.
enum class GRENZFALL {
  HAEFEN,  // n airship ports (2 x 2)
  // A woodcutter at (1, 1) with its worker and carrier at home, and n trees from column
  // WEGGRENZE + 5 on, beyond its path search, several to a field when the columns to the
  // map's edge are not enough (more than the loader takes on one beyond 198,000 trees).
  BAEUME,
  // The trees of BAEUME, and after them in the save 1000 airship ports on one field between
  // the woodcutter and the trees: the loader keeps the first and drops the others (a
  // building on a field taken), each after its constructor has linked it.
  BAEUME_UND_HAEFEN,
  // n farms holding 10 Korn with their workers and carrier at home, in rows under a road
  // row each, the road rows joined down the west edge; below them n/10 (at least 1)
  // bakeries with their worker at home, wanting Korn, each on a road field of its own.
  LIEFERANTEN,
  LIEFERANTEN_ERREICHBAR,  // the same with a road row over each row of bakeries, joined to the farms'
  BAHNHOEFE,               // n stations importing every good on demand, each linked to all others
  BAHNHOEFE_BAUBAR,        // the same, each linked to its (up to 4) neighbours on the grid
  // n trains sent loaded from one station to another on one island and saved before they
  // have left, so without a wagon; the sending station lists them all (the loader takes
  // one: a station sends one train at a time).
  ZUEGE_OHNE_WAGGON,
  // The same as the game writes it at any size: n stations on a grid (n at least 2), each
  // linked to its neighbours and listing one train of its own, sent loaded to a neighbour
  // and saved before it has left; the n wagons are made in one step and run together.
  ZUEGE_OHNE_WAGGON_JE_BAHNHOF,
  // n carriers of a farm on one field, walking the same path along a road to a bakery with
  // one Korn; the farm lists them all as its carriers under way.
  SIEDLER_AUF_EINEM_FELD,
  NACHBARN,         // on an empty world: the first province lists its first neighbour n more times
  PROVGESCHW,       // on an empty world: the saved ProvGeschw is n (any number)
  // The farm of SIEDLER_AUF_EINEM_FELD listing its one carrier n times (the loader takes
  // one; n carriers of their own are SIEDLER_AUF_EINEM_FELD).
  TRAEGER_DOPPELT,

  // A headquarters being built, owing its building material, at the middle of a road area
  // as large as the largest map, and n stations around it on diamond rings two fields
  // apart (every other field of a ring), all within its path search, each holding one of
  // each owed good: each of its ticks asks every station.
  BAUSTELLE_UNTER_BAHNHOEFEN,
  // The same with each station holding one of each good, the owed ones among them.
  BAUSTELLE_UNTER_VOLLEN_BAHNHOEFEN,

  // A finished headquarters at the middle of a road area as large as the largest map, and
  // n buildings out of its reach: on a grid through its field, at least WEGGRENZE + 5 road
  // steps from it, the nearest first (the map's edges cut the outer rings), the rest of
  // the area free road.
  // n stations (two fields apart) holding one of each good, every good in the default mode
  // (ignored): each of their ticks would take every good to the headquarters.
  BAHNHOEFE_AUSSER_REICHWEITE,
  // n sawmills (three fields apart) holding 1000 of each good, their worker and carrier at
  // home: each of their ticks would take Brett to the headquarters.
  SAEGEWERKE_AUSSER_REICHWEITE,
  // n sawmills with neither worker nor carrier, the headquarters holding its start stock
  // with its 40 settlers: each of their ticks would ask it for a settler.
  SAEGEWERKE_OHNE_ARBEITER,

  // n woodcutters in the two columns x = 1 and 3, each with its worker and carrier at home,
  // and 10,000 trees as BAEUME places them, beyond their path search: each of their ticks
  // looks for a tree among all of them.
  HOLZFAELLER_VOR_BAEUMEN,

  // The headquarters of BAHNHOEFE_AUSSER_REICHWEITE and its road area on layer 1, land
  // under it on layer 0, and n upper lifts (three fields apart) out of its reach, none with
  // its lower lift yet, every good exported (fetched from the headquarters): at its first
  // tick each lays its lower lift and the road under it on layer 0, and then asks the
  // headquarters for a path.
  AUFZUEGE_AUSSER_REICHWEITE,
  // The first headquarters of a world at (1, 1) below a road row, and n carriers of its
  // own on its field, sent with one Stein each along the row to a bakery: a road field of
  // the path ahead is gone, and so is the road field beside the headquarters. At their
  // first step they all quit (no road leads home either) and enter the headquarters.
  TRAEGER_GESPERRT,
  // A finished headquarters holding Stein at the middle of a road area as large as the
  // largest map, n catapults around it on the rings of BAUSTELLE_UNTER_BAHNHOEFEN, and
  // 10 n carriers of the headquarters on its field, walking Stein to a bakery: each
  // catapult's tick asks whether one of them walks to it.
  KATAPULTE_VOR_TRAEGERN,
  // n woodcutters over an all-land island 300 columns wide, on a grid 12 fields apart, 25
  // to a row, each with its worker and carrier at home, and on every other field as many
  // trees as the loader takes on one (BAEUME_JE_FELD_MAX): each of their ticks sends the
  // worker to the nearest tree.
  HOLZFAELLER_UNTER_BAEUMEN,
  // The same with stonemasons and a rock on every other field.
  STEINMETZE_UNTER_FELSEN,
  // n workers of one woodcutter standing at their target on one spot, its tree gone, on an
  // all-land island 300 columns wide and n / 10 rows high (12 to 300), BAEUME_JE_FELD_MAX
  // trees on every field but those of the first 11 rows and columns: each one's first step
  // looks for another tree within two fields of it, and finds none.
  ARBEITER_OHNE_BAUM,
  // n bakeries with their worker and carrier at home, wanting Korn, below 12 n / 25 farms
  // (at least 1) holding 10 Korn with their workers and carrier at home, each building on a
  // road field of its own, so that none reaches another: each bakery's tick asks every farm
  // within its path search's steps.
  BAECKEREIEN_UNTER_FARMEN,

  // n woodcutters in a square block (rows of ceil(sqrt(n)), the last one short) at the
  // middle of an all-land island as large as the largest map, one on every field of the
  // block, each with its worker and carrier at home, and BAEUME_JE_FELD_MAX trees on every
  // other field: the land flood of an inner one ends after its first round, and each one's
  // tick looks for the nearest tree that flood reaches.
  HOLZFAELLER_EINGESCHLOSSEN,
  // n bakeries with their worker and carrier at home, wanting Korn, on an all-road island
  // as large as the largest map, two fields apart row by row (a free road field between
  // them), and 100 pockets of plain land (6 x 6 fields, 30 apart) over the island, each
  // with a farm holding 10 Korn with its workers and carrier at home, its anchor field the
  // only road of the pocket: each bakery's tick finds farms within its path search's
  // steps that no road of its own reaches.
  BAECKEREIEN_AUF_STRASSE,
  // n islands of 29 x 29 fields on a grid 30 fields apart, ten to a row, island i on layer
  // i % 3, written island after island: the west half of each (14 columns) road with a
  // finished headquarters holding its start stock (40 settlers), then a column of plain
  // land, then 377 small mines (13 columns of 29) with neither worker nor carrier, their
  // anchor fields road no road of the headquarters' reaches: each mine's tick asks its
  // headquarters for a settler, that is its road tree whether it reaches the mine.
  MINEN_AUF_INSELN,
  // An all-road island as large as the largest map with its headquarters at (5, 5), and n
  // carriers of it standing on one spot between (150, 149) and (150, 148), walking home
  // empty along a stored path north (its first ten fields), whose next field but one, (150, 147), is a
  // hole of sky: at their first step the path is not free, they look for a road home (the
  // headquarters lies beyond their search), quit, and look for a way over land to it (in
  // vain again).
  TRAEGER_UEBER_LOCH,
};

struct GRENZFALLDATEN {
  GRENZFALL fall;
  const char* name;       // as the tool takes it
  const char* was;        // what n counts
  int32_t imBericht;      // the size measured in the fault report
  // The sizes the loader is to take, both ends included (the rest it refuses): the game
  // writes no more of the shape, or a save of more fills more than a file may hold.
  int32_t geladenAb;
  int32_t geladenBis;
  // Words one of which the log's reason names when the loader refuses the shape, split
  // by '|'.
  const char* grund;
};

// Every shape, in the order of the enum.
const std::vector<GRENZFALLDATEN>& Grenzfaelle();
const GRENZFALLDATEN& GibGrenzfall(GRENZFALL fall);
// The shape of that name; false when there is none.
bool SucheGrenzfall(const std::string& name, GRENZFALL& fall);
// Whether the loader is to refuse the shape at size n.
bool WirdAbgelehnt(GRENZFALL fall, int32_t n);

// The ids of the list row of that name (as the class's record table names it) in an
// object's list data; false when the class has no such row or the data ends before it.
bool LiesIdListe(const OBJEKTSATZ& satz, const std::vector<uint8_t>& liste, const std::string& name,
                 std::vector<uint32_t>& ids);

// The goods of the list row of that name in an object's list data, as LiesIdListe.
bool LiesWarenliste(const OBJEKTSATZ& satz, const std::vector<uint8_t>& liste, const std::string& name,
                    WARENMENGE& waren);

// The value of the record's field of that name (as the class's record table names it);
// NaN when the class has no such field.
double LiesSatzfeld(const OBJEKTSATZ& satz, const std::string& name);

// Reads the pair "<ordner>/Spielstaende/<name>.tsz/.tlz" as the builder wrote it, without
// the loader's check (the shapes the loader refuses included): the map's size, the objects
// with their list data, the strategy head's ProvGeschw and the provinces' neighbours; the
// rest of `daten` stays empty. False with the reason when the files end early.
bool LiesGrenzfall(const std::string& ordner, const std::string& name, SPIELDATEN& daten, std::string& fehler);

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
