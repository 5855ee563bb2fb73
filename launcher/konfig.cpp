#include "launcher/konfig.h"

#include <cstdio>
#include <iterator>
#include <sstream>

#include "launcher/starten.h"
#include "platform/datei.h"
#include "platform/zeilen.h"
#include "savegame/konfigdatei.h"
#include "savegame/spielstand.h"

namespace Starter {

namespace {

using namespace KONFIGDATEI;

// The number fields in the order of the keys in KONFIGDATEI::ZAHLSCHLUESSEL, which is the
// order the file is written in.
int32_t Konfig::* const FELDER[] = {
    &Konfig::AufloesungY, &Konfig::AufloesungBPP, &Konfig::Alpha,      &Konfig::AufloesungX,
    &Konfig::KarteX,      &Konfig::KarteY,        &Konfig::Insel,      &Konfig::Rohstoffe,
    &Konfig::ProvGeschw,  &Konfig::Fenster,       &Konfig::Himmel,
};
static_assert(std::size(FELDER) == ZAHLEN);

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
  for (int i = 0; i < ZAHLEN; ++i)
    if (schluessel == ZAHLSCHLUESSEL[i]) return &(this->*FELDER[i]);
  return nullptr;
}

std::string Konfig::gibSchluessel(const int32_t* feld) {
  for (int i = 0; i < ZAHLEN; ++i)
    if (feld == &(this->*FELDER[i])) return std::string(ZAHLSCHLUESSEL[i]) + ":";
  return std::string();
}

void Konfig::lesen() {
  eingabeDatei.open(FindeDatei(DATEINAME));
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
    if (schluessel == SPIELNAME) {
      leseText(wert, SpielName);
    } else if (schluessel == GRAFIKNAME) {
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
  // The new file is written beside the old one and moved over it once it is whole and on
  // the disk, so that an end of the process on the way leaves the old file. Where no new
  // file can be made beside it but the file itself is writable, it is written in place.
  const std::string ziel = FindeDatei(DATEINAME);
  const std::string neu = ziel + ".neu";
  ausgabeDatei.open(neu, std::ios::out | std::ios::trunc);
  const bool daneben = ausgabeDatei.is_open();
  if (!daneben) {
    ausgabeDatei.clear();
    ausgabeDatei.open(ziel, std::ios::out | std::ios::trunc);
  }
  if (!ausgabeDatei.is_open()) {
    ausgabeDatei.clear();
    return false;
  }
  for (int32_t Konfig::*feld : FELDER)
    ausgabeDatei << gibSchluessel(&(this->*feld)) << zahlAlsText(this->*feld) << '\n';
  ausgabeDatei << SPIELNAME << ':' << GibSpielName() << '\n';
  ausgabeDatei << GRAFIKNAME << ':' << GrafikName << '\n';
  ausgabeDatei.close();
  bool gut = !ausgabeDatei.fail() && SichereDatei(daneben ? neu : ziel);
  ausgabeDatei.clear();
  if (daneben) {
    gut = gut && BenenneUm(neu, ziel);
    if (gut) SichereOrdner(".");
    else EntferneDatei(neu);
  }
  return gut;
}

}  // namespace Starter
