#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektfabrik.h"
#include "core/objekttyp.h"
#include "core/protokoll.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "display/mischbild.h"
#include "economy/baum.h"
#include "economy/lhafen.h"
#include "hilfe/frischer_prozess.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "platform/datei.h"
#include "platform/ton.h"
#include "platform/uhr.h"
#include "platform/video.h"
#include "platform/zufall.h"
#include "savegame/objektsatz.h"
#include "savegame/spielpaar.h"
#include "strategy/schlacht.h"
#include "strategy/weltkarte.h"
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

// Before each test every global the game changes gets back what a fresh process holds
// (hilfe/frischer_prozess.h): all set to other values here, then given back.
class FrischerProzess : public LeererOrdnerTest {};

namespace {
bool Aufgezeichnet = false;
bool Speichert(bool) { return Aufgezeichnet = true; }
void Laedt() { Aufgezeichnet = true; }
Uint8 Unsichtbar() { return 0; }
bool Feuert(BASISOBJEKT*) { return true; }
bool Uebermacht() { return true; }
int32_t Wurf(int32_t) { return 7; }
void Schritt(const char*) {}
void Uebergibt(const char*) {}
BASISOBJEKT* Macht() { return nullptr; }
}  // namespace

TEST_F(FrischerProzess, JederTestBeginntWieEinNeuerProzess) {
  const auto speichere = SpeichereSpiel;
  const auto lade = LadeSpiel;
  const auto zustand = Anwendungszustand;
  // A battle left live with a pair chosen (before the die is replaced by a stub).
  STRATMOD::TRUPPEN armee(1), garnison(2);
  STRATMOD::Verlege(armee, armee, 0, 0, 1);
  STRATMOD::Verlege(garnison, garnison, 0, 0, 1);
  STRATMOD::PROVINZ provinz(POSITION(0, 0, 0), 0, 2, 0.0, 99);
  STRATMOD::SCHLACHT schlacht(&armee, &provinz, &garnison, -1);
  int32_t munition = 0;
  schlacht.Kaempfe(munition);
  ASSERT_FALSE(schlacht.Neuwahl);

  beenden = spielende = zumStarter = spielpause = true;
  maus = POSITION(3, 5, 7);
  scrolltempo = 13;
  kartegeaendert = false;
  depotlager[WAFFE] = 4;
  depotlager[MUNITION] = 3;
  andieFront[WAFFE] = 9;
  geladenekatapulte = 2;
  Treibstoff = 42.5;
  STRATMOD::provinztakt = 1234;
  randzaehler = 17;
  hinweiszaehler = 3;
  bildzaehler = 11;
  bildrate = 29;
  SpeichereSpiel = Speichert;
  LadeSpiel = Laedt;
  Anwendungszustand = Unsichtbar;
  FeuereKatapult = Feuert;
  PruefeUebermacht = Uebermacht;
  STRATMOD::WELTKARTE::wurfquelle = Wurf;
  paarSchritt = Schritt;
  paarStoerung = [](const char*) { return true; };
  Starter::beenden = Starter::autoSaveFortsetzen = Starter::loeschenBereit = true;
  Starter::uebergabeFehlgeschlagen = true;
  Starter::zeigerX = 21;
  Starter::zeigerY = 23;
  Starter::uebergabe = Uebergibt;
  SetzeZufall(99);
  SetzeKuenstlicheUhr(500);
  Schlafe(7);
  LasseVideostartScheitern(3);
  ASSERT_TRUE(OeffneTon(44100)) << TonFehler();
  Protokolliere("vorher");
  int objekt = 0;
  const auto* zeiger = reinterpret_cast<const BASISOBJEKT*>(&objekt);
  ladetabelle[5] = nullptr;
  speicherids.GibId(zeiger);
  ladeids.Lege(zeiger, {1});
  SetzeErzeuger(TYP_BAUM, Macht);
  SetzeSatzform(TYP_BAUM, BaumSatz());
  // One keyed frame through our own blit, which counts it.
  SDL_Surface* streifen = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0xff0000, 0xff00, 0xff, 0);
  SDL_Surface* ziel = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0xff0000, 0xff00, 0xff, 0);
  SDL_SetColorKey(streifen, SDL_SRCCOLORKEY, 0);
  MISCHBILD bild;
  bild.Baue(streifen, 2, 1);
  bild.Zeichne(0, 0, 0, ziel);
  SDL_FreeSurface(streifen);
  SDL_FreeSurface(ziel);
  ASSERT_GT(MISCHBILD::Gezeichnet().geschluesselt, 0u);

  GibFrischenProzessZurueck();

  EXPECT_FALSE(beenden || spielende || zumStarter || spielpause);
  EXPECT_EQ(maus, POSITION(0, 0, 0));
  EXPECT_EQ(scrolltempo, 10);
  EXPECT_TRUE(kartegeaendert);
  EXPECT_EQ(depotlager, WARENMENGE{});
  EXPECT_EQ(andieFront, WARENMENGE{});
  EXPECT_EQ(geladenekatapulte, 0);
  EXPECT_EQ(Treibstoff, 100.0);
  EXPECT_EQ(STRATMOD::provinztakt, 0);
  EXPECT_EQ(randzaehler, 0);
  EXPECT_EQ(hinweiszaehler, 30);
  EXPECT_EQ(bildzaehler, 0);
  EXPECT_EQ(bildrate, 0);
  EXPECT_EQ(SpeichereSpiel, speichere);
  EXPECT_EQ(LadeSpiel, lade);
  EXPECT_EQ(Anwendungszustand, zustand);
  EXPECT_FALSE(FeuereKatapult(nullptr)) << "no catapult fires before its class is entered";
  EXPECT_FALSE(PruefeUebermacht()) << "no enemy before the strategy map is entered";
  EXPECT_EQ(paarSchritt, nullptr);
  EXPECT_EQ(paarStoerung, nullptr);
  const MISCHBILD::ZEICHNUNGEN gezeichnet = MISCHBILD::Gezeichnet();
  EXPECT_EQ(gezeichnet.vektoren + gezeichnet.einzeln + gezeichnet.geschluesselt, 0u) << "the blit's counters";
  EXPECT_FALSE(Starter::beenden || Starter::autoSaveFortsetzen || Starter::loeschenBereit ||
               Starter::uebergabeFehlgeschlagen);
  EXPECT_EQ(Starter::zeigerX, 0);
  EXPECT_EQ(Starter::zeigerY, 0);
  EXPECT_EQ(Starter::uebergabe, Starter::UebergibProzess);
  // The sequence after srand(1), and the strategy map draws from it.
  EXPECT_EQ(Zufall(), 41);
  EXPECT_EQ(STRATMOD::WELTKARTE::wurfquelle(100), 67);  // 18467 % 100
  // The real clock: no sleep noted, and a sleep is not noted either.
  EXPECT_TRUE(KuenstlicheSchlaefe().empty());
  Schlafe(1);
  EXPECT_TRUE(KuenstlicheSchlaefe().empty());
  EXPECT_FALSE(TonOffen());
  std::vector<std::string> zeilen;
  EXPECT_TRUE(StarteVideo([&](const std::string& z) { zeilen.push_back(z); }));
  EXPECT_TRUE(zeilen.empty()) << "no try is made to fail";
  SDL_Quit();
  Protokolliere("nachher");
  EXPECT_EQ(LiesDatei("Protokoll.log"), "Programm wird gestartet (Beta 4)\nnachher\n");
  EXPECT_TRUE(ladetabelle.empty());
  EXPECT_EQ(speicherids.GibAnzahl(), 0u);
  EXPECT_TRUE(ladeids.IstLeer());
  EXPECT_EQ(GibErzeuger(TYP_BAUM), nullptr);
  EXPECT_EQ(&GibSatzform(TYP_BAUM), &BasisSatz()) << "a type without a table of its own";
  // The battle left behind is no longer live: its target's death reaches it no more.
  STRATMOD::Toete(*schlacht.ZielTruppen, schlacht.Ziel);
  EXPECT_FALSE(schlacht.Neuwahl) << "a battle of an earlier test still hears of units";
}
