#pragma once
// A whole saved game as two byte images: the record file (fixed records in six sections:
// map size, islands, fields, world objects, strategy map, game clock with the reserved
// word; anything after the last section is not read) and the list file (the islands' reserves, each object's variable data in
// the order of the records, the provinces' neighbour lists).
// Writing takes the running game as it stands. Reading goes in two steps: LiesSpiel reads
// and checks both images completely into a SPIELDATEN without touching the game, and only
// a SPIELDATEN that passed is handed to UebernimmSpiel, which replaces the running game.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ware.h"
#include "savegame/objektsatz.h"

struct SPIELBILD {
  std::vector<uint8_t> saetze;  // the record file (.tbs)
  std::vector<uint8_t> listen;  // the list file (.tbl)
};

// The fixed records besides the object record. Each is written and read through one table
// of (offset, member) rows in spieldatei.cpp; the sizes are pinned there.
struct INSELSATZ {  // 24 bytes
  int32_t id = 0;
  int32_t z = 0;
  int32_t angebot = 0;
  int32_t bedarf = 0;
};
struct FELDSATZ {  // 12 bytes
  uint8_t land = 0;
  uint8_t ufer = 0;
  uint8_t strasse = 0;
  int32_t insel = 0;
  int32_t form = 0;
};
namespace STRATMOD {
struct KARTENSATZ {  // 16 bytes
  int32_t waffen = 0;
  int32_t munition = 0;
  int32_t naechsteId = 0;
  int32_t provGeschw = 0;
};
struct TRUPPENSATZ {  // 16 bytes
  int32_t artillerie = 0;
  int32_t panzer = 0;
  int32_t infanterie = 0;
  int32_t id = 0;
};
struct PROVINZSATZ {  // 40 bytes, position in strategy-picture pixels
  double produktion = 0.0;
  double material = 0.0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t besitzer = 0;
  int32_t truppenId = 0;
  int32_t id = 0;
};
struct SCHLACHTSATZ {  // 16 bytes
  int32_t provinz = 0;
  int32_t angreifer = 0;
  int32_t verteidiger = 0;
  int32_t besitzer = 0;
};
}  // namespace STRATMOD

constexpr std::size_t INSELSATZ_GROESSE = 24;
constexpr std::size_t FELDSATZ_GROESSE = 12;
constexpr std::size_t KARTENSATZ_GROESSE = 16;
constexpr std::size_t TRUPPENSATZ_GROESSE = 16;
constexpr std::size_t PROVINZSATZ_GROESSE = 40;
constexpr std::size_t SCHLACHTSATZ_GROESSE = 16;
constexpr int32_t PROVINZANZAHL = 18;  // WELTKARTE::BaueProvinzen makes them, and none goes

// The maps a save may hold: the three layers every world has, and sides of at most twice
// the largest world the launcher offers (150 fields), which keeps the largest map's
// fields at 3.2 MB in the record file. Play keeps to them: the settings take sides of 50 to
// 150 (BEREICHE in spielstand.cpp), and the world is always made with 3 layers.
constexpr int32_t KARTENEBENEN = 3;
constexpr int32_t KARTENSEITE_MAX = 300;

// Everything a save holds, read and checked.
struct SPIELDATEN {
  struct INSEL {
    INSELSATZ satz;
    WARENMENGE vorrat[3];
    WARENMENGE anfangsvorrat[3];
  };
  struct PROVINZ {
    STRATMOD::PROVINZSATZ satz;
    std::vector<int32_t> nachbarn;
  };
  int32_t breite = 0;
  int32_t hoehe = 0;
  int32_t ebenen = 0;
  std::vector<INSEL> inseln;
  std::vector<FELDSATZ> felder;  // x outermost, then y, the layer innermost
  std::vector<OBJEKTSATZ> objekte;
  std::vector<std::vector<uint8_t>> objektlisten;  // each object's list-file data
  STRATMOD::KARTENSATZ kopf;
  std::vector<STRATMOD::TRUPPENSATZ> truppen;
  std::vector<PROVINZ> provinzen;
  std::vector<STRATMOD::SCHLACHTSATZ> schlachten;
  int32_t spielzeit = 0;
  int32_t reserviert = 0;
};

// The step reached, for the loading bar: a fraction and its text.
using FORTSCHRITT = void (*)(double anteil, const char* text);

// Where the record file goes piece by piece (some 64 KB at a time) while it is written.
using ABFLUSS = std::function<void(const uint8_t* daten, std::size_t laenge)>;

// Both files of the running game (karte, objektliste, weltkarte, spielstand). Saved ids are
// given out afresh from 1. `schritt` (when given) hears of the fields at 0.3, the objects
// at 0.5 and the strategy map at 0.7. With `abfluss` the record file goes there in pieces
// and the image's record file stays empty: a save of a large world then never holds its
// megabytes at once (fresh memory costs the first save of a run most of its time).
SPIELBILD SchreibeSpiel(FORTSCHRITT schritt = nullptr, const ABFLUSS& abfluss = nullptr);

// Whether the running world can be written as a save the loader takes: no more airship
// ports than LHAFEN_MAX (which placement keeps). False with the reason
// ("1001 Luftschiffhäfen, höchstens 1000").
bool IstSpeicherbar(std::string& grund);

// Checks the map size at the head of a record file as soon as its first 12 bytes are
// there (true while fewer are), so that a file declaring a map no save holds is refused
// before it is inflated; `fehler` says why. LiesSpiel checks the same.
bool PruefeKartenkopf(const std::vector<uint8_t>& anfang, std::string& fehler);

// Reads and checks both images. On failure returns false and sets `fehler` to the section
// and the reason ("Objekte: Typ 32 ohne Klasse") and `inListe` (when given) to whether the
// fault lies in the list file; the game is not touched in either case. The check covers
// every record and all the list-file data, and every saved id an object names must be a
// saved object of a type its row allows.
bool LiesSpiel(const SPIELBILD& bild, SPIELDATEN& daten, std::string& fehler,
               bool* inListe = nullptr);

// Replaces the running world, the strategy map and the game clock by a checked save. The
// caller has closed the menus and set the loading flag. `schritt` (when given) hears of the
// fields at 0.5, the objects at 0.7 and the strategy map at 0.9. Throws std::bad_alloc
// when the memory runs out, with the old world already replaced by a part of the new.
void UebernimmSpiel(const SPIELDATEN& daten, FORTSCHRITT schritt = nullptr);

// The steps of UebernimmSpiel, in their order: the map made empty, its islands, its
// fields, the objects made, each object's record read, the objects linked, and the
// strategy map's garrisons, provinces and battles.
enum class LADESCHRITT { KARTE, INSEL, FELD, OBJEKT, OBJEKTDATEN, VERKNUEPFUNG, TRUPPEN, PROVINZ, SCHLACHT };

// Asked, when set, before UebernimmSpiel takes each part of a step (counted from 0 within
// the step; the map once); true makes it throw std::bad_alloc there, as if the memory had
// run out (a test's stand-in for it).
extern bool (*ladeStoerung)(LADESCHRITT schritt, std::size_t nummer);
