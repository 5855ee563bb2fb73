#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/globale.h"
#include "core/hauptprogramm.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

int autosaves = 0;
int speicherungen = 0;
int ladungen = 0;
void ZaehleSpeichern(bool autosave) { ++(autosave ? autosaves : speicherungen); }
void ZaehleLaden() { ++ladungen; }

}  // namespace

// The game started headless on the artificial clock: the save store and the menu list,
// no display, map, objects or music. Save and load requests are counted.
class Hauptschleife : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    StarteSdlOhneBild();
    SetzeKuenstlicheUhr(START);
    SpeichereSpiel = ZaehleSpeichern;
    LadeSpiel = ZaehleLaden;
    spielstand = new SPIELSTAND();
    menueliste = new MENULISTE();
    StarteSpiel(1);
  }
  void TearDown() override {
    delete menueliste;
    menueliste = nullptr;
    delete spielstand;
    spielstand = nullptr;
    SDL_Quit();
    LeererOrdnerTest::TearDown();
  }
  // Runs passes; before each, the pass's own work takes `arbeit` ms on the clock.
  void Laufe(int durchlaeufe, uint32_t arbeit = 0) {
    for (int i = 0; i < durchlaeufe; ++i) {
      StelleUhrVor(arbeit);
      ASSERT_TRUE(Durchlauf());
    }
  }
  static constexpr uint32_t START = 10000;
};

TEST_F(Hauptschleife, TastenUndMausLenkenDasSpiel) {
  struct Fall {
    const char* name;
    std::function<void()> eingabe;
    bool spielende_vorher;
    bool beenden, zumStarter, spielpause;
    int autosaves, speicherungen, ladungen;
  } faelle[] = {
      {"Esc: Autosave, zurueck zum Starter", [] { DrueckeTaste(SDLK_ESCAPE); }, false,
       true, true, false, 1, 0, 0},
      {"Esc, danach s in derselben Schlange: beides wird behandelt",
       [] { DrueckeTaste(SDLK_ESCAPE); DrueckeTaste(SDLK_s); }, false, true, true, false, 1, 1, 0},
      {"Esc doppelt (Tastenwiederholung): ein Autosave",
       [] { DrueckeTaste(SDLK_ESCAPE); DrueckeTaste(SDLK_ESCAPE); }, false, true, true, false, 1, 0,
       0},
      {"Fenster schliessen: nichts gespeichert, kein Starter", [] { SchliesseFenster(); }, false,
       true, false, false, 0, 0, 0},
      {"p haelt an", [] { DrueckeTaste(SDLK_p); }, false, false, false, true, 0, 0, 0},
      {"p p laeuft weiter", [] { DrueckeTaste(SDLK_p); DrueckeTaste(SDLK_p); }, false,
       false, false, false, 0, 0, 0},
      {"s speichert, l laedt", [] { DrueckeTaste(SDLK_s); DrueckeTaste(SDLK_l); }, false,
       false, false, false, 0, 1, 1},
      {"nach Spielende: s, l und Esc speichern und laden nichts",
       [] { DrueckeTaste(SDLK_s); DrueckeTaste(SDLK_l); DrueckeTaste(SDLK_ESCAPE); }, true,
       true, true, false, 0, 0, 0},
      {"p auch nach Spielende", [] { DrueckeTaste(SDLK_p); }, true, false, false, true, 0, 0, 0},
      {"Ansicht, Ebenen, Menues, Musik, Bildschirmfoto und Maus ohne Anzeige",
       [] {
         for (SDLKey taste : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_PAGEUP,
                              SDLK_PAGEDOWN, SDLK_t, SDLK_b, SDLK_F1, SDLK_F9, SDLK_a})
           DrueckeTaste(taste);
         for (int knopf = 1; knopf <= 5; ++knopf) KlickeMaus(300, 200, knopf);
       },
       false, false, false, false, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    beenden = zumStarter = spielpause = false;
    spielende = f.spielende_vorher;
    autosaves = speicherungen = ladungen = 0;
    f.eingabe();
    ASSERT_TRUE(Durchlauf()) << f.name;
    EXPECT_EQ(beenden, f.beenden) << f.name;
    EXPECT_EQ(zumStarter, f.zumStarter) << f.name;
    EXPECT_EQ(spielpause, f.spielpause) << f.name;
    EXPECT_EQ(autosaves, f.autosaves) << f.name;
    EXPECT_EQ(speicherungen, f.speicherungen) << f.name;
    EXPECT_EQ(ladungen, f.ladungen) << f.name;
    EXPECT_EQ(Durchlauf(), !f.beenden) << f.name << ": the loop ends at the next pass";
  }
}

TEST_F(Hauptschleife, MausBewegungUndKlickSetzenDenZeiger) {
  EXPECT_EQ(maus, POSITION(10, 10, 0));  // where the start-up puts it
  BewegeMaus(123, 45);
  Laufe(1);
  EXPECT_EQ(maus, POSITION(123, 45, 0));
  KlickeMaus(7, 8, SDL_BUTTON_LEFT);
  Laufe(1);
  EXPECT_EQ(maus, POSITION(7, 8, 0));
}

TEST_F(Hauptschleife, PausenHaltenDieSpielzeitAnNichtDieBildrate) {
  // 33 ms a pass: the 32nd pass is the first a second (1023 ms) after the first.
  Laufe(32);
  EXPECT_EQ(bildrate, 31);
  EXPECT_EQ(spielstand->spielzeit, 1023);
  DrueckeTaste(SDLK_p);
  Laufe(31 * 3);
  EXPECT_TRUE(spielpause);
  EXPECT_EQ(spielstand->spielzeit, 1023);
  EXPECT_EQ(bildrate, 31);
  DrueckeTaste(SDLK_p);
  Laufe(31);
  EXPECT_FALSE(spielpause);
  EXPECT_EQ(spielstand->spielzeit, 2046);
}

TEST_F(Hauptschleife, EinDurchlaufDauertDreiunddreissigMillisekunden) {
  Laufe(1);      // the first pass waits its whole frame
  Laufe(1, 10);  // a pass that worked 10 ms sleeps the rest
  Laufe(1, 40);  // a slow pass does not sleep and is not made up
  Laufe(1, 33);
  Laufe(1, 5);
  EXPECT_EQ(KuenstlicheSchlaefe(), (std::vector<uint32_t>{33, 23, 28}));
  EXPECT_EQ(Jetzt(), START + 33 + 10 + 23 + 40 + 33 + 5 + 28);
}

TEST_F(Hauptschleife, AutosaveAlleFuenfMinutenAuchUeberDenZaehlerueberlauf) {
  SetzeHauptschleifeZurueck();
  SetzeKuenstlicheUhr(0xFFFFFFFFu - 1000);  // the tick counter wraps in the first second
  Laufe(1);          // the marks are taken; 33 ms of sleep
  Laufe(100, 1000);  // past the wrap
  EXPECT_EQ(autosaves, 0);
  Laufe(1, 300000 - 100033 - 1);
  EXPECT_EQ(autosaves, 0);
  Laufe(1, 1);  // five minutes after the first pass
  EXPECT_EQ(autosaves, 1);
  DrueckeTaste(SDLK_p);  // pausing does not stop it
  Laufe(1, 299000);
  EXPECT_EQ(autosaves, 1);
  Laufe(1, 1000);
  EXPECT_TRUE(spielpause);
  EXPECT_EQ(autosaves, 2);
}

TEST_F(Hauptschleife, StartProtokolliertUndOeffnetNichtsOhneSpielstand) {
  const std::vector<std::string> erwartet = {"Versuche, Spielsystem einzurichten",
                                             "Spielsystem eingerichtet"};
  EXPECT_EQ(ProtokollZeilen(), erwartet);
  EXPECT_EQ(ladungen, 0);
  EXPECT_EQ(Zufall(), 41);  // seeded with the given seed (the first number after srand(1))
}

TEST_F(Hauptschleife, GespeichertesSpielWirdBeimStartGeladen) {
  SchreibeDatei("Konfig.cfg", "SpielName:alt\n");
  SchreibeDatei("Spielstaende/alt.tsz", "x");
  delete spielstand;
  spielstand = new SPIELSTAND();
  StarteSpiel(1);
  EXPECT_EQ(ladungen, 1);
}
