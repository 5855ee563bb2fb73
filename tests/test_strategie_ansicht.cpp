// The strategy screen's input: the selection state machine of clicks, the nearest-province
// search and the tooltips.
#include <gtest/gtest.h>

#include <memory>

#include "core/globale.h"
#include "savegame/spielstand.h"
#include "strategy/ausbildungsmenu.h"
#include "strategy/schlachtmenu.h"
#include "strategy/weltkarte.h"
#include "testhilfe.h"

using namespace STRATMOD;

namespace {

// Each test gets a fresh folder, its own spielstand and a new map. SetUp builds them in that order
// and TearDown undoes them in reverse.
class AnsichtTest : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    SchreibeDatei("Konfig.cfg", "AufloesungX:800\nAufloesungY:600\nProvGeschw:15\n");
    spielstand = new SPIELSTAND();
    karte = std::make_unique<WELTKARTE>();
  }
  void TearDown() override {
    // Left to the unique_ptr, the map would die only with the fixture, after spielstand is already
    // deleted.
    karte.reset();
    delete spielstand;
    spielstand = nullptr;
    LeererOrdnerTest::TearDown();
  }
  // Looks in the map held at the moment of the call. AuswahlZustaende replaces karte for every
  // row, so a pointer kept from an earlier row would point into a destroyed map.
  PROVINZ* P(int32_t id) { return karte->provinzen.at(id); }
  // A point a little below the province's flag (province 0's own spot lies in the back
  // hot spot of the top-left corner).
  POSITION Bei(int32_t id) {
    const POSITION& p = P(id)->Position;
    return POSITION(p.x, p.y + 8, 0);
  }
  std::unique_ptr<WELTKARTE> karte;
};

// What a click can find or leave behind. Only the two panel states show in the panel pointers;
// LEER and GEWAEHLT are told apart by the selected province.
enum ZUSTAND { LEER, GEWAEHLT, AUSBILDUNG, BEFEHL };

}  // namespace

TEST_F(AnsichtTest, AuswahlZustaende) {
  const POSITION ausbilden(30, 570, 0);  // the training hot spot; its nearest province is 17
  struct FALL {
    const char* name;
    ZUSTAND vorher;
    int32_t erste;  // the first selection before the click (-1 none)
    POSITION klick;
    ZUSTAND nachher;
    // -1 expects no selection. An open order panel goes with -1, an open training panel keeps its
    // province selected.
    int32_t ersteNachher;
    // False only in the two rows that click the back hot spot.
    bool angezeigt;
  };
  // The clicks are plain coordinates taken from SetUp's map, so they outlive it when the loop
  // replaces karte. Points 100, 100 and 101, 50 pin the edge of the back hot spot: the first still
  // leaves the screen, the second already selects province 0. A click asks the selected province's
  // neighbour list, which need not be mutual: 2 names 3, but 3 does not name 2.
  const FALL faelle[] = {
      {"eigene Provinz waehlen", LEER, -1, Bei(0), GEWAEHLT, 0, true},
      {"neutrale nicht waehlbar", LEER, -1, Bei(1), LEER, -1, true},
      {"gegnerische nicht waehlbar", LEER, -1, Bei(15), LEER, -1, true},
      {"Kartenklick neben der Rueckkehr", LEER, -1, POSITION(101, 50, 0), GEWAEHLT, 0, true},
      {"Ausbilden ohne Auswahl waehlt die naechste", LEER, -1, ausbilden, LEER, -1, true},
      {"nochmal abwaehlen", GEWAEHLT, 0, Bei(0), LEER, -1, true},
      {"Nachbar oeffnet den Befehl", GEWAEHLT, 0, Bei(1), BEFEHL, -1, true},
      {"kein Nachbar", GEWAEHLT, 0, Bei(2), GEWAEHLT, 0, true},
      {"Ausbilden oeffnet die Ausbildung", GEWAEHLT, 0, ausbilden, AUSBILDUNG, 0, true},
      {"Klick bei offener Ausbildung", AUSBILDUNG, 0, Bei(1), AUSBILDUNG, 0, true},
      {"Klick bei offenem Befehl", BEFEHL, -1, Bei(0), BEFEHL, -1, true},
      {"Rueckkehr, Ecke eingeschlossen", GEWAEHLT, 0, POSITION(100, 100, 0), GEWAEHLT, 0, false},
      {"Rueckkehr bei offenem Befehl", BEFEHL, -1, POSITION(0, 0, 0), BEFEHL, -1, false},
      {"2 listet 3", GEWAEHLT, 2, Bei(3), BEFEHL, -1, true},
      {"3 listet 2 nicht", GEWAEHLT, 3, Bei(2), GEWAEHLT, 3, true},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    karte = std::make_unique<WELTKARTE>();
    // Provinces 2 and 3 must be the player's for the last two rows. It also means that "kein
    // Nachbar" clicks an own province and still keeps 0 selected.
    P(2)->Besitzer = 1;
    P(3)->Besitzer = 1;
    karte->angezeigt = true;
    // The state before the click is set directly, so that each row depends on one click alone.
    if (f.erste >= 0) karte->erstgewaehlt = P(f.erste);
    if (f.vorher == AUSBILDUNG)
      karte->ausbildungsmenu = new AUSBILDUNGSMENU(*karte, &karte->GarnisonVon(*P(0)));
    if (f.vorher == BEFEHL) karte->schlachtmenu = new SCHLACHTMENU(*karte, P(0), P(1));

    karte->Klicke(f.klick);

    EXPECT_EQ(karte->angezeigt, f.angezeigt);
    EXPECT_EQ(karte->erstgewaehlt, f.ersteNachher >= 0 ? P(f.ersteNachher) : nullptr);
    // Holds for every row, even where the click on a neighbour has just opened the order panel.
    EXPECT_EQ(karte->zweitgewaehlt, nullptr);
    EXPECT_EQ(karte->schlachtmenu != nullptr, f.nachher == BEFEHL);
    EXPECT_EQ(karte->ausbildungsmenu != nullptr, f.nachher == AUSBILDUNG);
  }
}

TEST_F(AnsichtTest, BefehlsfeldFuehrtDenBefehlAus) {
  karte->Klicke(Bei(0));
  karte->Klicke(Bei(1));
  ASSERT_NE(karte->schlachtmenu, nullptr);
  // Valid only until the confirm click below, after which karte->schlachtmenu is null.
  SCHLACHTMENU& menu = *karte->schlachtmenu;
  EXPECT_EQ(menu.tasten.size(), 14u);  // a foreign target: with the catapult
  // The literal is split because a c straight after \xFC would be read as one more hex digit.
  EXPECT_EQ(menu.tasten[1].zeilen[0], "1 Einheit  zur\xFC" "ckstellen");
  // Clicks are written as the panel's corner, 200 and 100, plus the place inside it.
  menu.Klicke(POSITION(200 + 265, 100 + 305, 0));  // infantry + 10
  menu.Klicke(POSITION(200 + 295, 100 + 105, 0));  // artillery + 1
  menu.Klicke(POSITION(200 + 400, 100 + 105, 0));  // outside: nothing
  EXPECT_EQ(menu.anzahlInfanterie, 10);
  EXPECT_EQ(menu.anzahlArtillerie, 1);
  EXPECT_EQ(menu.gezeigt[0][2], 40);
  karte->Klicke(POSITION(200 + 352, 100 + 342, 0));  // confirm
  EXPECT_EQ(karte->schlachtmenu, nullptr);
  ASSERT_EQ(karte->schlachten.size(), 1u);
  // 10 infantry at 1 each and 1 artillery at 5 make 15, which leaves the garrison through the same
  // order.
  EXPECT_EQ(karte->schlachten.front()->Angreifer->Staerke, 15);
  EXPECT_EQ(karte->GarnisonVon(*P(0)).Staerke, 125 - 15);

  // Against his own province: 13 buttons and the texts of a move.
  P(1)->Besitzer = 1;
  P(2)->Besitzer = 1;
  // Built directly instead of by clicks, so karte->schlachtmenu stays null.
  SCHLACHTMENU eigenes(*karte, P(1), P(2));
  EXPECT_EQ(eigenes.tasten.size(), 13u);
  EXPECT_EQ(eigenes.tasten[4].zeilen[0], "1 Einheit  zur zweitgew\xE4hlten Provinz versenden");
  EXPECT_EQ(eigenes.gezeigt[2][2], 25);  // the true count
}

TEST_F(AnsichtTest, NaechsteProvinzUndHinweise) {
  // Equal distance goes to the higher id; a far point still names one.
  P(5)->Position = POSITION(400, 400, 0);
  P(6)->Position = POSITION(410, 400, 0);
  // 405 lies 5 from both 400 and 410, a true tie.
  EXPECT_EQ(karte->SucheProvinz(POSITION(405, 400, 0)), 6);
  EXPECT_GE(karte->SucheProvinz(POSITION(5000, 5000, 0)), 0);

  // Radius 800 / 150 = 5: a squared distance of 24 shows the lines, 25 not.
  std::vector<std::string> zeilen;
  const POSITION p = P(1)->Position;
  karte->Beschreibe(POSITION(p.x + 4, p.y + 2, 0), zeilen);  // 16 + 4 = 20
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Diese Provinz ist neutral", "nicht anw\xE4hlbar"}));
  // Emptied by hand, since the next two calls are expected to add nothing and old lines would
  // spoil the check.
  zeilen.clear();
  karte->Beschreibe(POSITION(p.x + 5, p.y, 0), zeilen);
  EXPECT_TRUE(zeilen.empty());
  // Each offset alone is below 5; only the sum of squares, 9 + 16, reaches the limit.
  karte->Beschreibe(POSITION(p.x + 3, p.y + 4, 0), zeilen);  // 25
  EXPECT_TRUE(zeilen.empty());

  // The hot spots first.
  karte->Beschreibe(POSITION(100, 100, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Zur\xFC" "ck zur Siedlung"}));

  // The lines ask the hovered province's own list.
  P(2)->Besitzer = 1;
  karte->erstgewaehlt = P(2);
  P(3)->Beschreibe(zeilen, karte->erstgewaehlt);
  // Province 3 does not list 2, hence the refusal; below, province 2 does list 3, hence the offer
  // to move troops.
  EXPECT_EQ(zeilen[1], "Nicht benachbart - kann nicht angew\xE4hlt werden");
  P(3)->Besitzer = 1;
  karte->erstgewaehlt = P(3);
  P(2)->Beschreibe(zeilen, karte->erstgewaehlt);
  EXPECT_EQ(zeilen[1], "Anklicken um Truppen zu verschieben");

  struct MATERIAL {
    double menge;
    const char* zeile;
  };
  // 0.3 still counts as little and 0.5 already as much, so the middle text covers only what lies
  // strictly between.
  for (const MATERIAL& m : {MATERIAL{0.3, "Diese Provinz produziert wenig Material"},
                            MATERIAL{0.31, "Diese Provinz produziert einiges Material"},
                            MATERIAL{0.5, "Diese Provinz produziert viel Material"}}) {
    P(0)->Material = m.menge;
    P(0)->Beschreibe(zeilen, nullptr);
    // The count stays 3 on every pass without a clear, so PROVINZ::Beschreibe replaces the old
    // lines instead of appending.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[2], m.zeile);
  }

  // While a panel is open only its buttons have tooltips.
  karte->erstgewaehlt = P(0);
  karte->ausbildungsmenu = new AUSBILDUNGSMENU(*karte, &karte->GarnisonVon(*P(0)));
  zeilen.clear();
  // The same point gave the back hot spot's line earlier, while no panel was open.
  karte->Beschreibe(POSITION(100, 100, 0), zeilen);
  EXPECT_TRUE(zeilen.empty());
  // The training panel's corner is at 150, 100, unlike the order panel's.
  karte->Beschreibe(POSITION(150 + 30, 100 + 30, 0), zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Artillerie ausbilden", "Schiesst weit und stark"}));
}
