// Starting the game from the start screen and the launcher's event loop: what the start
// button writes and hands over, when it refuses, and how the loop ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "hilfe/starter.h"
#include "launcher/bildschirm.h"
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "platform/uhr.h"
#include "platform/video.h"
#include "savegame/kompression.h"
#include "testhilfe.h"

using namespace Starter;

namespace {

const int START_X = 550, START_Y = 130;
const int ENDE_X = 610, ENDE_Y = 450;
const int VOR_X = 360, VOR_Y = 130;
const int AUTOSAVE_X = 130, AUTOSAVE_Y = 130;

void TippeName(const std::string& name) {
  for (char c : name) {
    const bool gross = c >= 'A' && c <= 'Z';
    TippeTaste(static_cast<SDLKey>(gross ? c - 'A' + 'a' : c), gross);
  }
}

std::string SpielNameInKonfig() {
  const std::string text = LiesDatei("Konfig.cfg");
  const std::size_t anfang = text.find("SpielName:");
  if (anfang == std::string::npos) return "<keiner>";
  return text.substr(anfang + 10, text.find('\n', anfang) - anfang - 10);
}

Tasten::Taste* StartTaste() { return *std::next(tastenliste.begin(), 9); }

// The start was refused with the note: nothing handed over, the start screen still running.
void ErwarteAbgelehntenStart(const char* hinweis) {
  EXPECT_TRUE(gestarteteProgramme.empty());
  EXPECT_FALSE(beenden);
  EXPECT_TRUE(bildschirm->LaeuftNoch());
  EXPECT_EQ(StartTaste()->hinweis.anmerkung, hinweis);
}

}  // namespace

class Spielstart : public StarterTest {};

TEST_F(Spielstart, NeuesSpielOhneNamenStartetNicht) {
  std::filesystem::create_directory("Spielstaende");
  Starte();
  for (int i = 0; i < 2; ++i) {
    Klicke(START_X, START_Y);
    Laufe();
    EXPECT_EQ(StartTaste()->hinweis.anmerkung, "Bitte erst einen Spielnamen eingeben!");
    EXPECT_FALSE(beenden);
    EXPECT_TRUE(gestarteteProgramme.empty());
    EXPECT_FALSE(Gibt("Konfig.cfg"));
    EXPECT_FALSE(Gibt("Spielstaende/liste.sav"));
  }
  // The autosave's own name is refused in any spelling.
  TippeName("AutoSAVE");
  Klicke(START_X, START_Y);
  Laufe();
  EXPECT_EQ(StartTaste()->hinweis.anmerkung, "Dieser Name ist der Autospeicherung vorbehalten!");
  EXPECT_TRUE(gestarteteProgramme.empty());
  EXPECT_FALSE(Gibt("Konfig.cfg"));
  EXPECT_FALSE(Gibt("Spielstaende/liste.sav"));
}

TEST_F(Spielstart, NeuesSpielTraegtSichEinSchreibtKonfigUndUebergibt) {
  SchreibeDatei("Spielstaende/liste.sav", "alt\n");
  SchreibeDatei("Konfig.cfg", "GrafikName:Winter\nHimmel:1\n");
  Starte();
  Klicke(START_X, START_Y);  // no name yet
  Laufe();
  TippeName("Probe1");
  Klicke(100, 280);  // 800 by 600
  Klicke(START_X, START_Y);
  Laufe();
  EXPECT_EQ(gestarteteProgramme, std::vector<std::string>{"TB"});
  EXPECT_TRUE(beenden);
  EXPECT_FALSE(bildschirm->LaeuftNoch());
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "alt\nProbe1\n");
  EXPECT_EQ(LiesDatei("Konfig.cfg"),
            "AufloesungY:600\nAufloesungBPP:0\nAlpha:0\nAufloesungX:800\nKarteX:0\nKarteY:0\nInsel:0\n"
            "Rohstoffe:0\nProvGeschw:0\nFenster:0\nHimmel:1\nSpielName:Probe1\nGrafikName:Winter\n");
}

TEST_F(Spielstart, GespeichertesSpielLaesstDieListeInRuhe) {
  SchreibeDatei("Spielstaende/liste.sav", "b\n");
  LegeSpielAn("b", "b");
  Starte();
  TippeName("x");
  Klicke(VOR_X, VOR_Y);
  Klicke(START_X, START_Y);
  Laufe();
  EXPECT_EQ(gestarteteProgramme.size(), 1u);
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "b\n");
  EXPECT_EQ(SpielNameInKonfig(), "b");
}

TEST_F(Spielstart, UebernimmtDieAutospeicherungUnterDemSpielnamen) {
  struct Fall {
    const char* name;
    bool gespeichertesSpiel;  // b selected, else a new game named Probe1
    bool autosaveGewaehlt;
    const char* ziel;
    const char* zielInhalt;  // content of the target's .tsz after the start
  } faelle[] = {
      {"b mit Autospeicherung", true, true, "b", "auto.tsz"},
      {"b ohne Wahl", true, false, "b", "b.tsz"},
      {"neues Spiel mit Autospeicherung", false, true, "Probe1", "auto.tsz"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all("Spielstaende");
    SchreibeDatei("Spielstaende/liste.sav", "b\n");
    LegeGanzesSpielAn("b", "b");
    LegeGanzesSpielAn("Autosave", "auto");
    Starte();
    if (f.gespeichertesSpiel)
      Klicke(VOR_X, VOR_Y);
    else
      TippeName("Probe1");
    if (f.autosaveGewaehlt) Klicke(AUTOSAVE_X, AUTOSAVE_Y);
    Klicke(START_X, START_Y);
    Laufe();
    EXPECT_EQ(gestarteteProgramme, std::vector<std::string>{"TB"});
    gestarteteProgramme.clear();
    EXPECT_EQ(Entpackt(std::string("Spielstaende/") + f.ziel + ".tsz"), f.zielInhalt);
    EXPECT_EQ(Entpackt(std::string("Spielstaende/") + f.ziel + ".tlz"),
              std::string(f.zielInhalt, std::strlen(f.zielInhalt) - 4) + ".tlz");
    EXPECT_EQ(std::filesystem::exists("Spielstaende/Autosave.tsz"), !f.autosaveGewaehlt);
    EXPECT_EQ(std::filesystem::exists("Spielstaende/Autosave.tlz"), !f.autosaveGewaehlt);
    EXPECT_EQ(SpielNameInKonfig(), f.ziel);
    ZerstoereStarterObjekte();
  }
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "b\nProbe1\n");
}

// When "Konfig.cfg" cannot be written, the game would start with the old settings; the
// launcher stays on its screen instead, and the autosave it was asked to continue is not
// taken over: the game "b" keeps its pair, the autosave its own.
TEST_F(Spielstart, BleibtWennKonfigNichtGeschriebenWird) {
  std::filesystem::create_directory("Konfig.cfg");
  SchreibeDatei("Spielstaende/liste.sav", "b\n");
  LegeSpielAn("b", "b");
  LegeSpielAn("Autosave", "auto");
  Starte();
  Klicke(VOR_X, VOR_Y);
  Klicke(AUTOSAVE_X, AUTOSAVE_Y);
  Klicke(START_X, START_Y);
  Laufe();
  ErwarteAbgelehntenStart("Konfig.cfg kann nicht geschrieben werden!");
  EXPECT_EQ(LiesDatei("Spielstaende/b.tsz"), "b.tsz");
  EXPECT_EQ(LiesDatei("Spielstaende/Autosave.tsz"), "auto.tsz");
  EXPECT_EQ(LiesDatei("Spielstaende/Autosave.tlz"), "auto.tlz");
  bildschirm->zeichneMenue(0, 0);  // still drawing
}

// An autosave that is not whole, or that cannot be moved under the game's name, is not
// taken over, and the game is not started either: its next autosave would write over the
// autosave the player asked to continue. The start screen says why, and the autosave and
// the game "b" keep every byte.
TEST_F(Spielstart, BleibtWennDieAutospeicherungNichtUebernommenWird) {
  struct Fall {
    const char* name;
    const char* abgeschnitten;       // the autosave's file cut after 40,000 bytes
    const char* ordner;              // a folder in the way
    std::set<std::string> stoerung;  // operations the system refuses
  } faelle[] = {
      {"Satzdatei abgeschnitten", "Spielstaende/Autosave.tsz", nullptr, {}},
      {"Listendatei abgeschnitten", "Spielstaende/Autosave.tlz", nullptr, {}},
      {"Arbeitsname von b belegt", nullptr, "Spielstaende/b.tsz.neu/voll", {}},
      {"kein Umbenennen, keine zweiten Namen", nullptr, nullptr, {"Umbenennen", "Verknuepfen"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all("Spielstaende");
    SchreibeDatei("Spielstaende/liste.sav", "b\n");
    LegeGanzesSpielAn("b", "b");
    // An autosave of some size: 100,000 bytes that do not compress.
    std::minstd_rand zufall(4711);
    std::vector<uint8_t> rauschen(100000);
    for (uint8_t& byte : rauschen) byte = static_cast<uint8_t>(zufall());
    for (const char* endung : {".tsz", ".tlz"}) {
      std::string fehler;
      ASSERT_TRUE(SchreibeKomprimiert(std::string("Spielstaende/Autosave") + endung, rauschen, fehler)) << fehler;
    }
    if (f.abgeschnitten) std::filesystem::resize_file(f.abgeschnitten, 40000);
    if (f.ordner) std::filesystem::create_directories(f.ordner);
    const auto vorher = Spielstaende();
    Starte();
    Klicke(VOR_X, VOR_Y);
    Klicke(AUTOSAVE_X, AUTOSAVE_Y);
    Laufe();
    ASSERT_TRUE(autoSaveFortsetzen);
    {
      PaarStoerung stoerung(f.stoerung);
      Klicke(START_X, START_Y);
      Laufe();
    }
    ErwarteAbgelehntenStart("Autospeicherung kann nicht \xFC" "bernommen werden!");
    EXPECT_EQ(Spielstaende(), vorher);
    ZerstoereStarterObjekte();
  }
}

// "Konfig.cfg" is replaced whole: the new file is written beside it and moved over it, so
// the old file is never emptied on the way (a second name for it keeps the old text).
// Where no file can be made beside it, it is written in place.
TEST_F(Spielstart, KonfigWirdGanzErsetzt) {
  SchreibeDatei("Konfig.cfg", "Himmel:1\n");
  std::filesystem::create_hard_link("Konfig.cfg", "alt.cfg");
  Starte();
  TippeName("Probe1");
  Klicke(START_X, START_Y);
  Laufe();
  EXPECT_EQ(SpielNameInKonfig(), "Probe1");
  EXPECT_EQ(LiesDatei("alt.cfg"), "Himmel:1\n");
  EXPECT_FALSE(Gibt("Konfig.cfg.neu"));
  ZerstoereStarterObjekte();

  std::filesystem::remove("Konfig.cfg");
  std::filesystem::rename("alt.cfg", "Konfig.cfg");
  std::filesystem::create_hard_link("Konfig.cfg", "alt.cfg");
  std::filesystem::create_directory("Konfig.cfg.neu");  // nothing can be made beside it
  gestarteteProgramme.clear();
  Starte();
  TippeName("Probe2");
  Klicke(START_X, START_Y);
  Laufe();
  EXPECT_EQ(gestarteteProgramme.size(), 1u);
  EXPECT_EQ(SpielNameInKonfig(), "Probe2");
  EXPECT_EQ(LiesDatei("alt.cfg"), LiesDatei("Konfig.cfg")) << "in place";
}

TEST_F(Spielstart, FehlendesSpielprogrammBeendetDenStarter) {
  uebergabe = UebergibProzess;  // the real hand-over: there is no ./TB here
  Starte();
  TippeName("Probe1");
  Klicke(START_X, START_Y);
  Ereignisschleife();  // ends without drawing again
  EXPECT_TRUE(uebergabeFehlgeschlagen);
  EXPECT_TRUE(Gibt("Konfig.cfg"));
  EXPECT_NE(LiesDatei("Protokoll.log").find("./TB"), std::string::npos);
  ZerstoereStarterObjekte();  // the screen's second shut-down is harmless
}

class Ereignisschleife_ : public StarterTest {};

TEST_F(Ereignisschleife_, BeendenSchreibtNichts) {
  SchreibeDatei("Konfig.cfg", "Himmel:1\n");
  Starte();
  Klicke(440, 320);  // nicer sky: not written
  Klicke(ENDE_X, ENDE_Y);
  Ereignisschleife();
  EXPECT_TRUE(beenden);
  EXPECT_TRUE(gestarteteProgramme.empty());
  EXPECT_EQ(LiesDatei("Konfig.cfg"), "Himmel:1\n");
  EXPECT_FALSE(Gibt("Spielstaende/liste.sav"));
}

TEST_F(Ereignisschleife_, StartNachBeendenImSelbenSchubStartetDochNoch) {
  Starte();
  TippeName("a");
  Klicke(ENDE_X, ENDE_Y);
  Klicke(START_X, START_Y);
  Ereignisschleife();
  EXPECT_EQ(gestarteteProgramme, std::vector<std::string>{"TB"});
}

TEST_F(Ereignisschleife_, FensterSchliessenAendertNichts) {
  Starte();
  SchliesseFenster();
  Laufe();
  EXPECT_FALSE(beenden);
}

// The window's close box is ignored, but Ctrl+C and the system's request to end still
// end the launcher.
TEST_F(Ereignisschleife_, UnterbrechungBeendetDenStarter) {
  for (int signal : {SIGINT, SIGTERM}) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      Starte();
      raise(signal);
      Laufe();
      _exit(beenden ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
  }
}

TEST_F(Ereignisschleife_, JederKnopfUndDasRadKlickenUndSetzenDenZeiger) {
  Starte();
  KlickeMaus(440, 240, SDL_BUTTON_WHEELDOWN);  // no sky -> 0
  Laufe();
  EXPECT_EQ(konfig->Himmel, 0);
  KlickeMaus(440, 320, SDL_BUTTON_RIGHT);
  Laufe();
  EXPECT_EQ(konfig->Himmel, 2);
  EXPECT_EQ(zeigerX, 440);
  EXPECT_EQ(zeigerY, 320);
  BewegeMaus(12, 34);
  Laufe();
  EXPECT_EQ(zeigerX, 12);
  EXPECT_EQ(zeigerY, 34);
}

TEST_F(Ereignisschleife_, FehlendeSchriftWirdGemeldet) {
  std::filesystem::remove("HATTEN.TTF");
  testing::internal::CaptureStderr();
  const int ergebnis = StarterHauptprogramm();
  const std::string meldung = testing::internal::GetCapturedStderr();
  EXPECT_NE(ergebnis, 0);
  EXPECT_NE(meldung.find("HATTEN.TTF"), std::string::npos);
}

// A display that does not answer at once: after one failed try the launcher's video starts
// on the next; after all four failed, setting its mode starts it once more. Either way the
// window opens with its caption. Without any display it ends with an error.
TEST_F(Ereignisschleife_, FensterNachGescheitertemVideostart) {
  SetzeKuenstlicheUhr(0);
  for (int scheitern : {1, 4}) {
    SCOPED_TRACE(scheitern);
    LasseVideostartScheitern(scheitern);
    ErzeugeStarterObjekte();
    EXPECT_TRUE(bildschirm->IstBereit());
    EXPECT_EQ(Fenstertitel(), "Trebolandium");
    ZerstoereStarterObjekte();
  }
  setenv("SDL_VIDEODRIVER", "gibtsnicht", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(StarterHauptprogramm(), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Fenster kann nicht"), std::string::npos);
  int keinFenster = 0;
  for (const std::string& zeile : ProtokollZeilen()) keinFenster += zeile.rfind("Kein Fenster", 0) == 0;
  EXPECT_EQ(keinFenster, 1);
  SetzeEchteUhr();
}
