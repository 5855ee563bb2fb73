#include "savegame/kompression.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/datei.h"

namespace {
constexpr unsigned int STUECK = 1u << 16;
constexpr int STUFE = 9;  // zlib's highest
constexpr int GZIP = 16;  // added to the window bits: a gzip stream with its header and CRC
// How far back the compressor looks for a repeat: 2 KB, some ten object records; and its
// memory level one below zlib's usual 8 (a smaller hash table and literal buffer). At
// level 9 the compressor walks every earlier candidate in its window, and in the 32 KB of
// zlib's gzip writer the objects' coordinates make that walk most of a save's time on a
// large world. These two take some 60 % off that time for files some 17 % larger
// (bench/bench_speichern.cpp).
constexpr int FENSTERBITS = 11;
constexpr int SPEICHERSTUFE = 7;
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
                   Z_DEFAULT_STRATEGY) != Z_OK) {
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
