#pragma once
// Saved games as bytes: reading the decompressed pair back, finding the sections of a
// record file, blanking the fields a load does not take back, and the table of damaged
// files that a load must refuse.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "savegame/spieldatei.h"

using BYTES = std::vector<uint8_t>;

// One file decompressed (a test failure when it cannot be read).
BYTES Entpacke(const std::string& pfad);
// The decompressed pair saved under the name in "Spielstaende/".
SPIELBILD LiesGespeichert(const std::string& name);
// Writes the pair as the game keeps it: the record file compressed to stamm + ".tsz", the
// list file to stamm + ".tlz" (in a folder that exists); false with the reason in `fehler`
// (when given).
bool SchreibeBildAlsPaar(const SPIELBILD& bild, const std::string& stamm, std::string* fehler = nullptr);

// While it lives, the named operations of a pair's replacement ("Umbenennen",
// "Verknuepfen", "Entfernen", "Ordner sichern") fail as if the system had refused them.
class PaarStoerung {
 public:
  explicit PaarStoerung(std::set<std::string> vorgaenge);
  ~PaarStoerung();
  PaarStoerung(const PaarStoerung&) = delete;
  PaarStoerung& operator=(const PaarStoerung&) = delete;
};
// No operation disturbed and the pair's fault hook unset, as at the start of the program.
void HebePaarStoerungAuf();

BYTES LiesRoh(const std::string& pfad);
void SchreibeRoh(const std::string& pfad, const BYTES& daten);

void SetzeInt32(BYTES& b, std::size_t stelle, int32_t wert);
int32_t HoleInt32(const BYTES& b, std::size_t stelle);

// Where the sections of a record file begin.
struct ABSCHNITTE {
  std::size_t inseln, felder, objekte, strategie, truppen, provinzen, schlachten, uhr;
  int32_t inselzahl, objektzahl;
  // Where object record i starts (behind the object count).
  std::size_t Satz(int32_t i) const { return objekte + 4 + OBJEKTSATZ_GROESSE * static_cast<std::size_t>(i); }
};
ABSCHNITTE Vermiss(const BYTES& s);

// Where each object's list-file data begins (read with the classes' own tables), and
// where the provinces' neighbour lists follow them.
struct LISTENSTELLEN {
  std::vector<std::size_t> objekte;
  std::size_t nachbarn = 0;
};
LISTENSTELLEN VermissListen(const BYTES& s, const BYTES& l);

// The bytes of rows that a class writes but does not take back (a rock's work left and
// picture counter; the table of each record's type says which) are set to 0, so that two
// saves can be compared.
void BlendeAus(BYTES& s);

// One damaged pair: how it is made from a good one.
struct SCHADEN {
  const char* name;
  std::function<void(BYTES& saetze, BYTES& listen)> mache;
  const char* datei = "";  // the file the log line must name, when the case says
};
// Each case written as "Spielstaende/Kaputt" and loaded: the load must fail with one log
// line naming the file (".tsz" or ".tlz" when the case says), and a save afterwards must
// give the bytes of one made before.
void PruefeSchaeden(const SPIELBILD& gut, const std::vector<SCHADEN>& faelle);
