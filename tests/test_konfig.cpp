/*
 * Checks how a SPIELSTAND takes its settings from "Konfig.cfg", how unplayable values are
 * replaced, and how a single number is parsed from a stream. Constructing the store reads the
 * file, so each case writes the file first and builds a fresh store afterwards.
 * PruefeEinstellungen is a separate second step that corrects the raw values and logs what it
 * changed. The tests are mostly tables of cases, and Wert turns each setting into text so that
 * numbers and names can be compared alike.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <utility>
#include <vector>

#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

// A setting of the save store by its key in "Konfig.cfg", as text.
std::string Wert(SPIELSTAND& s, const std::string& schluessel) {
  // The two names are string members and are answered here; any other key goes through
  // FindeKonfigFeld, which yields a pointer to a 32-bit number.
  if (schluessel == "SpielName") return s.SpielName;
  if (schluessel == "GrafikName") return s.GrafikName;
  int32_t* feld = s.FindeKonfigFeld(schluessel);
  // A key without a field gives a text that no case expects, so a misspelt key in a table fails
  // its comparison instead of dereferencing null.
  return feld ? std::to_string(*feld) : "kein Feld";
}

using ERWARTUNG = std::vector<std::pair<std::string, std::string>>;

// All values here are playable, which lets other cases append a line such as "KarteX:0" and test
// that one change: the later line wins over the one above.
const char* const STARTERDATEI =
    "AufloesungY:768\nAufloesungBPP:32\nAlpha:2\nAufloesungX:1024\nKarteX:100\nKarteY:150\n"
    "Insel:400\nRohstoffe:50\nProvGeschw:15\nFenster:1\nHimmel:1\nSpielName:meinspiel\n"
    "GrafikName:Nacht\n";

std::string Lang(char zeichen, std::size_t laenge) { return std::string(laenge, zeichen); }

}  // namespace

class Konfig : public LeererOrdnerTest {};

// Keys must match exactly, so "kartex" and "KarteY " leave KarteY at 0 and KarteX at 120. Numbers
// saturate rather than wrap: -4294967296 becomes INT32_MIN, where cutting it to 32 bits would give
// 0. A name of 35 characters keeps its first 29, and a key of 250 characters must not swallow the
// KarteX line after it.
TEST_F(Konfig, LiestDieDateiZeileFuerZeile) {
  struct Fall {
    const char* name;
    std::string inhalt;
    // Lists just the keys worth checking in this case; other settings are not compared.
    ERWARTUNG erwartet;
  } faelle[] = {
      {"die Datei des Starters", STARTERDATEI,
       {{"AufloesungX", "1024"}, {"AufloesungY", "768"}, {"AufloesungBPP", "32"}, {"Alpha", "2"},
        {"KarteX", "100"}, {"KarteY", "150"}, {"Insel", "400"}, {"Rohstoffe", "50"},
        {"ProvGeschw", "15"}, {"Fenster", "1"}, {"Himmel", "1"}, {"SpielName", "meinspiel"},
        {"GrafikName", "Nacht"}}},
      {"andere Reihenfolge, spaetere Zeile gewinnt",
       "GrafikName:Tag\nKarteX:60\nSpielName:a\nKarteX:70\n",
       {{"KarteX", "70"}, {"SpielName", "a"}, {"GrafikName", "Tag"}, {"KarteY", "0"}}},
      {"leere Werte, Leerzeichen, Buchstaben hinter der Zahl",
       "Alpha:\nHimmel: 2\nInsel:80abc\nRohstoffe:-7\nSpielName:mein Spiel \n",
       {{"Alpha", "0"}, {"Himmel", "2"}, {"Insel", "80"}, {"Rohstoffe", "-7"},
        {"SpielName", "mein Spiel "}}},
      {"Leerzeilen, Muell und fremde Schluessel werden uebersprungen",
       "\n\nMuell ohne Doppelpunkt\nFarbe:blau\n:5\nKarteX:120\n\nkartex:60\nKarteY :60\n",
       {{"KarteX", "120"}, {"KarteY", "0"}}},
      {"Windows-Zeilenenden", "KarteX:120\r\nSpielName:Insel eins\r\nGrafikName:Winter\r\n",
       {{"KarteX", "120"}, {"SpielName", "Insel eins"}, {"GrafikName", "Winter"}}},
      {"Zahlen jenseits von 32 Bit",
       "KarteX:99999999999999999999999\nKarteY:-4294967296\nInsel:2147483648\n",
       {{"KarteX", std::to_string(INT32_MAX)}, {"KarteY", std::to_string(INT32_MIN)},
        {"Insel", std::to_string(INT32_MAX)}}},
      {"lange Namen werden gekuerzt, das Lesen geht weiter",
       "SpielName:" + Lang('a', 35) + "\n" + Lang('K', 250) + ":1\nKarteX:90\n",
       {{"SpielName", Lang('a', 29)}, {"KarteX", "90"}}},
      {"letzte Zeile ohne Zeilenende", "KarteX:77\nKarteY:88",
       {{"KarteX", "77"}, {"KarteY", "88"}}},
      {"leere Datei", "", {{"KarteX", "0"}, {"SpielName", ""}}},
  };
  for (const Fall& f : faelle) {
    SchreibeDatei("Konfig.cfg", f.inhalt);
    SPIELSTAND s;
    for (const auto& [schluessel, wert] : f.erwartet)
      EXPECT_EQ(Wert(s, schluessel), wert) << f.name << ": " << schluessel;
  }
}

TEST_F(Konfig, OhneDateiBleibtAllesLeer) {
  SPIELSTAND s;
  // Keys starting with S or G are the two names and must be empty; the numbers must be 0.
  for (const char* schluessel : {"AufloesungX", "KarteX", "Himmel", "SpielName", "GrafikName"})
    EXPECT_EQ(Wert(s, schluessel), schluessel[0] == 'S' || schluessel[0] == 'G' ? "" : "0");
  EXPECT_FALSE(s.wirdGeladen);
  EXPECT_EQ(LiesDatei("Protokoll.log"), "");  // the reader itself logs nothing
}

// Map sides are judged one by one: 0 and 151 each fall back to 100, while 50 and 150 are still
// accepted. Width and height are judged as a pair: a height of 479 also discards the valid width
// of 1024 and gives 800 by 600. An empty SpielName is left as it is, but an empty GrafikName
// becomes "Tag".
TEST_F(Konfig, UnspielbareWerteFallenAufSpielbareZurueck) {
  struct Fall {
    const char* name;
    std::string inhalt;
    ERWARTUNG erwartet;
    // The resolution counts as one value, so replacing both its numbers adds a single line.
    int protokollzeilen;  // one per value put right
  } faelle[] = {
      {"die Datei des Starters bleibt", STARTERDATEI, {{"KarteX", "100"}, {"AufloesungX", "1024"}},
       0},
      {"Kartengroesse 0 und zu gross", std::string(STARTERDATEI) + "KarteX:0\nKarteY:151\n",
       {{"KarteX", "100"}, {"KarteY", "100"}}, 2},
      {"Kartengroesse an den Grenzen", std::string(STARTERDATEI) + "KarteX:50\nKarteY:150\n",
       {{"KarteX", "50"}, {"KarteY", "150"}}, 0},
      {"Aufloesung zu klein", std::string(STARTERDATEI) + "AufloesungY:479\n",
       {{"AufloesungX", "800"}, {"AufloesungY", "600"}}, 1},
      {"Aufloesung zu gross fuer einen Bildschirm",
       std::string(STARTERDATEI) + "AufloesungX:2147483647\nAufloesungY:2147483647\n",
       {{"AufloesungX", "800"}, {"AufloesungY", "600"}}, 1},
      {"Aufloesung an der oberen Grenze", std::string(STARTERDATEI) + "AufloesungX:8192\nAufloesungY:8192\n",
       {{"AufloesungX", "8192"}, {"AufloesungY", "8192"}}, 0},
      {"grosse Aufloesung bleibt",
       std::string(STARTERDATEI) + "AufloesungX:1920\nAufloesungY:1080\nAufloesungBPP:16\n",
       {{"AufloesungX", "1920"}, {"AufloesungY", "1080"}, {"AufloesungBPP", "16"}}, 0},
      {"Farbtiefe 24", std::string(STARTERDATEI) + "AufloesungBPP:24\n",
       {{"AufloesungBPP", "32"}}, 1},
      {"Auswahlen ausserhalb dessen, was der Starter anbietet",
       std::string(STARTERDATEI) + "Alpha:3\nHimmel:-1\nInsel:10\nRohstoffe:1000\nProvGeschw:0\n",
       {{"Alpha", "2"}, {"Himmel", "2"}, {"Insel", "400"}, {"Rohstoffe", "100"},
        {"ProvGeschw", "15"}}, 5},
      {"Namen, die aus ihrem Ordner fuehren",
       std::string(STARTERDATEI) + "SpielName:../../etc/x\nGrafikName:a\\b\n",
       {{"SpielName", "Spiel"}, {"GrafikName", "Tag"}}, 2},
      {"keine Datei", "",
       {{"AufloesungX", "800"}, {"AufloesungY", "600"}, {"AufloesungBPP", "32"}, {"KarteX", "100"},
        {"KarteY", "100"}, {"Insel", "400"}, {"SpielName", ""}, {"GrafikName", "Tag"}}, 8},
  };
  for (const Fall& f : faelle) {
    // The lines are counted per case, so those of the case before must go first.
    EntferneProtokoll();
    // Empty content stands for no file at all; the file of the previous case has to be deleted, or
    // it would be read again.
    if (f.inhalt.empty()) std::remove("Konfig.cfg"); else SchreibeDatei("Konfig.cfg", f.inhalt);
    SPIELSTAND s;
    s.PruefeEinstellungen();
    for (const auto& [schluessel, wert] : f.erwartet)
      EXPECT_EQ(Wert(s, schluessel), wert) << f.name << ": " << schluessel;
    EXPECT_EQ(ProtokollZeilen().size(), static_cast<std::size_t>(f.protokollzeilen)) << f.name;
  }
}

TEST_F(Konfig, GespeichertesSpielWirdAnDerTszErkannt) {
  SchreibeDatei("Konfig.cfg", "SpielName:Alt\n");
  // Each check builds a new temporary store, because the flag is set from the folder's contents
  // during construction.
  EXPECT_FALSE(SPIELSTAND().wirdGeladen);
  SchreibeDatei("Spielstaende/alt.TLZ", "x");  // only the .tsz counts
  EXPECT_FALSE(SPIELSTAND().wirdGeladen);
  SchreibeDatei("Spielstaende/ALT.tsz", "x");  // names match without regard to case
  EXPECT_TRUE(SPIELSTAND().wirdGeladen);
}

// The number reader is shared with the launcher: it works on the stream alone, writes the
// target in every case and consumes the line end, so the next key starts on the next line.
TEST(LeseZahl, LiestDenRestDerZeile) {
  // GUT means neither fail nor eof is set, ENDE means eof alone, and FEHLER means fail, with eof
  // as well only for the empty text.
  enum ZUSTAND { GUT, ENDE, FEHLER };
  struct Fall {
    std::string text;
    int32_t erwartet;
    ZUSTAND zustand;
    std::string naechste_zeile;
  } faelle[] = {
      {"42\nweiter", 42, GUT, "weiter"},
      {" -17x\nweiter", -17, GUT, "weiter"},
      {"\nweiter", 0, GUT, "weiter"},
      {"abc\nweiter", 0, GUT, "weiter"},
      {"12\r\nweiter", 12, GUT, "weiter"},
      {"99999999999\n", INT32_MAX, GUT, ""},
      {"-99999999999\n", INT32_MIN, GUT, ""},
      {"5", 5, ENDE, ""},  // last line without line end
      {"7" + std::string(250, '0') + "\nweiter", INT32_MAX, FEHLER, ""},  // beyond 199 characters
      {"", 0, FEHLER, ""},  // nothing left to read
  };
  for (const Fall& f : faelle) {
    std::istringstream ein(f.text);
    // No case expects -1, so a target left unwritten would show.
    int32_t ziel = -1;
    EXPECT_EQ(SPIELSTAND::LeseZahl(ein, ziel), f.erwartet) << f.text;
    EXPECT_EQ(ziel, f.erwartet) << f.text;
    EXPECT_EQ(ein.fail(), f.zustand == FEHLER) << f.text;
    EXPECT_EQ(ein.eof(), f.zustand == ENDE || f.text.empty()) << f.text;
    std::string rest;
    // This read must follow the two flag checks, since it can set the flags itself: after
    // "99999999999\n" nothing is left and it fails. In the other states it is skipped and the rest
    // stays empty.
    if (f.zustand == GUT) std::getline(ein, rest);
    EXPECT_EQ(rest, f.naechste_zeile) << f.text;
  }
}
