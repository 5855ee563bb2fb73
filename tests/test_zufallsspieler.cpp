// The random player (hilfe/zufallsspieler.h) on worlds made as the launcher makes them: it
// builds through the build menu and its catalogues, bridges through the station and bridge
// menus, takes bridge fields and the sky beside stations with the shore tool, demolishes
// stations, ports and lifts and builds them again, and changes transport settings, with
// frames between. Now and then it saves with "s" and loads with "l" (once a world by a
// fresh start on the pair): a save that play writes must be written and must load, with
// the same world. Its choices come from its own seeded generator; the game's random source
// is seeded by the start, so each row plays the same game every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "display/anzeige.h"
#include "economy/aufzug.h"
#include "economy/bahnhof.h"
#include "economy/lhafen.h"
#include "hilfe/durchspiel.h"
#include "hilfe/zufallsspieler.h"
#include "testhilfe.h"

namespace {

// One world of the launcher's options and the player's seed. The worlds are small or
// normal, so that a row plays in seconds.
struct WELT {
  const char* name;                 // typed on the start screen; the name of its saved game
  int32_t welt, inseln, rohstoffe;  // rows of the start screen: 0 small/few .. 2 large/many
  unsigned int saat;                // the world's
  unsigned int spielerSaat;         // the player's
};
const WELT WELTEN[] = {
    {"zufalla", 0, 1, 1, 10, 101},
    {"zufallb", 0, 2, 2, 10, 202},
    {"zufallc", 1, 1, 1, 5, 303},
    {"zufalld", 1, 0, 0, 12, 404},
};
// Actions of the player in each world, and between two saves; the save after which the
// game starts anew on it. The sanitizer build, about ten times slower, plays the first two
// saves of each world.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t SCHRITTE = 40;
#else
constexpr int32_t SCHRITTE = 120;
#endif
constexpr int32_t SPEICHERABSTAND = 20;
constexpr int32_t NEUSTART_BEI = 2;

std::string Text(POSITION p) { return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z); }

// What the save must carry, as lines: the objects by type, every building by type and
// field, the links of every station, port and lift, and each layer's land, road, shore
// and bridge fields.
std::vector<std::string> Zensus() {
  std::vector<std::string> zeilen;
  std::map<int32_t, int32_t> anzahl;
  std::vector<std::string> gebaeude;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      ++anzahl[o->GibTyp()];
      if (!o->IstGebaeude() || o->GibTyp() == TYP_BAUM || o->GibTyp() == TYP_FELS) continue;
      std::string zeile = std::string(GibKlassenname(o->GibTyp())) + " " + Text(o->GibFeld());
      std::vector<std::string> partner;
      if (auto* hafen = dynamic_cast<LHAFEN*>(o)) {
        for (LHAFEN* p : hafen->GibPartner()) partner.push_back(Text(p->GibFeld()));
      } else if (auto* aufzug = dynamic_cast<AUFZUG*>(o)) {
        if (AUFZUG* p = aufzug->partner.Gib()) partner.push_back(Text(p->GibFeld()));
      } else if (auto* station = dynamic_cast<BAHNHOF*>(o)) {
        for (BAHNHOF* p : station->GibVerbundene()) partner.push_back(Text(p->GibFeld()));
      }
      std::sort(partner.begin(), partner.end());
      for (const std::string& p : partner) zeile += " -> " + p;
      gebaeude.push_back(zeile);
    }
  for (const auto& [typ, n] : anzahl) zeilen.push_back(std::string(GibKlassenname(typ)) + ": " + std::to_string(n));
  std::sort(gebaeude.begin(), gebaeude.end());
  zeilen.insert(zeilen.end(), gebaeude.begin(), gebaeude.end());
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z) {
    int32_t land = 0, strasse = 0, ufer = 0, bruecke = 0;
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x < karte->breite; ++x) {
        const FELD& f = karte->GibFeld(POSITION(x, y, z));
        land += f.IstLand();
        strasse += f.IstStrasse();
        ufer += f.IstUfer();
        bruecke += f.IstBruecke();
      }
    zeilen.push_back("Ebene " + std::to_string(z) + ": Land " + std::to_string(land) + ", Strasse " +
                     std::to_string(strasse) + ", Ufer " + std::to_string(ufer) + ", Bruecke " +
                     std::to_string(bruecke));
  }
  return zeilen;
}

// The first line where the two differ, or "" when they are the same.
std::string Unterschied(const std::vector<std::string>& vorher, const std::vector<std::string>& nachher) {
  for (size_t i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
    const std::string a = i < vorher.size() ? vorher[i] : "(nichts)";
    const std::string b = i < nachher.size() ? nachher[i] : "(nichts)";
    if (a != b) return "gespeichert \"" + a + "\", geladen \"" + b + "\"";
  }
  return "";
}

// Lines of the log that tell of a save not written or a save not loaded.
std::vector<std::string> Fehlerzeilen() {
  std::vector<std::string> zeilen;
  for (const std::string& zeile : ProtokollZeilen())
    if (zeile.find("nicht gespeichert") != std::string::npos || zeile.find("nicht geladen") != std::string::npos)
      zeilen.push_back(zeile);
  return zeilen;
}

// The game's saved pairs that a load moved aside.
std::vector<std::string> BeiseiteGelegt(const std::string& spiel) {
  std::vector<std::string> namen;
  for (const auto& eintrag : std::filesystem::directory_iterator("Spielstaende")) {
    const std::string name = eintrag.path().filename().string();
    if (name.rfind(spiel + ".", 0) == 0 && name.find(".kaputt") != std::string::npos) namen.push_back(name);
  }
  return namen;
}

class Zufallsspieler : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    spiel.reset();
    LeererOrdnerTest::TearDown();
  }

  // "s": the sign of a failed save stays away and no log line tells of one. Then "l", or a
  // new start of the game on the pair: it loads, nothing is moved aside, and the world is
  // the one saved. False when the world cannot be played on.
  bool SpeichereUndLade(const WELT& welt, bool neuStart, const ZUFALLSSPIELER& spieler) {
    const size_t fehlerVorher = Fehlerzeilen().size();
    spiel->SchliessePanels();
    spiel->Druecke(SDLK_s);
    const std::vector<std::string> gespeichert = Zensus();
    const std::string stamm = std::string("Spielstaende/") + welt.name;
    spiel->Laufe(1);  // the next frame would show the sign
    EXPECT_EQ(anzeige->GibZeichenstand().speicherschild.w, 0)
        << welt.name << ": Speichern fehlgeschlagen" << spieler.Tagebuch();
    EXPECT_TRUE(std::filesystem::exists(stamm + ".tsz") && std::filesystem::exists(stamm + ".tlz")) << welt.name;
    if (neuStart) {
      spiel->RaeumeSpielAuf();
      spiel->StarteSpiel(welt.saat);
    } else {
      spiel->Druecke(SDLK_l);
    }
    const std::vector<std::string> fehler = Fehlerzeilen();
    const std::vector<std::string> neu(
        fehler.begin() + static_cast<std::ptrdiff_t>(std::min(fehlerVorher, fehler.size())), fehler.end());
    std::string zeilen;
    for (const std::string& z : neu) zeilen += "\n  " + z;
    EXPECT_TRUE(neu.empty()) << welt.name << (neuStart ? " (Neustart)" : " (l)") << ":" << zeilen
                             << "\nDie letzten Schritte:" << spieler.Tagebuch();
    EXPECT_EQ(BeiseiteGelegt(welt.name), std::vector<std::string>()) << welt.name;
    const std::string unterschied = Unterschied(gespeichert, Zensus());
    EXPECT_EQ(unterschied, "") << welt.name << (neuStart ? " (Neustart)" : " (l)");
    return neu.empty() && unterschied.empty() && spiel->fehler.empty();
  }

  std::unique_ptr<DURCHSPIEL> spiel;
};

TEST_F(Zufallsspieler, WasErBautWirdGespeichertUndGeladen) {
  DURCHSPIEL::LegeSpielordnerAn();
  int32_t bruecken = 0, ufer = 0, abgerissen = 0;
  for (const WELT& welt : WELTEN) {
    SCOPED_TRACE(welt.name);
    spiel = std::make_unique<DURCHSPIEL>();
    STARTWAHL wahl;
    wahl.name = welt.name;
    wahl.welt = welt.welt;
    wahl.inseln = welt.inseln;
    wahl.rohstoffe = welt.rohstoffe;
    ASSERT_TRUE(spiel->StarteUeberStarter(wahl)) << spiel->fehler;
    spiel->StarteSpiel(welt.saat);
    ZUFALLSSPIELER spieler(*spiel, welt.spielerSaat);
    ASSERT_TRUE(spieler.BaueErstesHauptquartier()) << welt.name;
    bool weiter = true;
    for (int32_t schritt = 1; schritt <= SCHRITTE && weiter; ++schritt) {
      spieler.Spiele();
      ASSERT_EQ(spiel->fehler, "") << welt.name << spieler.Tagebuch();
      if (schritt % SPEICHERABSTAND == 0)
        weiter = SpeichereUndLade(welt, schritt / SPEICHERABSTAND == NEUSTART_BEI, spieler);
    }
    bruecken += spieler.bruecken;
    ufer += spieler.ufer;
    abgerissen += spieler.abgerissen;
    spiel.reset();
  }
  // The player did what the test is about.
  EXPECT_GT(bruecken, 0);
  EXPECT_GT(ufer, 0);
  EXPECT_GT(abgerissen, 0);
}

}  // namespace
