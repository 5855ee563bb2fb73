#pragma once
// The save store: the settings read from "Konfig.cfg", the game clock, the loading flag
// and the two graphics archives. Saving and loading whole games come with the save files.
#include <cstdint>
#include <istream>
#include <string>

class SPIELSTAND {
 public:
  SPIELSTAND();
  ~SPIELSTAND();

  // The eleven number settings, in file order of the reader's table.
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

  bool wirdGeladen = false;   // a saved game is being (or will be) loaded
  int32_t spielzeit = 0;      // game clock in milliseconds of play
  int32_t reserviert = 0;

  // Reads "Konfig.cfg" into the settings (called by the constructor).
  void LadeKonfig();
  // The number setting of a key, or nullptr for any other key.
  int32_t* FindeKonfigFeld(const std::string& schluessel);
  // Reads the rest of the line as a base-10 number (as strtol, clamped to 32 bits) into
  // the target, which is written in every case. Shared with the launcher's reader.
  static int32_t LeseZahl(std::istream& ein, int32_t& ziel);

  // Saving and loading whole games; no-ops until the save files exist.
  void Speichere(bool autosave);
  void Lade();

  // The graphics archives of the chosen pack and "Allgemein.tbg".
  void OeffneArchive();
  void SchliesseArchive();
};
