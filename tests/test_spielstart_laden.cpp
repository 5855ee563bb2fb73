// The saved game named in "Konfig.cfg" loaded when the game starts; a pair that is
// damaged or half missing costs one log line and the game starts new instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

class SpielstartLaden : public SpielTest {
 protected:
  // What a new game of the settings looks like, and that it plays on.
  void ErwarteNeuesSpiel(const std::string& fall) {
    EXPECT_FALSE(spielstand->wirdGeladen) << fall;
    EXPECT_EQ(karte->breite, 50) << fall;
    EXPECT_EQ(karte->anzahlEbenen, 3) << fall;
    EXPECT_GT(objektliste->GibAnzahl(), 100u) << fall;  // the generated trees and rocks
    EXPECT_EQ(weltkarte->provinzen.size(), 18u) << fall;
    EXPECT_EQ(weltkarte->Waffenvorrat, 10) << fall;
    EXPECT_EQ(spielstand->spielzeit, 0) << fall;
    Laufe(30, 33);
    EXPECT_FALSE(beenden) << fall;
  }
};

TEST_F(SpielstartLaden, DerGenannteSpielstandWirdGeladen) {
  Laufe(20, 33);
  weltkarte->Waffenvorrat = 42;
  spielstand->spielzeit = 77777;
  const std::size_t objekte = objektliste->GibAnzahl();
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  ASSERT_TRUE(spielstand->SpeichereNach("Anderes"));
  StarteNeu();
  EXPECT_TRUE(Ladefehlerzeilen().empty());
  EXPECT_FALSE(spielstand->wirdGeladen);
  EXPECT_EQ(weltkarte->Waffenvorrat, 42);
  EXPECT_EQ(spielstand->spielzeit, 77777);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_EQ(weltkarte->provinzen.size(), 18u);
  Laufe(60, 33);  // the clock goes on from the saved time
  EXPECT_GT(spielstand->spielzeit, 77777);
}

TEST_F(SpielstartLaden, OhneSpielstandEinNeuesSpielOhneMeldung) {
  StarteNeu();
  EXPECT_TRUE(Ladefehlerzeilen().empty());
  ErwarteNeuesSpiel("kein Spielstand");
}

TEST_F(SpielstartLaden, KaputterSpielstandEineZeileUndEinNeuesSpiel) {
  Laufe(20, 33);
  weltkarte->Waffenvorrat = 42;
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  const std::string satz = LiesDatei("Spielstaende/Probe.tsz");
  const std::string liste = LiesDatei("Spielstaende/Probe.tlz");
  struct FALL {
    const char* name;
    std::string tsz;  // the record file's bytes
    bool mitListe;
    const char* grund;  // part of the log line
  } faelle[] = {
      {"Satzdatei abgeschnitten", satz.substr(0, satz.size() / 2), true, "Probe.tsz"},
      {"Satzdatei kein gzip", "kein gzip", true, "Probe.tsz"},
      {"Satzdatei leer", "", true, "Probe.tsz"},
      {"Listendatei fehlt", satz, false, "Probe.tlz"},
  };
  for (const FALL& f : faelle) {
    SchreibeDatei("Spielstaende/Probe.tsz", f.tsz);
    if (f.mitListe) SchreibeDatei("Spielstaende/Probe.tlz", liste);
    else std::filesystem::remove("Spielstaende/Probe.tlz");
    StarteNeu();
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    ASSERT_EQ(zeilen.size(), 1u) << f.name;
    EXPECT_NE(zeilen[0].find(f.grund), std::string::npos) << f.name << ": " << zeilen[0];
    EXPECT_NE(zeilen[0].find("neues Spiel"), std::string::npos) << zeilen[0];
    ErwarteNeuesSpiel(f.name);
  }
}

// A save refused at start-up is moved aside with a log line naming where it went, so that
// the new game's first save under the same name does not overwrite it; a load asked for in
// play ("l") leaves a refused pair where it is.
TEST_F(SpielstartLaden, EinAbgelehnterSpielstandUeberlebtDasNeueSpiel) {
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  const std::string satz = LiesDatei("Spielstaende/Probe.tsz");
  const std::string kaputt = satz.substr(0, satz.size() - 3);
  const std::string liste = LiesDatei("Spielstaende/Probe.tlz");

  SchreibeDatei("Spielstaende/Probe.tsz", kaputt);
  EntferneProtokoll();
  DrueckeTaste(SDLK_l);
  Laufe(1, 0);
  EXPECT_EQ(Ladefehlerzeilen().size(), 1u);
  EXPECT_EQ(LiesDatei("Spielstaende/Probe.tsz"), kaputt);
  EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tsz.kaputt"));

  StarteNeu();
  ASSERT_EQ(Ladefehlerzeilen().size(), 1u);
  bool genannt = false;
  for (const std::string& zeile : ProtokollZeilen())
    genannt |= zeile.find("Spielstaende/Probe.tsz.kaputt") != std::string::npos;
  EXPECT_TRUE(genannt) << LiesDatei("Protokoll.log");
  ErwarteNeuesSpiel("abgelehnt");
  EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tsz"));
  DrueckeTaste(SDLK_s);
  Laufe(1, 33);
  ASSERT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz"));
  EXPECT_NE(LiesDatei("Spielstaende/Probe.tsz"), kaputt);
  EXPECT_EQ(LiesDatei("Spielstaende/Probe.tsz.kaputt"), kaputt);
  EXPECT_EQ(LiesDatei("Spielstaende/Probe.tlz.kaputt"), liste);

  // Refused again at the next start: the first pair moved aside stays as it was.
  SchreibeDatei("Spielstaende/Probe.tsz", "kein gzip");
  StarteNeu();
  EXPECT_EQ(LiesDatei("Spielstaende/Probe.tsz.kaputt"), kaputt);
  EXPECT_EQ(LiesDatei("Spielstaende/Probe.tsz.kaputt2"), "kein gzip");
}

}  // namespace
