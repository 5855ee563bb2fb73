#include "savegame/spielpaar.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "core/protokoll.h"
#include "platform/datei.h"
#include "savegame/kompression.h"

void (*paarSchritt)(const char* schritt) = nullptr;

namespace {

const std::string SATZ_NEU = ".tsz.neu";
const std::string LISTE_NEU = ".tlz.neu";

bool EndetAuf(const std::string& name, const std::string& endung) {
  return name.size() > endung.size() &&
         name.compare(name.size() - endung.size(), endung.size(), endung) == 0;
}

// A working file is a plain file; anything else under its name is none of ours.
bool IstDatei(const std::string& pfad) {
  struct stat info;
  return stat(FindeDatei(pfad).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void Schritt(const char* schritt) {
  if (paarSchritt) paarSchritt(schritt);
}

// The folder of a stem ("Spielstaende/a" -> "Spielstaende").
std::string OrdnerVon(const std::string& stamm) {
  const std::size_t schraeg = stamm.rfind('/');
  return schraeg == std::string::npos ? "." : stamm.substr(0, schraeg);
}

// Writes one half to a working name; false with the reason.
using SCHREIBER = std::function<bool(const std::string& pfad, std::string& fehler)>;

// Moves one working file in place and brings the folder to the disk, so that a later
// move is never found done while this one is not.
bool ZiehEin(const std::string& neu, const std::string& ziel) {
  if (!BenenneUm(neu, ziel)) return false;
  SichereOrdner(OrdnerVon(ziel));
  return true;
}

bool ErsetzePaar(const std::string& stamm, const SCHREIBER& schreibeSatz,
                 const SCHREIBER& schreibeListe, std::string& fehler) {
  const std::string satzNeu = stamm + SATZ_NEU;
  const std::string listeNeu = stamm + LISTE_NEU;
  // What an earlier save of this stem left is finished first.
  VollendePaar(stamm);
  Schritt("Anfang");
  if (!schreibeListe(listeNeu, fehler)) {
    fehler = listeNeu + ": " + fehler;
    EntferneDatei(listeNeu);
    return false;
  }
  Schritt("Listendatei geschrieben");
  if (!schreibeSatz(satzNeu, fehler)) {
    fehler = satzNeu + ": " + fehler;
    // The record file goes first: a lone list working file is always removed.
    EntferneDatei(satzNeu);
    EntferneDatei(listeNeu);
    return false;
  }
  Schritt("Satzdatei geschrieben");
  if (!ZiehEin(listeNeu, stamm + ".tlz")) {
    fehler = stamm + ".tlz: Umbenennen fehlgeschlagen";
    EntferneDatei(satzNeu);
    EntferneDatei(listeNeu);
    return false;
  }
  Schritt("Listendatei eingezogen");
  if (!ZiehEin(satzNeu, stamm + ".tsz")) {
    // The new list file is in place; the record file stays to follow it (VollendePaar).
    fehler = stamm + ".tsz: Umbenennen fehlgeschlagen";
    return false;
  }
  Schritt("Satzdatei eingezogen");
  return true;
}

SCHREIBER Komprimiert(const std::vector<uint8_t>& daten) {
  return [&daten](const std::string& pfad, std::string& fehler) {
    return SchreibeKomprimiert(pfad, daten, fehler);
  };
}

bool LiesDateiGanz(const std::string& pfad, std::vector<uint8_t>& daten) {
  std::FILE* datei = OeffneDatei(pfad, "rb");
  if (!datei) return false;
  daten.clear();
  uint8_t puffer[1 << 16];
  std::size_t gelesen = 0;
  while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0)
    daten.insert(daten.end(), puffer, puffer + gelesen);
  const bool gut = !std::ferror(datei);
  std::fclose(datei);
  return gut;
}

// The bytes as they are (already compressed), brought to the disk.
SCHREIBER Roh(const std::vector<uint8_t>& daten) {
  return [&daten](const std::string& pfad, std::string& fehler) {
    return SchreibeDateiGesichert(pfad, daten, fehler);
  };
}

// A compressed file that decompresses whole: gzip, its CRC and length right.
bool IstGanz(const std::string& pfad) {
  std::vector<uint8_t> daten;
  std::string fehler;
  return LiesKomprimiert(pfad, daten, fehler);
}

}  // namespace

bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler) {
  return ErsetzePaar(stamm, Komprimiert(saetze), Komprimiert(listen), fehler);
}

bool SchreibePaarGepackt(const std::string& stamm, const std::vector<uint8_t>& satzGepackt,
                         const std::vector<uint8_t>& listen, std::string& fehler) {
  return ErsetzePaar(stamm, Roh(satzGepackt), Komprimiert(listen), fehler);
}

bool VerschiebePaar(const std::string& von, const std::string& nach, std::string& fehler) {
  std::vector<uint8_t> satz, liste;
  if (!LiesDateiGanz(von + ".tsz", satz) || !LiesDateiGanz(von + ".tlz", liste)) {
    fehler = von + ": nicht zu lesen";
    return false;
  }
  if (!ErsetzePaar(nach, Roh(satz), Roh(liste), fehler)) return false;
  // Without its record file the rest of `von` is no saved game any more.
  EntferneDatei(von + ".tsz");
  Schritt("Quelle ohne Satzdatei");
  EntferneDatei(von + ".tlz");
  SichereOrdner(OrdnerVon(von));
  return true;
}

std::string LegeBeiseite(const std::string& pfad) {
  if (!DateiExistiert(pfad)) return "";
  std::string neu = pfad + ".kaputt";
  for (int nummer = 2; DateiExistiert(neu); ++nummer) neu = pfad + ".kaputt" + std::to_string(nummer);
  if (!BenenneUm(pfad, neu)) {
    Protokolliere(pfad + " l\xE4sst sich nicht beiseitelegen");
    return "";
  }
  SichereOrdner(OrdnerVon(pfad));
  Protokolliere(pfad + " beiseitegelegt als " + neu);
  return neu;
}

void VollendePaar(const std::string& stamm) {
  const bool satz = IstDatei(stamm + SATZ_NEU);
  const bool liste = IstDatei(stamm + LISTE_NEU);
  if (satz && !liste) {
    if (IstGanz(stamm + SATZ_NEU) && IstGanz(stamm + ".tlz")) {
      ZiehEin(stamm + SATZ_NEU, stamm + ".tsz");
      return;
    }
    // The new list file is in place but the record file to follow it is not whole (a
    // crash of the system while it was written): neither half belongs with the old record
    // file. The list file goes first, so that an end here leaves the same case again.
    LegeBeiseite(stamm + ".tlz");
    LegeBeiseite(stamm + SATZ_NEU);
    return;
  }
  if (satz) EntferneDatei(stamm + SATZ_NEU);
  if (liste) EntferneDatei(stamm + LISTE_NEU);
}

void VollendeAllePaare(const std::string& ordner) {
  std::set<std::string> staemme;
  std::error_code fehler;
  for (const auto& eintrag : std::filesystem::directory_iterator(FindeDatei(ordner), fehler)) {
    const std::string name = eintrag.path().filename().string();
    for (const std::string* endung : {&SATZ_NEU, &LISTE_NEU})
      if (EndetAuf(name, *endung)) staemme.insert(name.substr(0, name.size() - endung->size()));
  }
  for (const std::string& stamm : staemme) VollendePaar(ordner + stamm);
}
