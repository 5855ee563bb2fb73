#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/spiel.h"
#include "platform/uebergabe.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

class Uebergabe : public LeererOrdnerTest {};

TEST_F(Uebergabe, StartetDasAndereProgrammImArbeitsordner) {
  struct Fall {
    const char* gerufen;
    const char* auf_der_platte;  // nullptr: no such file
    bool ausfuehrbar;
    int ergebnis;             // exit code of the child
    const char* argumente;    // what the stand-in received
  } faelle[] = {
      {"Trebolandium", "Trebolandium", true, 0, "Trebolandium\n_execl\ntwo\n"},
      {"TB", "TB", true, 0, "TB\n_execl\ntwo\n"},
      {"TB", "tb", true, 0, "TB\n_execl\ntwo\n"},  // matched without regard to case
      {"Trebolandium", nullptr, false, 99, ""},
      {"Trebolandium", "Trebolandium", false, 99, ""},
  };
  for (const Fall& f : faelle) {
    // Without this, a row that starts nothing would read the arguments of the row before and not
    // the empty text it expects.
    std::remove("argumente.txt");
    if (f.auf_der_platte) {
      LegeArgumentzeugeAn(f.auf_der_platte);
      if (!f.ausfuehrbar)
        std::filesystem::permissions(f.auf_der_platte, std::filesystem::perms::owner_read);
    }
    const char* gerufen = f.gerufen;
    EXPECT_EQ(ImKindprozess([gerufen] { return ::Uebergabe(gerufen) == -1 ? 99 : 98; }),
              f.ergebnis)
        << f.gerufen;
    EXPECT_EQ(LiesDatei("argumente.txt"), f.argumente) << f.gerufen;
    // A program left behind would be found by later rows: the fourth needs Trebolandium absent,
    // the third only TB spelled tb.
    if (f.auf_der_platte) std::remove(f.auf_der_platte);
  }
}

TEST_F(Uebergabe, EscFuehrtZumStarter) {
  LegeArgumentzeugeAn("Trebolandium");
  EXPECT_EQ(ImKindprozess([] {
              StarteSdlOhneBild();
              SetzeKuenstlicheUhr(0);
              spielstand = new SPIELSTAND();
              StarteSpiel(1);
              DrueckeTaste(SDLK_ESCAPE);
              int durchlaeufe = 0;
              while (Durchlauf()) ++durchlaeufe;
              // The pass that returns false is not counted, so 1 means Escape ended the loop on
              // the second call.
              if (durchlaeufe != 1) return 20;
              return Herunterfahren() + 10;  // only reached when the hand-over failed
            }),
            0);
  EXPECT_EQ(LiesDatei("argumente.txt"), "Trebolandium\n_execl\ntwo\n");
  EXPECT_EQ(ProtokollZeilen().back(), "Beende Programm");
}

TEST_F(Uebergabe, OhneStarterEndetDasSpielMitFehler) {
  EXPECT_EQ(ImKindprozess([] {
              zumStarter = true;
              return Herunterfahren();
            }),
            1);
  const std::vector<std::string> zeilen = ProtokollZeilen();
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "Beende Programm");
  EXPECT_NE(zeilen[1].find("Trebolandium"), std::string::npos) << zeilen[1];
}

TEST_F(Uebergabe, FensterSchliessenEndetOhneStarter) {
  LegeArgumentzeugeAn("Trebolandium");
  zumStarter = false;
  // Runs in the test process itself: with zumStarter false nothing replaces it.
  EXPECT_EQ(Herunterfahren(), 0);
  EXPECT_EQ(LiesDatei("argumente.txt"), "");
}

TEST_F(Uebergabe, OhneBildschirmEndetDasSpielMitFehler) {
  SchreibeDatei("Konfig.cfg", "AufloesungX:640\nAufloesungY:480\nAufloesungBPP:32\nFenster:1\n");
  LegeArgumentzeugeAn("Trebolandium");
  EXPECT_EQ(ImKindprozess([] {
              // Names a video driver SDL does not have, so opening the display fails; set in the
              // child only.
              setenv("SDL_VIDEODRIVER", "keiner", 1);
              return SpielHauptprogramm();
            }),
            1);
  EXPECT_EQ(LiesDatei("argumente.txt"), "");  // no hand-over
  // The globals are torn down in the reverse order of their making: menu list, object
  // list, map, display, strategy map, save store.
  const std::vector<std::string> zeilen = ProtokollZeilen();
  const std::vector<std::string> ende = {"Beende Programm", "Men\xFCliste l\xF6schen",
                                         "Objektliste l\xF6schen",
                                         "Loesche Landschaft", "Stelle Grafikspeicher frei",
                                         "Weltkarte l\xF6schen",
                                         "Entferne tempor\xE4re Dateien"};
  // Must stop the test here: with fewer lines, end() - ende.size() would point before the start of
  // the vector.
  ASSERT_GE(zeilen.size(), ende.size());
  EXPECT_EQ(std::vector<std::string>(zeilen.end() - ende.size(), zeilen.end()), ende);
}

// Without the font the game shows nothing it could say: it ends before the world is made,
// with an error and without going back to the launcher.
TEST_F(Uebergabe, OhneSchriftEndetDasSpielMitFehler) {
  KopiereSpielordner();
  // Only the font is missing from an otherwise copied game folder, so the error can be put down to
  // it.
  std::filesystem::remove("HATTEN.TTF");
  SchreibeKonfig(SPIELEINSTELLUNGEN());
  LegeArgumentzeugeAn("Trebolandium");
  EXPECT_EQ(ImKindprozess([] { return SpielHauptprogramm(); }), 1);
  EXPECT_EQ(LiesDatei("argumente.txt"), "");
  const std::string protokoll = LiesDatei("Protokoll.log");
  EXPECT_NE(protokoll.find("Schrift HATTEN.TTF fehlt oder ist nicht lesbar"), std::string::npos);
  EXPECT_EQ(protokoll.find("Versuche, Spielsystem einzurichten"), std::string::npos);
  EXPECT_EQ(ProtokollZeilen().back(), "Entferne tempor\xE4re Dateien");
}
