#include "savegame/spielpaar.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "core/protokoll.h"
#include "platform/datei.h"
#include "savegame/kompression.h"

void (*paarSchritt)(const char* schritt) = nullptr;
bool (*paarStoerung)(const char* vorgang) = nullptr;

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

bool Gestoert(const char* vorgang) { return paarStoerung && paarStoerung(vorgang); }

// The folder of a stem ("Spielstaende/a" -> "Spielstaende").
std::string OrdnerVon(const std::string& stamm) {
  const std::size_t schraeg = stamm.rfind('/');
  return schraeg == std::string::npos ? "." : stamm.substr(0, schraeg);
}

bool Umbenennen(const std::string& alt, const std::string& neu) {
  return !Gestoert("Umbenennen") && BenenneUm(alt, neu);
}

bool Entferne(const std::string& pfad) { return !Gestoert("Entfernen") && EntferneDatei(pfad); }

// Brings the names in the folder of the path to the disk; false with the reason.
bool SichereOrdnerVon(const std::string& pfad, std::string& fehler) {
  if (!Gestoert("Ordner sichern") && SichereOrdner(OrdnerVon(pfad))) return true;
  fehler = OrdnerVon(pfad) + ": nicht auf die Platte zu bringen";
  return false;
}

// Writes one half to a working name; false with the reason.
using SCHREIBER = std::function<bool(const std::string& pfad, std::string& fehler)>;

// Moves one working file in place and brings the folder to the disk, so that a later
// move is never found done while this one is not. False with the reason; when the move
// was done but the flush failed, the working file is gone.
bool ZiehEin(const std::string& neu, const std::string& ziel, std::string& fehler) {
  if (!Umbenennen(neu, ziel)) {
    fehler = ziel + ": Umbenennen fehlgeschlagen";
    return false;
  }
  return SichereOrdnerVon(ziel, fehler);
}

// Removes both working files of the stem, the record file first: the list file goes only
// once the record file is gone (and that is on the disk), so that no failure and no crash
// leaves a record working file alone, which would read as a list file already moved in.
bool RaeumeAuf(const std::string& stamm, std::string& fehler) {
  const std::string satzNeu = stamm + SATZ_NEU;
  const std::string listeNeu = stamm + LISTE_NEU;
  const bool satz = IstDatei(satzNeu);
  if (satz && !Entferne(satzNeu)) {
    fehler = satzNeu + ": nicht zu entfernen";
    return false;
  }
  if (!IstDatei(listeNeu)) return true;
  if (satz && !SichereOrdnerVon(satzNeu, fehler)) return false;
  if (Entferne(listeNeu)) return true;
  fehler = listeNeu + ": nicht zu entfernen";
  return false;
}

// A compressed file that decompresses whole: gzip, its CRC and length right. False with
// the file and the reason.
bool PruefeGanz(const std::string& pfad, std::string& fehler) {
  std::vector<uint8_t> daten;
  if (LiesKomprimiert(pfad, daten, fehler)) return true;
  fehler = pfad + ": " + fehler;
  return false;
}

bool IstGanz(const std::string& pfad) {
  std::string fehler;
  return PruefeGanz(pfad, fehler);
}

// Moves the file aside (LegeBeiseite); true when it is gone from its name.
bool BeiseiteGelegt(const std::string& pfad) { return !DateiExistiert(pfad) || !LegeBeiseite(pfad).empty(); }

// VollendePaar; working files that stay are named in `liegen`, when given, instead of
// logged.
bool Vollende(const std::string& stamm, std::string* liegen) {
  const std::string satzNeu = stamm + SATZ_NEU;
  std::string fehler;
  if (IstDatei(satzNeu) && !IstDatei(stamm + LISTE_NEU)) {
    if (IstGanz(satzNeu) && IstGanz(stamm + ".tlz")) {
      if (ZiehEin(satzNeu, stamm + ".tsz", fehler)) return true;
    } else {
      // The new list file is in place but the record file to follow it is not whole (a
      // crash of the system while it was written): neither half belongs with the old
      // record file. The list file goes first, so that an end here leaves the same case
      // again.
      if (BeiseiteGelegt(stamm + ".tlz") && BeiseiteGelegt(satzNeu)) return true;
      fehler = "nicht beiseitezulegen";
    }
  } else {
    // Working files that stay cannot be taken for a half moved in (RaeumeAuf); the pair
    // itself is whole.
    if (RaeumeAuf(stamm, fehler)) return true;
    if (liegen) *liegen = fehler;
    else Protokolliere(stamm + ": Arbeitsdateien bleiben liegen: " + fehler);
    return true;
  }
  Protokolliere(stamm + ": abgebrochenes Speichern nicht zu vollenden: " + fehler);
  return false;
}

// A pair whose halves a load takes: neither holds more than SPIELDATEI_MAX bytes
// decompressed. False with the file and the reason.
bool Ladbar(const std::string& stamm, std::size_t satz, std::size_t liste, std::string& fehler) {
  for (const auto& [endung, laenge] : {std::make_pair(".tsz", satz), std::make_pair(".tlz", liste)})
    if (laenge > SPIELDATEI_MAX) {
      fehler = stamm + endung + ": zu gro\xDF zum Laden (" + std::to_string(laenge) + " Bytes, h\xF6" "chstens " +
               std::to_string(SPIELDATEI_MAX) + ")";
      return false;
    }
  return true;
}

bool ErsetzePaar(const std::string& stamm, const SCHREIBER& schreibeSatz,
                 const SCHREIBER& schreibeListe, std::string& fehler) {
  const std::string satzNeu = stamm + SATZ_NEU;
  const std::string listeNeu = stamm + LISTE_NEU;
  // What an earlier save of this stem left is finished first; while it cannot be, the
  // pair may be one half of each save, and nothing is written over its working files.
  std::string liegen;
  if (!Vollende(stamm, &liegen)) {
    fehler = stamm + ": abgebrochenes Speichern nicht zu vollenden";
    return false;
  }
  // A working file that stays may be a second name of another file (a move links the
  // source's files there): the working files are only ever created new, never written
  // through such a name.
  if (!liegen.empty()) {
    fehler = liegen;
    return false;
  }
  Schritt("Anfang");
  if (!schreibeListe(listeNeu, fehler)) {
    fehler = listeNeu + ": " + fehler;
    Entferne(listeNeu);
    return false;
  }
  Schritt("Listendatei geschrieben");
  std::string egal;
  if (!schreibeSatz(satzNeu, fehler)) {
    fehler = satzNeu + ": " + fehler;
    RaeumeAuf(stamm, egal);
    return false;
  }
  Schritt("Satzdatei geschrieben");
  if (!ZiehEin(listeNeu, stamm + ".tlz", fehler)) {
    // Not moved: the old pair is whole and the working files go. Moved, but the folder not
    // brought to the disk: the record file stays to follow the list file (VollendePaar).
    if (IstDatei(listeNeu)) RaeumeAuf(stamm, egal);
    return false;
  }
  Schritt("Listendatei eingezogen");
  // Failed, the record file stays to follow the new list file (VollendePaar).
  if (!ZiehEin(satzNeu, stamm + ".tsz", fehler)) return false;
  Schritt("Satzdatei eingezogen");
  return true;
}

SCHREIBER Komprimiert(const std::vector<uint8_t>& daten) {
  return [&daten](const std::string& pfad, std::string& fehler) {
    return SchreibeKomprimiert(pfad, daten, fehler, ANLEGEN::NUR_NEU);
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
    return SchreibeDateiGesichert(pfad, daten, fehler, ANLEGEN::NUR_NEU);
  };
}

// The file under a second name: a hard link, which needs no room and leaves the file
// under its own name; where the file system has no such names, a copy brought to the disk.
SCHREIBER Verknuepft(const std::string& quelle) {
  return [quelle](const std::string& pfad, std::string& fehler) {
    std::error_code egal;
    if (!Gestoert("Verknuepfen")) {
      std::filesystem::create_hard_link(FindeDatei(quelle), FindeDatei(pfad), egal);
      if (!egal) return true;
    }
    std::vector<uint8_t> daten;
    if (!LiesDateiGanz(quelle, daten)) {
      fehler = quelle + " nicht zu lesen";
      return false;
    }
    return Roh(daten)(pfad, fehler);
  };
}

}  // namespace

bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler) {
  return Ladbar(stamm, saetze.size(), listen.size(), fehler) &&
         ErsetzePaar(stamm, Komprimiert(saetze), Komprimiert(listen), fehler);
}

bool SchreibePaarGepackt(const std::string& stamm, const std::vector<uint8_t>& satzGepackt,
                         std::size_t satzLaenge, const std::vector<uint8_t>& listen,
                         std::string& fehler) {
  return Ladbar(stamm, satzLaenge, listen.size(), fehler) &&
         ErsetzePaar(stamm, Roh(satzGepackt), Komprimiert(listen), fehler);
}

bool VerschiebePaar(const std::string& von, const std::string& nach, std::string& fehler) {
  // Only a whole pair of one game replaces another: not one half of each save, not a
  // file cut short.
  if (!VollendePaar(von)) {
    fehler = von + ": abgebrochenes Speichern nicht zu vollenden";
    return false;
  }
  if (!PruefeGanz(von + ".tsz", fehler) || !PruefeGanz(von + ".tlz", fehler)) return false;
  if (!ErsetzePaar(nach, Verknuepft(von + ".tsz"), Verknuepft(von + ".tlz"), fehler)) return false;
  // `nach` holds the game now. Without its record file the rest of `von` is no saved game
  // any more; what cannot be removed is only in the way (a record file that stays keeps
  // its list file, as a second copy of the game).
  std::string grund;
  if (!Entferne(von + ".tsz")) grund = von + ".tsz: nicht zu entfernen";
  Schritt("Quelle ohne Satzdatei");
  if (grund.empty() && !Entferne(von + ".tlz")) grund = von + ".tlz: nicht zu entfernen";
  if (grund.empty()) SichereOrdnerVon(von, grund);
  if (!grund.empty()) Protokolliere(grund + "; das Spiel liegt schon unter " + nach);
  return true;
}

std::string LegeBeiseite(const std::string& pfad) {
  if (!DateiExistiert(pfad)) return "";
  std::string neu = pfad + ".kaputt";
  for (int nummer = 2; DateiExistiert(neu); ++nummer) neu = pfad + ".kaputt" + std::to_string(nummer);
  if (!Umbenennen(pfad, neu)) {
    Protokolliere(pfad + " l\xE4sst sich nicht beiseitelegen");
    return "";
  }
  std::string fehler;
  if (!SichereOrdnerVon(pfad, fehler)) {
    Protokolliere(pfad + " beiseitegelegt als " + neu + ", aber " + fehler);
    return "";
  }
  Protokolliere(pfad + " beiseitegelegt als " + neu);
  return neu;
}

bool VollendePaar(const std::string& stamm) { return Vollende(stamm, nullptr); }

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
