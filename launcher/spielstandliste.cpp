#include "launcher/spielstandliste.h"

#include <strings.h>

#include <fstream>

#include "core/protokoll.h"
#include "launcher/konfig.h"
#include "platform/datei.h"
#include "platform/zeilen.h"
#include "savegame/spielpaar.h"
#include "savegame/spielstand.h"

namespace Starter {

const char* const AUTOSAVE_NAME = SPIELSTAND::AUTOSAVENAME;

namespace {

const char* const ORDNER = "Spielstaende/";
const char* const LISTE = "Spielstaende/liste.sav";
// The new-game entry's sort key: the blank puts it before every name the launcher writes.
const char* const NEUES_SPIEL = " Neues Spiel";
// A line of the list is kept up to this length; a longer one is no name and is passed over.
constexpr std::size_t ZEILE_MAX = 99;

std::string Datei(const std::string& name, const char* endung) { return ORDNER + name + endung; }

}  // namespace

bool IstAutoSaveName(const std::string& name) { return strcasecmp(name.c_str(), AUTOSAVE_NAME) == 0; }

bool IstSichererName(const std::string& name) {
  return !name.empty() && name.size() <= Konfig::NAME_LAENGE && BleibtImOrdner(name);
}

Spielstandliste::Spielstandliste() {
  eintraege.emplace(NEUES_SPIEL, "Neues Spiel");
  neuesSpiel = aktuell = eintraege.begin();
  // A save cut off by the end of the game's process is finished or removed, so that no
  // game is listed or taken over with one half new and the other old.
  VollendeAllePaare(ORDNER);
  std::ifstream ein(FindeDatei(LISTE));
  ZEILENLESER leser(ein, ZEILE_MAX);
  std::string name;
  while (leser.Lies(name)) {
    // A name that would sort before the new-game entry (a blank and then less than
    // "Neues Spiel") is none the launcher writes, and would push that entry off first place.
    if (leser.Abgeschnitten() || !IstSichererName(name) || name < NEUES_SPIEL) {
      if (!name.empty()) Protokolliere("liste.sav: unbrauchbarer Name \xFC" "bergangen");
      continue;
    }
    if (spielstandVorhanden(name)) eintraege.emplace(name, name);
  }
}

void Spielstandliste::geheVor() {
  auto naechster = std::next(aktuell);
  if (naechster != eintraege.end()) aktuell = naechster;
}

void Spielstandliste::geheZurueck() {
  if (aktuell != eintraege.begin()) --aktuell;
}

void Spielstandliste::geheAnfang() { aktuell = eintraege.begin(); }

void Spielstandliste::geheEnde() { aktuell = std::prev(eintraege.end()); }

void Spielstandliste::loescheAktuellen() {
  if (istNeuesSpiel()) return;
  const std::string name = aktuell->second;  // a copy: the entry goes first
  eintraege.erase(aktuell);
  aktuell = eintraege.begin();
  EntferneDatei(Datei(name, ".tsz"));
  EntferneDatei(Datei(name, ".tlz"));
}

bool Spielstandliste::spielstandVorhanden(const std::string& name) { return DateiExistiert(Datei(name, ".tsz")); }

bool Spielstandliste::autoSaveVorhanden() {
  return DateiExistiert(Datei(AUTOSAVE_NAME, ".tsz")) && DateiExistiert(Datei(AUTOSAVE_NAME, ".tlz"));
}

bool Spielstandliste::uebernimmAutoSave(const std::string& name) {
  if (IstAutoSaveName(name) || !autoSaveVorhanden()) return true;
  if (!IstSichererName(name)) {
    Protokolliere("Autospeicherung nicht \xFC" "bernommen: Name \"" + name + "\" ung\xFC" "ltig");
    return false;
  }
  // The autosave replaces the pair of `name` as a save does, and goes only then: ended at
  // any step, the launcher leaves one whole pair under `name` (the old one or the autosave).
  std::string fehler;
  if (VerschiebePaar(std::string(ORDNER) + AUTOSAVE_NAME, std::string(ORDNER) + name, fehler)) return true;
  Protokolliere("Autospeicherung nicht \xFC" "bernommen: " + fehler);
  return false;
}

}  // namespace Starter
