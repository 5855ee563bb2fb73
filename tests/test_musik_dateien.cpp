// The generated background music in the game folder: one playlist per graphics pack,
// each naming at least three tracks that SDL_mixer opens and that sound like music:
// at least a minute long, audible, never clipped, ending in silence so the next may follow.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testhilfe.h"

namespace {

const std::string kSpielordner = std::string(TB_BAUORDNER) + "/spiel";

// Runs the music generator as the build does (it does nothing when all is up to date).
int LasseGeneratorLaufen() {
  std::string befehl = "/usr/bin/python3 '" + std::string(TB_QUELLORDNER) +
                       "/assets/musik/erzeuge.py' '" + kSpielordner + "' >/dev/null";
  return std::system(befehl.c_str());
}

void ErzeugeMusik() {
  static bool erzeugt = false;
  if (erzeugt) return;
  ASSERT_EQ(LasseGeneratorLaufen(), 0);
  erzeugt = true;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream strom(text);
  std::string zeile;
  while (std::getline(strom, zeile)) zeilen.push_back(zeile);
  return zeilen;
}

// What a decoded track looks like: length and levels of its 16-bit samples.
struct Klangbild {
  double sekunden = 0;
  double effektiv = 0;     // RMS over the whole track, 1.0 = full scale
  int spitze = 0;          // largest sample magnitude
  int spitzeEnde = 0;      // largest magnitude in the last 50 ms
};

class MusikDateien : public ::testing::TestWithParam<const char*> {
 protected:
  // The mixer is opened once for all packs and closed without Mix_Quit: after Mix_Quit
  // SDL_mixer cannot be opened again in the same process (it reads what Mix_Quit freed),
  // and the game's own tests open it after these.
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void SetUp() override {
    ErzeugeMusik();
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &kanaele), 0) << Mix_GetError();
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(kanaele, 2);
  }

  Klangbild Dekodiere(const std::string& pfad) {
    Klangbild bild;
    Mix_Chunk* stueck = Mix_LoadWAV(pfad.c_str());
    EXPECT_NE(stueck, nullptr) << pfad << ": " << Mix_GetError();
    if (!stueck) return bild;
    const Sint16* werte = reinterpret_cast<const Sint16*>(stueck->abuf);
    size_t anzahl = stueck->alen / sizeof(Sint16);
    size_t ende = anzahl - std::min(anzahl, static_cast<size_t>(rate * 2 / 20));
    double summe = 0;
    for (size_t i = 0; i < anzahl; ++i) {
      int betrag = std::abs(static_cast<int>(werte[i]));
      summe += static_cast<double>(werte[i]) * werte[i];
      bild.spitze = std::max(bild.spitze, betrag);
      if (i >= ende) bild.spitzeEnde = std::max(bild.spitzeEnde, betrag);
    }
    bild.sekunden = static_cast<double>(anzahl) / 2 / rate;
    bild.effektiv = anzahl ? std::sqrt(summe / anzahl) / 32768.0 : 0;
    Mix_FreeChunk(stueck);
    return bild;
  }

  int rate = 0;
  Uint16 format = 0;
  int kanaele = 0;
};

TEST_P(MusikDateien, ListeNenntDreiSpielbareStuecke) {
  std::string pack = GetParam();
  std::string liste = LiesDatei(kSpielordner + "/Ton/" + pack + ".txt");
  ASSERT_FALSE(liste.empty()) << "Ton/" << pack << ".txt fehlt";
  // LF only (a CR would stay in the name), and no line break after the last name:
  // that would add the bare "Ton/" as an entry.
  EXPECT_EQ(liste.find('\r'), std::string::npos);
  EXPECT_NE(liste.back(), '\n');
  std::vector<std::string> namen = Zeilen(liste);
  ASSERT_GE(namen.size(), 3u);
  for (const std::string& name : namen) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(name.empty());
    ASSERT_LE(name.size(), 99u);
    std::string pfad = kSpielordner + "/Ton/" + name;
    // The game streams the track: it must open as music.
    Mix_Music* musik = Mix_LoadMUS(pfad.c_str());
    ASSERT_NE(musik, nullptr) << Mix_GetError();
    Mix_FreeMusic(musik);
    Klangbild bild = Dekodiere(pfad);
    EXPECT_GE(bild.sekunden, 60.0);
    EXPECT_LE(bild.sekunden, 180.0);
    EXPECT_GT(bild.effektiv, 0.03);          // clearly audible (above -30 dB)
    EXPECT_LT(bild.spitze, 32000);           // headroom: never clipped
    EXPECT_LT(bild.spitzeEnde, 100);         // rung out: the next track may follow
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, MusikDateien, ::testing::Values("Tag", "Nacht", "Winter"));

TEST(MusikStuecke, JedesStueckIstEigenUndBleibtBeimNeubau) {
  ErzeugeMusik();
  std::set<std::string> namen, inhalte;
  size_t anzahl = 0;
  for (const char* pack : {"Tag", "Nacht", "Winter"}) {
    for (const std::string& name : Zeilen(LiesDatei(kSpielordner + "/Ton/" + pack + ".txt"))) {
      std::string inhalt = LiesDatei(kSpielordner + "/Ton/" + name);
      ASSERT_GT(inhalt.size(), 100000u) << name;
      namen.insert(name);
      inhalte.insert(inhalt);
      ++anzahl;
    }
  }
  EXPECT_GE(anzahl, 9u);
  EXPECT_EQ(namen.size(), anzahl) << "a track is listed twice";
  EXPECT_EQ(inhalte.size(), anzahl) << "two tracks are the same";

  // A second run with unchanged sources leaves every track as it is.
  ASSERT_EQ(LasseGeneratorLaufen(), 0);
  std::set<std::string> danach;
  for (const char* pack : {"Tag", "Nacht", "Winter"})
    for (const std::string& name : Zeilen(LiesDatei(kSpielordner + "/Ton/" + pack + ".txt")))
      danach.insert(LiesDatei(kSpielordner + "/Ton/" + name));
  EXPECT_EQ(danach, inhalte);
}

}  // namespace
