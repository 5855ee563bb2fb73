// Whole runs of both programs, each in a process of its own (tests/ganzer_lauf.cpp), end
// cleanly. In the sanitizer pass the leak checker looks at every allocation left when
// they exit, so any leak but the owners the programs leave to the system at exit fails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hilfe/spiel.h"
#include "testhilfe.h"

class GanzerLauf : public LeererOrdnerTest {
 protected:
  // The exit code of the program run with `was`; its error output goes to "fehler.txt".
  int Lauf(const char* was) {
    KopiereSpielordner();
    SchreibeDatei("Konfig.cfg",
                  "AufloesungY:600\nAufloesungBPP:32\nAlpha:2\nAufloesungX:800\nKarteX:50\nKarteY:50\n"
                  "Insel:400\nRohstoffe:100\nProvGeschw:15\nFenster:1\nHimmel:2\nSpielName:Probe\nGrafikName:Tag\n");
    const std::string aufruf = std::string(TB_GANZER_LAUF) + " " + was + " 2>fehler.txt";
    const int status = std::system(aufruf.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(GanzerLauf, SpielVomAufbauBisZumAbbau) {
  EXPECT_EQ(Lauf("spiel"), 0) << LiesDatei("fehler.txt");
  const std::vector<std::string> zeilen = ProtokollZeilen();
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.back(), "Entferne tempor\xE4re Dateien");  // the save store goes last
}

TEST_F(GanzerLauf, StarterVomAufbauBisZumAbbau) {
  EXPECT_EQ(Lauf("starter"), 0) << LiesDatei("fehler.txt");
}
