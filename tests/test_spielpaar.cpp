// The pair of save files replaced as a whole: each state a save cut off at any point can
// leave is finished or removed so that the old pair or the new one is found, never a
// record file of one save beside the list file of another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "savegame/kompression.h"
#include "savegame/spielpaar.h"
#include "testhilfe.h"

class Spielpaar : public LeererOrdnerTest {
 protected:
  // A half as a save writes it: the text compressed.
  static void SchreibeHaelfte(const std::string& pfad, const std::string& text) {
    std::string fehler;
    ASSERT_TRUE(SchreibeKomprimiert(pfad, std::vector<uint8_t>(text.begin(), text.end()), fehler)) << fehler;
  }
  // The text of a half, "" when it is missing or not whole.
  static std::string LiesHaelfte(const std::string& pfad) {
    std::vector<uint8_t> daten;
    std::string fehler;
    if (!LiesKomprimiert(pfad, daten, fehler)) return "";
    return std::string(daten.begin(), daten.end());
  }
  static std::vector<std::string> Dateien() {
    std::vector<std::string> namen;
    for (const auto& datei : std::filesystem::directory_iterator("Spielstaende"))
      namen.push_back(datei.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

TEST_F(Spielpaar, AbgebrochenesSpeichernWirdVollendetOderEntfernt) {
  struct FALL {
    const char* wo;  // where the save stopped
    bool listeNeu, satzNeu;  // working files present
    bool listeSchonDa;        // the new list file already moved in
    bool satzNeuGanz;         // the record working file decompresses whole
    const char* erwartet;     // which save the pair holds afterwards ("" for none)
  } faelle[] = {
      {"nichts angefangen", false, false, false, true, "alt"},
      {"Listendatei halb geschrieben", true, false, false, true, "alt"},
      {"Satzdatei halb geschrieben", true, true, false, false, "alt"},
      {"beide fertig, nicht umbenannt", true, true, false, true, "alt"},
      {"Listendatei umbenannt", false, true, true, true, "neu"},
      // A crash of the system lost the end of the record file that was to follow the list
      // file: neither new half goes with the old record file, both are moved aside.
      {"Listendatei umbenannt, Satzdatei nicht ganz", false, true, true, false, ""},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.wo);
    std::filesystem::remove_all("Spielstaende");
    std::filesystem::create_directory("Spielstaende");
    for (const char* stamm : {"Spielstaende/a", "Spielstaende/Autosave"}) {
      const std::string s = stamm;
      SchreibeHaelfte(s + ".tsz", "alt");
      SchreibeHaelfte(s + ".tlz", f.listeSchonDa ? "neu" : "alt");
      if (f.listeNeu) SchreibeHaelfte(s + ".tlz.neu", "neu");
      if (f.satzNeu) {
        SchreibeHaelfte(s + ".tsz.neu", "neu");
        if (!f.satzNeuGanz) std::filesystem::resize_file(s + ".tsz.neu", 12);
      }
    }
    VollendePaar("Spielstaende/a");           // before a load or a save of that name
    VollendeAllePaare("Spielstaende/");       // at the start of either program
    for (const char* stamm : {"Spielstaende/a", "Spielstaende/Autosave"}) {
      const std::string s = stamm;
      SCOPED_TRACE(s);
      if (*f.erwartet) {
        EXPECT_EQ(LiesHaelfte(s + ".tsz"), f.erwartet);
        EXPECT_EQ(LiesHaelfte(s + ".tlz"), f.erwartet);
      } else {
        // The old record file alone, which no load takes; the rest kept for a look.
        EXPECT_EQ(LiesHaelfte(s + ".tsz"), "alt");
        EXPECT_FALSE(std::filesystem::exists(s + ".tlz"));
        EXPECT_EQ(LiesHaelfte(s + ".tlz.kaputt"), "neu");
        EXPECT_TRUE(std::filesystem::exists(s + ".tsz.neu.kaputt"));
      }
    }
    for (const std::string& name : Dateien()) EXPECT_EQ(std::filesystem::path(name).extension() == ".neu", false) << name;
    EXPECT_EQ(Dateien().size(), *f.erwartet ? 4u : 6u);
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
