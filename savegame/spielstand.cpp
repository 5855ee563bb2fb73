/*
 * Fills the settings from the text file, puts unplayable values right and keeps the play clock.
 * The constructor reads the file first because it supplies the saved game's name, then has
 * interrupted saves settled, and only then asks whether that game exists. Checking is a separate
 * call that the constructor does not make, so until then the fields hold whatever the file gave.
 * One table of member pointers, indexed by key number, serves both reading and checking.
 */
#include "savegame/spielstand.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/protokoll.h"
#include "platform/datei.h"
#include "platform/zeilen.h"
#include "savegame/konfigdatei.h"
#include "savegame/spielpaar.h"

namespace {

using namespace KONFIGDATEI;

// The number settings in the order of the keys in KONFIGDATEI::ZAHLSCHLUESSEL.
int32_t SPIELSTAND::* const FELDER[] = {
    &SPIELSTAND::AufloesungY, &SPIELSTAND::AufloesungBPP, &SPIELSTAND::Alpha,
    &SPIELSTAND::AufloesungX, &SPIELSTAND::KarteX,        &SPIELSTAND::KarteY,
    &SPIELSTAND::Insel,       &SPIELSTAND::Rohstoffe,     &SPIELSTAND::ProvGeschw,
    &SPIELSTAND::Fenster,     &SPIELSTAND::Himmel,
};
// Catches a missing or extra entry but not a swapped one: two fields in the wrong order still
// compile, and each then takes the other's value.
static_assert(std::size(FELDER) == ZAHLEN);

// What the launcher can write for each number setting, and the value taken instead of
// anything else. The resolution is checked as a pair below.
struct BEREICH {
  ZAHL einstellung;
  int32_t kleinster;
  int32_t groesster;
  int32_t ersatz;
};
const BEREICH BEREICHE[] = {
    {ALPHA, 0, 2, 2},         {KARTE_X, 50, 150, 100},   {KARTE_Y, 50, 150, 100},
    {INSEL, 200, 600, 400},   {ROHSTOFFE, 50, 150, 100}, {PROV_GESCHW, PROV_GESCHW_MIN, PROV_GESCHW_MAX, 15},
    {HIMMEL, 0, 2, 2},
};

// The largest screen side taken: SDL keeps a surface's row length in 16 bits and screen
// coordinates in signed 16 bits, and a larger mode would not fit in memory anyway.
constexpr int32_t AUFLOESUNG_MAX = 8192;

void MeldeErsatz(const std::string& schluessel, const std::string& alt, const std::string& neu) {
  Protokolliere(std::string(DATEINAME) + ": " + schluessel + " \"" + alt + "\" ist ung\xFCltig, nehme " + neu);
}

}  // namespace

SPIELSTAND::SPIELSTAND() {
  LadeKonfig();
  // What a save cut off in the last run left is finished or removed first.
  VollendeAllePaare("Spielstaende/");
  wirdGeladen = DateiExistiert("Spielstaende/" + SpielName + ".tsz");
}

SPIELSTAND::~SPIELSTAND() {
  Protokolliere("Entferne tempor\xE4re Dateien");
  SchliesseArchive();
}

void SPIELSTAND::ZaehleSpielzeit(uint32_t millisekunden) {
  // Added in 64 bits, so the sum cannot overflow before it is capped: 2147483000 + 1000 gives
  // 2147484000, stored as 2147483647.
  const int64_t summe = int64_t{spielzeit} + millisekunden;
  spielzeit = static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

int32_t* SPIELSTAND::FindeKonfigFeld(const std::string& schluessel) {
  for (int i = 0; i < ZAHLEN; ++i)
    if (schluessel == ZAHLSCHLUESSEL[i]) return &(this->*FELDER[i]);
  return nullptr;
}

int32_t SPIELSTAND::LeseZahl(std::istream& ein, int32_t& ziel) {
  char puffer[200] = {0};
  ein.getline(puffer, sizeof puffer);
  // Numbers too long even for 64 bits come back from strtoll as its limits, so the two clamps
  // below cover them as well.
  long long wert = std::strtoll(puffer, nullptr, 10);
  if (wert > INT32_MAX) wert = INT32_MAX;
  if (wert < INT32_MIN) wert = INT32_MIN;
  ziel = static_cast<int32_t>(wert);
  return ziel;
}

void SPIELSTAND::LadeKonfig() {
  std::ifstream ein(FindeDatei(DATEINAME), std::ios::binary);
  ZEILENLESER leser(ein, ZEILE_MAX);
  std::string zeile;
  while (leser.Lies(zeile)) {
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt > SCHLUESSEL_MAX) continue;
    const std::string schluessel = zeile.substr(0, doppelpunkt);
    // Only the first colon separates; later ones stay part of the value.
    const std::string wert = zeile.substr(doppelpunkt + 1);
    if (int32_t* feld = FindeKonfigFeld(schluessel)) {
      std::istringstream zahl(wert);
      LeseZahl(zahl, *feld);
    } else if (schluessel == SPIELNAME) {
      SpielName = wert.substr(0, NAME_LAENGE);
    } else if (schluessel == GRAFIKNAME) {
      GrafikName = wert.substr(0, NAME_LAENGE);
    }
  }
  // Kept apart because a load overwrites ProvGeschw, and BeginneNeuesSpiel restores it from here.
  provGeschwEinstellung = ProvGeschw;
}

void SPIELSTAND::PruefeEinstellungen() {
  // One bad side replaces both, so 1024x300 becomes 800x600 and not 1024x600.
  if (AufloesungX < 640 || AufloesungY < 480 || AufloesungX > AUFLOESUNG_MAX ||
      AufloesungY > AUFLOESUNG_MAX) {
    MeldeErsatz("Aufloesung", std::to_string(AufloesungX) + "x" + std::to_string(AufloesungY),
                "800x600");
    AufloesungX = 800;
    AufloesungY = 600;
  }
  if (AufloesungBPP != 16 && AufloesungBPP != 32) {
    MeldeErsatz(ZAHLSCHLUESSEL[AUFLOESUNG_BPP], std::to_string(AufloesungBPP), "32");
    AufloesungBPP = 32;
  }
  for (const BEREICH& b : BEREICHE) {
    int32_t& wert = this->*FELDER[b.einstellung];
    // Both ends are allowed: KarteX 150 stays, 151 becomes 100. A missing key left 0, which is
    // replaced for KarteX but is a valid Alpha.
    if (wert >= b.kleinster && wert <= b.groesster) continue;
    MeldeErsatz(ZAHLSCHLUESSEL[b.einstellung], std::to_string(wert), std::to_string(b.ersatz));
    wert = b.ersatz;
  }
  // Copied again since the loop may have replaced ProvGeschw; otherwise the next new game would
  // bring the rejected value back.
  provGeschwEinstellung = ProvGeschw;
  if (!BleibtImOrdner(SpielName)) {
    MeldeErsatz(SPIELNAME, SpielName, "Spiel");
    SpielName = "Spiel";
    // The constructor set the flag for the rejected name, so it is asked again for the new one.
    wirdGeladen = DateiExistiert("Spielstaende/" + SpielName + ".tsz");
  }
  if (GrafikName.empty() || !BleibtImOrdner(GrafikName)) {
    MeldeErsatz(GRAFIKNAME, GrafikName, "Tag");
    GrafikName = "Tag";
  }
}
