// The list file's variable data: counts, id lists and goods as little-endian int32, and a
// reader that never reads past the end of what the file held.
#include <gtest/gtest.h>

#include "savegame/listendatei.h"

namespace {

WARENZAHLEN Waren() {
  WARENZAHLEN waren{};
  for (int32_t i = 0; i < LISTE_WARENANZAHL; ++i) waren[i] = i * 100 - 50;
  return waren;
}

// What one settler writes: its path (two cells ahead) and its cargo; then a building's
// list of settlers under way.
std::vector<uint8_t> Beispiel() {
  LISTENSCHREIBER s;
  s.SchreibeInt32(2);
  for (int32_t v : {3, 4, 0, 3, 5, 1}) s.SchreibeInt32(v);
  s.SchreibeWaren(Waren());
  s.SchreibeIds({1, 2, 0x01020304});
  return s.GibDaten();
}

// Reads Beispiel() back; false at the first read that fails.
bool LiesBeispiel(LISTENLESER& l, std::vector<int32_t>& weg, WARENZAHLEN& waren,
                  std::vector<uint32_t>& ids) {
  int32_t zellen = 0;
  if (!l.LiesAnzahl(zellen, 12)) return false;
  for (int32_t i = 0; i < 3 * zellen; ++i) {
    int32_t v = 0;
    if (!l.LiesInt32(v)) return false;
    weg.push_back(v);
  }
  return l.LiesWaren(waren) && l.LiesIds(ids);
}

}  // namespace

TEST(Listendatei, GibtZurueckWasGeschriebenWurde) {
  const std::vector<uint8_t> daten = Beispiel();
  // 4 bytes of count, 12 per cell, 76 of cargo, then 4 + 3 * 4 of ids.
  ASSERT_EQ(daten.size(), 4u + 2 * 12 + 76 + 16);
  EXPECT_EQ(std::vector<uint8_t>(daten.end() - 4, daten.end()),
            (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(std::vector<uint8_t>(daten.begin() + 28, daten.begin() + 32),
            (std::vector<uint8_t>{0xCE, 0xFF, 0xFF, 0xFF}));  // goods 0: -50

  LISTENLESER l(daten);
  std::vector<int32_t> weg;
  WARENZAHLEN waren{};
  std::vector<uint32_t> ids;
  ASSERT_TRUE(LiesBeispiel(l, weg, waren, ids)) << l.Fehler();
  EXPECT_EQ(weg, (std::vector<int32_t>{3, 4, 0, 3, 5, 1}));
  EXPECT_EQ(waren, Waren());
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 0x01020304}));
  EXPECT_EQ(l.GibRest(), 0u);
  EXPECT_TRUE(l.IstFehlerfrei());
}

// Cut after every byte, the data never reads past its end: the read that would reach past
// it fails, and so does every read after it.
TEST(Listendatei, AbgeschnitteneDatenWerdenNichtUeberlesen) {
  const std::vector<uint8_t> ganz = Beispiel();
  for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
    SCOPED_TRACE(laenge);
    // Only the first bytes, in a buffer of their own, so a read past it is caught by ASan.
    std::vector<uint8_t> teil(ganz.begin(), ganz.begin() + laenge);
    LISTENLESER l(teil.data(), teil.size());
    std::vector<int32_t> weg;
    WARENZAHLEN sieben;
    sieben.fill(7);
    WARENZAHLEN waren = sieben;
    std::vector<uint32_t> ids{99};
    EXPECT_FALSE(LiesBeispiel(l, weg, waren, ids));
    EXPECT_FALSE(l.IstFehlerfrei());
    EXPECT_FALSE(l.Fehler().empty());
    // A read that fails takes nothing: goods and ids are replaced whole or not at all.
    EXPECT_TRUE(waren == Waren() || waren == sieben);
    EXPECT_TRUE(ids == std::vector<uint32_t>{99});
    int32_t v = 0;
    EXPECT_FALSE(l.LiesInt32(v));
  }
}

// Counts that no writer makes: negative, or more entries than bytes are left (even one
// whose byte size would overflow). Nothing is taken or made for them.
TEST(Listendatei, UnmoeglicheAnzahlenWerdenAbgelehnt) {
  struct FALL {
    int32_t anzahl;
    std::size_t eintragBytes;
    int32_t folgende;  // int32 written after the count
    bool gut;
  };
  const FALL faelle[] = {
      {0, 12, 0, true},
      {2, 12, 6, true},
      {2, 12, 5, false},
      {-1, 4, 4, false},
      {-2147483647 - 1, 4, 4, false},
      {2147483647, 4, 4, false},
      {1073741824, 12, 3, false},  // 12 * count overflows 32 bits
      {3, 0, 0, true},             // entries without bytes of their own
  };
  for (const FALL& fall : faelle) {
    SCOPED_TRACE(fall.anzahl);
    LISTENSCHREIBER s;
    s.SchreibeInt32(fall.anzahl);
    for (int32_t i = 0; i < fall.folgende; ++i) s.SchreibeInt32(i);
    LISTENLESER l(s.GibDaten());
    int32_t anzahl = -7;
    EXPECT_EQ(l.LiesAnzahl(anzahl, fall.eintragBytes), fall.gut);
    EXPECT_EQ(anzahl, fall.gut ? fall.anzahl : -7);
    EXPECT_EQ(l.IstFehlerfrei(), fall.gut);
  }

  // An id list whose count claims more than is there.
  LISTENSCHREIBER s;
  s.SchreibeIds({5, 6});
  std::vector<uint8_t> daten = s.GibDaten();
  daten[0] = 3;
  LISTENLESER l(daten);
  std::vector<uint32_t> ids{1};
  EXPECT_FALSE(l.LiesIds(ids));
  EXPECT_EQ(ids, std::vector<uint32_t>{1});
  EXPECT_NE(l.Fehler().find("Byte 0"), std::string::npos) << l.Fehler();
}
