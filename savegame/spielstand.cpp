#include "savegame/spielstand.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "core/protokoll.h"
#include "platform/datei.h"

SPIELSTAND::SPIELSTAND() {
  LadeKonfig();
  wirdGeladen = DateiExistiert("Spielstaende/" + SpielName + ".tsz");
}

SPIELSTAND::~SPIELSTAND() {
  Protokolliere("Entferne tempor\xE4re Dateien");
  SchliesseArchive();
}

int32_t* SPIELSTAND::FindeKonfigFeld(const std::string& s) {
  if (s == "AufloesungX") return &AufloesungX;
  if (s == "AufloesungY") return &AufloesungY;
  if (s == "AufloesungBPP") return &AufloesungBPP;
  if (s == "Alpha") return &Alpha;
  if (s == "KarteX") return &KarteX;
  if (s == "KarteY") return &KarteY;
  if (s == "Insel") return &Insel;
  if (s == "Rohstoffe") return &Rohstoffe;
  if (s == "ProvGeschw") return &ProvGeschw;
  if (s == "Fenster") return &Fenster;
  if (s == "Himmel") return &Himmel;
  return nullptr;
}

int32_t SPIELSTAND::LeseZahl(std::istream& ein, int32_t& ziel) {
  char puffer[200] = {0};
  ein.getline(puffer, sizeof puffer);
  long wert = std::strtol(puffer, nullptr, 10);
  if (wert > INT32_MAX) wert = INT32_MAX;
  if (wert < INT32_MIN) wert = INT32_MIN;
  ziel = static_cast<int32_t>(wert);
  return ziel;
}

void SPIELSTAND::LadeKonfig() {
  std::ifstream ein(FindeDatei("Konfig.cfg"));
  while (ein && !ein.eof()) {
    char schluessel[200] = {0};
    ein.getline(schluessel, sizeof schluessel, ':');
    if (!ein) break;
    if (int32_t* feld = FindeKonfigFeld(schluessel)) {
      LeseZahl(ein, *feld);
    } else if (std::string(schluessel) == "SpielName" || std::string(schluessel) == "GrafikName") {
      char text[30] = {0};
      ein.getline(text, sizeof text);
      (std::string(schluessel) == "SpielName" ? SpielName : GrafikName) = text;
    }
  }
}

void SPIELSTAND::Speichere(bool) {}
void SPIELSTAND::Lade() {}
