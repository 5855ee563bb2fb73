#pragma once
// A scripted player of the whole game. It starts at the launcher's start screen (options by
// clicks, the name typed, the start button), then plays the game only through SDL events
// pushed into the running main loop: it reads the screen's state to know where to click, as
// a player looks at the screen, but changes nothing by hand. Tests, benchmarks and the soak
// share it; it holds no test assertions and tells what went wrong in `fehler`.
//
// Every button it presses is named in one table in durchspiel.cpp (by its panel and its
// tooltip title); the pixel to click is the centre of that button as the panel built it.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/objekttyp.h"
#include "core/position.h"
#include "core/ware.h"

class BUCH;
class HAUPTQ;
class MENU;
namespace STRATMOD {
class PROVINZ;
class SCHLACHTMENU;
}  // namespace STRATMOD

// What the player chooses on the start screen.
struct STARTWAHL {
  std::string name = "durchspiel";  // lower-case letters and digits
  bool schwereGegner = false;       // else easy enemies
  // The world's options by their row on the start screen: 0 small (few), 1 normal, 2 large
  // (many).
  int32_t welt = 0, inseln = 1, rohstoffe = 1;
};

// The settlement the player lays out on one island: the headquarters where trees and rocks
// are near, then stonemason, time power plant, woodcutter and sawmill, each joined
// to the headquarters by its own road.
struct SIEDLUNGSPLAN {
  bool gefunden = false;
  POSITION hq, saege, kraftwerk, steinmetz, holzf;
  std::vector<POSITION> strasse;  // every road field to lay
  std::vector<std::vector<POSITION>> wege;  // from the headquarters to each building
  // The station on the coast, the direction of its bridge (0 north .. 3 west), the far
  // end's station, the second headquarters near it, and the roads to both stations.
  POSITION bahnhof, fernbahnhof, hqB;
  int32_t richtung = -1;
  std::vector<POSITION> wegBahnhof, wegB;
};

class DURCHSPIEL {
 public:
  DURCHSPIEL();
  ~DURCHSPIEL();
  DURCHSPIEL(const DURCHSPIEL&) = delete;
  DURCHSPIEL& operator=(const DURCHSPIEL&) = delete;

  // --- the launcher ---
  // Puts the generated game folder (pictures, font) into the working folder.
  static void LegeSpielordnerAn();
  // Builds the launcher's objects, clicks the options (small world, 800 x 600, 32 bit,
  // window, the enemy), types the name and clicks start. True when it wrote "Konfig.cfg"
  // and handed over to "TB"; the launcher's objects are gone afterwards either way.
  bool StarteUeberStarter(const STARTWAHL& wahl);
  // The game program after the hand-over: its global objects and start-up on the artificial
  // clock, the world generated from the seed.
  void StarteSpiel(unsigned int saat);
  // The game's global objects torn down, as its end does (no hand-over).
  void RaeumeSpielAuf();
  // The launcher started again after the game handed back: its objects and controls are
  // built from the files the game left; RaeumeStarterAuf removes them.
  void StarteStarterWieder();
  void RaeumeStarterAuf();

  // --- input into the running main loop ---
  // Runs passes of the main loop, 20 ms of the clock each; with a ledger open, the goods
  // are checked after each (the first difference goes to `fehler` and stays there).
  void Laufe(int durchlaeufe);
  // Called after every pass that Laufe runs (the passes of clicks and keys too), before
  // the ledger counts: for a tool that follows the game pass by pass. It may throw to end
  // the play there.
  std::function<void()> nachDurchlauf;
  // A mouse button pressed at the point, then one pass.
  void Klicke(POSITION punkt, int knopf = SDL_BUTTON_LEFT);
  // A key pressed, then one pass.
  void Druecke(SDLKey taste);
  // Clicks the button of the open panel named in the table; false when the panel is not
  // open or has no such button.
  bool DrueckeKnopf(int32_t knopf);
  // A right click that closes every panel but the main menu (a panel of the build
  // catalogue takes every left click, the main menu's too).
  void SchliessePanels();
  // Brings the field into view (layer keys, a click on the minimap) and gives its screen
  // point; the right click on the minimap closes every open panel but the main menu.
  POSITION ZeigeFeld(POSITION feld);

  // --- the economy ---
  // Searches the generated world for the settlement's place; false when none fits.
  bool PlaneSiedlung();
  // Sets the building of the type down on the field through the build menu and catalogue.
  bool Baue(int32_t typ, POSITION feld);
  // The same clicks, where the game may refuse the site: whether the building stands there
  // afterwards (false with `fehler` only when the clicks went wrong).
  bool VersucheBau(int32_t typ, POSITION feld);
  // Lays road on the fields with the build menu's road tool.
  bool LegeStrasse(const std::vector<POSITION>& felder);
  // One click on the field with the build menu's tool armed (BAU_STRASSE, BAU_ABRISS or
  // BAU_UFER); what the tool does there is the game's. False (with `fehler`) when the field
  // cannot be brought into view.
  bool Werkzeug(int32_t werkzeug, POSITION feld);
  // The station's menu and its "Brueckenbau": the directions the bridge menu offers (0 north
  // .. 3 west), by its buttons; the menu stays open for BRUECKE_NORDEN + direction.
  std::vector<int32_t> OeffneBrueckenmenue(POSITION station);
  // Road on the fields between the two ends of the way that are not road yet.
  bool LegeWeg(const std::vector<POSITION>& weg);
  // The whole settlement of the plan; opens the ledger once the headquarters stands.
  bool BaueSiedlung();
  // The station of the plan with its road, the bridge from it by the station's and the
  // bridge's menus, and on the far island a second headquarters with its road; the far
  // station set to import the building goods by its transport settings.
  bool BaueBruecke();
  // A train stands or runs on a bridge field.
  bool ZugAufDerBruecke() const;
  // Sets the station's transport modes through its menu: each good's button clicked until
  // it shows the mode (each click moves it one on). A lift or an airship port opens its
  // transport settings at the click on it.
  bool StelleTransportEin(POSITION station, const std::vector<std::pair<int32_t, int32_t>>& modi);
  // A mine's good chosen through its menu.
  bool WaehleRohstoff(POSITION mine, int32_t ware);
  // The production building on the field switched off or on again by the middle button;
  // the view goes to the islands for it and back.
  bool SchalteUm(POSITION gebaeude);

  // What the player builds while the war runs, in this order, each once the headquarters
  // of its island can pay for it: near that headquarters (with `naheTyp`, at least
  // `naheAnzahl` objects of that type within 4 fields), with its road, a mine set to its
  // good. A step without room waits for it `GEDULD` times, then is left out; one marked
  // `sonstAndere` goes to the other island at once, and all later ones with it. By default
  // a single catapult on the second island, which the train supplies.
  struct AUSBAU {
    int32_t typ;
    bool zweiteInsel;
    int32_t rohstoff = KEINE_WARE;
    bool sonstAndere = false;  // without room there: on the other island
    int32_t naheTyp = 0, naheAnzahl = 0;
  };
  std::vector<AUSBAU> ausbau = {{TYP_KATA, true}};
  size_t ausgebaut = 0;                // steps of `ausbau` done or left out
  std::vector<POSITION> gebaut;        // where the steps built
  std::vector<AUSBAU> ohnePlatz;       // the steps left out
  bool weitererPlatz[2] = {true, true};  // by `zweiteInsel`: room found there so far
  static constexpr int32_t GEDULD = 100;  // looks for room, one each 100 passes
  int32_t versuche = 0;                   // of the current step
  // The next step of `ausbau`, if its island can pay; the view switches to the islands for
  // it and back. False only on a failed click (with `fehler`).
  bool BaueAus();

  // --- the strategy map ---
  // Switches to the strategy map by the main menu, or back by its hot spot.
  bool ZeigeKarte(bool an);
  // Picks the player's province, opens the training panel, trains infantry, closes it.
  bool BildeAus(int32_t provinz, int32_t infanterie, int32_t panzer, int32_t artillerie);
  // Picks the province, then its neighbour, sets the numbers by the order panel's arrows
  // and confirms: an attack on a foreign province, a move onto the player's own.
  bool Marschiere(int32_t von, int32_t nach, int32_t artillerie, int32_t panzer,
                  int32_t infanterie);

  // Fires every loaded catapult at the foreign neighbour through the order panel's catapult
  // button, then closes the panel with no troops ordered; the shots go to `katapultschuesse`.
  bool Beschiesse(int32_t von, int32_t nach);
  int32_t katapultschuesse = 0;

  // Plays the war on the strategy map until it is decided or `grenze` passes have run;
  // false when it is not decided. A province attacks when its strength exceeds
  // uebermacht / 10 times the target's and 10 more, and the ammunition holds `munition`
  // rounds for each of the target's units. Meanwhile the islands build what
  // `ausbau` lists, and the loaded catapults fire at the foreign neighbour nearest to the
  // enemy's provinces (the weakest of those).
  bool FuehreKrieg(int32_t grenze, int32_t uebermacht, int32_t munition = 2);

  // Runs passes until the main loop ends (the end screen has run out); false when it has
  // not after `grenze` passes.
  bool LaufeBisZumEnde(int32_t grenze);

  // --- saving and loading ---
  // "s", `dazwischen` passes, "l": the goods counted after the saving pass and after the
  // loading pass are kept; the ledger starts again on the loaded world.
  bool SpeichereUndLade(int32_t dazwischen);
  WARENMENGE vorDemSpeichern, nachDemLaden;

  // --- the scripted halves ---
  // From the start screen to the busy world halfway: the launcher, the settlement with its
  // production chain running, the bridge to a second island whose headquarters site is
  // supplied by train, troops trained and a battle running on the strategy map, the view
  // back on the islands, and a train on the bridge. False (with `fehler`) when a step failed.
  bool SpieleBisZurHalbzeit(const STARTWAHL& wahl, unsigned int saat);

  // Why the last step failed; empty while all went well.
  std::string fehler;
  SIEDLUNGSPLAN plan;
  HAUPTQ* hq = nullptr;
  std::unique_ptr<BUCH> buch;  // open from the headquarters on
  int32_t durchlaeufe = 0;     // passes run since the game started

 private:
  bool Fehler(const std::string& text);
  // The player's province picked (another one unpicked first), then the target: the order
  // panel, or null with `fehler`. Its confirm button closes it with the numbers set.
  STRATMOD::SCHLACHTMENU* OeffneBefehl(const STRATMOD::PROVINZ& quelle, const STRATMOD::PROVINZ& ziel);
  bool BestaetigeBefehl(const STRATMOD::SCHLACHTMENU& panel);
  MENU* OffenesPanel(int32_t knopf);
  bool spielLaeuft = false;
  bool starterLaeuft = false;
};

// The buttons the player presses, named once; their panels and titles are in the table in
// durchspiel.cpp.
enum KNOPF : int32_t {
  HAUPT_BAUMENUE,
  HAUPT_WELTKARTE,
  HAUPT_SPEICHERN,
  BAU_STRASSE,
  BAU_KRAFTWERKE,
  BAU_BAUINDUSTRIE,
  BAU_INFRASTRUKTUR,
  BAU_DIVERS,
  BAU_MONTAN,
  BAU_SCHWERINDUSTRIE,
  KATALOG_HAUPTQUARTIER,
  KATALOG_ZEITKRAFTWERK,
  KATALOG_HOLZFAELLER,
  KATALOG_SAEGEWERK,
  KATALOG_STEINMETZ,
  KATALOG_BAHNHOF,
  KATALOG_DEPOT,
  KATALOG_KATAPULT,
  KATALOG_KLEINE_MINE,
  KATALOG_MITTLERE_MINE,
  KATALOG_GROSSE_MINE,
  KATALOG_MUENZPRAEGEREI,
  AUSBILDUNG_ARTILLERIE,
  AUSBILDUNG_PANZER,
  AUSBILDUNG_INFANTERIE,
  AUSBILDUNG_SCHLIESSEN,
  BAHNHOF_BRUECKENBAU,
  BAHNHOF_TRANSPORT,
  BRUECKE_NORDEN,  // then east, south, west, in the order of the directions
  BRUECKE_OSTEN,
  BRUECKE_SUEDEN,
  BRUECKE_WESTEN,
  MINE_KOHLE,
  MINE_STEIN,
  MINE_GOLD,
  BAU_ABRISS,
  BAU_UFER,
  KATALOG_AUFZUG,
  KATALOG_LUFTSCHIFFHAFEN,
  KNOPF_ANZAHL
};
