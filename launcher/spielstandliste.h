#pragma once
// The games to choose on the start screen: the entry "Neues Spiel" first, then the
// saved games named in "Spielstaende/liste.sav" whose files exist, in byte order, and
// the selected entry. A saved game N is the pair "Spielstaende/N.tsz" and ".tlz"; the
// autosave is the pair under the name "Autosave". File names are matched without
// regard to case.
#include <map>
#include <string>

namespace Starter {

// The autosave's name, as the game writes it.
extern const char* const AUTOSAVE_NAME;

// True when the name is the autosave's, in any case.
bool IstAutoSaveName(const std::string& name);
// True when a name from the list file may be used in a file name: not empty, no more
// than a reader of "Konfig.cfg" takes, no "/", "\\" or control character, no leading ".".
bool IstSichererName(const std::string& name);

class Spielstandliste {
 public:
  // Reads "Spielstaende/liste.sav"; the new-game entry is selected.
  Spielstandliste();

  bool istNeuesSpiel() const { return aktuell == neuesSpiel; }
  // "Neues Spiel" at the new-game entry, else the save's name.
  const std::string& gibName() const { return aktuell->second; }

  void geheVor();
  void geheZurueck();
  void geheAnfang();
  void geheEnde();

  // Removes the selected saved game's two files and its entry and selects the new-game
  // entry; nothing at the new-game entry. "liste.sav" keeps its line.
  void loescheAktuellen();

  // Whether "Spielstaende/<name>.tsz" exists.
  static bool spielstandVorhanden(const std::string& name);
  // Whether both files of the autosave exist.
  static bool autoSaveVorhanden();
  // Moves the autosave pair to the name N, replacing N's pair as a whole (savegame/
  // spielpaar.h). Nothing without both autosave files, and nothing when N is the
  // autosave's own name. False, after a log line, when the autosave is not whole or
  // cannot be moved: both pairs are then as they were, or the move is finished by the
  // next start of either program without a game lost.
  static bool uebernimmAutoSave(const std::string& name);

  // Sort key to displayed name; the new-game entry's key starts with a blank.
  std::map<std::string, std::string> eintraege;

 private:
  std::map<std::string, std::string>::iterator neuesSpiel;
  std::map<std::string, std::string>::iterator aktuell;
};

}  // namespace Starter
