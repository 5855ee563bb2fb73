// The strategy map's model: the province table, the enemy's limits, battles shot by shot
// with scripted draws, the enemy's cadence, win and loss, training, the battle menu's
// estimate and units that leave mid-battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/aufwand.h"
#include "core/globale.h"
#include "hilfe/wurf.h"
#include "savegame/spielstand.h"
#include "strategy/ausbildungsmenu.h"
#include "strategy/schlachtmenu.h"
#include "strategy/weltkarte.h"
#include "testhilfe.h"

using namespace STRATMOD;

namespace {

class KartenTest : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    Baue(15);
  }
  void TearDown() override {
    karte.reset();
    delete spielstand;
    spielstand = nullptr;
    spielende = zumStarter = beenden = false;
    LeererOrdnerTest::TearDown();
  }
  void Baue(int32_t provGeschw) {
    karte.reset();
    delete spielstand;
    SchreibeDatei("Konfig.cfg", "AufloesungX:800\nAufloesungY:600\nProvGeschw:" +
                                    std::to_string(provGeschw) + "\nSpielName:Probe\n");
    spielstand = new SPIELSTAND();
    provinztakt = 0;
    spielende = zumStarter = beenden = false;
    karte = std::make_unique<WELTKARTE>();
  }
  PROVINZ& P(int32_t id) { return *karte->provinzen.at(id); }
  TRUPPEN& G(int32_t id) { return karte->GarnisonVon(P(id)); }
  // Empties a garrison without draws.
  void Raeume(TRUPPEN& t) {
    int32_t a = 1000, p = 1000, i = 1000;
    Entnimm(t, a, p, i);
  }
  std::unique_ptr<WELTKARTE> karte;
};

struct ZAEHLUNG {
  int32_t artillerie, panzer, infanterie;
};
ZAEHLUNG Zaehle(const TRUPPEN& t) {
  return {STRATMOD::Zaehle<ARTILLERIE>(t.Einheiten), STRATMOD::Zaehle<PANZER>(t.Einheiten),
          STRATMOD::Zaehle<INFANTERIE>(t.Einheiten)};
}

}  // namespace

TEST_F(KartenTest, ProvinzenStehenWieInDerTabelle) {
  const int32_t staerke[18] = {125, 15, 30, 37, 40, 59, 75, 57, 68, 66, 71, 60, 65, 79, 115, 160, 142, 66};
  ASSERT_EQ(karte->provinzen.size(), 18u);
  ASSERT_EQ(karte->truppen.size(), 18u);
  for (int32_t id = 0; id < 18; ++id) {
    EXPECT_EQ(P(id).TruppenId, id);
    EXPECT_EQ(G(id).Staerke, staerke[id]) << "Provinz " << id;
    EXPECT_EQ(P(id).Besitzer, id == 0 ? 1 : (id >= 14 && id <= 16 ? -1 : 0)) << "Provinz " << id;
  }
  EXPECT_EQ(karte->naechsteId, 18);
  EXPECT_EQ(karte->Waffenvorrat, 10);
  EXPECT_EQ(karte->Munitionsvorrat, 100);
  EXPECT_TRUE(P(2).PruefeNachbar(3));
  EXPECT_FALSE(P(3).PruefeNachbar(2));
  EXPECT_EQ(karte->tasten[AUSBILDEN].rechteck.y, 550);
  EXPECT_EQ(karte->tasten[MUNITION_ANZEIGE].rechteck.x, 720);

  karte->Skaliere(1.5, 1.25);
  EXPECT_EQ(P(0).Position.x, 115);
  EXPECT_EQ(P(0).Position.y, 117);
}

TEST_F(KartenTest, BeiGeplantemLadenEntstehenKeineProvinzen) {
  spielstand->wirdGeladen = true;
  WELTKARTE leer;
  EXPECT_TRUE(leer.provinzen.empty());
  EXPECT_TRUE(leer.truppen.empty());
  EXPECT_EQ(leer.tasten.size(), 4u);
  EXPECT_EQ(leer.Waffenvorrat, 10);
  // With nothing loaded yet the war is not decided.
  EXPECT_EQ(leer.PruefeSieg(), 0);
}

TEST(Grenze, RechnetWieDieDoublesDesSpiels) {
  struct FALL {
    int32_t staerke, drei, sechs, vier;
  };
  const FALL faelle[] = {{20, 5, 11, 8},  {100, 29, 59, 40}, {0, 0, 0, 0},   {1, 0, 0, 0},
                         {10, 2, 5, 4},   {7, 2, 4, 2},      {50, 14, 29, 20}, {33, 9, 19, 13},
                         {5000, 1499, 2999, 2000}};
  for (const FALL& f : faelle) {
    EXPECT_EQ(Grenze(f.staerke, DREI_ZEHNTEL), f.drei) << f.staerke;
    EXPECT_EQ(Grenze(f.staerke, SECHS_ZEHNTEL), f.sechs) << f.staerke;
    EXPECT_EQ(Grenze(f.staerke, VIER_ZEHNTEL), f.vier) << f.staerke;
  }
}

TEST_F(KartenTest, EinheitenWerdenEntnommenVerlegtUndGekauft) {
  TRUPPEN& a = karte->NeueTruppen();
  TRUPPEN& b = karte->NeueTruppen();
  WURFSKRIPT skript;
  skript.Wuerfe(26, 0, 2).Wuerfe(26, 25, 1);
  Verlege(a, a, 2, 1, -3);  // a count below 0 makes nothing of its class
  EXPECT_EQ(a.Staerke, 17);
  a.Einheiten.back()->Schaden = 5;  // the damaged tank

  int32_t art = 5, pz = 0, inf = -2;
  Entnimm(a, art, pz, inf);
  EXPECT_EQ(art, 2);
  EXPECT_EQ(inf, 0);
  EXPECT_EQ(a.Staerke, 7);

  skript.Wurf(26, 3);
  Verlege(a, b, 0, 1, 0);  // the tank arrives fresh
  EXPECT_EQ(b.Staerke, 7);
  EXPECT_EQ(b.Einheiten.front()->Schaden, 0);
  EXPECT_EQ(b.Einheiten.front()->Abstand, 13);
  EXPECT_EQ(a.Staerke, 0);

  double vorrat = 12.0;
  skript.Wuerfe(26, 0, 2);
  karte->BildeAus(b, 3, 0, 0, vorrat);
  EXPECT_DOUBLE_EQ(vorrat, 2.0);
  vorrat = 10.0;
  skript.Wuerfe(26, 0, 6);
  karte->BildeAus(b, 1, 1, 5, vorrat);
  EXPECT_DOUBLE_EQ(vorrat, 0.0);
  EXPECT_EQ(Zaehle(b).artillerie, 3);
  EXPECT_EQ(Zaehle(b).panzer, 1);
  EXPECT_EQ(Zaehle(b).infanterie, 5);
  EXPECT_EQ(b.Staerke, RechneStaerke(b.Einheiten));
  EXPECT_TRUE(skript.Leer());

  P(0).SetzeNachbarn(3, -1, 7, -1, -1);
  EXPECT_EQ(P(0).Nachbarn, (std::vector<int32_t>{3, 7}));
}

// --- battles, shot by shot ---

namespace {

enum KLASSE { ART, PZ, INF };

void Setze(TRUPPEN& t, KLASSE k) {
  if (k == ART) Verlege(t, t, 1, 0, 0);
  if (k == PZ) Verlege(t, t, 0, 1, 0);
  if (k == INF) Verlege(t, t, 0, 0, 1);
}

}  // namespace

// One shooter of the player against one target on a neutral province, both at the front.
// The coin always lets the attackers aim, every shot it fires hits.
TEST_F(KartenTest, SchlachtRundenMitGeskriptetenWuerfen) {
  struct FALL {
    const char* name;
    KLASSE schuetze, ziel;
    int32_t munition;
    int32_t treffer;       // shots that hit
    bool feuert;           // the shots are fired (ammunition enough)
    bool zielLebt;         // the target after the hits
    int32_t schaden;       // its damage, while it lives
    int32_t restmunition;
  };
  const FALL faelle[] = {
      {"Artillerie toetet Infanterie", ART, INF, 100, 1, true, false, 0, 97},
      {"Panzer ueberlebt einen Artillerietreffer", ART, PZ, 100, 1, true, true, 5, 97},
      {"Panzer faellt beim zweiten Artillerietreffer", ART, PZ, 100, 2, true, false, 0, 94},
      {"Panzer ueberlebt sieben Infanterietreffer", INF, PZ, 100, 7, true, true, 7, 93},
      {"Panzer faellt beim achten", INF, PZ, 100, 8, true, false, 0, 92},
      {"Infanterie ueberlebt einen Infanterietreffer", INF, INF, 100, 1, true, true, 1, 99},
      {"Munition 2: Artillerie schweigt", ART, INF, 2, 1, false, true, 0, 2},
      {"Munition 2: Panzer feuert", PZ, PZ, 2, 1, true, true, 3, 0},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    TRUPPEN& angreifer = karte->NeueTruppen();
    TRUPPEN& verteidiger = karte->NeueTruppen();
    PROVINZ provinz(POSITION(0, 0, 0), 0, verteidiger.Id, 0.0, 99);
    WURFSKRIPT skript;
    skript.Wuerfe(26, 0, 2);
    Setze(angreifer, f.schuetze);
    Setze(verteidiger, f.ziel);
    skript.Wuerfe(26, 0, 2);  // the line-up, attackers first
    SCHLACHT schlacht(&angreifer, &provinz, &verteidiger, 1);
    angreifer.Einheiten.front()->Abstand = 0;
    verteidiger.Einheiten.front()->Abstand = 0;
    EXPECT_TRUE(skript.Leer());

    int32_t munition = f.munition;
    skript.Wurf(2, 0);  // call 1 chooses the pair at once
    schlacht.Kaempfe(munition);
    EXPECT_EQ(skript.Gezogen(), 5);
    for (int32_t schuss = 0; schuss < f.treffer; ++schuss) {
      for (int32_t ruhe = 0; ruhe < 4; ++ruhe) schlacht.Kaempfe(munition);  // calls 2 to 5
      EXPECT_TRUE(skript.Leer()) << "a draw before the fifth call";
      if (f.feuert) skript.Wurf(100, 0);
      const bool letzter = schuss + 1 == f.treffer;
      const bool faellt = letzter && !f.zielLebt;
      if (!faellt) skript.Wurf(2, 0);
      schlacht.Kaempfe(munition);  // calls 6, 11, ...
      EXPECT_TRUE(skript.Leer());
    }
    EXPECT_EQ(munition, f.restmunition);
    ASSERT_EQ(verteidiger.Einheiten.empty(), !f.zielLebt);
    if (f.zielLebt) {
      EXPECT_EQ(verteidiger.Einheiten.front()->Schaden, f.schaden);
    }
    EXPECT_EQ(verteidiger.Staerke, RechneStaerke(verteidiger.Einheiten));
  }
}

TEST_F(KartenTest, EineSeiteAusserReichweiteRueckt) {
  TRUPPEN& angreifer = karte->NeueTruppen();
  TRUPPEN& verteidiger = karte->NeueTruppen();
  PROVINZ provinz(POSITION(0, 0, 0), 0, verteidiger.Id, 0.0, 99);
  WURFSKRIPT skript;
  skript.Wuerfe(26, 0, 2);
  Setze(angreifer, INF);
  Setze(verteidiger, INF);
  skript.Wurf(26, 5).Wurf(26, 0);  // attacker at 15, defender at 10
  SCHLACHT schlacht(&angreifer, &provinz, &verteidiger, 1);
  // The attacker advances by 3 per attempt: 15 -> 12 -> 9 -> 6 -> 3 -> 0; the defender at
  // 10 is beyond reach 2 all the while, so the defenders advance too once the coin says so.
  skript.Wuerfe(2, 0, 5).Wurf(2, 1).Wurf(2, 1).Wurf(2, 1).Wurf(2, 1);
  int32_t munition = 100;
  schlacht.Kaempfe(munition);
  EXPECT_TRUE(skript.Leer());
  EXPECT_EQ(angreifer.Einheiten.front()->Abstand, 0);
  EXPECT_EQ(verteidiger.Einheiten.front()->Abstand, 1);
  EXPECT_FALSE(schlacht.Neuwahl);
  EXPECT_FALSE(schlacht.SchuetzeIstSpieler);  // the defender found the attacker in reach
}

TEST_F(KartenTest, EroberungUndAbwehr) {
  // An empty attack on an empty neutral province takes it in the next step.
  Raeume(G(1));
  WURFSKRIPT skript;
  karte->Marschiere(G(0), P(1), 0, 0, 0);
  ASSERT_EQ(karte->schlachten.size(), 1u);
  const size_t garnisonen = karte->truppen.size();
  karte->Ticke();
  EXPECT_EQ(P(1).Besitzer, 1);
  EXPECT_EQ(karte->truppen.size(), garnisonen - 1);  // the army is gone
  karte->Ticke();
  EXPECT_TRUE(karte->schlachten.empty());

  // An empty attack on defenders ends without a shot; the province stays.
  skript.Wuerfe(26, 0, 26);  // the defenders are lined up
  karte->Marschiere(G(1), P(2), 0, 0, 0);
  karte->Ticke();
  EXPECT_EQ(P(2).Besitzer, 0);
  EXPECT_EQ(G(2).Staerke, 30);

  // The survivors of a won battle become the garrison, undamaged.
  Raeume(G(3));
  skript.Wuerfe(26, 0, 2 + 2);  // two tanks made in the army and lined up
  karte->Marschiere(G(0), P(3), 0, 2, 0);
  karte->schlachten.back()->Angreifer->Einheiten.front()->Schaden = 4;
  skript.Wuerfe(26, 7, 2);
  karte->Ticke();
  EXPECT_EQ(P(3).Besitzer, 1);
  EXPECT_EQ(Zaehle(G(3)).panzer, 2);
  EXPECT_EQ(G(3).Einheiten.front()->Schaden, 0);
  EXPECT_TRUE(skript.Leer());
}

TEST_F(KartenTest, AngriffAufUmkaempfteProvinzBleibtOhneFolgen) {
  WURFSKRIPT skript;
  skript.Wuerfe(26, 0, 10 + 10 + 15);  // an army of 10 infantry; both sides lined up
  karte->Marschiere(G(0), P(1), 0, 0, 10);
  EXPECT_TRUE(skript.Leer());
  const int32_t vorher = G(0).Staerke;
  karte->Marschiere(G(0), P(1), 0, 0, 5);
  EXPECT_EQ(G(0).Staerke, vorher);
  EXPECT_EQ(karte->schlachten.size(), 1u);
  EXPECT_FALSE(karte->StarteAngriff(G(2), P(1), -1, 1, 1, 1));
  EXPECT_TRUE(skript.Leer());
}

// --- the enemy ---

TEST_F(KartenTest, ProvinzenTickenImTaktVonProvGeschw) {
  struct FALL {
    int32_t tempo, takt, erster, zweiter;  // takt: the counter a load finds (it is kept)
  };
  for (const FALL& f : {FALL{15, 0, 800, 1600}, FALL{40, 0, 100, 200}, FALL{40, 120, 97, 197}}) {
    SCOPED_TRACE(testing::Message() << f.tempo << " ab " << f.takt);
    Baue(f.tempo);
    provinztakt = f.takt;
    // Only the player's province 0 and the enemy stand; nobody is in reach of anybody.
    for (auto& [id, provinz] : karte->provinzen) provinz->Produktion = 0.0;
    P(0).Produktion = 1.0;  // 0.4 material per province tick
    int32_t schritt = 0;
    auto LaufeBis = [&](int32_t ziel) {
      while (schritt < ziel) {
        karte->Ticke();
        ++schritt;
      }
    };
    // Nothing draws before the first province tick. Then in id order: the neutral
    // provinces recruit (nothing, k = 20); each enemy province recruits, then looks at its
    // neighbours to reinforce and to attack (14 at three, 15 and 16 at one) and passes.
    WURFSKRIPT skript;
    skript.Wuerfe(21, 20, 13);
    skript.Wurf(21, 20).Wuerfe(100, 99, 3 + 3);
    skript.Wurf(21, 20).Wuerfe(100, 99, 1 + 1);
    skript.Wurf(21, 20).Wuerfe(100, 99, 1 + 1);
    skript.Wurf(21, 20);
    LaufeBis(f.erster - 1);
    EXPECT_DOUBLE_EQ(P(0).Material, 0.0);
    EXPECT_EQ(skript.Gezogen(), 0);
    LaufeBis(f.erster);
    EXPECT_DOUBLE_EQ(P(0).Material, 0.4);
    EXPECT_TRUE(skript.Leer());
    LaufeBis(f.zweiter - 1);
    EXPECT_DOUBLE_EQ(P(0).Material, 0.4);
  }
}

TEST_F(KartenTest, GegnerVerstaerktUndGreiftNachDenGrenzenAn) {
  // Province 15 (one neighbour, 14) looks at it on every tick: c = 100.
  Raeume(G(15));
  Raeume(G(14));
  WURFSKRIPT skript;
  skript.Wuerfe(26, 0, 20 + 10);
  Verlege(G(15), G(15), 0, 0, 20);  // strength 20
  Verlege(G(14), G(14), 0, 0, 10);  // 14 borders 13 (neutral), not the player: limit 0.3 -> 5
  skript.Wurf(100, 99);
  karte->Verstaerke(P(15));
  EXPECT_EQ(G(14).Staerke, 10);  // 10 is not below 5
  EXPECT_TRUE(skript.Leer());

  P(13).Besitzer = 1;  // now 14 borders the player: limit 0.6 -> 11
  skript.Wurf(100, 99).Wuerfe(26, 0, 3);
  karte->Verstaerke(P(15));
  EXPECT_EQ(G(14).Staerke, 13);  // of the 1, 2, 3 ordered 15 holds only the infantry
  EXPECT_EQ(G(15).Staerke, 17);
  EXPECT_TRUE(skript.Leer());

  // Attack: half of each class, and at most one attack per tick.
  Raeume(G(16));
  skript.Wuerfe(26, 0, 9);
  Verlege(G(16), G(16), 1, 3, 5);
  P(14).Besitzer = 0;
  Raeume(G(14));
  skript.Wurf(100, 0).Wurf(100, 49).Wuerfe(26, 0, 3 + 3);
  karte->GreifeAn(P(16));
  ASSERT_EQ(karte->schlachten.size(), 1u);
  const ZAEHLUNG armee = Zaehle(*karte->schlachten.front()->Angreifer);
  EXPECT_EQ(armee.artillerie, 0);
  EXPECT_EQ(armee.panzer, 1);
  EXPECT_EQ(armee.infanterie, 2);
  EXPECT_TRUE(skript.Leer());
}

// A neighbour listed many times is asked once whether it borders the player: the enemy's
// look over its neighbours costs in proportion to the lists, not their product.
TEST_F(KartenTest, VerstaerkenKostetLinearInDenNachbarlisten) {
  Raeume(G(15));              // strength 0: no neighbour is below its limit, nothing moves
  P(15).Nachbarn.assign(100, 14);
  P(14).Nachbarn.assign(2000, 13);  // 13 is neutral: 14's whole list is walked
  WURFSKRIPT skript;
  skript.Wuerfe(100, 0, 100);  // chance 1 in 100, and every look falls on it
  aufwand = AUFWAND();
  karte->Verstaerke(P(15));
  EXPECT_TRUE(skript.Leer());
  EXPECT_LE(aufwand.listenschritte, 100u + 2000u);
}

TEST_F(KartenTest, ProvinzOhneNachbarnTeiltNichtDurchNull) {
  P(15).Nachbarn.clear();
  WURFSKRIPT skript;
  skript.Wurf(21, 20);  // it recruits (no battle, below its target) but looks at nobody
  karte->TickeProvinz(P(15));
  EXPECT_TRUE(skript.Leer());
  EXPECT_EQ(karte->GibSollstaerke(P(15)), 500);
}

// --- win and loss ---

TEST_F(KartenTest, SiegUndNiederlageZuBeginnDesSchritts) {
  struct FALL {
    const char* name;
    std::vector<int32_t> spieler, gegner;
    int32_t ergebnis;
  };
  const FALL faelle[] = {
      {"Sieg trotz neutraler Provinzen", {0, 14, 15, 16}, {}, 1},
      {"Niederlage", {}, {0}, -1},
      {"Niederlage ohne Provinzen beider Seiten", {}, {}, -1},
      {"weiter", {0}, {16}, 0},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    Baue(40);
    // A running battle of the player elsewhere, both sides at the front.
    karte->Marschiere(G(0), P(1), 0, 0, 5);
    SCHLACHT& schlacht = *karte->schlachten.front();
    for (EINHEIT* e : schlacht.Angreifer->Einheiten) e->Abstand = 0;
    for (EINHEIT* e : schlacht.Verteidiger->Einheiten) e->Abstand = 0;
    for (auto& [id, provinz] : karte->provinzen) provinz->Besitzer = 0;
    for (int32_t id : f.spieler) P(id).Besitzer = 1;
    for (int32_t id : f.gegner) P(id).Besitzer = -1;
    EXPECT_EQ(karte->PruefeSieg(), f.ergebnis);
    WURFSKRIPT skript;  // nothing moves in the step that ends the war
    if (f.ergebnis == 0) skript.Wurf(2, 0);
    karte->Ticke();
    EXPECT_EQ(spielende, f.ergebnis != 0);
    EXPECT_EQ(karte->schlachten.front()->Zaehler, 0);
    EXPECT_EQ(karte->schlachten.front()->Neuwahl, f.ergebnis != 0);
    spielende = false;
  }
}

TEST_F(KartenTest, UebermachtAbVierfacherStaerke) {
  for (auto& [id, provinz] : karte->provinzen) provinz->Besitzer = 0;
  P(1).Besitzer = 1;  // 15
  Raeume(G(2));
  WURFSKRIPT skript;
  skript.Wuerfe(26, 0, 10);
  Verlege(G(2), G(2), 0, 0, 10);
  P(2).Besitzer = 1;  // 25 for the player
  P(0).Besitzer = -1;
  Raeume(G(0));
  skript.Wuerfe(26, 0, 101);
  Verlege(G(0), G(0), 0, 0, 101);
  EXPECT_TRUE(karte->PruefeUebermacht());
  int32_t a = 0, p = 0, i = 1;
  Entnimm(G(0), a, p, i);
  EXPECT_FALSE(karte->PruefeUebermacht());
}

// --- training ---

TEST_F(KartenTest, AusbildungKostetWaffen) {
  struct FALL {
    int32_t vorrat, taste, rest;
    ZAEHLUNG neu;
  };
  const FALL faelle[] = {
      {4, 1, 4, {0, 0, 0}}, {4, 2, 4, {0, 0, 0}}, {4, 3, 3, {0, 0, 1}},
      {7, 2, 0, {0, 1, 0}}, {7, 1, 2, {1, 0, 0}}, {0, 3, 0, {0, 0, 0}},
  };
  const POSITION taste[4] = {{150 + 145, 100 + 60, 0}, {150 + 30, 100 + 30, 0},
                             {150 + 80, 100 + 30, 0}, {150 + 130, 100 + 30, 0}};
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Vorrat " << f.vorrat << ", Taste " << f.taste);
    TRUPPEN& garnison = karte->NeueTruppen();
    karte->Waffenvorrat = f.vorrat;
    karte->ausbildungsmenu = new AUSBILDUNGSMENU(*karte, &garnison);
    WURFSKRIPT skript;
    skript.Wuerfe(26, 0, f.neu.artillerie + f.neu.panzer + f.neu.infanterie);
    EXPECT_TRUE(karte->ausbildungsmenu->Klicke(taste[f.taste]));
    EXPECT_EQ(karte->Waffenvorrat, f.rest);
    const ZAEHLUNG z = Zaehle(garnison);
    EXPECT_EQ(z.artillerie, f.neu.artillerie);
    EXPECT_EQ(z.panzer, f.neu.panzer);
    EXPECT_EQ(z.infanterie, f.neu.infanterie);
    EXPECT_EQ(garnison.Staerke, RechneStaerke(garnison.Einheiten));
    EXPECT_TRUE(skript.Leer());
    karte->ausbildungsmenu->Klicke(taste[0]);
    EXPECT_EQ(karte->ausbildungsmenu, nullptr);
  }
}

// --- the battle menu's estimate, units that leave mid-battle ---

TEST_F(KartenTest, SchaetzungDesBestellfeldsZiehtNichtAusDemSpiel) {
  WURFSKRIPT skript;  // no draw may be taken
  SCHLACHTMENU* menu = new SCHLACHTMENU(*karte, &P(0), &P(1));
  karte->schlachtmenu = menu;
  for (int32_t i = 0; i < 20; ++i) {
    menu->Klicke(POSITION(200 + 70, 100 + 310, 0));  // - 1 infantry: rebuilt, estimated anew
    EXPECT_GE(menu->gezeigt[2][2], 13);              // 15 infantry, factor 0.9 to 1.1
    EXPECT_LE(menu->gezeigt[2][2], 16);
    EXPECT_EQ(menu->gezeigt[2][0], 0);
  }
  EXPECT_EQ(menu->anzahlInfanterie, -20);
  delete menu;
  karte->schlachtmenu = nullptr;

  // 10 shows as 9, 10 or 11; 1 as 0 or 1; none as none.
  std::set<int32_t> zehn, eins;
  for (int32_t i = 0; i < 300; ++i) {
    zehn.insert(karte->Schaetze(10));
    eins.insert(karte->Schaetze(1));
    EXPECT_EQ(karte->Schaetze(0), 0);
  }
  EXPECT_EQ(zehn, (std::set<int32_t>{9, 10, 11}));
  EXPECT_EQ(eins, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(skript.Gezogen(), 0);
}

TEST_F(KartenTest, EntfernterSchuetzeOderZielWirdNieBenutzt) {
  for (bool schuetzeGeht : {false, true}) {
    SCOPED_TRACE(schuetzeGeht ? "Schuetze verlaesst die Armee" : "Ziel faellt durch Verlegung");
    TRUPPEN& angreifer = karte->NeueTruppen();
    TRUPPEN& verteidiger = karte->NeueTruppen();
    TRUPPEN& anderswo = karte->NeueTruppen();
    PROVINZ provinz(POSITION(0, 0, 0), 0, verteidiger.Id, 0.0, 99);
    WURFSKRIPT skript;
    skript.Wuerfe(26, 0, 4 + 4);
    Verlege(angreifer, angreifer, 1, 1, 0);
    Verlege(verteidiger, verteidiger, 0, 1, 1);
    SCHLACHT schlacht(&angreifer, &provinz, &verteidiger, 1);
    for (EINHEIT* e : angreifer.Einheiten) e->Abstand = 0;
    for (EINHEIT* e : verteidiger.Einheiten) e->Abstand = 0;
    int32_t munition = 100;
    skript.Wurf(2, 0);
    schlacht.Kaempfe(munition);  // the artillery aims at the tank
    ASSERT_FALSE(schlacht.Neuwahl);
    ASSERT_NE(dynamic_cast<ARTILLERIE*>(*schlacht.Schuetze), nullptr);
    ASSERT_NE(dynamic_cast<PANZER*>(*schlacht.Ziel), nullptr);
    skript.Wuerfe(26, 0, 1);
    if (schuetzeGeht) Verlege(angreifer, anderswo, 1, 0, 0);
    else Verlege(verteidiger, anderswo, 0, 1, 0);
    // The pending shot is dropped: the next call chooses a new pair at once.
    skript.Wurf(2, 0);
    schlacht.Kaempfe(munition);
    EXPECT_TRUE(skript.Leer());
    EXPECT_EQ(munition, 100);
    EXPECT_FALSE(schlacht.Neuwahl);
    EXPECT_EQ(std::find(angreifer.Einheiten.begin(), angreifer.Einheiten.end(), *schlacht.Schuetze) !=
                  angreifer.Einheiten.end(),
              true);
  }
}
