#include "savegame/kompression.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/datei.h"

namespace {
constexpr unsigned int STUECK = 1u << 16;
constexpr int STUFE = 9;  // zlib's highest
constexpr int GZIP = 16;  // added to the window bits: a gzip stream with its header and CRC
constexpr int FENSTERBITS = 15;  // zlib's full 32 KB window, as its gzip writer has it
constexpr int SPEICHERSTUFE = 8;  // zlib's usual memory level
// Level 9 walks up to 4096 earlier candidates for every match in the window. A save's
// records repeat each other at short distances (the fields, the objects' coordinates), so
// the first 256 candidates find the long matches; the walk stops at a match of 258 bytes,
// the longest a match can be. This keeps level 9's lazy matching and takes some three
// quarters off the time a save of a large world spends compressing, for a file no larger
// (bench/bench_speichern.cpp).
constexpr int GUTE_LAENGE = 32;
constexpr int FAULE_LAENGE = 258;
constexpr int REICHT_LAENGE = 258;
constexpr int KETTE = 256;
constexpr std::size_t AUSGABE = 1u << 18;  // compressed bytes per write

std::string GzFehler(gzFile datei) {
  int nummer = 0;
  const char* text = gzerror(datei, &nummer);
  return text && *text ? text : "Fehler " + std::to_string(nummer);
}
}  // namespace

bool SchreibeKomprimiert(const std::string& pfad, const std::vector<uint8_t>& daten,
                         std::string& fehler) {
  std::FILE* datei = OeffneDatei(pfad, "wb");
  if (!datei) {
    fehler = "nicht anzulegen";
    return false;
  }
  z_stream strom{};
  if (deflateInit2(&strom, STUFE, Z_DEFLATED, GZIP + FENSTERBITS, SPEICHERSTUFE,
                   Z_DEFAULT_STRATEGY) != Z_OK ||
      deflateTune(&strom, GUTE_LAENGE, FAULE_LAENGE, REICHT_LAENGE, KETTE) != Z_OK) {
    deflateEnd(&strom);
    std::fclose(datei);
    fehler = "zlib: kein Speicher";
    return false;
  }
  // The whole input at once, in pieces zlib's counter can hold; the compressed bytes go
  // out in big blocks, each write checked.
  std::vector<uint8_t> aus(AUSGABE);
  strom.next_in = const_cast<uint8_t*>(daten.data());
  std::size_t rest = daten.size();
  bool gut = true;
  int ergebnis = Z_OK;
  while (gut && ergebnis != Z_STREAM_END) {
    if (strom.avail_in == 0 && rest > 0) {
      strom.avail_in = static_cast<unsigned int>(std::min<std::size_t>(rest, 1u << 30));
      rest -= strom.avail_in;
    }
    strom.next_out = aus.data();
    strom.avail_out = static_cast<unsigned int>(aus.size());
    ergebnis = deflate(&strom, rest == 0 ? Z_FINISH : Z_NO_FLUSH);
    const std::size_t fertig = aus.size() - strom.avail_out;
    if (ergebnis == Z_STREAM_ERROR) {
      fehler = "zlib-Fehler";
      gut = false;
    } else if (fertig > 0 && std::fwrite(aus.data(), 1, fertig, datei) != fertig) {
      fehler = "Schreiben fehlgeschlagen";
      gut = false;
    }
  }
  deflateEnd(&strom);
  // On the disk before the caller moves the file over an older one.
  if (gut && !SichereDatei(datei)) {
    fehler = "nicht auf die Platte zu bringen";
    gut = false;
  }
  if (std::fclose(datei) != 0 && gut) {
    fehler = "Schlie\xDF" "en fehlgeschlagen";
    gut = false;
  }
  return gut;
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
