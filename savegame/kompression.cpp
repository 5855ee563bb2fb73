#include "savegame/kompression.h"

#include <zlib.h>

#include <algorithm>

#include "platform/datei.h"

namespace {
constexpr unsigned int STUECK = 1u << 16;

std::string GzFehler(gzFile datei) {
  int nummer = 0;
  const char* text = gzerror(datei, &nummer);
  return text && *text ? text : "Fehler " + std::to_string(nummer);
}
}  // namespace

bool SchreibeKomprimiert(const std::string& pfad, const std::vector<uint8_t>& daten,
                         std::string& fehler) {
  gzFile datei = gzopen(FindeDatei(pfad).c_str(), "wb9");
  if (!datei) {
    fehler = "nicht anzulegen";
    return false;
  }
  for (std::size_t stelle = 0; stelle < daten.size();) {
    const unsigned int n =
        static_cast<unsigned int>(std::min<std::size_t>(STUECK, daten.size() - stelle));
    if (gzwrite(datei, daten.data() + stelle, n) != static_cast<int>(n)) {
      fehler = "Schreiben: " + GzFehler(datei);
      gzclose(datei);
      return false;
    }
    stelle += n;
  }
  if (gzclose(datei) != Z_OK) {
    fehler = "Schlie\xDF" "en fehlgeschlagen";
    return false;
  }
  return true;
}

bool LiesKomprimiert(const std::string& pfad, std::vector<uint8_t>& daten, std::string& fehler,
                     std::size_t hoechstens) {
  daten.clear();
  gzFile datei = gzopen(FindeDatei(pfad).c_str(), "rb");
  if (!datei) {
    fehler = "nicht zu \xF6" "ffnen";
    return false;
  }
  std::vector<uint8_t> puffer(STUECK);
  int gelesen = 0;
  while ((gelesen = gzread(datei, puffer.data(), STUECK)) > 0) {
    if (gzdirect(datei)) break;
    if (daten.size() + static_cast<std::size_t>(gelesen) > hoechstens) {
      fehler = "zu gro\xDF";
      gzclose(datei);
      return false;
    }
    daten.insert(daten.end(), puffer.begin(), puffer.begin() + gelesen);
  }
  const bool direkt = gzdirect(datei) != 0;
  if (gelesen < 0 || direkt) {
    fehler = direkt ? "kein gzip-Strom" : GzFehler(datei);
    gzclose(datei);
    return false;
  }
  if (gzclose(datei) != Z_OK) {
    fehler = "gzip-Ende oder Pr\xFC" "fsumme falsch";
    return false;
  }
  return true;
}
