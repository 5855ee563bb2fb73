// The pair of save files replaced as a whole: each state a save cut off at any point can
// leave is finished or removed so that the old pair or the new one is found, never a
// record file of one save beside the list file of another.
#include <gtest/gtest.h>

#include <filesystem>

#include "savegame/spielpaar.h"
#include "testhilfe.h"

class Spielpaar : public LeererOrdnerTest {};

TEST_F(Spielpaar, AbgebrochenesSpeichernWirdVollendetOderEntfernt) {
  struct FALL {
    const char* wo;  // where the save stopped
    bool listeNeu, satzNeu;  // working files present
    bool listeSchonDa;        // the new list file already moved in
    const char* erwartet;     // which save the pair holds afterwards
  } faelle[] = {
      {"nichts angefangen", false, false, false, "alt"},
      {"Listendatei halb geschrieben", true, false, false, "alt"},
      {"Satzdatei halb geschrieben", true, true, false, "alt"},
      {"beide fertig, nicht umbenannt", true, true, false, "alt"},
      {"Listendatei umbenannt", false, true, true, "neu"},
  };
  for (const FALL& f : faelle) {
    for (const char* stamm : {"Spielstaende/a", "Spielstaende/Autosave"}) {
      const std::string s = stamm;
      SchreibeDatei(s + ".tsz", "alt");
      SchreibeDatei(s + ".tlz", f.listeSchonDa ? "neu" : "alt");
      if (f.listeNeu) SchreibeDatei(s + ".tlz.neu", "neu");
      if (f.satzNeu) SchreibeDatei(s + ".tsz.neu", "neu");
    }
    VollendePaar("Spielstaende/a");           // before a load or a save of that name
    VollendeAllePaare("Spielstaende/");       // at the start of either program
    for (const char* stamm : {"Spielstaende/a", "Spielstaende/Autosave"}) {
      const std::string s = stamm;
      EXPECT_EQ(LiesDatei(s + ".tsz"), f.erwartet) << f.wo << " " << s;
      EXPECT_EQ(LiesDatei(s + ".tlz"), f.erwartet) << f.wo << " " << s;
    }
    int dateien = 0;
    for (const auto& datei : std::filesystem::directory_iterator("Spielstaende")) {
      EXPECT_NE(datei.path().extension(), ".neu") << f.wo;
      ++dateien;
    }
    EXPECT_EQ(dateien, 4) << f.wo;
  }
}

// A save whose working names are taken cleans up after itself and leaves the old pair.
TEST_F(Spielpaar, MisslungenesSchreibenLaesstDasAltePaar) {
  SchreibeDatei("Spielstaende/a.tsz", "alt");
  SchreibeDatei("Spielstaende/a.tlz", "alt");
  std::filesystem::create_directories("Spielstaende/a.tsz.neu/voll");  // cannot be replaced
  std::string fehler;
  EXPECT_FALSE(SchreibePaar("Spielstaende/a", {1, 2, 3}, {4, 5, 6}, fehler));
  EXPECT_NE(fehler.find("Spielstaende/a.tsz.neu"), std::string::npos) << fehler;
  EXPECT_EQ(LiesDatei("Spielstaende/a.tsz"), "alt");
  EXPECT_EQ(LiesDatei("Spielstaende/a.tlz"), "alt");
  EXPECT_FALSE(std::filesystem::exists("Spielstaende/a.tlz.neu"));
}
