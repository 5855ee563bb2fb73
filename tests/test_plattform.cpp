#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/protokoll.h"
#include "platform/datei.h"
#include "platform/uhr.h"
#include "platform/video.h"
#include "platform/zufall.h"
#include "testhilfe.h"

// The first numbers of the Windows runtime's rand() after srand(1) and srand(42).
TEST(Zufall, FolgtDerWindowsFolge) {
  SetzeZufall(1);
  const int nachEins[] = {41, 18467, 6334, 26500, 19169};
  for (int erwartet : nachEins) EXPECT_EQ(Zufall(), erwartet);
  SetzeZufall(42);
  const int nachZweiundvierzig[] = {175, 400, 17869, 30056, 16083};
  for (int erwartet : nachZweiundvierzig) EXPECT_EQ(Zufall(), erwartet);
}

class Datei : public LeererOrdnerTest {};

TEST_F(Datei, FindetNamenOhneRuecksichtAufGrossschreibung) {
  SchreibeDatei("Spielstaende/Autosave.tsz", "x");
  struct Fall {
    const char* gefragt;
    const char* erwartet;
  } faelle[] = {
      {"Spielstaende/AutoSave.tsz", "Spielstaende/Autosave.tsz"},
      {"SPIELSTAENDE/autosave.TSZ", "Spielstaende/Autosave.tsz"},
      {"Spielstaende/Neu.tsz", "Spielstaende/Neu.tsz"},    // new file in a matching folder
      {"spielstaende/Neu.tsz", "Spielstaende/Neu.tsz"},
      {"Fehlt/Autosave.tsz", "Fehlt/Autosave.tsz"},        // no match: kept as given
  };
  for (const Fall& f : faelle) EXPECT_EQ(FindeDatei(f.gefragt), f.erwartet) << f.gefragt;
  EXPECT_TRUE(DateiExistiert("spielstaende/AUTOSAVE.tsz"));
  EXPECT_FALSE(DateiExistiert("Spielstaende/Autosave.tlz"));
}

TEST_F(Datei, ProtokollBeginntJedenLaufNeu) {
  Protokolliere("erster Lauf");
  SetzeProtokollZurueck();  // a second run of the program
  Protokolliere("zweiter Lauf");
  Protokolliere("");
  EXPECT_EQ(LiesDatei("Protokoll.log"), "Programm wird gestartet (Beta 4)\nzweiter Lauf\n\n");
}

TEST_F(Datei, ProtokollOhneSchreibrechtGehtStillWeiter) {
  std::filesystem::create_directory("Protokoll.log");  // cannot be opened as a file
  Protokolliere("verloren");
  std::filesystem::remove("Protokoll.log");
  Protokolliere("danach");  // appends, without the start line of the run
  EXPECT_EQ(LiesDatei("Protokoll.log"), "danach\n");
}

// The video start tries again after a pause of 250 ms when the display does not answer,
// and gives up after four tries; each failed try is one line.
TEST(Videostart, VersuchtEsEinigeMaleMitPause) {
  struct Fall {
    int scheitern;  // tries that fail
    bool gestartet;
    std::vector<uint32_t> pausen;
    size_t zeilen;
  } faelle[] = {
      {0, true, {}, 0},
      {1, true, {250}, 1},
      {3, true, {250, 250, 250}, 3},
      {4, false, {250, 250, 250}, 4},
      {9, false, {250, 250, 250}, 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.scheitern);
    SetzeKuenstlicheUhr(0);
    LasseVideostartScheitern(f.scheitern);
    std::vector<std::string> zeilen;
    EXPECT_EQ(StarteVideo([&](const std::string& z) { zeilen.push_back(z); }), f.gestartet);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO) != 0, f.gestartet);
    EXPECT_EQ(KuenstlicheSchlaefe(), f.pausen);
    ASSERT_EQ(zeilen.size(), f.zeilen);
    for (size_t i = 0; i < zeilen.size(); ++i)
      EXPECT_EQ(zeilen[i], "Video startet nicht (Versuch " + std::to_string(i + 1) +
                               " von 4): Kein Bildschirm antwortet (Probe)");
    // Running video is not started again.
    if (f.gestartet) {
      EXPECT_TRUE(StarteVideo([&](const std::string& z) { zeilen.push_back(z); }));
    }
    EXPECT_EQ(KuenstlicheSchlaefe(), f.pausen);
    LasseVideostartScheitern(0);
    SDL_Quit();
  }
  SetzeEchteUhr();
}
