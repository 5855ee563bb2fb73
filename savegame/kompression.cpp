#include "savegame/kompression.h"

#include <zlib.h>

#include <memory>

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
// quarters off the time a save of the largest busy world spends compressing, for a record
// file some 3 % larger than zlib's gzip writer makes of it (bench/bench_speichern.cpp).
constexpr int GUTE_LAENGE = 32;
constexpr int FAULE_LAENGE = 258;
constexpr int REICHT_LAENGE = 258;
constexpr int KETTE = 256;

std::string GzFehler(gzFile datei) {
  int nummer = 0;
  const char* text = gzerror(datei, &nummer);
  return text && *text ? text : "Fehler " + std::to_string(nummer);
}
}  // namespace

GZIPSTROM::GZIPSTROM() : strom(new z_stream{}) {
  gut = deflateInit2(strom.get(), STUFE, Z_DEFLATED, GZIP + FENSTERBITS, SPEICHERSTUFE,
                     Z_DEFAULT_STRATEGY) == Z_OK;
  if (gut) {
    offen = true;
    gut = deflateTune(strom.get(), GUTE_LAENGE, FAULE_LAENGE, REICHT_LAENGE, KETTE) == Z_OK;
  }
}

GZIPSTROM::~GZIPSTROM() {
  if (offen) deflateEnd(strom.get());
}

void GZIPSTROM::Packe(const uint8_t* daten, std::size_t laenge, bool ende) {
  // In pieces zlib's counter can hold; the compressed bytes are appended behind the others.
  strom->next_in = const_cast<uint8_t*>(daten);
  int ergebnis = Z_OK;
  do {
    if (strom->avail_in == 0 && laenge > 0) {
      strom->avail_in = static_cast<unsigned int>(std::min<std::size_t>(laenge, 1u << 30));
      laenge -= strom->avail_in;
    }
    const std::size_t fertig = gepackt.size();
    gepackt.resize(fertig + STUECK);
    strom->next_out = gepackt.data() + fertig;
    strom->avail_out = STUECK;
    ergebnis = deflate(strom.get(), ende && laenge == 0 ? Z_FINISH : Z_NO_FLUSH);
    gepackt.resize(gepackt.size() - strom->avail_out);
    if (ergebnis == Z_STREAM_ERROR) gut = false;
  } while (gut && (ende ? ergebnis != Z_STREAM_END : strom->avail_in > 0 || laenge > 0));
}

void GZIPSTROM::Fuege(const uint8_t* daten, std::size_t laenge) {
  eingang += laenge;
  if (gut && laenge > 0) Packe(daten, laenge, false);
}

bool GZIPSTROM::Beende(std::vector<uint8_t>& ziel) {
  if (gut) Packe(nullptr, 0, true);
  ziel.swap(gepackt);
  gepackt.clear();
  return gut;
}

bool SchreibeDateiGesichert(const std::string& pfad, const std::vector<uint8_t>& daten,
                            std::string& fehler, ANLEGEN wie) {
  // "x": created with O_EXCL, which fails on any name that is taken, a link included.
  std::FILE* datei = OeffneDatei(pfad, wie == ANLEGEN::NUR_NEU ? "wbx" : "wb");
  if (!datei) {
    fehler = "nicht anzulegen";
    return false;
  }
  bool gut = std::fwrite(daten.data(), 1, daten.size(), datei) == daten.size();
  if (!gut) fehler = "Schreiben fehlgeschlagen";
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

bool SchreibeKomprimiert(const std::string& pfad, const std::vector<uint8_t>& daten,
                         std::string& fehler, ANLEGEN wie) {
  GZIPSTROM strom;
  strom.Fuege(daten.data(), daten.size());
  std::vector<uint8_t> gepackt;
  if (!strom.Beende(gepackt)) {
    fehler = "zlib-Fehler";
    return false;
  }
  return SchreibeDateiGesichert(pfad, gepackt, fehler, wie);
}

bool LiesKomprimiert(const std::string& pfad, std::vector<uint8_t>& daten, std::string& fehler,
                     std::size_t hoechstens, const ENTPACKPRUEFUNG& pruefe) {
  daten.clear();
  // Closed on every way out, also when the memory runs out while the file is read.
  std::unique_ptr<gzFile_s, int (*)(gzFile)> datei(gzopen(FindeDatei(pfad).c_str(), "rb"), gzclose);
  if (!datei) {
    fehler = "nicht zu \xF6" "ffnen";
    return false;
  }
  std::vector<uint8_t> puffer(STUECK);
  int gelesen = 0;
  while ((gelesen = gzread(datei.get(), puffer.data(), STUECK)) > 0) {
    if (gzdirect(datei.get())) break;
    if (daten.size() + static_cast<std::size_t>(gelesen) > hoechstens) {
      fehler = "zu gro\xDF";
      return false;
    }
    daten.insert(daten.end(), puffer.begin(), puffer.begin() + gelesen);
    if (pruefe && !pruefe(daten, fehler)) return false;
  }
  const bool direkt = gzdirect(datei.get()) != 0;
  if (gelesen < 0 || direkt) {
    fehler = direkt ? "kein gzip-Strom" : GzFehler(datei.get());
    return false;
  }
  // The end of the stream and its check are only known when it is closed.
  if (gzclose(datei.release()) != Z_OK) {
    fehler = "gzip-Ende oder Pr\xFC" "fsumme falsch";
    return false;
  }
  return true;
}
