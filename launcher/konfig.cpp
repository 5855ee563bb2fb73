#include "launcher/konfig.h"

#include <cstdio>
#include <sstream>

#include "launcher/starten.h"
#include "platform/datei.h"
#include "platform/zeilen.h"
#include "savegame/spielstand.h"

namespace Starter {

namespace {

const char* const DATEI = "Konfig.cfg";

// The key table, in the order the file is written.
struct Schluessel {
  const char* name;
  int32_t Konfig::*feld;
};
const Schluessel SCHLUESSEL[] = {
    {"AufloesungY", &Konfig::AufloesungY}, {"AufloesungBPP", &Konfig::AufloesungBPP},
    {"Alpha", &Konfig::Alpha},             {"AufloesungX", &Konfig::AufloesungX},
    {"KarteX", &Konfig::KarteX},           {"KarteY", &Konfig::KarteY},
    {"Insel", &Konfig::Insel},             {"Rohstoffe", &Konfig::Rohstoffe},
    {"ProvGeschw", &Konfig::ProvGeschw},   {"Fenster", &Konfig::Fenster},
    {"Himmel", &Konfig::Himmel},
};

// The longest key; a line is kept up to ZEILE_MAX characters, the rest read past.
constexpr std::size_t SCHLUESSEL_MAX = 199;
constexpr std::size_t ZEILE_MAX = 1024;

}  // namespace

void leseText(std::istream& ein, std::string& ziel) {
  char puffer[Konfig::NAME_LAENGE + 1] = {0};
  ein.getline(puffer, sizeof puffer);
  ziel = puffer;
}

std::string zahlAlsText(int32_t wert) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%d", static_cast<int>(wert));
  return puffer;
}

Konfig::Konfig() { lesen(); }

int32_t* Konfig::sucheFeld(const std::string& schluessel) {
  for (const Schluessel& s : SCHLUESSEL)
    if (schluessel == s.name) return &(this->*s.feld);
  return nullptr;
}

std::string Konfig::gibSchluessel(const int32_t* feld) {
  for (const Schluessel& s : SCHLUESSEL)
    if (feld == &(this->*s.feld)) return std::string(s.name) + ":";
  return std::string();
}

void Konfig::lesen() {
  eingabeDatei.open(FindeDatei(DATEI));
  ZEILENLESER leser(eingabeDatei, ZEILE_MAX);
  std::string zeile;
  std::string angefangen;  // lines without a colon: they and their line ends begin the next key
  while (leser.Lies(zeile)) {
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos) {
      angefangen += zeile + '\n';
      if (angefangen.size() > SCHLUESSEL_MAX) break;
      continue;
    }
    const std::string schluessel = angefangen + zeile.substr(0, doppelpunkt);
    angefangen.clear();
    if (schluessel.size() > SCHLUESSEL_MAX) break;  // a key this long ends the reading
    // The value with its line end, read as from the file: a value longer than its reader
    // takes fails the stream and ends the reading. An unknown key's value is passed over.
    std::istringstream wert(zeile.substr(doppelpunkt + 1) + '\n');
    if (schluessel == "SpielName") {
      leseText(wert, SpielName);
    } else if (schluessel == "GrafikName") {
      leseText(wert, GrafikName);
    } else if (int32_t* feld = sucheFeld(schluessel)) {
      SPIELSTAND::LeseZahl(wert, *feld);
    }
    if (!wert) break;
  }
  eingabeDatei.close();
  eingabeDatei.clear();
}

bool Konfig::schreiben() {
  ausgabeDatei.open(FindeDatei(DATEI), std::ios::out | std::ios::trunc);
  if (!ausgabeDatei.is_open()) {
    ausgabeDatei.clear();
    return false;
  }
  for (const Schluessel& s : SCHLUESSEL)
    ausgabeDatei << gibSchluessel(&(this->*s.feld)) << zahlAlsText(this->*s.feld) << '\n';
  ausgabeDatei << "SpielName:" << GibSpielName() << '\n';
  ausgabeDatei << "GrafikName:" << GrafikName << '\n';
  ausgabeDatei.close();
  const bool gut = !ausgabeDatei.fail();
  ausgabeDatei.clear();
  return gut;
}

}  // namespace Starter
