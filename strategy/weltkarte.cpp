// The strategy map's state and its step: construction with the province table, the
// provinces' economy, the enemy, orders, training, catapult shots and the end of the war.
#include "strategy/weltkarte.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

#include "core/aufwand.h"
#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "strategy/ausbildungsmenu.h"
#include "strategy/schlachtmenu.h"

namespace STRATMOD {

int32_t provinztakt = 0;

namespace {

constexpr int32_t TAKTRUNDE = 4000;  // the provinces tick when the counter passes a multiple

// n must not be 0, since the draw is reduced modulo n.
int32_t SpielWurf(int32_t n) { return Zufall() % n; }

// The 18 provinces as the strategy picture shows them.
struct PROVINZZEILE {
  // besitzer is 1 for the player, -1 for the enemy and 0 for neutral. In nachbarn, -1 fills the
  // unused places; it is no province's id.
  int32_t id, x, y, besitzer;
  double produktion;
  int32_t artillerie, panzer, infanterie;
  int32_t nachbarn[5];
};

constexpr PROVINZZEILE PROVINZTABELLE[] = {
    {0, 77, 94, 1, 0.1, 3, 10, 40, {1, -1, -1, -1, -1}},
    {1, 155, 79, 0, 0.15, 0, 0, 15, {0, 2, 3, -1, -1}},
    {2, 323, 84, 0, 0.25, 1, 0, 25, {1, 3, 4, 5, -1}},
    {3, 237, 177, 0, 0.25, 0, 2, 23, {1, 6, 7, -1, -1}},  // does not list 2, which lists 3
    {4, 461, 57, 0, 0.25, 2, 0, 30, {2, 5, 8, -1, -1}},
    {5, 436, 147, 0, 0.3, 2, 2, 35, {2, 4, 6, 8, 9}},
    {6, 365, 187, 0, 0.4, 1, 5, 35, {3, 5, 9, 10, -1}},
    {7, 194, 225, 0, 0.37, 4, 1, 30, {3, 11, 12, -1, -1}},
    {8, 564, 141, 0, 0.3, 0, 4, 40, {4, 5, 9, -1, -1}},
    {9, 495, 190, 0, 0.45, 1, 3, 40, {5, 6, 8, 13, -1}},
    {10, 333, 267, 0, 0.4, 1, 3, 45, {6, 12, 13, -1, -1}},
    {11, 140, 288, 0, 0.4, 3, 0, 45, {7, 12, 17, -1, -1}},
    {12, 240, 274, 0, 0.4, 3, 1, 43, {7, 10, 11, -1, -1}},
    {13, 480, 298, 0, 0.5, 4, 2, 45, {9, 10, 14, -1, -1}},
    {14, 455, 351, -1, 0.55, 6, 5, 50, {13, 15, 16, -1, -1}},
    {15, 385, 390, -1, 0.55, 8, 10, 50, {14, -1, -1, -1, -1}},
    {16, 524, 366, -1, 0.55, 10, 6, 50, {14, -1, -1, -1, -1}},
    {17, 59, 315, 0, 0.55, 3, 3, 30, {11, -1, -1, -1, -1}},
};

// Material per tick by owner: neutral a quarter, the player 0.4, the enemy all.
double Besitzfaktor(int32_t besitzer) {
  if (besitzer == 1) return 0.4;
  if (besitzer == -1) return 1.0;
  return 0.25;
}

}  // namespace

int32_t (*WELTKARTE::wurfquelle)(int32_t n) = SpielWurf;

int32_t WELTKARTE::Wuerfle(int32_t n) { return wurfquelle(n); }

// Either path takes one draw, so the sequence advances just as it would with Wuerfle(2).
int32_t WELTKARTE::Muenze() { return wurfquelle == SpielWurf ? (Zufall() & 1) : wurfquelle(2); }

int32_t Grenze(int32_t staerke, GRENZFAKTOR faktor) {
  if (staerke <= 0) return 0;
  // Widened to 64 bits before multiplying, since a large strength times 6 would not fit in 32.
  const int64_t zehntel = static_cast<int64_t>(staerke) * faktor;
  // 0.3 and 0.6 are held a hair below their value, 0.4 a hair above.
  if (faktor == VIER_ZEHNTEL) return static_cast<int32_t>(zehntel / 10);
  // Taking one off lowers only products that divide evenly by ten: strength 100 at 0.3 gives 299 /
  // 10 = 29, while 101 gives 302 / 10 = 30. The check for staerke <= 0 keeps the product at 3 or
  // more, so the subtraction cannot go negative.
  return static_cast<int32_t>((zehntel - 1) / 10);
}

WELTKARTE::WELTKARTE() : schaetzfolge(static_cast<uint32_t>(std::time(nullptr))) {
  Protokolliere("Strategiemodul wird initialisiert");
  int32_t hoehe = 480;
  bool laden = false;
  // Without a saved-game object the size stays 640 by 480 and the provinces are built at once.
  if (spielstand) {
    breite = spielstand->AufloesungX;
    hoehe = spielstand->AufloesungY;
    laden = spielstand->wirdGeladen;
  }
  tasten.resize(4);
  // The literal is split after the escape because the c that follows is a hex digit and would be
  // read as part of it.
  tasten[ZURUECK] = MENU_TEXT(100, 100, 0, 0, "Zur\xFC" "ck zur Siedlung");
  tasten[AUSBILDEN] = MENU_TEXT(40, 40, 10, hoehe - 50, "Truppen ausbilden",
                                "Bildet Einheiten in der angew\xE4hlten Provinz aus");
  tasten[MUNITION_ANZEIGE] = MENU_TEXT(50, 50, breite - 80, 20, "Munitionsvorrat",
                                       "Wird w\xE4hrend der K\xE4mpfe gebraucht");
  tasten[WAFFEN_ANZEIGE] = MENU_TEXT(50, 50, breite - 80, 80, "Waffenvorrat",
                                     "Wird f\xFCr die Ausbildung gebraucht");
  // When a game is being loaded the map stays empty; until it is filled, PruefeSieg answers 0 and
  // the war goes on.
  if (!laden) BaueProvinzen();
}

WELTKARTE::~WELTKARTE() {
  Protokolliere("Weltkarte l\xF6schen");
  Leere();
}

void WELTKARTE::BaueProvinzen() {
  // Skaliere moves provinces that are there already; these are placed as it would have.
  const double fx = skalaX > 0.0 ? skalaX : 1.0;
  // A scale of 0 means Skaliere has not run yet, so the table's own pixels are used and Skaliere
  // moves the provinces later.
  const double fy = skalaY > 0.0 ? skalaY : 1.0;
  for (const PROVINZZEILE& zeile : PROVINZTABELLE) {
    TRUPPEN& garnison = NeueTruppen();
    // The garrison is both source and target here, the form BildeAus also uses to add units
    // instead of moving them from elsewhere.
    Verlege(garnison, garnison, zeile.artillerie, zeile.panzer, zeile.infanterie);
    const POSITION ort(static_cast<int32_t>(zeile.x * fx), static_cast<int32_t>(zeile.y * fy), 0);
    PROVINZ* provinz = new PROVINZ(ort, zeile.besitzer, garnison.Id, zeile.produktion, zeile.id);
    provinzen[zeile.id] = provinz;
    const int32_t* n = zeile.nachbarn;
    provinz->SetzeNachbarn(n[0], n[1], n[2], n[3], n[4]);
  }
}

void WELTKARTE::BaueNeu() {
  // The old tables must be emptied first: the new provinces and garrisons reuse the same ids and
  // would overwrite pointers that still own objects. With the counter back at 0 the 18 rows get
  // garrisons 0 to 17.
  Leere();
  naechsteId = 0;
  BaueProvinzen();
}

void WELTKARTE::SetzeAnfangswerte() {
  Waffenvorrat = WAFFENVORRAT_ANFANG;
  Munitionsvorrat = MUNITIONSVORRAT_ANFANG;
  reserviert1 = 0;
  reserviert2 = 0;
  provinztakt = 0;
}

void WELTKARTE::Leere() {
  SchliesseMenus();
  erstgewaehlt = nullptr;
  zweitgewaehlt = nullptr;
  // Battles hold pointers to their armies, garrisons and provinces, so they are deleted before
  // those.
  for (SCHLACHT* schlacht : schlachten) delete schlacht;
  schlachten.clear();
  for (auto& eintrag : truppen) delete eintrag.second;
  truppen.clear();
  for (auto& eintrag : provinzen) delete eintrag.second;
  provinzen.clear();
}

int32_t Vorrat(int32_t vorrat, int64_t dazu) {
  // The sum is formed in 64 bits and only then clamped, so it cannot overflow: 999999995 plus 10
  // ends at 1000000000, and a negative delivery stops at 0.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{vorrat} + dazu, 0, VORRAT_MAX));
}

TRUPPEN& WELTKARTE::NeueTruppen() {
  int32_t id = naechsteId;
  if (id < TRUPPEN_ID_MAX) {
    ++naechsteId;
  } else {
    // From here on the counter stays at its limit, and each new garrison searches upward from 0
    // for the smallest id not in the table.
    id = 0;  // far fewer garrisons than ids: one below the counter is free
    while (truppen.count(id)) ++id;
  }
  TRUPPEN* neu = new TRUPPEN(id);
  truppen[neu->Id] = neu;
  return *neu;
}

PROVINZ* WELTKARTE::GibProvinz(int32_t id) const {
  auto eintrag = provinzen.find(id);
  return eintrag == provinzen.end() ? nullptr : eintrag->second;
}

void WELTKARTE::Skaliere(double fx, double fy) {
  // The factors are kept so that BaueProvinzen can place provinces built later at the same scale.
  // The positions themselves are overwritten, so a second call would scale the scaled values
  // again.
  skalaX = fx;
  skalaY = fy;
  for (auto& eintrag : provinzen) {
    POSITION& p = eintrag.second->Position;
    p = POSITION(static_cast<int32_t>(p.x * fx), static_cast<int32_t>(p.y * fy), 0);
  }
}

// --- the step ---

void WELTKARTE::Ticke() {
  if (spielende) return;

  // The outcome is tested before anything moves, so a decided war takes no more deliveries,
  // battles or province ticks.
  const int32_t sieg = PruefeSieg();
  if (sieg != 0) {
    if (anzeige) {
      anzeige->BeendeSpiel(sieg == 1);
    } else {
      // Without a display to end the game, the two flags are set directly.
      spielende = true;
      zumStarter = true;
    }
    return;
  }

  // Whether a depot stands anywhere: counted from the islands' type lists, not searched.
  if (objektliste && objektliste->ZaehleTyp(TYP_KASERNE) > 0) {
    // A depot weapon counts once in the stock, a depot ammunition unit ten times: 3 units add 30.
    // The factor is 64 bits wide so the product cannot overflow. andieFront sums up the units as
    // delivered, without the factor.
    Waffenvorrat = Vorrat(Waffenvorrat, depotlager[WAFFE]);
    Munitionsvorrat = Vorrat(Munitionsvorrat, int64_t{10} * depotlager[MUNITION]);
    andieFront[WAFFE] = Vorrat(andieFront[WAFFE], depotlager[WAFFE]);
    andieFront[MUNITION] = Vorrat(andieFront[MUNITION], depotlager[MUNITION]);
    // Emptied here, or the next step would book the same delivery again.
    depotlager[WAFFE] = 0;
    depotlager[MUNITION] = 0;
  }

  // Until an ended battle is dropped here, PruefeFrieden still finds it and holds its province to
  // be fought over. erase hands back the next place, since the removed one can no longer be
  // advanced.
  for (auto platz = schlachten.begin(); platz != schlachten.end();) {
    if ((*platz)->beendet) {
      delete *platz;
      platz = schlachten.erase(platz);
    } else {
      ++platz;
    }
  }

  for (SCHLACHT* schlacht : schlachten) {
    if (!schlacht->Ticke(Munitionsvorrat)) continue;
    // Ended: the attacking army, empty now, leaves the table.
    truppen.erase(schlacht->Angreifer->Id);
    // The table entry is erased first because its key is read from the army. The battle itself
    // stays in the list beyond this loop, hence the cleared pointer.
    delete schlacht->Angreifer;
    schlacht->Angreifer = nullptr;
  }

  const int32_t tempo = spielstand ? spielstand->ProvGeschw : 0;
  // The tempo is reduced before adding so the sum cannot overflow, and the extra round before the
  // last modulo brings a negative sum back into 0 to 3999: counter 10 with tempo -30 gives -20,
  // then 3980.
  provinztakt = ((provinztakt + tempo % TAKTRUNDE) % TAKTRUNDE + TAKTRUNDE) % TAKTRUNDE;
  if (provinztakt == 0)
    for (auto& eintrag : provinzen) TickeProvinz(*eintrag.second);
}

void WELTKARTE::TickeProvinz(PROVINZ& provinz) {
  TRUPPEN& garnison = GarnisonVon(provinz);
  // Province 0 in the player's hands gains 0.1 * 0.4 = 0.04 a tick, so about 25 ticks make one
  // unit of material; province 14 under the enemy gains 0.55 a tick.
  provinz.Material = std::min(MATERIAL_MAX, provinz.Material + provinz.Produktion * Besitzfaktor(provinz.Besitzer));

  if (provinz.Besitzer == 1) {
    if (provinz.Material >= 1.0) {
      provinz.Material -= 1.0;
      // One unit of material becomes one weapon in 30 of 100 draws, otherwise ten rounds of
      // ammunition. At most one unit is turned over per tick.
      if (Wuerfle(100) < 30) Waffenvorrat = Vorrat(Waffenvorrat, 1);
      else Munitionsvorrat = Vorrat(Munitionsvorrat, 10);
    }
    // The player's garrisons do not recruit by themselves; what follows is for neutral and enemy
    // provinces.
    return;
  }

  if (PruefeFrieden(provinz) && garnison.Staerke < GibSollstaerke(provinz)) {
    // Of 21 equally likely draws, 0 asks for artillery, 1 to 3 for infantry, 4 and 5 for a tank,
    // and 6 to 20 for nothing. BildeAus buys nothing if the material does not cover the price.
    const int32_t k = Wuerfle(21);
    if (k == 0) BildeAus(garnison, 1, 0, 0, provinz.Material);
    else if (k <= 3) BildeAus(garnison, 0, 0, 1, provinz.Material);
    else if (k <= 5) BildeAus(garnison, 0, 1, 0, provinz.Material);
  }

  if (provinz.Besitzer == -1) {
    // Reinforcing comes first, so the attack counts only the units still in the garrison.
    Verstaerke(provinz);
    GreifeAn(provinz);
  }
}

int32_t WELTKARTE::GibSollstaerke(const PROVINZ& provinz) const {
  for (int32_t id : provinz.Nachbarn) {
    // Only a tally of the list steps taken; the answer does not depend on it.
    ++aufwand.listenschritte;
    const PROVINZ* nachbar = GibProvinz(id);
    // Any other owner counts, neutral included, whereas PruefeFront looks for the player alone.
    if (nachbar && nachbar->Besitzer != provinz.Besitzer) return 5000;
  }
  return 500;
}

bool WELTKARTE::PruefeFront(const PROVINZ& provinz) const {
  for (int32_t id : provinz.Nachbarn) {
    ++aufwand.listenschritte;
    const PROVINZ* nachbar = GibProvinz(id);
    if (nachbar && nachbar->Besitzer == 1) return true;
  }
  return false;
}

namespace {
// The chance in percent that the enemy looks at one neighbour: 100 / n. A province that
// lists no neighbour looks at none.
int32_t Blickchance(const PROVINZ& provinz) {
  // Whole-number division: three neighbours give 33 percent each, five give 20. The test for n > 0
  // also keeps the division from a zero.
  const int32_t n = static_cast<int32_t>(provinz.Nachbarn.size());
  return n > 0 ? 100 / n : 0;
}
}  // namespace

void WELTKARTE::Verstaerke(PROVINZ& provinz) {
  TRUPPEN& garnison = GarnisonVon(provinz);
  const int32_t chance = Blickchance(provinz);
  // Whether a neighbour borders the player is asked once per neighbour: no owner changes
  // here, and a neighbour listed again would walk its own list again.
  std::map<int32_t, bool> front;
  for (int32_t id : provinz.Nachbarn) {
    ++aufwand.listenschritte;
    // The draw comes before the neighbour is looked up, so every listed neighbour uses one draw
    // whoever owns it.
    if (Wuerfle(100) >= chance) continue;
    PROVINZ* nachbar = GibProvinz(id);
    if (!nachbar || nachbar->Besitzer != -1) continue;
    TRUPPEN& dort = GarnisonVon(*nachbar);
    auto [eintrag, neu] = front.try_emplace(id, false);
    // try_emplace reports whether the id was new; only then is the neighbour's own list walked.
    if (neu) eintrag->second = PruefeFront(*nachbar);
    const GRENZFAKTOR faktor = eintrag->second ? SECHS_ZEHNTEL : DREI_ZEHNTEL;
    // With a garrison of strength 100, a neighbour bordering the player is reinforced below 59,
    // another below 29. The strength is read afresh for each neighbour, after any transfer to an
    // earlier one.
    if (dort.Staerke < Grenze(garnison.Staerke, faktor)) Verlege(garnison, dort, 1, 2, 3);
  }
}

void WELTKARTE::GreifeAn(PROVINZ& provinz) {
  TRUPPEN& garnison = GarnisonVon(provinz);
  const int32_t chance = Blickchance(provinz);
  // The units are counted once: the garrison stays as it is until an attack starts.
  std::optional<std::array<int32_t, 3>> haelfte;
  for (int32_t id : provinz.Nachbarn) {
    ++aufwand.listenschritte;
    if (Wuerfle(100) >= chance) continue;
    PROVINZ* nachbar = GibProvinz(id);
    if (!nachbar || nachbar->Besitzer == -1) continue;
    // With strength 100 the limit is 40: a neighbour at 39 may be attacked, one at 40 is passed
    // over. Neutral provinces are targets as much as the player's.
    if (GarnisonVon(*nachbar).Staerke >= Grenze(garnison.Staerke, VIER_ZEHNTEL)) continue;
    // The second draw is taken only for a target that is weak enough, and half of those are let
    // go.
    if (Wuerfle(100) >= 50) continue;
    const EINHEITEN& e = garnison.Einheiten;
    // Counting waits until a target has passed every test, so a tick without one does not walk the
    // unit list. Halves are cut down: 5 tanks send 2.
    if (!haelfte)
      haelfte = std::array<int32_t, 3>{Zaehle<ARTILLERIE>(e) / 2, Zaehle<PANZER>(e) / 2,
                                       Zaehle<INFANTERIE>(e) / 2};
    const std::array<int32_t, 3>& h = *haelfte;
    // A started attack ends the search, so a province opens at most one per tick. If the target is
    // already fought over, the next neighbour gets its chance.
    if (StarteAngriff(garnison, *nachbar, -1, h[0], h[1], h[2])) return;
  }
}

bool WELTKARTE::PruefeFrieden(const PROVINZ& provinz) const {
  for (const SCHLACHT* schlacht : schlachten)
    if (schlacht->Provinz == &provinz) return false;
  return true;
}

bool WELTKARTE::StarteAngriff(TRUPPEN& quelle, PROVINZ& ziel, int32_t besitzer,
                              int32_t artillerie, int32_t panzer, int32_t infanterie) {
  // Tested before the army is made, so a refused attack takes no id and leaves no empty army in
  // the table.
  if (!PruefeFrieden(ziel)) return false;
  TRUPPEN& armee = NeueTruppen();
  Verlege(quelle, armee, artillerie, panzer, infanterie);
  // The army stays owned by the table; the battle only points to it until Ticke removes it at the
  // end.
  schlachten.push_back(new SCHLACHT(&armee, &ziel, &GarnisonVon(ziel), besitzer));
  return true;
}

void WELTKARTE::Marschiere(TRUPPEN& quelle, PROVINZ& ziel, int32_t artillerie, int32_t panzer,
                           int32_t infanterie) {
  if (ziel.Besitzer != 1) {
    // The test for a running battle is made inside StarteAngriff.
    StarteAngriff(quelle, ziel, 1, artillerie, panzer, infanterie);
  } else if (PruefeFrieden(ziel)) {
    Verlege(quelle, GarnisonVon(ziel), artillerie, panzer, infanterie);
  }
}

bool WELTKARTE::BildeAus(TRUPPEN& garnison, int32_t artillerie, int32_t panzer,
                         int32_t infanterie, double& vorrat) {
  int32_t gekauft[3] = {0, 0, 0};
  // Only what the garrison has room for is bought.
  const int32_t gewuenscht[3] = {std::min(artillerie, Platz<ARTILLERIE>(garnison)),
                                 std::min(panzer, Platz<PANZER>(garnison)),
                                 std::min(infanterie, Platz<INFANTERIE>(garnison))};
  const double preis[3] = {5.0, 7.0, 1.0};
  for (int32_t klasse = 0; klasse < 3; ++klasse) {
    for (int32_t i = 0; i < gewuenscht[klasse]; ++i) {
      // A class that has become too dear is skipped, but cheaper ones still get their turn: a
      // stock of 6 asked for one of each buys artillery for 5, passes over the tank at 7 and buys
      // infantry with the last 1.
      if (vorrat < preis[klasse]) continue;
      vorrat -= preis[klasse];
      ++gekauft[klasse];
    }
  }
  Verlege(garnison, garnison, gekauft[0], gekauft[1], gekauft[2]);
  return true;
}

void WELTKARTE::BildeAusWaffen(TRUPPEN& garnison, int32_t artillerie, int32_t panzer,
                               int32_t infanterie) {
  // The prices are whole and a double holds every 32-bit integer exactly, so nothing is lost on
  // the way back.
  double vorrat = Waffenvorrat;
  BildeAus(garnison, artillerie, panzer, infanterie, vorrat);
  Waffenvorrat = static_cast<int32_t>(vorrat);
}

int32_t WELTKARTE::Schaetze(int32_t anzahl) {
  // Unsigned arithmetic, so the product may wrap around without harm.
  schaetzfolge = schaetzfolge * 214013u + 2531011u;
  const int32_t k = static_cast<int32_t>((schaetzfolge >> 16) & 0x7fff) % 21;
  // k runs from 0 to 20, so 15 units are reported as anything from 13 (13.5 cut) to 16 (16.5 cut).
  return static_cast<int32_t>((0.9 + 0.01 * k) * anzahl);
}

// --- catapult shot, strength test, win and loss ---

void WELTKARTE::Beschiesse(PROVINZ& provinz) {
  TRUPPEN& garnison = GarnisonVon(provinz);
  // An empty garrison returns before the search, so no catapult is fired at it.
  if (garnison.Einheiten.empty() || !objektliste) return;
  BASISOBJEKT* katapult = nullptr;
  do {
    // A catapult that does not fire is handed back to the search as the point to go on from; the
    // loop ends with the first one that fires or when none is found.
    katapult = objektliste->FindeInBereich(TYP_KATA, KEIN_KASTEN, ORT(), katapult, false);
  } while (katapult && !FeuereKatapult(katapult));
  if (!katapult) return;
  --geladenekatapulte;
  EINHEIT* getroffen = garnison.Einheiten.front();
  // The draw is 0 to 8 and must exceed the life points: a unit with 3 dies on 4 to 8, five draws
  // in nine, and one with 8 or more survives. A survivor loses no life points here.
  if (getroffen->GibLebenspunkte() < Wuerfle(9)) Toete(garnison, garnison.Einheiten.begin());
}

bool WELTKARTE::PruefeUebermacht() const {
  int64_t spieler = 0, gegner = 0;
  for (const auto& eintrag : provinzen) {
    const PROVINZ& provinz = *eintrag.second;
    // Only garrisons of provinces are summed, so armies in battle do not count; a province whose
    // garrison is not in the table is passed over.
    auto garnison = truppen.find(provinz.TruppenId);
    if (garnison == truppen.end()) continue;
    if (provinz.Besitzer == 1) spieler += garnison->second->Staerke;
    if (provinz.Besitzer == -1) gegner += garnison->second->Staerke;
  }
  // Strictly more than four times: 100 against 400 is not yet superior, 100 against 401 is.
  return 4 * spieler < gegner;
}

int32_t WELTKARTE::PruefeSieg() const {
  int32_t spieler = 0, gegner = 0;
  for (const auto& eintrag : provinzen) {
    if (eintrag.second->Besitzer == 1) ++spieler;
    if (eintrag.second->Besitzer == -1) ++gegner;
  }
  if (provinzen.empty()) return 0;  // nothing to decide before a saved game fills the map
  // Asked first, so if neither side owns a province the war counts as lost.
  if (spieler == 0) return -1;
  if (gegner == 0) return 1;
  return 0;
}

}  // namespace STRATMOD
