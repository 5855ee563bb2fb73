#include "savegame/spielpaar.h"

#include <filesystem>
#include <set>

#include "platform/datei.h"
#include "savegame/kompression.h"

namespace {

const std::string SATZ_NEU = ".tsz.neu";
const std::string LISTE_NEU = ".tlz.neu";

bool EndetAuf(const std::string& name, const std::string& endung) {
  return name.size() > endung.size() &&
         name.compare(name.size() - endung.size(), endung.size(), endung) == 0;
}

}  // namespace

bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler) {
  const std::string satzNeu = stamm + SATZ_NEU;
  const std::string listeNeu = stamm + LISTE_NEU;
  // A save whose last move failed is finished before this one writes its working files.
  if (DateiExistiert(satzNeu) && !DateiExistiert(listeNeu)) BenenneUm(satzNeu, stamm + ".tsz");
  if (!SchreibeKomprimiert(listeNeu, listen, fehler)) {
    fehler = listeNeu + ": " + fehler;
    EntferneDatei(listeNeu);
    return false;
  }
  if (!SchreibeKomprimiert(satzNeu, saetze, fehler)) {
    fehler = satzNeu + ": " + fehler;
    // The record file goes first: a lone list working file is always removed.
    EntferneDatei(satzNeu);
    EntferneDatei(listeNeu);
    return false;
  }
  if (!BenenneUm(listeNeu, stamm + ".tlz")) {
    fehler = stamm + ".tlz: Umbenennen fehlgeschlagen";
    EntferneDatei(satzNeu);
    EntferneDatei(listeNeu);
    return false;
  }
  if (!BenenneUm(satzNeu, stamm + ".tsz")) {
    // The new list file is in place; the record file stays to follow it (VollendePaar).
    fehler = stamm + ".tsz: Umbenennen fehlgeschlagen";
    return false;
  }
  return true;
}

void VollendePaar(const std::string& stamm) {
  const bool satz = DateiExistiert(stamm + SATZ_NEU);
  const bool liste = DateiExistiert(stamm + LISTE_NEU);
  if (satz && !liste) {
    BenenneUm(stamm + SATZ_NEU, stamm + ".tsz");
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
