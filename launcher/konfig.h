#pragma once
// The settings the launcher offers, read from "Konfig.cfg" at start and written back
// whole before the game is started. The game reads the same file with its own reader;
// both share the number reader SPIELSTAND::LeseZahl and the keys and limits of the
// file (savegame/konfigdatei.h). The file is written one line per key, "key:value", the
// numbers as "%d" in the order of KONFIGDATEI::ZAHLSCHLUESSEL, then the two names.
#include <cstdint>
#include <fstream>
#include <string>

#include "savegame/konfigdatei.h"

namespace Starter {

class Konfig {
 public:
  // Reads "Konfig.cfg"; a missing file leaves every number 0 and both names empty.
  Konfig();

  // Reads the file into the fields (keys in any order, the later of two wins).
  void lesen();
  // Writes the file whole; the game name is the typed one at the new-game entry, else
  // the selected saved game's. False when the file could not be written completely.
  bool schreiben();

  // The number field of a key (without its colon), or null.
  int32_t* sucheFeld(const std::string& schluessel);
  // The key of a number field with its colon, or "" for any other pointer.
  std::string gibSchluessel(const int32_t* feld);

  std::ifstream eingabeDatei;
  std::ofstream ausgabeDatei;
  int32_t AufloesungX = 0;
  int32_t AufloesungY = 0;
  int32_t AufloesungBPP = 0;
  int32_t Alpha = 0;
  int32_t KarteX = 0;
  int32_t KarteY = 0;
  int32_t Insel = 0;
  int32_t Rohstoffe = 0;
  int32_t ProvGeschw = 0;
  int32_t Fenster = 0;
  int32_t Himmel = 0;
  std::string SpielName;
  std::string GrafikName;

  // The longest name a reader takes.
  static const std::size_t NAME_LAENGE = KONFIGDATEI::NAME_LAENGE;
};

// Reads the rest of the line (at most 29 characters, line end consumed) into ziel.
void leseText(std::istream& ein, std::string& ziel);
// The value as "%d" prints it.
std::string zahlAlsText(int32_t wert);

}  // namespace Starter
