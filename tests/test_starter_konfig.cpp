// The launcher's settings file: reading what the player or an older run left, and
// writing it whole, byte for byte, before the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "hilfe/starter.h"
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "savegame/konfigdatei.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

using Starter::Konfig;

namespace {

// The keys stand in the order schreiben() emits them, with AufloesungX after Alpha rather than
// beside AufloesungY. The same text serves as a reading case, where order doesn't matter, and as
// the exact expected output, where order and the final newline do.
const char* const BEISPIEL =
    "AufloesungY:600\n"
    "AufloesungBPP:16\n"
    "Alpha:1\n"
    "AufloesungX:800\n"
    "KarteX:100\n"
    "KarteY:100\n"
    "Insel:400\n"
    "Rohstoffe:100\n"
    "ProvGeschw:15\n"
    "Fenster:1\n"
    "Himmel:2\n"
    "SpielName:Probe1\n"
    "GrafikName:Tag\n";

// The fields as one line, to compare whole readings at a glance.
std::string Felder(const Konfig& k) {
  // The brackets keep an empty name and a leading blank visible: "SpielName: a:b" shows as "[
  // a:b]".
  return "X" + std::to_string(k.AufloesungX) + " Y" + std::to_string(k.AufloesungY) + " BPP" +
         std::to_string(k.AufloesungBPP) + " A" + std::to_string(k.Alpha) + " K" + std::to_string(k.KarteX) + "/" +
         std::to_string(k.KarteY) + " I" + std::to_string(k.Insel) + " R" + std::to_string(k.Rohstoffe) + " P" +
         std::to_string(k.ProvGeschw) + " F" + std::to_string(k.Fenster) + " H" + std::to_string(k.Himmel) + " [" +
         k.SpielName + "] [" + k.GrafikName + "]";
}

}  // namespace

// Reading needs no start screen: constructing a Konfig is enough to read "Konfig.cfg".
class KonfigLesen : public LeererOrdnerTest {};

// A key is all text up to the next colon, line ends included. In "Alpha:1\n\nHimmel:2\n" the
// second key is therefore "\nHimmel", which matches nothing, and Himmel stays 0. An unknown key
// costs just the rest of its line, and the last of several equal keys wins. Going over a length
// limit ends the reading but keeps what was read so far: a 30-character name leaves its first 29
// characters, and the Himmel line after it is not reached. Numbers beyond 32 bits are clamped, so
// 99999999999 becomes 2147483647.
TEST_F(KonfigLesen, NimmtWasDieDateiHergibt) {
  struct Fall {
    const char* name;
    std::optional<std::string> inhalt;  // none: no file
    // In the form Felder() returns; a field the file doesn't set shows as 0 or [].
    const char* erwartet;
  } faelle[] = {
      {"keine Datei", std::nullopt, "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H0 [] []"},
      {"leere Datei", "", "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H0 [] []"},
      {"Beispiel", BEISPIEL, "X800 Y600 BPP16 A1 K100/100 I400 R100 P15 F1 H2 [Probe1] [Tag]"},
      {"andere Reihenfolge, doppelt", "Himmel:1\nGrafikName:Nacht\nAlpha:2\nHimmel:0\n",
       "X0 Y0 BPP0 A2 K0/0 I0 R0 P0 F0 H0 [] [Nacht]"},
      {"Zahlen wie strtol", "AufloesungX:800x600\nAufloesungY:-5\nKarteX: 7\nKarteY:abc\nInsel:\n",
       "X800 Y-5 BPP0 A0 K7/0 I0 R0 P0 F0 H0 [] []"},
      {"ausserhalb von 32 Bit", "KarteX:99999999999\nKarteY:-99999999999\n",
       "X0 Y0 BPP0 A0 K2147483647/-2147483648 I0 R0 P0 F0 H0 [] []"},
      {"Leerzeichen vor dem Doppelpunkt, andere Schreibung", "Alpha :2\nhimmel:2\nFenster:1\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F1 H0 [] []"},
      {"Namen unveraendert, Doppelpunkt im Namen", "SpielName: a:b\nGrafikName:tag\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H0 [ a:b] [tag]"},
      {"Leerzeile verbindet sich mit dem Schluessel", "Alpha:1\n\nHimmel:2\n",
       "X0 Y0 BPP0 A1 K0/0 I0 R0 P0 F0 H0 [] []"},
      {"letzte Zeile ohne Zeilenende", "Himmel:2\nGrafikName:Winter", "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H2 [] [Winter]"},
      {"Name mit 29 Zeichen", "SpielName:abcdefghijklmnopqrstuvwxyzABC\nHimmel:1\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H1 [abcdefghijklmnopqrstuvwxyzABC] []"},
      {"Name mit 30 Zeichen beendet das Lesen", "SpielName:abcdefghijklmnopqrstuvwxyzABCD\nHimmel:1\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H0 [abcdefghijklmnopqrstuvwxyzABC] []"},
      {"unbekannter Schluessel ueberspringt nur seine Zeile", "Musik:laut\nHimmel:1\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H1 [] []"},
      {"Windows-Zeilenenden", "Himmel:2\r\nSpielName:Probe1\r\nGrafikName:Tag\r\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H2 [Probe1] [Tag]"},
      {"Zeile ohne Doppelpunkt gehoert zum naechsten Schluessel", "Alpha:1\nMuell\nHimmel:2\nFenster:1\n",
       "X0 Y0 BPP0 A1 K0/0 I0 R0 P0 F1 H0 [] []"},
      {"Schluessel ueber 199 Zeichen beendet das Lesen", "Alpha:1\n" + std::string(200, 'k') + ":1\nHimmel:2\n",
       "X0 Y0 BPP0 A1 K0/0 I0 R0 P0 F0 H0 [] []"},
      {"Schluessel ueber viele Zeilen beendet das Lesen", "Alpha:1\n" + std::string(300, '\n') + "Himmel:2\n",
       "X0 Y0 BPP0 A1 K0/0 I0 R0 P0 F0 H0 [] []"},
      {"Zahl ueber 199 Zeichen beendet das Lesen", "KarteX:12" + std::string(250, ' ') + "\nHimmel:2\n",
       "X0 Y0 BPP0 A0 K12/0 I0 R0 P0 F0 H0 [] []"},
      {"riesiger fremder Wert wird ueberlesen", "Musik:" + std::string(1 << 20, 'x') + "\nHimmel:1\n",
       "X0 Y0 BPP0 A0 K0/0 I0 R0 P0 F0 H1 [] []"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The file of the case before must go, or a case without a file would read it.
    std::filesystem::remove("Konfig.cfg");
    if (f.inhalt) SchreibeDatei("Konfig.cfg", *f.inhalt);
    // A new object for each case, so no field carries over from the one before.
    Konfig k;
    EXPECT_EQ(Felder(k), f.erwartet);
  }
}

TEST_F(KonfigLesen, FindetDieDateiOhneRuecksichtAufGrossschreibung) {
  SchreibeDatei("konfig.CFG", "Himmel:2\n");
  EXPECT_EQ(Konfig().Himmel, 2);
}

// sucheFeld() takes the key without its colon and gives the field's address; gibSchluessel() takes
// that address and returns the key with the colon, as it stands in the file.
TEST_F(KonfigLesen, SchluesseltabelleInBeideRichtungen) {
  Konfig k;
  const char* namen[] = {"AufloesungX", "AufloesungY", "AufloesungBPP", "Alpha",   "KarteX", "KarteY",
                         "Insel",       "Rohstoffe",   "ProvGeschw",    "Fenster", "Himmel"};
  for (const char* name : namen) {
    int32_t* feld = k.sucheFeld(name);
    ASSERT_NE(feld, nullptr) << name;
    EXPECT_EQ(k.gibSchluessel(feld), std::string(name) + ":");
  }
  // SpielName is a string, so the lookup for 32-bit numbers doesn't offer it. Keys are also
  // case-sensitive, unlike the file's name.
  EXPECT_EQ(k.sucheFeld("SpielName"), nullptr);
  EXPECT_EQ(k.sucheFeld("alpha"), nullptr);
  // The address decides, not the value: a number outside the Konfig object has no key.
  int32_t fremd = 0;
  EXPECT_EQ(k.gibSchluessel(&fremd), "");
}

// schreiben() takes the game's name from the start screen, not from Konfig, so each of these tests
// calls Starte() first.
class KonfigSchreiben : public StarterTest {};

TEST_F(KonfigSchreiben, SchreibtDasBeispielByteFuerByte) {
  Starte();
  Starter::Konfig& k = *Starter::konfig;
  k.AufloesungX = 800;
  k.AufloesungY = 600;
  k.AufloesungBPP = 16;
  k.Alpha = 1;
  k.KarteX = k.KarteY = 100;
  k.Insel = 400;
  k.Rohstoffe = 100;
  k.ProvGeschw = 15;
  k.Fenster = 1;
  k.Himmel = 2;
  k.GrafikName = "Tag";
  k.SpielName = "Altes";  // not what is written: the name chosen on the screen is
  Starter::namensfeld->name = "Probe1";
  EXPECT_TRUE(k.schreiben());
  EXPECT_EQ(LiesDatei("Konfig.cfg"), BEISPIEL);

  // What the launcher wrote reads back to the same fields.
  Konfig wieder;
  // The name comes back as Probe1, since the file and not k.SpielName carries it.
  EXPECT_EQ(Felder(wieder), "X800 Y600 BPP16 A1 K100/100 I400 R100 P15 F1 H2 [Probe1] [Tag]");
}

// Both programs take their keys from one table: every value the launcher writes comes
// back in the game's reader.
TEST_F(KonfigSchreiben, DasSpielLiestJedenGeschriebenenWert) {
  Starte();
  Starter::Konfig& k = *Starter::konfig;
  // Counting up from 1 gives each key its own value, so two swapped keys would show, and so would
  // a field left at 0.
  int32_t wert = 1;
  // The result is dereferenced unchecked, so sucheFeld() has to know every key of the shared
  // table.
  for (int i = 0; i < KONFIGDATEI::ZAHLEN; ++i) *k.sucheFeld(KONFIGDATEI::ZAHLSCHLUESSEL[i]) = wert++;
  k.GrafikName = "Winter";
  Starter::namensfeld->name = "Probe2";
  ASSERT_TRUE(k.schreiben());
  SPIELSTAND spiel;
  for (int i = 0; i < KONFIGDATEI::ZAHLEN; ++i) {
    const int32_t* feld = spiel.FindeKonfigFeld(KONFIGDATEI::ZAHLSCHLUESSEL[i]);
    ASSERT_NE(feld, nullptr) << KONFIGDATEI::ZAHLSCHLUESSEL[i];
    // The pointers lead into two different objects, so the values are compared.
    EXPECT_EQ(*feld, *k.sucheFeld(KONFIGDATEI::ZAHLSCHLUESSEL[i])) << KONFIGDATEI::ZAHLSCHLUESSEL[i];
  }
  EXPECT_EQ(spiel.SpielName, "Probe2");
  EXPECT_EQ(spiel.GrafikName, "Winter");
}

// Keys with empty values are still written. With the new-game entry selected and nothing typed,
// SpielName stays empty instead of taking the entry's label "Neues Spiel".
TEST_F(KonfigSchreiben, LeereWerteUndNegativeZahlen) {
  Starte();
  Starter::konfig->KarteX = -3;
  EXPECT_TRUE(Starter::konfig->schreiben());
  EXPECT_EQ(LiesDatei("Konfig.cfg"),
            "AufloesungY:0\nAufloesungBPP:0\nAlpha:0\nAufloesungX:0\nKarteX:-3\nKarteY:0\nInsel:0\n"
            "Rohstoffe:0\nProvGeschw:0\nFenster:0\nHimmel:0\nSpielName:\nGrafikName:\n");
}

TEST_F(KonfigSchreiben, GespeichertesSpielGehtVorDemGetipptenNamen) {
  SchreibeDatei("Spielstaende/liste.sav", "b\n");
  // The list shows a name only if its .tsz file exists, so without this file geheVor() would stay
  // at the new-game entry and "x" would be written.
  SchreibeDatei("Spielstaende/b.tsz", "x");
  Starte();
  Starter::namensfeld->name = "x";
  Starter::spielstandliste->geheVor();
  ASSERT_TRUE(Starter::konfig->schreiben());
  // The line ends on both sides pin the whole line, so a longer name starting with b would not
  // match.
  EXPECT_NE(LiesDatei("Konfig.cfg").find("\nSpielName:b\n"), std::string::npos);
}

TEST_F(KonfigSchreiben, MeldetWennDieDateiNichtGeschriebenWird) {
  Starte();
  // Created after Starte(), so the directory stands in the way of the writing alone and not of the
  // start.
  std::filesystem::create_directory("Konfig.cfg");  // no file can be opened under this name
  EXPECT_FALSE(Starter::konfig->schreiben());
}
