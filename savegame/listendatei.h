#pragma once
// The list file of a saved game: the variable data of the world objects (paths, goods,
// lists of other objects), appended by each object's Speichere right after its record and
// read back by its Lade in the same order. All numbers are little-endian int32. A count is
// one int32; an id list is its count, then the ids; an amount of goods is its 19 counts in
// the order of the goods ids 0 to 18 (WARENMENGE::menge); a path is its count, then per
// cell x, y and layer. A class writes its base class's data first, then its own, and reads
// them back in the same order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ware.h"
#include "core/wegsuche.h"

constexpr int32_t LISTE_WARENANZAHL = 19;
using WARENZAHLEN = std::array<int32_t, LISTE_WARENANZAHL>;

class LISTENSCHREIBER {
 public:
  void SchreibeInt32(int32_t wert);
  void SchreibeIds(const std::vector<uint32_t>& ids);
  void SchreibeWaren(const WARENZAHLEN& waren);
  void SchreibeWarenmenge(const WARENMENGE& waren);
  void SchreibeWeg(const WEG& weg);
  const std::vector<uint8_t>& GibDaten() const { return daten; }

 private:
  std::vector<uint8_t> daten;
};

// Reads what a LISTENSCHREIBER wrote, from bytes read from a file, so it trusts nothing:
// each call either reads all it asks for or nothing, returns false when the data ends
// first (or a count is negative), and from then on reads nothing more. Fehler() tells what
// went wrong, for the caller's log line.
class LISTENLESER {
 public:
  LISTENLESER(const uint8_t* daten, std::size_t laenge);
  explicit LISTENLESER(const std::vector<uint8_t>& daten);

  bool LiesInt32(int32_t& wert);
  // A count of entries of eintragBytes each that must all still be there.
  bool LiesAnzahl(int32_t& anzahl, std::size_t eintragBytes);
  bool LiesIds(std::vector<uint32_t>& ids);
  bool LiesWaren(WARENZAHLEN& waren);
  bool LiesWarenmenge(WARENMENGE& waren);
  // The cells are read as they stand; the caller checks them against the map.
  bool LiesWeg(WEG& weg);

  std::size_t GibRest() const { return laenge - stelle; }
  std::size_t GibStelle() const { return stelle; }
  bool IstFehlerfrei() const { return fehler.empty(); }
  const std::string& Fehler() const { return fehler; }

 private:
  // True when n more bytes are there; else notes the error.
  bool Reicht(std::size_t n, const char* was);
  int32_t Nimm();

  const uint8_t* daten;
  std::size_t laenge;
  std::size_t stelle = 0;
  std::string fehler;
};
