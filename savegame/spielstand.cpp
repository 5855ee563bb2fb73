#include "savegame/spielstand.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/protokoll.h"
#include "platform/datei.h"
#include "platform/zeilen.h"

namespace {

// The longest key and the longest text value the reader keeps.
constexpr std::size_t SCHLUESSEL_MAX = 199;
constexpr std::size_t TEXT_MAX = 29;
// A line is kept up to this length; the rest of an overlong line is read past and dropped.
constexpr std::size_t ZEILE_MAX = 1024;

// What the launcher can write for each number setting, and the value taken instead of
// anything else. The resolution is checked as a pair below.
struct BEREICH {
  const char* schluessel;
  int32_t SPIELSTAND::*feld;
  int32_t kleinster;
  int32_t groesster;
  int32_t ersatz;
};
const BEREICH BEREICHE[] = {
    {"Alpha", &SPIELSTAND::Alpha, 0, 2, 2},
    {"KarteX", &SPIELSTAND::KarteX, 50, 150, 100},
    {"KarteY", &SPIELSTAND::KarteY, 50, 150, 100},
    {"Insel", &SPIELSTAND::Insel, 200, 600, 400},
    {"Rohstoffe", &SPIELSTAND::Rohstoffe, 50, 150, 100},
    {"ProvGeschw", &SPIELSTAND::ProvGeschw, 5, 40, 15},
    {"Himmel", &SPIELSTAND::Himmel, 0, 2, 2},
};

// The largest screen side taken: SDL keeps a surface's row length in 16 bits and screen
// coordinates in signed 16 bits, and a larger mode would not fit in memory anyway.
constexpr int32_t AUFLOESUNG_MAX = 8192;

void MeldeErsatz(const std::string& schluessel, const std::string& alt, const std::string& neu) {
  Protokolliere("Konfig.cfg: " + schluessel + " \"" + alt + "\" ist ung\xFCltig, nehme " + neu);
}

}  // namespace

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
  long long wert = std::strtoll(puffer, nullptr, 10);
  if (wert > INT32_MAX) wert = INT32_MAX;
  if (wert < INT32_MIN) wert = INT32_MIN;
  ziel = static_cast<int32_t>(wert);
  return ziel;
}

void SPIELSTAND::LadeKonfig() {
  std::ifstream ein(FindeDatei("Konfig.cfg"), std::ios::binary);
  ZEILENLESER leser(ein, ZEILE_MAX);
  std::string zeile;
  while (leser.Lies(zeile)) {
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt > SCHLUESSEL_MAX) continue;
    const std::string schluessel = zeile.substr(0, doppelpunkt);
    const std::string wert = zeile.substr(doppelpunkt + 1);
    if (int32_t* feld = FindeKonfigFeld(schluessel)) {
      std::istringstream zahl(wert);
      LeseZahl(zahl, *feld);
    } else if (schluessel == "SpielName") {
      SpielName = wert.substr(0, TEXT_MAX);
    } else if (schluessel == "GrafikName") {
      GrafikName = wert.substr(0, TEXT_MAX);
    }
  }
}

void SPIELSTAND::PruefeEinstellungen() {
  if (AufloesungX < 640 || AufloesungY < 480 || AufloesungX > AUFLOESUNG_MAX ||
      AufloesungY > AUFLOESUNG_MAX) {
    MeldeErsatz("Aufloesung", std::to_string(AufloesungX) + "x" + std::to_string(AufloesungY),
                "800x600");
    AufloesungX = 800;
    AufloesungY = 600;
  }
  if (AufloesungBPP != 16 && AufloesungBPP != 32) {
    MeldeErsatz("AufloesungBPP", std::to_string(AufloesungBPP), "32");
    AufloesungBPP = 32;
  }
  for (const BEREICH& b : BEREICHE) {
    int32_t& wert = this->*b.feld;
    if (wert >= b.kleinster && wert <= b.groesster) continue;
    MeldeErsatz(b.schluessel, std::to_string(wert), std::to_string(b.ersatz));
    wert = b.ersatz;
  }
  if (!BleibtImOrdner(SpielName)) {
    MeldeErsatz("SpielName", SpielName, "Spiel");
    SpielName = "Spiel";
    wirdGeladen = DateiExistiert("Spielstaende/" + SpielName + ".tsz");
  }
  if (GrafikName.empty() || !BleibtImOrdner(GrafikName)) {
    MeldeErsatz("GrafikName", GrafikName, "Tag");
    GrafikName = "Tag";
  }
}

// Saving and loading whole games come with the save files; until then a load only ends
// the loading state, as a finished load does.
void SPIELSTAND::Speichere(bool) {}
void SPIELSTAND::Lade() { wirdGeladen = false; }
