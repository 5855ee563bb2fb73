#pragma once
// The format of "Konfig.cfg", shared by the game's reader and the launcher's reader and
// writer: lines of a key, a colon and a value, the eleven number keys and the two names
// spelled here once.
#include <cstddef>

namespace KONFIGDATEI {

constexpr const char* DATEINAME = "Konfig.cfg";

// The number settings, in the order the launcher writes them.
enum ZAHL {
  AUFLOESUNG_Y, AUFLOESUNG_BPP, ALPHA, AUFLOESUNG_X, KARTE_X, KARTE_Y,
  INSEL, ROHSTOFFE, PROV_GESCHW, FENSTER, HIMMEL,
  ZAHLEN
};
constexpr const char* ZAHLSCHLUESSEL[ZAHLEN] = {
    "AufloesungY", "AufloesungBPP", "Alpha",      "AufloesungX", "KarteX", "KarteY",
    "Insel",       "Rohstoffe",     "ProvGeschw", "Fenster",     "Himmel",
};
// The two names, written after the numbers.
constexpr const char* SPIELNAME = "SpielName";
constexpr const char* GRAFIKNAME = "GrafikName";

// The enemy's speed: the launcher offers 5, 15 and 40; the game takes the range between
// (BEREICHE in spielstand.cpp), and a save only with a speed inside it.
constexpr int PROV_GESCHW_MIN = 5;
constexpr int PROV_GESCHW_MAX = 40;

constexpr std::size_t SCHLUESSEL_MAX = 199;  // the longest key a reader takes
constexpr std::size_t NAME_LAENGE = 29;      // the longest name a reader takes
constexpr std::size_t ZEILE_MAX = 1024;      // a line is kept up to this length, the rest read past

}  // namespace KONFIGDATEI
