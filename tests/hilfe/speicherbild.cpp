/*
 * Reads and writes saved games as raw bytes and finds places in them by following the counts they
 * contain. Vermiss works out the sections of the record file, and the list-file search and the
 * blanking both start from its offsets. The damage check saves the running game before and after
 * each refused load and compares the bytes, so it needs a started game and works on paths relative
 * to the current folder.
 */
#include "hilfe/speicherbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/basissatz.h"
#include "core/globale.h"
#include "savegame/kompression.h"
#include "savegame/listendatei.h"
#include "savegame/spielpaar.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

BYTES Entpacke(const std::string& pfad) {
  BYTES daten;
  std::string fehler;
  EXPECT_TRUE(LiesKomprimiert(pfad, daten, fehler)) << pfad << ": " << fehler;
  return daten;
}

SPIELBILD LiesGespeichert(const std::string& name) {
  return {Entpacke("Spielstaende/" + name + ".tsz"), Entpacke("Spielstaende/" + name + ".tlz")};
}

bool SchreibeBildAlsPaar(const SPIELBILD& bild, const std::string& stamm, std::string* fehler) {
  std::string grund;
  // When the record file fails, the list file is not attempted, so the reason always belongs to
  // the first failure.
  const bool gut = SchreibeKomprimiert(stamm + ".tsz", bild.saetze, grund) &&
                   SchreibeKomprimiert(stamm + ".tlz", bild.listen, grund);
  if (!gut && fehler) *fehler = stamm + ": " + grund;
  return gut;
}

namespace {
std::set<std::string> gestoert;
}  // namespace

PaarStoerung::PaarStoerung(std::set<std::string> vorgaenge) {
  gestoert = std::move(vorgaenge);
  // The hook looks in the file-wide set, not in this object. A second disturbance therefore
  // replaces the first one's names, and whichever ends first lifts both.
  paarStoerung = [](const char* vorgang) { return gestoert.count(vorgang) > 0; };
}

PaarStoerung::~PaarStoerung() { HebePaarStoerungAuf(); }

void HebePaarStoerungAuf() {
  paarStoerung = nullptr;
  gestoert.clear();
}

BYTES LiesRoh(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return BYTES(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void SchreibeRoh(const std::string& pfad, const BYTES& daten) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
}

void SetzeInt32(BYTES& b, std::size_t stelle, int32_t wert) {
  // Lowest byte first, whatever the machine's own order: -2 becomes FE FF FF FF.
  for (int i = 0; i < 4; ++i) b[stelle + i] = static_cast<uint8_t>(static_cast<uint32_t>(wert) >> (8 * i));
}

int32_t HoleInt32(const BYTES& b, std::size_t stelle) {
  uint32_t u = 0;
  // Widened to unsigned before the shift, because a byte of 0x80 or more moved up by 24 would
  // reach the sign bit of an int.
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[stelle + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

ABSCHNITTE Vermiss(const BYTES& s) {
  ABSCHNITTE a{};
  const int64_t felder = int64_t{HoleInt32(s, 0)} * HoleInt32(s, 4) * HoleInt32(s, 8);
  a.inseln = 12;
  a.inselzahl = HoleInt32(s, a.inseln);
  // Each section starts where the counted rows before it end, so the offsets must be computed in
  // this order. With 2 islands the fields start at 12 + 4 + 48 = 64; with 7500 fields the objects
  // start at 64 + 90000 = 90064.
  a.felder = a.inseln + 4 + 24 * static_cast<std::size_t>(a.inselzahl);
  a.objekte = a.felder + 12 * static_cast<std::size_t>(felder);
  a.objektzahl = HoleInt32(s, a.objekte);
  // The record one past the last is the end of the objects. This uses a.objekte, which must
  // already be set.
  a.strategie = a.Satz(a.objektzahl);
  a.truppen = a.strategie + 24;
  a.provinzen = a.truppen + 4 + 16 * static_cast<std::size_t>(HoleInt32(s, a.truppen));
  a.schlachten = a.provinzen + 4 + 40 * static_cast<std::size_t>(HoleInt32(s, a.provinzen));
  a.uhr = a.schlachten + 4 + 16 * static_cast<std::size_t>(HoleInt32(s, a.schlachten));
  return a;
}

LISTENSTELLEN VermissListen(const BYTES& s, const BYTES& l) {
  const ABSCHNITTE a = Vermiss(s);
  const KARTENMASS karte{HoleInt32(s, 0), HoleInt32(s, 4), HoleInt32(s, 8)};
  // The islands' data comes first in the list file, 456 bytes for each: with 2 islands the
  // objects' data starts at 912.
  const std::size_t anfang = static_cast<std::size_t>(a.inselzahl) * 6 * 76;
  LISTENLESER liste(l.data() + anfang, l.size() - anfang);
  LISTENSTELLEN stellen;
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    OBJEKTSATZ satz;
    std::memcpy(satz.bytes.data(), &s[a.Satz(i)], 216);
    // Noted before the check below, which reads this object's data and so moves the reader on. The
    // reader counts from its own start, hence the added offset.
    stellen.objekte.push_back(anfang + liste.GibStelle());
    std::vector<SATZVERWEIS> verweise;
    std::string fehler;
    EXPECT_TRUE(GibSatzform(satz.LiesInt32(32)).PruefeListe(satz, liste, karte, verweise, fehler)) << fehler;
  }
  stellen.nachbarn = anfang + liste.GibStelle();
  return stellen;
}


void BlendeAus(BYTES& s) {
  const ABSCHNITTE a = Vermiss(s);
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const std::size_t satz = a.Satz(i);
    // The type at offset 32 selects the field table. Fields below 36 are left alone, so the type
    // stays readable in the blanked record.
    for (const SATZFELD& feld : GibSatzform(HoleInt32(s, satz + 32)).Felder())
      if (!feld.geladen && feld.offset >= 36)
        std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(satz + feld.offset), GibBreite(feld.typ), 0);
  }
}

void PruefeSchaeden(const SPIELBILD& gut, const std::vector<SCHADEN>& faelle) {
  EXPECT_TRUE(spielstand->SpeichereNach("Vorher"));
  const SPIELBILD vorher = LiesGespeichert("Vorher");
  for (const SCHADEN& fall : faelle) {
    // A fresh copy for each case, so that damage does not add up.
    SPIELBILD bild = gut;
    fall.mache(bild.saetze, bild.listen);
    ASSERT_TRUE(SchreibeBildAlsPaar(bild, "Spielstaende/Kaputt"));
    // Emptied just before the load, so that the one line expected below can only come from it.
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << fall.name;
    const auto zeilen = ProtokollZeilen();
    ASSERT_EQ(zeilen.size(), 1u) << fall.name;
    EXPECT_NE(zeilen[0].find(std::string("Spielstaende/Kaputt") + fall.datei), std::string::npos)
        << zeilen[0];
    EXPECT_TRUE(spielstand->SpeichereNach("Nachher"));
    const SPIELBILD nachher = LiesGespeichert("Nachher");
    EXPECT_TRUE(nachher.saetze == vorher.saetze && nachher.listen == vorher.listen) << fall.name;
  }
}
