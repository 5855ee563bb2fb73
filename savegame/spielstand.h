#pragma once
// The save store: the settings read from "Konfig.cfg", the game clock, the loading flag
// and the two graphics archives. Saving and loading whole games come with the save files.
#include <cstdint>
#include <istream>
#include <string>

class ARCHIV;

class SPIELSTAND {
 public:
  // Reads "Konfig.cfg" and notes whether the saved game named SpielName exists.
  SPIELSTAND();
  ~SPIELSTAND();

  // The eleven number settings, in the order of the reader's table. A key missing from
  // the file leaves its value 0 (see PruefeEinstellungen).
  int32_t AufloesungX = 0;    // screen width in pixels
  int32_t AufloesungY = 0;    // screen height in pixels
  int32_t AufloesungBPP = 0;  // colour depth
  int32_t Alpha = 0;          // translucency 0, 1 or 2
  int32_t KarteX = 0;         // map width in fields
  int32_t KarteY = 0;         // map height in fields
  int32_t Insel = 0;          // island size
  int32_t Rohstoffe = 0;      // richness of raw materials in percent
  int32_t ProvGeschw = 0;     // speed of the enemy's provinces
  int32_t Fenster = 0;        // 0 full screen, else a window
  int32_t Himmel = 0;         // sky detail 0, 1 or 2
  std::string SpielName;      // stem of the game's save files in "Spielstaende/"
  std::string GrafikName;     // the graphics pack

  bool wirdGeladen = false;   // a saved game is being (or at start-up will be) loaded
  int32_t spielzeit = 0;      // game clock in milliseconds of play
  int32_t reserviert = 0;

  // Adds milliseconds of play to the clock, which stops at the largest int32 (some 24.8
  // days of play) rather than run over into negative times that no load would take.
  void ZaehleSpielzeit(uint32_t millisekunden);

  // Reads "Konfig.cfg" into the settings (called by the constructor). Line by line: blank
  // lines, lines without a colon and unknown keys are skipped, a '\r' before the line end
  // is dropped, a later line wins over an earlier one with the same key.
  void LadeKonfig();
  // Puts every setting the launcher could not have written (map 50..150, resolution from
  // 640x480 to 8192x8192, colour depth 16 or 32, and the other choices' ranges) and every name
  // that would reach outside its folder back to a playable value, one log line each.
  void PruefeEinstellungen();
  // The number setting of a key, or nullptr for any other key.
  int32_t* FindeKonfigFeld(const std::string& schluessel);
  // Reads the rest of the line (at most 199 characters; the line end is consumed) as a
  // base-10 number as strtol does, clamped to 32 bits, into the target, which is written
  // in every case (0 when there are no digits or the stream has failed). A longer rest
  // of line fails the stream. Touches nothing else: the launcher's reader shares it.
  static int32_t LeseZahl(std::istream& ein, int32_t& ziel);

  // The autosave's name in "Spielstaende/"; the launcher takes it over by this name.
  static constexpr const char* AUTOSAVENAME = "Autosave";

  // Saves the running game as "Spielstaende/<SpielName>.tsz/.tlz" or, for the autosave, as
  // "Spielstaende/Autosave.tsz/.tlz". Nothing after the end of the game; a name that is not
  // a plain name is refused with a log line. False when the game is not on the disk: the
  // name was refused or the pair could not be written (logged); true when it is, or when
  // there is no game to save (after its end, or without a world).
  bool Speichere(bool autosave);
  // Loads the game named SpielName when its pair exists. Both files are read and checked
  // completely first; a damaged pair costs one log line and leaves the game as it was. At
  // start-up (the world left empty for the load) a missing or damaged pair gives a new
  // world and strategy map instead.
  void Lade();
  // The two halves under a name in "Spielstaende/"; false (one log line, ending in `sonst`:
  // what happens instead) on failure. A world with more airship ports than a load takes
  // is not saved. When the memory runs out while the checked save's world is built, the
  // old world is gone already: what was built goes, the pair is moved aside and a new
  // world begins (one log line), in play as at start-up.
  bool SpeichereNach(const std::string& name);
  bool LadeVon(const std::string& name, const char* sonst = "");
  // Everything a load sets besides the world (map, objects, provinces and garrisons), and
  // what a game carries beside its save, as a game without a save begins: the clock at 0,
  // the enemy's speed of the settings, the strategy map's stocks and counters of a start,
  // the depots' store and what it sent to the front empty, no loaded catapult, the
  // airships' fuel full, the load tables empty. At the start of every game, and for the
  // new game that replaces a load the memory cut off. Draws no random number.
  void BeginneNeuesSpiel();

  // The graphics archives of the chosen pack and "Allgemein.tbg".
  void OeffneArchive();
  void SchliesseArchive();
  ARCHIV* paketarchiv = nullptr;       // owned; none while closed
  ARCHIV* allgemeinarchiv = nullptr;   // owned; none while closed

 private:
  // How a load ended: the game loaded; refused with the running game as it was; or the
  // memory ran out while the world was built, and a new world replaced the lost one.
  enum class LADUNG { GELADEN, ABGELEHNT, NEUE_WELT };
  LADUNG LadeAus(const std::string& name, const char* sonst);
  // A new game of the settings in place of one not loaded: BeginneNeuesSpiel, a new map
  // and the provinces of a new game.
  void ErstelleNeueWelt();
  // ProvGeschw as the settings give it; a load replaces ProvGeschw by the save's.
  int32_t provGeschwEinstellung = 0;
};
