/*
 * Unpacks a gzip stream of named members into a folder and deletes the written files when the
 * object is destroyed. Packe takes size, name field and content of one member after another, and
 * opens a file only for a name that IstSchlichterMitgliedsname accepts. Each opened file is
 * entered in dateien at once, so one cut short by a broken stream is removed by the destructor as
 * well.
 */
#include "savegame/archiv.h"

#include <strings.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "core/protokoll.h"
#include "platform/datei.h"

namespace {

// Reads exactly `anzahl` bytes; false at the end of the data or on a damaged stream.
bool LiesGenau(gzFile ein, void* ziel, unsigned anzahl) {
  // gzread gives fewer bytes at the end of the data and -1 on an error, so one comparison catches
  // both.
  return anzahl == 0 || gzread(ein, ziel, anzahl) == static_cast<int>(anzahl);
}

}  // namespace

bool IstArchivname(const std::string& name) {
  static const std::string ENDUNG = ".tbg";
  // The length is tested first, as the pointer would otherwise start before the text: "tbg" is
  // refused here, "A.TBG" matches.
  return name.size() >= ENDUNG.size() &&
         strcasecmp(name.c_str() + name.size() - ENDUNG.size(), ENDUNG.c_str()) == 0;
}

bool IstSchlichterMitgliedsname(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos || IstArchivname(name)) return false;
  // Unsigned, so that a Latin-1 letter such as 0xFC counts as 252; as a negative char it would
  // fall below 0x20 and be refused.
  for (unsigned char zeichen : name)
    if (zeichen < 0x20 || zeichen == 0x7F || zeichen == '/' || zeichen == '\\') return false;
  return true;
}

ARCHIV::ARCHIV(const std::string& ordner) : ordner(ordner) {}

ARCHIV::~ARCHIV() {
  for (const std::string& pfad : dateien) {
    const std::string aufDisk = FindeDatei(pfad);
    // Deleting a file does not itself ask for write permission on it, so this test is what spares
    // a write-protected one.
    if (access(aufDisk.c_str(), W_OK) == 0) std::remove(aufDisk.c_str());
  }
}

void ARCHIV::Packe(const std::string& name) {
  const std::string pfad = ordner + name;
  if (name.empty()) throw std::string("Packe(): ArchivName ung\xFCltig!");
  const std::string aufDisk = FindeDatei(pfad);
  if (access(aufDisk.c_str(), R_OK) != 0) throw std::string("Packe(): Kein Lesezugriff auf Archiv!");
  gzFile ein = gzopen(aufDisk.c_str(), "rb");
  // Unlike the two throws above, this returns normally, so OeffneArchive still goes on to its
  // second archive.
  if (!ein) {
    Protokolliere("Archiv " + pfad + " l\xE4sst sich nicht \xF6" "ffnen");
    return;
  }
  std::vector<char> puffer(1 << 16);
  for (;;) {
    unsigned char kopf[ARCHIV_KOPFGROESSE];
    const int gelesen = gzread(ein, kopf, sizeof kopf);
    if (gelesen == 0) {  // the data ends between two members: cleanly, or the stream broke
      int fehler = Z_OK;
      gzerror(ein, &fehler);
      if (fehler != Z_OK && fehler != Z_STREAM_END) Protokolliere("Archiv " + pfad + " ist besch\xE4" "digt");
      break;
    }
    char namensfeld[ARCHIV_NAMENSFELD];
    // A read error gives -1 for gelesen and leaves the loop here too, like a header cut short.
    if (gelesen != ARCHIV_KOPFGROESSE || !LiesGenau(ein, namensfeld, sizeof namensfeld)) {
      Protokolliere("Archiv " + pfad + " endet mitten in einem Eintrag");
      break;
    }
    // Built from unsigned bytes, so the machine's byte order does not matter: 10 27 00 00 (hex)
    // gives 10000.
    const int32_t groesse = static_cast<int32_t>(
        static_cast<uint32_t>(kopf[0]) | static_cast<uint32_t>(kopf[1]) << 8 |
        static_cast<uint32_t>(kopf[2]) << 16 | static_cast<uint32_t>(kopf[3]) << 24);
    std::string mitglied;
    bool abgeschlossen = false;
    // A field with no zero in its 200 bytes leaves abgeschlossen false, and the member is skipped.
    for (char zeichen : namensfeld) {
      if (zeichen == '\0') {
        abgeschlossen = true;
        break;
      }
      mitglied += zeichen;
    }
    std::FILE* aus = nullptr;
    if (!abgeschlossen || !IstSchlichterMitgliedsname(mitglied)) {
      Protokolliere("Archiv " + pfad +
                    (abgeschlossen && IstArchivname(mitglied) ? ": Eintrag mit dem Namen eines Archivs \xFC" "bersprungen"
                                                              : ": Eintrag mit unzul\xE4ssigem Namen \xFC" "bersprungen"));
    } else {
      aus = OeffneDatei(ordner + mitglied, "wb");
      if (aus) dateien.push_back(ordner + mitglied);
    }
    // The content is read in any case, so that the next member is found.
    int64_t rest = groesse > 0 ? groesse : 0;
    bool heil = true;
    while (rest > 0) {
      // With a 65536-byte buffer, a member of 70000 bytes is read as 65536 and then 4464.
      const unsigned stueck = static_cast<unsigned>(rest < int64_t(puffer.size()) ? rest : puffer.size());
      const int n = gzread(ein, puffer.data(), stueck);
      if (n > 0 && aus) std::fwrite(puffer.data(), 1, n, aus);
      if (n != static_cast<int>(stueck)) {
        heil = false;
        break;
      }
      rest -= n;
    }
    if (aus) std::fclose(aus);
    if (!heil) {
      Protokolliere("Archiv " + pfad + " endet mitten in " + mitglied);
      break;
    }
  }
  gzclose(ein);
}
