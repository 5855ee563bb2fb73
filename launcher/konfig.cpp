#include "launcher/konfig.h"

#include <cstdio>

#include "launcher/starten.h"
#include "platform/datei.h"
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

// A name line as written on Windows ends in a carriage return that text mode hides there.
void SchneideWagenruecklaufAb(std::string& text) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
}

}  // namespace

void leseText(std::istream& ein, std::string& ziel) {
  char puffer[Konfig::NAME_LAENGE + 1] = {0};
  ein.getline(puffer, sizeof puffer);
  ziel = puffer;
  SchneideWagenruecklaufAb(ziel);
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
  while (eingabeDatei && !eingabeDatei.eof()) {
    char puffer[200] = {0};
    eingabeDatei.getline(puffer, sizeof puffer, ':');
    if (!eingabeDatei) break;
    const std::string schluessel = puffer;
    if (schluessel == "SpielName") {
      leseText(eingabeDatei, SpielName);
    } else if (schluessel == "GrafikName") {
      leseText(eingabeDatei, GrafikName);
    } else if (int32_t* feld = sucheFeld(schluessel)) {
      SPIELSTAND::LeseZahl(eingabeDatei, *feld);
    } else {
      // An unknown key: its value is passed over, so the next line is read normally.
      std::string rest;
      std::getline(eingabeDatei, rest);
    }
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
