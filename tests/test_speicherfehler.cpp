// A save that does not reach the disk, seen by the player: the sign in the middle of the
// view, and Esc staying in the game until its autosave is written. The whole game with
// its real saves; the failures come from the pair's fault hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t KASTENRAND = 0x80C480;  // the outer colour of the tooltip's box
constexpr uint32_t FUENF_MINUTEN = 300000;

bool Gespeichert(const std::string& name) { return fs::exists("Spielstaende/" + name + ".tsz"); }

class Speicherfehler : public SpielTest {
 protected:
  // Draws one frame as a pass does (also once the loop has ended) and tells whether it
  // shows the sign: in the middle of the view, its box whole with nothing drawn over its
  // corners.
  bool ZeigtSchild() {
    SpieleBild();
    const SDL_Rect r = anzeige->GibZeichenstand().speicherschild;
    if (r.w == 0) return false;
    EXPECT_NEAR(r.x + r.w / 2, schirm->w / 2, 1);
    EXPECT_NEAR(r.y + r.h / 2, 100 + (schirm->h - 100) / 2, 1);
    return Farbe(schirm, r.x, r.y) == KASTENRAND && Farbe(schirm, r.x + r.w - 1, r.y + r.h - 1) == KASTENRAND;
  }
  // Empties "Spielstaende/" and lets a shown sign run out.
  void RaeumeAuf() {
    fs::remove_all("Spielstaende");
    fs::create_directory("Spielstaende");
    StelleUhrVor(ANZEIGE::SPEICHERSCHILD_DAUER);
    beenden = zumStarter = false;
  }
  void Taste(SDLKey taste) {
    DrueckeTaste(taste);
    Laufe(1);
  }
};

// Every way of saving, failing at either step of the pair's replacement and not at all.
// A failure leaves the game running with the sign shown for a few seconds; a success shows
// nothing, and Esc then leaves for the launcher as always.
TEST_F(Speicherfehler, JedesSpeichernZeigtSeinScheitern) {
  const std::function<void()> esc = [this] { Taste(SDLK_ESCAPE); };
  const std::function<void()> s = [this] { Taste(SDLK_s); };
  const std::function<void()> knopf = [this] {
    KlickeMaus(125, 75, SDL_BUTTON_LEFT);  // the main menu's save button
    Laufe(1);
  };
  const std::function<void()> uhr = [this] { Laufe(1, FUENF_MINUTEN); };
  const std::set<std::string> umbenennen{"Umbenennen"}, ordner{"Ordner sichern"}, keine{};
  struct Fall {
    const char* name;
    const std::function<void()>& ausloeser;
    const std::set<std::string>& stoerung;
    const char* paar;  // where the save goes
    bool verlaesst;    // the game leaves for the launcher
  } faelle[] = {
      {"Esc, Umbenennen verweigert", esc, umbenennen, "Autosave", false},
      {"Esc, Ordner nicht auf der Platte", esc, ordner, "Autosave", false},
      {"Esc gelingt", esc, keine, "Autosave", true},
      {"s, Umbenennen verweigert", s, umbenennen, "Probe", false},
      {"s gelingt", s, keine, "Probe", false},
      {"Knopf Spielstand speichern, Ordner nicht auf der Platte", knopf, ordner, "Probe", false},
      {"Knopf Spielstand speichern gelingt", knopf, keine, "Probe", false},
      {"Autosave nach fuenf Minuten, Umbenennen verweigert", uhr, umbenennen, "Autosave", false},
      {"Autosave nach fuenf Minuten gelingt", uhr, keine, "Autosave", false},
  };
  for (const Fall& f : faelle) {
    RaeumeAuf();
    const bool scheitert = !f.stoerung.empty();
    {
      PaarStoerung stoerung(f.stoerung);
      f.ausloeser();
    }
    EXPECT_NE(Gespeichert(f.paar), scheitert) << f.name;
    EXPECT_EQ(beenden, f.verlaesst) << f.name;
    EXPECT_EQ(zumStarter, f.verlaesst) << f.name;
    EXPECT_EQ(ZeigtSchild(), scheitert) << f.name;
    if (!scheitert) continue;
    StelleUhrVor(ANZEIGE::SPEICHERSCHILD_DAUER - 40);
    EXPECT_TRUE(ZeigtSchild()) << f.name << ": still shown a moment before its time is up";
    StelleUhrVor(40);
    EXPECT_FALSE(ZeigtSchild()) << f.name << ": gone after a few seconds";
    EXPECT_TRUE(Durchlauf()) << f.name << ": the game goes on";
  }
}

// The player makes room (here: the fault goes) and presses Esc again: now the autosave
// holds the game as it is, and the game leaves for the launcher.
TEST_F(Speicherfehler, EscNachDemPlatzmachenSpeichertUndVerlaesst) {
  Laufe(40, 33);
  {
    PaarStoerung voll({"Ordner sichern"});
    Taste(SDLK_ESCAPE);
    Taste(SDLK_ESCAPE);  // a second try fails as well
  }
  EXPECT_FALSE(beenden);
  EXPECT_TRUE(ZeigtSchild());
  Laufe(40, 33);
  Taste(SDLK_ESCAPE);
  EXPECT_TRUE(beenden);
  EXPECT_TRUE(zumStarter);
  EXPECT_FALSE(Durchlauf());
  const int32_t uhr = spielstand->spielzeit;
  ASSERT_GT(uhr, 1000);
  spielstand->spielzeit = 0;
  ASSERT_TRUE(spielstand->LadeVon(SPIELSTAND::AUTOSAVENAME));
  EXPECT_EQ(spielstand->spielzeit, uhr) << "the autosave holds the game of the second Esc";
  EXPECT_FALSE(fs::exists("Spielstaende/Autosave.tsz.neu")) << "the first try's half is finished";
}

// Leaving without a save: closing the window never saves, not even after an Esc whose save
// failed; after the end of the game Esc leaves for the launcher without saving.
TEST_F(Speicherfehler, OhneSpeichernHinaus) {
  struct Fall {
    const char* name;
    std::function<void()> eingabe;
    bool zumStarter;
  } faelle[] = {
      {"Fenster schliessen", [] { SchliesseFenster(); }, false},
      {"Esc scheitert, dann Fenster schliessen",
       [this] {
         {
           PaarStoerung stoerung({"Umbenennen"});
           Taste(SDLK_ESCAPE);
         }
         EXPECT_TRUE(ZeigtSchild());
         SchliesseFenster();
       },
       false},
      {"Esc nach Spielende",
       [] {
         spielende = true;
         DrueckeTaste(SDLK_ESCAPE);
       },
       true},
  };
  for (const Fall& f : faelle) {
    RaeumeAuf();
    f.eingabe();
    Laufe(1);
    EXPECT_TRUE(beenden) << f.name;
    EXPECT_EQ(zumStarter, f.zumStarter) << f.name;
    EXPECT_TRUE(fs::is_empty("Spielstaende")) << f.name;
  }
}

}  // namespace
