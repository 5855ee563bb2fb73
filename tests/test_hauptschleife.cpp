/*
 * Drives the game's main loop one pass at a time on an artificial clock and compares the globals
 * it leaves behind with the expected values. A test queues key, mouse or window events, or moves
 * the clock on, then calls Durchlauf(), which handles whatever is queued and sleeps off the rest
 * of its 33 ms. Saving and loading go through replaced functions that only count, so the tests see
 * requests rather than save files. The fixture must set the clock, counters, store and menu list
 * before StarteSpiel(); the derived fixture adds a display on top and removes it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "display/anzeige.h"
#include "display/musik.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

int autosaves = 0;
int speicherungen = 0;
int ladungen = 0;
bool speichernGelingt = true;  // what every counted save answers
// Counts the attempt before it answers, so a save that fails is counted too: a failing Esc still
// expects one autosave. The conditional yields the counter itself, not a copy, which is why it can
// be incremented.
bool ZaehleSpeichern(bool autosave) {
  ++(autosave ? autosaves : speicherungen);
  return speichernGelingt;
}
// Leaves the game state untouched, so the pass that handled the load key can be checked like any
// other.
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
    autosaves = speicherungen = ladungen = 0;
    speichernGelingt = true;
    // Both replacements must be in place before StarteSpiel(), which itself calls LadeSpiel when
    // it finds a saved game.
    SpeichereSpiel = ZaehleSpeichern;
    LadeSpiel = ZaehleLaden;
    spielstand = new SPIELSTAND();
    menueliste = new MENULISTE();
    StarteSpiel(1);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp; SDL is shut down only once the menu list and the
    // store are gone.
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
      // True means the loop wants another pass. A failure here leaves only Laufe, not the test
      // that called it.
      ASSERT_TRUE(Durchlauf());
    }
  }
  static constexpr uint32_t START = 10000;
};

// Each case queues its whole input first and then runs one pass, so events of one case meet in the
// same queue. Esc twice shows the rule: once an autosave has succeeded the second Esc saves
// nothing (1 autosave), but after a failure the game is still running and the second tries again
// (2).
TEST_F(Hauptschleife, TastenUndMausLenkenDasSpiel) {
  struct Fall {
    const char* name;
    std::function<void()> eingabe;
    // After the end of the game, s, l and Esc neither save nor load; Esc then leaves even where a
    // save would fail.
    bool spielende_vorher;
    bool beenden, zumStarter, spielpause;
    int autosaves, speicherungen, ladungen;
    bool gelingt = true;  // what the saves answer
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
      {"Esc, das Autosave scheitert: das Spiel laeuft weiter", [] { DrueckeTaste(SDLK_ESCAPE); },
       false, false, false, false, 1, 0, 0, false},
      {"Esc doppelt, beide scheitern: jedes versucht es",
       [] { DrueckeTaste(SDLK_ESCAPE); DrueckeTaste(SDLK_ESCAPE); }, false, false, false, false, 2,
       0, 0, false},
      {"Esc scheitert, dann Fenster schliessen: zu ohne weiteres Speichern, kein Starter",
       [] { DrueckeTaste(SDLK_ESCAPE); SchliesseFenster(); }, false, true, false, false, 1, 0, 0,
       false},
      {"s scheitert: das Spiel laeuft weiter", [] { DrueckeTaste(SDLK_s); }, false, false, false,
       false, 0, 1, 0, false},
      {"nach Spielende verlaesst Esc das Spiel, ohne zu speichern",
       [] { DrueckeTaste(SDLK_ESCAPE); }, true, true, true, false, 0, 0, 0, false},
      {"Ansicht, Ebenen, Menues, Musik, Bildschirmfoto und Maus ohne Anzeige",
       [] {
         for (SDLKey taste : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_PAGEUP,
                              SDLK_PAGEDOWN, SDLK_t, SDLK_b, SDLK_F1, SDLK_F9, SDLK_a})
           DrueckeTaste(taste);
         // Buttons 1 to 5 are left, middle, right, wheel up and wheel down. There is no display
         // here, so the view keys and clicks must cope with a null display.
         for (int knopf = 1; knopf <= 5; ++knopf) KlickeMaus(300, 200, knopf);
       },
       false, false, false, false, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    // The flags are globals that outlast a pass; without this reset a pause or a quit from one
    // case would decide the next.
    beenden = zumStarter = spielpause = false;
    spielende = f.spielende_vorher;
    autosaves = speicherungen = ladungen = 0;
    speichernGelingt = f.gelingt;
    f.eingabe();
    ASSERT_TRUE(Durchlauf()) << f.name;
    EXPECT_EQ(beenden, f.beenden) << f.name;
    EXPECT_EQ(zumStarter, f.zumStarter) << f.name;
    EXPECT_EQ(spielpause, f.spielpause) << f.name;
    EXPECT_EQ(autosaves, f.autosaves) << f.name;
    EXPECT_EQ(speicherungen, f.speicherungen) << f.name;
    EXPECT_EQ(ladungen, f.ladungen) << f.name;
    // The pass that handles Esc still finishes and answers true; only the following one answers
    // false.
    EXPECT_EQ(Durchlauf(), !f.beenden) << f.name << ": the loop ends at the next pass";
  }
}

TEST_F(Hauptschleife, MausBewegungUndKlickSetzenDenZeiger) {
  EXPECT_EQ(maus, POSITION(10, 10, 0));  // where the start-up puts it
  BewegeMaus(123, 45);
  Laufe(1);
  EXPECT_EQ(maus, POSITION(123, 45, 0));
  // A click carries its own position: the pointer goes to (7, 8) without a movement event before
  // it.
  KlickeMaus(7, 8, SDL_BUTTON_LEFT);
  Laufe(1);
  EXPECT_EQ(maus, POSITION(7, 8, 0));
}

// Pass n begins 33 * (n - 1) ms after the first, so the 32nd begins at 31 * 33 = 1023 ms, with 31
// passes in that second. Play time grows by the measured 1023 ms, not by a flat 1000.
TEST_F(Hauptschleife, PausenHaltenDieSpielzeitAnNichtDieBildrate) {
  // 33 ms a pass: the 32nd pass is the first a second (1023 ms) after the first.
  Laufe(32);
  EXPECT_EQ(bildrate, 31);
  EXPECT_EQ(spielstand->spielzeit, 1023);
  DrueckeTaste(SDLK_p);
  // Three more measuring spans of 31 passes, 3069 ms in all, ending exactly on a measurement. The
  // number of passes matters: it keeps the next 31 in step with the seconds.
  Laufe(31 * 3);
  EXPECT_TRUE(spielpause);
  EXPECT_EQ(spielstand->spielzeit, 1023);
  EXPECT_EQ(bildrate, 31);
  DrueckeTaste(SDLK_p);
  Laufe(31);
  EXPECT_FALSE(spielpause);
  // 1023 + 1023: the paused 3069 ms are not added afterwards.
  EXPECT_EQ(spielstand->spielzeit, 2046);
}

TEST_F(Hauptschleife, EinDurchlaufDauertDreiunddreissigMillisekunden) {
  Laufe(1);      // the first pass waits its whole frame
  Laufe(1, 10);  // a pass that worked 10 ms sleeps the rest
  Laufe(1, 40);  // a slow pass does not sleep and is not made up
  Laufe(1, 33);
  Laufe(1, 5);
  // Passes of 40 and 33 ms fill their frame and leave no entry. The 7 ms overrun of the slow one
  // is not deducted later: the last pass sleeps 33 - 5 = 28, not 21.
  EXPECT_EQ(KuenstlicheSchlaefe(), (std::vector<uint32_t>{33, 23, 28}));
  EXPECT_EQ(Jetzt(), START + 33 + 10 + 23 + 40 + 33 + 5 + 28);
}

TEST_F(Hauptschleife, AutosaveAlleFuenfMinutenAuchUeberDenZaehlerueberlauf) {
  // Makes the next pass take its time marks afresh; marks from the start-up at 10000 would not fit
  // the clock set below.
  SetzeHauptschleifeZurueck();
  SetzeKuenstlicheUhr(0xFFFFFFFFu - 1000);  // the tick counter wraps in the first second
  Laufe(1);          // the marks are taken; 33 ms of sleep
  Laufe(100, 1000);  // past the wrap
  EXPECT_EQ(autosaves, 0);
  // The first pass slept 33 ms and the hundred slow ones took 1000 each without sleeping, 100033
  // in all. This brings the clock to 299999 ms after the first pass, one short of the limit.
  Laufe(1, 300000 - 100033 - 1);
  EXPECT_EQ(autosaves, 0);
  Laufe(1, 1);  // five minutes after the first pass
  EXPECT_EQ(autosaves, 1);
  DrueckeTaste(SDLK_p);  // pausing does not stop it
  // The saving pass worked 1 ms and slept 32, so this one stands at 299032 ms since the autosave;
  // the next, at 300032, is past the limit.
  Laufe(1, 299000);
  EXPECT_EQ(autosaves, 1);
  Laufe(1, 1000);
  EXPECT_TRUE(spielpause);
  EXPECT_EQ(autosaves, 2);
}

TEST_F(Hauptschleife, StartProtokolliertUndOeffnetNichtsOhneSpielstand) {
  const std::vector<std::string> erwartet = {"Versuche, Spielsystem einzurichten",
                                             "Spielsystem eingerichtet"};
  // Compares the whole log, so an additional line at start-up fails the test too.
  EXPECT_EQ(ProtokollZeilen(), erwartet);
  EXPECT_EQ(ladungen, 0);
  // Holds only while the start-up draws no random number after seeding; one more draw there would
  // shift the sequence.
  EXPECT_EQ(Zufall(), 41);  // seeded with the given seed (the first number after srand(1))
}

TEST_F(Hauptschleife, GespeichertesSpielWirdBeimStartGeladen) {
  SchreibeDatei("Konfig.cfg", "SpielName:alt\n");
  SchreibeDatei("Spielstaende/alt.tsz", "x");
  // The store from SetUp was created while the folder was still empty, so a new one is made once
  // both files exist. The single load counted comes from the second StarteSpiel(), as the first
  // one loads nothing.
  delete spielstand;
  spielstand = new SPIELSTAND();
  StarteSpiel(1);
  EXPECT_EQ(ladungen, 1);
}

// A sound library without a device: the music stays silent.
class STUMMERSPIELER : public SPIELER {
 public:
  bool Bereit() override { return false; }
  bool Starte(const std::string&) override { return false; }
  bool Spielt() override { return false; }
  void SetzeLautstaerke(int) override {}
  void Schliesse() override {}
};

// The switch is independent of the sound device: it flips although the player is never ready and
// starts nothing.
TEST_F(Hauptschleife, F1SchaltetDieMusikAusUndAn) {
  musik = new MUSIK(std::make_unique<STUMMERSPIELER>());
  DrueckeTaste(SDLK_F1);
  Laufe(1);
  EXPECT_FALSE(musik->an);
  DrueckeTaste(SDLK_F1);
  Laufe(1);
  EXPECT_TRUE(musik->an);
  delete musik;
  musik = nullptr;
}

// With the display (built headless from stand-in pictures): the keys and buttons that move
// the view, change the layer, skip frames and take a screenshot.
class HauptschleifeMitAnzeige : public Hauptschleife {
 protected:
  void SetUp() override {
    // The game is started first, without a display; the pictures and the font must be written
    // before the display that is built from them.
    Hauptschleife::SetUp();
    SchreibeTestgrafiken();
    ASSERT_TRUE(SchreibeTestschrift());
    ASSERT_NE(ErzeugeTestanzeige(), nullptr);
    ASSERT_FALSE(beenden);
  }
  void TearDown() override {
    // The display goes before the base class shuts SDL down.
    delete anzeige;
    anzeige = nullptr;
    Hauptschleife::TearDown();
  }
};

TEST_F(HauptschleifeMitAnzeige, FensterTraegtDenNamenDesSpiels) {
  EXPECT_EQ(Fenstertitel(), "Trebolandium");
}

// Arrows shift the view by 10, layers stay within 0 and 2, and t steps the frame skip through 1, 2
// and back to 0. A right click makes the clicked point the centre: (300, 200) less (320, 240)
// gives (-20, -40), on the same layer.
TEST_F(HauptschleifeMitAnzeige, TastenUndMausBewegenDieAnsicht) {
  struct Fall {
    const char* name;
    std::function<void()> eingabe;
    POSITION ansicht;  // from (0, 0, 2), the top layer of three
    int32_t bildsprung;
  } faelle[] = {
      {"hoch", [] { DrueckeTaste(SDLK_UP); }, {0, -10, 2}, 0},
      {"runter", [] { DrueckeTaste(SDLK_DOWN); }, {0, 10, 2}, 0},
      {"rechts, rechts, links",
       [] { DrueckeTaste(SDLK_RIGHT); DrueckeTaste(SDLK_RIGHT); DrueckeTaste(SDLK_LEFT); },
       {10, 0, 2}, 0},
      {"Bild auf auf der obersten Ebene", [] { DrueckeTaste(SDLK_PAGEUP); }, {0, 0, 2}, 0},
      {"Bild ab", [] { DrueckeTaste(SDLK_PAGEDOWN); }, {0, 0, 1}, 0},
      {"dreimal Bild ab: nicht unter Ebene 0",
       [] { for (int i = 0; i < 3; ++i) DrueckeTaste(SDLK_PAGEDOWN); }, {0, 0, 0}, 0},
      {"Rad hoch: eine Ebene tiefer", [] { KlickeMaus(300, 300, SDL_BUTTON_WHEELUP); }, {0, 0, 1},
       0},
      {"Rad hoch, Rad runter",
       [] { KlickeMaus(300, 300, SDL_BUTTON_WHEELUP); KlickeMaus(300, 300, SDL_BUTTON_WHEELDOWN); },
       {0, 0, 2}, 0},
      {"Rechtsklick mit nur dem Hauptmenue zentriert",
       [] { KlickeMaus(300, 200, SDL_BUTTON_RIGHT); }, {300 - 320, 200 - 240, 2}, 0},
      {"Mittelklick auf leeren Boden aendert nichts",
       [] { KlickeMaus(300, 200, SDL_BUTTON_MIDDLE); }, {0, 0, 2}, 0},
      {"t", [] { DrueckeTaste(SDLK_t); }, {0, 0, 2}, 1},
      {"t t", [] { DrueckeTaste(SDLK_t); DrueckeTaste(SDLK_t); }, {0, 0, 2}, 2},
      {"t t t", [] { for (int i = 0; i < 3; ++i) DrueckeTaste(SDLK_t); }, {0, 0, 2}, 0},
  };
  for (const Fall& f : faelle) {
    // Each case starts from the same view, so the expected values are not sums over earlier cases.
    anzeige->ansicht = POSITION(0, 0, 2);
    anzeige->bildsprung = 0;
    f.eingabe();
    ASSERT_TRUE(Durchlauf()) << f.name;
    EXPECT_EQ(anzeige->ansicht, f.ansicht) << f.name;
    EXPECT_EQ(anzeige->bildsprung, f.bildsprung) << f.name;
  }
  EXPECT_FALSE(beenden);
  EXPECT_EQ(autosaves + speicherungen + ladungen, 0);
}

TEST_F(HauptschleifeMitAnzeige, F9SchreibtEinBildschirmfoto) {
  // A pass without the key comes first, to show that drawing alone writes no picture.
  Laufe(1);
  EXPECT_EQ(LiesDatei("Bildschirm.bmp"), "");
  DrueckeTaste(SDLK_F9);
  Laufe(1);
  // "BM" is the signature at the start of a BMP file; the picture's content is not compared.
  EXPECT_EQ(LiesDatei("Bildschirm.bmp").substr(0, 2), "BM");
}
