/*
 * Resolves a path part by part against the names on disk, and opens, tests, removes and renames
 * files under the resolved name. Syncing by path takes the same route, while an open file is
 * synced directly. Both kinds of sync add their duration to one running total.
 */
#include "platform/datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The entry of folder `ordner` whose name equals `teil` without regard to case; the
// exact name wins over other spellings. Empty when there is none.
std::string SucheEintrag(const std::string& ordner, const std::string& teil) {
  const std::string genau = (ordner.empty() ? std::string() : ordner + "/") + teil;
  if (access(genau.c_str(), F_OK) == 0) return teil;
  DIR* verzeichnis = opendir(ordner.empty() ? "." : ordner.c_str());
  if (!verzeichnis) return std::string();
  std::string gefunden;
  while (dirent* eintrag = readdir(verzeichnis)) {
    // Where several spellings differ only in case, the first one readdir delivers wins, and that
    // order is not sorted.
    if (strcasecmp(eintrag->d_name, teil.c_str()) == 0) {
      gefunden = eintrag->d_name;
      break;
    }
  }
  closedir(verzeichnis);
  return gefunden;
}

}  // namespace

std::string FindeDatei(const std::string& pfad) {
  if (pfad.empty()) return pfad;
  std::string ergebnis;
  std::size_t anfang = 0;
  if (pfad[0] == '/') {
    ergebnis = "";
    anfang = 1;
  }
  bool verloren = false;  // once a part has no match, the rest is taken as given
  // The equal case gives a path ending in "/" one more pass with an empty part, which puts the
  // slash back: "a/" stays "a/".
  while (anfang <= pfad.size()) {
    std::size_t ende = pfad.find('/', anfang);
    if (ende == std::string::npos) ende = pfad.size();
    std::string teil = pfad.substr(anfang, ende - anfang);
    std::string ordner = ergebnis;
    // Without this the first part of an absolute path would be looked up in the working folder.
    if (pfad[0] == '/' && ordner.empty()) ordner = "/";
    std::string name = teil;
    // With "daten" on disk but no "neu" in it, "Daten/neu/x.cfg" becomes "daten/neu/x.cfg". Empty
    // parts, "." and ".." are copied without a search.
    if (!verloren && !teil.empty() && teil != "." && teil != "..") {
      std::string treffer = SucheEintrag(ordner == "/" ? "/" : ordner, teil);
      if (treffer.empty())
        verloren = true;
      else
        name = treffer;
    }
    if (ergebnis.empty())
      ergebnis = (pfad[0] == '/') ? "/" + name : name;
    else
      ergebnis += "/" + name;
    if (ende == pfad.size()) break;
    anfang = ende + 1;
  }
  return ergebnis;
}

std::FILE* OeffneDatei(const std::string& pfad, const char* modus) {
  return std::fopen(FindeDatei(pfad).c_str(), modus);
}

bool DateiExistiert(const std::string& pfad) { return access(FindeDatei(pfad).c_str(), F_OK) == 0; }

bool EntferneDatei(const std::string& pfad) { return std::remove(FindeDatei(pfad).c_str()) == 0; }

bool BenenneUm(const std::string& alt, const std::string& neu) {
  // The target is resolved as well, so a file already there in another spelling is replaced and
  // its spelling stays.
  return std::rename(FindeDatei(alt).c_str(), FindeDatei(neu).c_str()) == 0;
}

bool BleibtImOrdner(const std::string& name) {
  if (!name.empty() && name[0] == '.') return false;
  // Unsigned, because bytes from 0x80 up would be negative in a signed char and fail the test
  // against 0x20.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

namespace {
double sicherungsZeit = 0.0;

// Adds the time from its making to its end to sicherungsZeit.
class SICHERUNGSUHR {
 public:
  ~SICHERUNGSUHR() {
    sicherungsZeit += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  }

 private:
  std::chrono::steady_clock::time_point anfang = std::chrono::steady_clock::now();
};
}  // namespace

bool SichereDatei(std::FILE* datei) {
  SICHERUNGSUHR uhr;
  // fsync covers only what the system already holds, so the stream's own buffer has to be flushed
  // first.
  return std::fflush(datei) == 0 && fsync(fileno(datei)) == 0;
}

namespace {
bool Sichere(const std::string& pfad, int art) {
  // Started before the open, so failed attempts count towards the total too.
  SICHERUNGSUHR uhr;
  const int nummer = open(FindeDatei(pfad).c_str(), O_RDONLY | art);
  if (nummer < 0) return false;
  const bool gut = fsync(nummer) == 0;
  close(nummer);
  return gut;
}
}  // namespace

bool SichereDatei(const std::string& pfad) { return Sichere(pfad, 0); }

bool SichereOrdner(const std::string& ordner) { return Sichere(ordner.empty() ? "." : ordner, O_DIRECTORY); }

double SicherungsZeit() { return sicherungsZeit; }

