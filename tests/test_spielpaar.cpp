// The pair of save files replaced as a whole: each state a save cut off at any point can
// leave is finished or removed so that the old pair or the new one is found, never a
// record file of one save beside the list file of another.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "hilfe/speicherbild.h"
#include "savegame/kompression.h"
#include "savegame/spielpaar.h"
#include "testhilfe.h"

class Spielpaar : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    paarStoerung = nullptr;
    LeererOrdnerTest::TearDown();
  }
  // The operation `vorgang` fails at its calls numbered in `wann` (from 1), and only there.
  static void StoereBei(const char* vorgang, std::set<int> wann) {
    static std::string welcher;
    static std::set<int> nummern;
    static int gezaehlt = 0;
    welcher = vorgang;
    nummern = std::move(wann);
    gezaehlt = 0;
    paarStoerung = [](const char* v) { return welcher == v && nummern.count(++gezaehlt) > 0; };
  }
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

// A folder flush that fails after a move ends the save with an error, though every file
// was written: the order of the two moves is not sure to survive a crash of the system.
// The record file then waits under its working name, and the next clean-up leaves the new
// pair whole.
TEST_F(Spielpaar, UngesicherterOrdnerBeendetDasSpeichernMitFehler) {
  for (int welcher : {1, 2}) {  // the flush after the list file's move, or the record file's
    SCOPED_TRACE(welcher);
    std::filesystem::remove_all("Spielstaende");
    std::filesystem::create_directory("Spielstaende");
    SchreibeHaelfte("Spielstaende/a.tsz", "alt");
    SchreibeHaelfte("Spielstaende/a.tlz", "alt");
    StoereBei("Ordner sichern", {welcher});
    std::string fehler;
    EXPECT_FALSE(SchreibePaar("Spielstaende/a", {'n', 'e', 'u'}, {'n', 'e', 'u'}, fehler));
    EXPECT_NE(fehler.find("Spielstaende: nicht auf die Platte zu bringen"), std::string::npos) << fehler;
    paarStoerung = nullptr;
    EXPECT_TRUE(VollendePaar("Spielstaende/a"));
    EXPECT_EQ(LiesHaelfte("Spielstaende/a.tsz"), "neu");
    EXPECT_EQ(LiesHaelfte("Spielstaende/a.tlz"), "neu");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.tlz", "a.tsz"}));
  }
}

// A clean-up that cannot move a file says so and leaves every file as it was: the pair is
// then one half of each save, and no load or save may take it. Once the move works, the
// clean-up ends as always.
TEST_F(Spielpaar, UnvollendbaresPaarWirdGemeldet) {
  struct FALL {
    const char* wo;
    bool satzNeuGanz;        // the record working file to follow the new list file is whole
    const char* erwartet;    // the record file's text once the clean-up can move again
  } faelle[] = {
      {"Satzdatei nicht nachzuziehen", true, "neu"},
      {"Listendatei nicht beiseitezulegen", false, "alt"},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.wo);
    std::filesystem::remove_all("Spielstaende");
    std::filesystem::create_directory("Spielstaende");
    SchreibeHaelfte("Spielstaende/a.tsz", "alt");
    SchreibeHaelfte("Spielstaende/a.tlz", "neu");
    SchreibeHaelfte("Spielstaende/a.tsz.neu", "neu");
    if (!f.satzNeuGanz) std::filesystem::resize_file("Spielstaende/a.tsz.neu", 12);
    const std::vector<std::string> vorher = Dateien();
    StoereBei("Umbenennen", {1, 2, 3});
    EXPECT_FALSE(VollendePaar("Spielstaende/a"));
    std::string fehler;
    EXPECT_FALSE(SchreibePaar("Spielstaende/a", {1}, {2}, fehler));
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_EQ(LiesHaelfte("Spielstaende/a.tsz"), "alt");
    EXPECT_EQ(LiesHaelfte("Spielstaende/a.tlz"), "neu");
    paarStoerung = nullptr;
    EXPECT_TRUE(VollendePaar("Spielstaende/a"));
    EXPECT_EQ(LiesHaelfte("Spielstaende/a.tsz"), f.erwartet);
  }
}

// A half that would inflate to more than a load takes is not written: the save fails
// before it touches any file of the stem, so that an interrupted save it would otherwise
// have finished (the new list file in, the record file waiting) is left as it was.
TEST_F(Spielpaar, EinPaarDasKeinLadenNaehmeWirdNichtGeschrieben) {
  const std::vector<uint8_t> zuViel(SPIELDATEI_MAX + 1, 0);
  const std::vector<uint8_t> klein{1, 2, 3};
  struct FALL {
    const char* datei;  // the half that is too large
    std::function<bool(std::string& fehler)> schreibe;
  } faelle[] = {
      {"a.tsz", [&](std::string& fehler) { return SchreibePaar("Spielstaende/a", zuViel, klein, fehler); }},
      {"a.tlz", [&](std::string& fehler) { return SchreibePaar("Spielstaende/a", klein, zuViel, fehler); }},
      {"a.tsz", [&](std::string& fehler) {
         return SchreibePaarGepackt("Spielstaende/a", klein, SPIELDATEI_MAX + 1, klein, fehler);
       }},
  };
  std::filesystem::create_directory("Spielstaende");
  SchreibeHaelfte("Spielstaende/a.tsz", "alt");
  SchreibeHaelfte("Spielstaende/a.tlz", "neu");
  SchreibeHaelfte("Spielstaende/a.tsz.neu", "neu");
  const std::vector<std::string> namen = Dateien();
  std::vector<std::vector<uint8_t>> vorher;
  for (const std::string& name : namen) vorher.push_back(LiesRoh("Spielstaende/" + name));
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.datei);
    std::string fehler;
    EXPECT_FALSE(f.schreibe(fehler));
    EXPECT_NE(fehler.find(std::string("Spielstaende/") + f.datei + ": zu gro\xDF"), std::string::npos) << fehler;
    ASSERT_EQ(Dateien(), namen);
    for (std::size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(LiesRoh("Spielstaende/" + namen[i]), vorher[i]) << namen[i];
  }
  // At the cap the pair is written, and the interrupted save finished first.
  std::string fehler;
  EXPECT_TRUE(SchreibePaar("Spielstaende/a", std::vector<uint8_t>(SPIELDATEI_MAX, 0), klein, fehler)) << fehler;
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.tlz", "a.tsz"}));
}

// Moving a pair needs no room on the disk: the files keep their data and get the new name.
TEST_F(Spielpaar, VerschiebenBrauchtKeinenPlatz) {
  std::filesystem::create_directory("Spielstaende");
  SchreibeHaelfte("Spielstaende/Autosave.tsz", "auto");
  SchreibeHaelfte("Spielstaende/Autosave.tlz", "auto");
  SchreibeHaelfte("Spielstaende/a.tsz", "alt");
  SchreibeHaelfte("Spielstaende/a.tlz", "alt");
  const auto knoten = [](const char* pfad) {
    struct stat info {};
    stat(pfad, &info);
    return info.st_ino;
  };
  const auto satz = knoten("Spielstaende/Autosave.tsz");
  const auto liste = knoten("Spielstaende/Autosave.tlz");
  std::string fehler;
  ASSERT_TRUE(VerschiebePaar("Spielstaende/Autosave", "Spielstaende/a", fehler)) << fehler;
  EXPECT_EQ(knoten("Spielstaende/a.tsz"), satz);
  EXPECT_EQ(knoten("Spielstaende/a.tlz"), liste);
  EXPECT_EQ(LiesHaelfte("Spielstaende/a.tsz"), "auto");
  EXPECT_EQ(LiesHaelfte("Spielstaende/a.tlz"), "auto");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.tlz", "a.tsz"}));
}
