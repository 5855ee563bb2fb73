#pragma once
// The strategy map: 18 provinces with their garrisons, the armies on the march and the
// battles, the player's weapon and ammunition stocks, the enemy's recruiting, reinforcing
// and attacking, and the end of the war when one side owns no province. The main loop
// steps it, the display draws it, and while it is shown it takes every left click.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/position.h"
#include "menus/menu.h"
#include "strategy/einheit.h"
#include "strategy/schlacht.h"

namespace STRATMOD {

class SCHLACHTMENU;
class AUSBILDUNGSMENU;

// The hot spots of the strategy screen by index.
enum HEISSFLECKEN : int32_t { ZURUECK = 0, AUSBILDEN = 1, MUNITION_ANZEIGE = 2, WAFFEN_ANZEIGE = 3 };

// The limit the enemy measures a neighbour against: the whole part of strength times
// 0.3, 0.6 or 0.4 as the game's doubles give it (a product that would be whole is one less
// for 0.3 and 0.6), reckoned in integers so that no platform's rounding changes it.
enum GRENZFAKTOR : int32_t { DREI_ZEHNTEL = 3, SECHS_ZEHNTEL = 6, VIER_ZEHNTEL = 4 };
int32_t Grenze(int32_t staerke, GRENZFAKTOR faktor);

// Bounds that play holds the strategy map to and a saved game must keep: the weapon and
// ammunition stocks, a province's production and material, a flag's place in picture
// pixels, the garrison id counter (beyond it a new garrison takes the smallest free id).
constexpr int32_t VORRAT_MAX = 1000000000;     // Vorrat() adds; BildeAus and battles spend what is there
constexpr double PRODUKTION_MAX = 100.0;       // the table's figures, never changed
constexpr double MATERIAL_MAX = 1e9;           // TickeProvinz adds up to it, spends what is there
constexpr int32_t PROVINZORT_MAX = 4096;       // the table's places, saved back in picture pixels
constexpr int32_t TRUPPEN_ID_MAX = 1000000000; // NeueTruppen stops the counter here

// The stocks a war begins with.
constexpr int32_t WAFFENVORRAT_ANFANG = 10;
constexpr int32_t MUNITIONSVORRAT_ANFANG = 100;

// The stock plus a delivery, held within 0..VORRAT_MAX.
int32_t Vorrat(int32_t vorrat, int64_t dazu);

// Steps since the start counted by ProvGeschw, kept below 4000: the provinces tick
// whenever the sum passes a whole multiple of 4000. Neither saved nor reset by a load; a
// new game starts it at 0 (SetzeAnfangswerte).
extern int32_t provinztakt;

class WELTKARTE {
 public:
  // The hot spots from the screen size, the stocks 10 and 100, and unless a saved game is
  // about to be loaded the 18 provinces with their garrisons.
  WELTKARTE();
  ~WELTKARTE();
  WELTKARTE(const WELTKARTE&) = delete;
  WELTKARTE& operator=(const WELTKARTE&) = delete;

  // Every random draw of the strategy map: a number 0 to n - 1 from the game's sequence.
  // Tests put a script of draws in the source's place.
  static int32_t Wuerfle(int32_t n);
  // Wuerfle(2), the same draw; with the game's own source without a call through the hook,
  // since a battle's first choice may toss it a million times.
  static int32_t Muenze();
  static int32_t (*wurfquelle)(int32_t n);

  SCHLACHTMENU* schlachtmenu = nullptr;        // the open order panel
  AUSBILDUNGSMENU* ausbildungsmenu = nullptr;  // the open training panel
  std::map<int32_t, PROVINZ*> provinzen;       // by id, owned
  std::map<int32_t, TRUPPEN*> truppen;         // every garrison and army by id, owned
  std::list<SCHLACHT*> schlachten;             // in the order started, owned
  int32_t Waffenvorrat = WAFFENVORRAT_ANFANG;      // pays for training
  int32_t Munitionsvorrat = MUNITIONSVORRAT_ANFANG;  // pays the player's shots
  bool angezeigt = false;                      // the strategy screen is shown
  PROVINZ* erstgewaehlt = nullptr;             // the player's province picked first
  PROVINZ* zweitgewaehlt = nullptr;            // only while the order panel is being made
  int32_t naechsteId = 0;                      // the next garrison's id, up to TRUPPEN_ID_MAX
  std::vector<MENU_TEXT> tasten;               // back, training, ammunition, weapons
  int32_t reserviert1 = 0;
  int32_t reserviert2 = 0;
  double skalaX = 0.0;                         // strategy-picture pixels to screen pixels
  double skalaY = 0.0;

  // --- the step, the economy of the provinces and the enemy ---
  // One step: end of the war, depot intake, battles, and every 4000 / ProvGeschw steps
  // the provinces.
  void Ticke();
  void TickeProvinz(PROVINZ& provinz);
  // 5000 when a neighbour belongs to someone else, else 500.
  int32_t GibSollstaerke(const PROVINZ& provinz) const;
  // A neighbour belongs to the player.
  bool PruefeFront(const PROVINZ& provinz) const;
  void Verstaerke(PROVINZ& provinz);
  void GreifeAn(PROVINZ& provinz);
  // No battle is fought over the province.
  bool PruefeFrieden(const PROVINZ& provinz) const;
  // The player's order: a move onto his own province, an attack on any other; nothing
  // while a battle is fought over the target.
  void Marschiere(TRUPPEN& quelle, PROVINZ& ziel, int32_t artillerie, int32_t panzer,
                  int32_t infanterie);
  // An attack by the given owner; false (nothing done) while the target is fought over.
  bool StarteAngriff(TRUPPEN& quelle, PROVINZ& ziel, int32_t besitzer, int32_t artillerie,
                     int32_t panzer, int32_t infanterie);
  // Buys units from the stock as far as it pays, artillery first; always true.
  bool BildeAus(TRUPPEN& truppen, int32_t artillerie, int32_t panzer, int32_t infanterie,
                double& vorrat);
  // Training of one unit from the weapon stock.
  void BildeAusWaffen(TRUPPEN& truppen, int32_t artillerie, int32_t panzer, int32_t infanterie);

  // A spy's count of a foreign class of n units: n times 0.90 to 1.10 in steps of 0.01,
  // cut toward zero. Its draws come from a sequence of its own, so that looking at the
  // order panel does not change the course of the war.
  int32_t Schaetze(int32_t anzahl);

  // --- catapult shot, strength test, win and loss ---
  void Beschiesse(PROVINZ& provinz);
  // The enemy holds more than four times the player's strength in provinces.
  bool PruefeUebermacht() const;
  // -1 the player owns no province, 1 the enemy owns none, else 0.
  int32_t PruefeSieg() const;

  // --- the garrisons ---
  // A new empty garrison with the next id, entered in the table.
  TRUPPEN& NeueTruppen();
  TRUPPEN& GarnisonVon(const PROVINZ& provinz) { return *truppen.at(provinz.TruppenId); }
  PROVINZ* GibProvinz(int32_t id) const;

  // --- the screen ---
  // Once, by the display: the factors from strategy-picture to screen pixels.
  void Skaliere(double fx, double fy);
  void Zeichne();
  void Klicke(POSITION punkt);
  int32_t SucheProvinz(POSITION punkt) const;
  void Beschreibe(POSITION punkt, std::vector<std::string>& zeilen);

  // Drops provinces, garrisons and battles, closes both panels and clears the selection
  // (before a saved game fills the map anew).
  void Leere();
  // The 18 provinces of a new game again, placed at the display's scale once it has been
  // set, with their garrisons from id 0 on and no battle (after a saved game failed to
  // load at start-up, or the memory ran out while one was built).
  void BaueNeu();
  // What a war begins with besides its provinces: the stocks of a start, both reserved
  // words and provinztakt at 0 (for a new game; the construction sets the same).
  void SetzeAnfangswerte();
  // Closes the order and training panels with their pictures (also at shut-down, while
  // video still runs).
  void SchliesseMenus();

 private:
  void BaueProvinzen();
  // Screen width read at construction (tooltip radius).
  int32_t breite = 640;
  uint32_t schaetzfolge;  // the estimates' own sequence, seeded from the clock
};

}  // namespace STRATMOD

// The strategy map; built with the game's other global objects.
extern STRATMOD::WELTKARTE* weltkarte;
