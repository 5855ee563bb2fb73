// Background music: the pick from the pack's playlist, the per-frame step with F1, and our
// sound layer over SDL_mixer playing a real file to its end.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "display/musik.h"
#include "hilfe/anzeige.h"
#include "hilfe/spiel.h"
#include "platform/ton.h"
#include "platform/uhr.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

// What the fake player saw and how it answers.
struct PROTOKOLL {
  bool bereit = true;
  std::set<std::string> vorhanden;  // files that open and play
  bool spielt = false;
  std::vector<std::string> gestartet;
  int geschlossen = 0;
  int lautstaerke = -1;
};

class FALSCHSPIELER : public SPIELER {
 public:
  explicit FALSCHSPIELER(PROTOKOLL& p) : p(p) {}
  bool Bereit() override { return p.bereit; }
  bool Starte(const std::string& datei) override {
    p.gestartet.push_back(datei);
    p.spielt = p.vorhanden.count(datei) > 0;
    return p.spielt;
  }
  bool Spielt() override { return p.spielt; }
  void SetzeLautstaerke(int v) override { p.lautstaerke = v; }
  void Schliesse() override {
    ++p.geschlossen;
    p.spielt = false;
  }

 private:
  PROTOKOLL& p;
};

class Musik : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    TestSpielstand()->GrafikName = "Tag";
    spielmusik = std::make_unique<MUSIK>(std::make_unique<FALSCHSPIELER>(p));
  }
  void TearDown() override {
    spielmusik.reset();
    ZerstoereTestspielstand();
    LeererOrdnerTest::TearDown();
  }
  PROTOKOLL p;
  std::unique_ptr<MUSIK> spielmusik;
};

TEST_F(Musik, StueckWirdAusDerListeGewaehlt) {
  const std::string lang(120, 'x');
  struct FALL {
    const char* name;
    const char* datei;  // written as "Ton/Tag.txt", or nothing for nullptr
    std::string inhalt;
    std::vector<std::string> eintraege;
  };
  const FALL faelle[] = {
      {"drei Zeilen", "Ton/Tag.txt", "a.mp3\nb.mp3\nc.mp3", {"Ton/a.mp3", "Ton/b.mp3", "Ton/c.mp3"}},
      {"mit Zeilenende", "Ton/Tag.txt", "a.mp3\nb.mp3\nc.mp3\n",
       {"Ton/a.mp3", "Ton/b.mp3", "Ton/c.mp3", "Ton/"}},
      {"keine Liste", nullptr, "", {}},
      {"leere Liste", "Ton/Tag.txt", "", {"Ton/"}},
      {"zu lange Zeile", "Ton/Tag.txt", "a.ogg\n" + lang + "\nb.ogg",
       {"Ton/a.ogg", "Ton/" + lang.substr(0, 99)}},
      {"Windows-Zeilen", "Ton/Tag.txt", "a.ogg\r\nb.ogg\r\n", {"Ton/a.ogg", "Ton/b.ogg", "Ton/"}},
      {"andere Schreibung", "ton/TAG.TXT", "a.ogg", {"Ton/a.ogg"}},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all("Ton");
    if (f.datei) SchreibeDatei(f.datei, f.inhalt);
    int n = static_cast<int>(f.eintraege.size());
    std::set<std::string> gesehen;
    for (unsigned int saat = 0; saat < 60; ++saat) {
      SetzeZufall(saat);
      int i = Zufall() % (n + 1);
      SetzeZufall(saat);
      std::string stueck = spielmusik->WaehleStueck();
      EXPECT_EQ(stueck, i == n ? std::string() : f.eintraege[i]);
      gesehen.insert(stueck);
    }
    EXPECT_EQ(static_cast<int>(gesehen.size()), n + 1);  // every entry and the silent pick
  }
}

TEST_F(Musik, StueckFolgtAufStueckUndF1SchaltetAbUndAn) {
  SchreibeDatei("Ton/Tag.txt", "a.ogg");
  p.vorhanden = {"Ton/a.ogg"};
  // Picks from "a.ogg" alone are "Ton/a.ogg" or the silent one; find a seed for each.
  auto stelleZufall = [](bool still) {
    for (unsigned int saat = 0;; ++saat) {
      SetzeZufall(saat);
      if ((Zufall() % 2 == 1) == still) {
        SetzeZufall(saat);
        return;
      }
    }
  };
  stelleZufall(false);
  spielmusik->Aktualisiere();
  ASSERT_EQ(p.gestartet, std::vector<std::string>{"Ton/a.ogg"});
  EXPECT_TRUE(spielmusik->strom);
  spielmusik->Aktualisiere();  // still playing: nothing new
  EXPECT_EQ(p.gestartet.size(), 1u);
  EXPECT_EQ(p.geschlossen, 0);

  p.spielt = false;  // the track has ended: closed in this frame, the next in the next
  spielmusik->Aktualisiere();
  EXPECT_FALSE(spielmusik->strom);
  EXPECT_EQ(p.geschlossen, 1);
  EXPECT_EQ(p.gestartet.size(), 1u);
  stelleZufall(true);  // the silent pick: opened and closed in one frame
  spielmusik->Aktualisiere();
  EXPECT_EQ(p.gestartet.back(), "");
  EXPECT_FALSE(spielmusik->strom);
  stelleZufall(false);
  spielmusik->Aktualisiere();
  EXPECT_EQ(p.gestartet.size(), 3u);
  EXPECT_TRUE(spielmusik->strom);

  spielmusik->an = false;  // F1
  spielmusik->Aktualisiere();
  EXPECT_FALSE(spielmusik->strom);
  int geschlossen = p.geschlossen;
  for (int i = 0; i < 5; ++i) spielmusik->Aktualisiere();
  EXPECT_EQ(p.gestartet.size(), 3u);
  EXPECT_EQ(p.geschlossen, geschlossen);
  spielmusik->an = true;  // F1 again: a new pick at the next frame
  stelleZufall(false);
  spielmusik->Aktualisiere();
  EXPECT_EQ(p.gestartet.size(), 4u);
  EXPECT_TRUE(spielmusik->strom);

  spielmusik->SetzeLautstaerke(128);
  EXPECT_EQ(p.lautstaerke, 128);
}

TEST_F(Musik, F1ImSpielSchaltetDieMusikAbUndAn) {
  SchreibeDatei("Ton/Tag.txt", "a.ogg\nb.ogg");
  p.vorhanden = {"Ton/a.ogg", "Ton/b.ogg", ""};  // the silent pick counts as playing here
  StarteSdlOhneBild();
  SetzeKuenstlicheUhr(10000);
  musik = spielmusik.release();  // the game's music object
  StarteSpiel(1);
  ASSERT_TRUE(Durchlauf());
  EXPECT_TRUE(musik->strom);
  DrueckeTaste(SDLK_F1);
  ASSERT_TRUE(Durchlauf());  // the key is handled after this pass's music step
  ASSERT_TRUE(Durchlauf());
  EXPECT_FALSE(musik->strom);
  size_t gestartet = p.gestartet.size();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Durchlauf());
  EXPECT_EQ(p.gestartet.size(), gestartet);
  DrueckeTaste(SDLK_F1);
  ASSERT_TRUE(Durchlauf());
  ASSERT_TRUE(Durchlauf());
  EXPECT_TRUE(musik->strom);
  EXPECT_EQ(p.gestartet.size(), gestartet + 1);
  delete musik;
  musik = nullptr;
  SDL_Quit();
}

TEST_F(Musik, FehlendeDateiWirdJedesBildNeuVersucht) {
  SchreibeDatei("Ton/Tag.txt", "fehlt.ogg");
  for (int i = 0; i < 4; ++i) spielmusik->Aktualisiere();
  EXPECT_EQ(p.gestartet.size(), 4u);
  EXPECT_EQ(p.geschlossen, 4);
  EXPECT_FALSE(spielmusik->strom);
}

TEST_F(Musik, OhneTongeraetBleibtEsStill) {
  p.bereit = false;
  SchreibeDatei("Ton/Tag.txt", "a.ogg");
  for (int i = 0; i < 4; ++i) spielmusik->Aktualisiere();
  EXPECT_TRUE(p.gestartet.empty());
}

// A short tone as a WAV file: 16-bit stereo at 44100 Hz.
void SchreibeWav(const std::string& pfad, double sekunden) {
  int proben = static_cast<int>(44100 * sekunden);
  std::string daten;
  for (int i = 0; i < proben; ++i) {
    int16_t wert = static_cast<int16_t>((i / 50) % 2 ? 3000 : -3000);
    for (int kanal = 0; kanal < 2; ++kanal) {
      daten.push_back(static_cast<char>(wert & 0xFF));
      daten.push_back(static_cast<char>((wert >> 8) & 0xFF));
    }
  }
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  std::string kopf = "RIFF" + u32(36 + daten.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
                     u32(44100) + u32(44100 * 4) + u16(4) + u16(16) + "data" + u32(daten.size());
  SchreibeDatei(pfad, kopf + daten);
}

class Tonschicht : public LeererOrdnerTest {};

TEST_F(Tonschicht, SpieltEineDateiBisZumEnde) {
  SchreibeWav("Ton/kurz.wav", 0.2);
  ASSERT_TRUE(OeffneTon(44100)) << TonFehler();
  EXPECT_EQ(OeffneTonstrom("Ton/fehlt.ogg"), nullptr);
  TONSTROM* strom = OeffneTonstrom("Ton/kurz.wav");
  ASSERT_NE(strom, nullptr) << TonFehler();
  ASSERT_TRUE(SpieleTonstrom(strom));
  EXPECT_TRUE(TonstromSpielt(strom));
  SetzeTonLautstaerke(100);
  Uint32 start = SDL_GetTicks();
  while (TonstromSpielt(strom) && SDL_GetTicks() - start < 5000) SDL_Delay(10);
  EXPECT_FALSE(TonstromSpielt(strom));
  SchliesseTonstrom(strom);
  SchliesseTon();
  EXPECT_FALSE(TonOffen());
  EXPECT_EQ(OeffneTonstrom("Ton/kurz.wav"), nullptr);
  SDL_Quit();
}

TEST_F(Tonschicht, MusikSpieltStueckNachStueck) {
  SchreibeWav("Ton/kurz.wav", 0.1);
  SchreibeDatei("Ton/Tag.txt", "kurz.wav");
  TestSpielstand()->GrafikName = "Tag";
  SetzeZufall(7);
  {
    MUSIK musik;
    int anfaenge = 0;
    bool vorher = false;
    Uint32 start = SDL_GetTicks();
    while (anfaenge < 3 && SDL_GetTicks() - start < 8000) {
      musik.Aktualisiere();
      if (musik.strom && !vorher) ++anfaenge;
      vorher = musik.strom;
      SDL_Delay(10);
    }
    EXPECT_GE(anfaenge, 3);
  }
  EXPECT_FALSE(TonOffen());
  ZerstoereTestspielstand();
  SDL_Quit();
}

// Entries the mixer cannot play, tried again with a new pick every pass: a missing file,
// a file too short to tell its format, two text files, and the bare "Ton/" that a final line
// break adds (a folder). However long this goes on, no file stays open and the heap does
// not grow.
TEST_F(Tonschicht, StueckeDieNichtSpielenKostenNichts) {
  SchreibeDatei("Ton/kurz.ogg", "OggS");
  SchreibeDatei("Ton/notiz.txt", "Notiz\n");
  SchreibeDatei("Ton/brief.txt", "Das ist keine Musik, sondern ein langer Brief.\n");
  SchreibeDatei("Ton/Tag.txt", "fehlt.ogg\nkurz.ogg\nnotiz.txt\nbrief.txt\n");
  TestSpielstand()->GrafikName = "Tag";
  SetzeZufall(3);
  auto offeneDateien = [] {
    auto eintraege = std::filesystem::directory_iterator("/proc/self/fd");
    return std::distance(std::filesystem::begin(eintraege), std::filesystem::end(eintraege));
  };
  {
    MUSIK musik;
    ASSERT_TRUE(TonOffen()) << TonFehler();
    for (int i = 0; i < 50; ++i) musik.Aktualisiere();  // the libraries settle in
    const auto dateien = offeneDateien();
    const std::size_t heap = BelegterSpeicher();
    for (int i = 0; i < 600; ++i) {
      musik.Aktualisiere();
      ASSERT_FALSE(musik.strom) << "Durchlauf " << i;
    }
    EXPECT_EQ(offeneDateien(), dateien);
    // A file's buffer is about 4.6 KB: a try that kept one would show here.
    EXPECT_LT(BelegterSpeicher(), heap + 4096);
  }
  ZerstoereTestspielstand();
  SDL_Quit();
}

TEST_F(Tonschicht, OhneTongeraetEineProtokollzeile) {
  setenv("SDL_AUDIODRIVER", "gibtsnicht", 1);
  SchreibeDatei("Ton/Tag.txt", "a.ogg");
  TestSpielstand()->GrafikName = "Tag";
  {
    MUSIK musik;
    for (int i = 0; i < 5; ++i) musik.Aktualisiere();
    EXPECT_FALSE(musik.strom);
  }
  std::string protokoll = LiesDatei("Protokoll.log");
  size_t stelle = protokoll.find("Kein Tonger\xE4t");
  EXPECT_NE(stelle, std::string::npos);
  EXPECT_EQ(protokoll.find("Kein Tonger\xE4t", stelle + 1), std::string::npos);
  ZerstoereTestspielstand();
  SDL_Quit();
}

}  // namespace
