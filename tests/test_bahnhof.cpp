// Railway stations: the transport modes and their mirror at the far end, the exchange with
// the headquarters, the dispatcher over the linked stations, a train's round trip, one
// train per pair of stations, the removal of either end of a bridge, and the demand and
// dispatcher step by step against the plain rules with what a station's tick costs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/aufwand.h"
#include "core/karte.h"
#include "economy/waggon.h"
#include "hilfe/transport.h"
#include "platform/zufall.h"

namespace {

class BahnhofTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue(ZWEI_INSELN_MIT_BRUECKE);
  }
  // The pair; B's headquarters only when asked (a site takes material from its station).
  void BaueStrecke(bool mitHQB) {
    s = ::BaueStrecke(welt, mitHQB);
    ASSERT_NE(s.hqA, nullptr);
    ASSERT_NE(s.a, nullptr);
    ASSERT_NE(s.b, nullptr);
    ASSERT_EQ(s.hqB != nullptr, mitHQB);
  }
  // A fresh world with nothing on it.
  void NeueWelt() {
    delete objektliste;
    objektliste = new OBJEKTLISTE();
    welt = Baue(ZWEI_INSELN_MIT_BRUECKE);
  }
  static int ZaehleTyp(int32_t typ) {
    int n = 0;
    for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
      for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) n += o->GibTyp() == typ ? 1 : 0;
    return n;
  }
  // A further station on island B, linked with a both ways (no bridge of its own).
  BAHNHOF* NochEinPartner(double x, double y) {
    auto* c = dynamic_cast<BAHNHOF*>(Neu(TYP_BAHNHOF, x, y));
    BAHNHOF::Verbinde(s.a, c, false);
    BAHNHOF::Verbinde(c, s.a, false);
    return c;
  }
  // Carriers under way and their cargo.
  static WARENMENGE Unterwegs(const GEBAUDE* sender) {
    WARENMENGE summe;
    for (const auto& v : sender->traegerUnterwegs)
      if (ZALP* t = v.Gib())
        for (int32_t w = 0; w < WARENANZAHL; ++w) summe[w] += t->ladung[w];
    return summe;
  }

  TESTWELT welt;
  STRECKE s;
};

}  // namespace

TEST_F(BahnhofTest, BrueckeVerbindetBeideEnden) {
  BaueStrecke(true);
  EXPECT_EQ(s.a->GibVerbundene(), std::vector<BAHNHOF*>{s.b});
  EXPECT_EQ(s.b->GibVerbundene(), std::vector<BAHNHOF*>{s.a});
  EXPECT_EQ(s.b->GibFeld(), welt['t']);
  EXPECT_EQ(karte->GibFeld(welt['t']).objekt, s.b);
  EXPECT_EQ(s.a->GibTakt(), 99);
  EXPECT_EQ(s.a->GibGroesse(), POSITION(1, 1, 0));
  for (int32_t w = 0; w < WARENANZAHL; ++w) EXPECT_EQ(s.a->modi[w], MODUS_IGNORIERT) << w;
  // Each end finds the headquarters of its own island by road.
  EXPECT_EQ(s.a->GibHauptquartier(), s.hqA);
  EXPECT_EQ(s.b->GibHauptquartier(), s.hqB);
  EXPECT_FALSE(s.a->GibWegZumHauptquartier().empty());
  EXPECT_FALSE(s.b->GibWegVomHauptquartier().empty());
}

// Setting a mode with the mirror gives the single partner the opposite mode; with no link
// or two links nothing is mirrored. Modes outside 0 to 4 are stored and mirrored as 2.
TEST_F(BahnhofTest, ModusSpiegelnAlsTabelle) {
  BaueStrecke(true);
  struct FALL {
    int32_t links;   // links of a to b
    int32_t modus;   // set on a
    int32_t eigen;   // a's mode afterwards
    int32_t partner; // b's mode afterwards (b starts with 3)
  } faelle[] = {
      {1, 0, 0, 4}, {1, 1, 1, 3}, {1, 2, 2, 2}, {1, 3, 3, 1}, {1, 4, 4, 0},
      {1, -1, 2, 2}, {1, 5, 2, 2}, {1, 1000, 2, 2},
      {0, 0, 0, 3}, {0, 4, 4, 3},
      {2, 0, 0, 3}, {2, 1, 1, 3},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.links << " Verbindungen, Modus " << f.modus);
    s.a->verbunden.clear();
    for (int32_t i = 0; i < f.links; ++i) BAHNHOF::Verbinde(s.a, s.b, false);
    s.b->SetzeModus(HOLZ, 3, false);
    s.a->SetzeModus(HOLZ, f.modus, true);
    EXPECT_EQ(s.a->GibModus(HOLZ), f.eigen);
    EXPECT_EQ(s.b->GibModus(HOLZ), f.partner);
    // The partner's own change is not mirrored back.
    EXPECT_EQ(s.a->GibModus(HOLZ), f.eigen);
  }
  // A damaged mode read from anywhere counts as ignored; goods outside 1 to 18 have none.
  s.a->modi[BRETT] = 7;
  s.a->modi[STEIN] = -4;
  EXPECT_EQ(s.a->GibModus(BRETT), MODUS_IGNORIERT);
  EXPECT_EQ(s.a->GibModus(STEIN), MODUS_IGNORIERT);
  EXPECT_EQ(s.a->GibModus(0), MODUS_IGNORIERT);
  EXPECT_EQ(s.a->GibModus(19), MODUS_IGNORIERT);
  s.a->SetzeModus(19, 0, true);
  s.a->SetzeModus(-1, 0, true);
  EXPECT_EQ(s.a->modi.size(), static_cast<size_t>(WARENANZAHL));
}

// Near the bounds of a saved stock the three counts add up without overflowing, and a
// station holding a debt offers nothing of that good.
TEST_F(BahnhofTest, BestandUndAngebotAnDenGrenzen) {
  struct FALL {
    int32_t menge;
    int64_t bestand;
  };
  for (const FALL& f : {FALL{1000000000, 3000000000LL}, FALL{-1000000000, -3000000000LL},
                        FALL{999999999, 2999999997LL}}) {
    NeueWelt();
    BaueStrecke(false);
    s.hqA->lager[EISEN] = f.menge;
    s.a->lager[EISEN] = f.menge;
    WARENMENGE fracht;
    fracht[EISEN] = f.menge;
    ASSERT_NE(s.b->SendeZug(s.a, fracht), nullptr);
    EXPECT_EQ(s.a->GibBestand(EISEN), f.bestand) << f.menge;
  }
  s.a->SetzeModus(EISEN, MODUS_IMMER_EXPORT, false);
  s.a->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
  s.a->lager[EISEN] = -5;
  s.a->lager[HOLZ] = 4;
  WARENMENGE gewollt;
  gewollt[EISEN] = 10;
  gewollt[HOLZ] = 10;
  s.a->GibAngebot(gewollt);
  EXPECT_EQ(gewollt[EISEN], 0);
  EXPECT_EQ(gewollt[HOLZ], 4);
}

// What a station counts: its stock, its headquarters' stock and the cargo in the first
// train of each linked station heading here.
TEST_F(BahnhofTest, BestandZaehltLagerHauptquartierUndZugUnterwegs) {
  BaueStrecke(false);
  s.hqA->lager[EISEN] = 5;
  s.a->lager[EISEN] = 3;
  WARENMENGE fracht;
  fracht[EISEN] = 2;
  ZUG* zug = s.b->SendeZug(s.a, fracht);
  ASSERT_NE(zug, nullptr);
  EXPECT_EQ(s.a->GibBestand(EISEN), 10);
  zug->ladung[EISEN] = 1;
  EXPECT_EQ(s.a->GibBestand(EISEN), 9);
  // b has no headquarters and no train heading to it.
  s.b->lager[EISEN] = 4;
  EXPECT_EQ(s.b->GibBestand(EISEN), 4);
  // Import as needed: a asks for a request only below 10 counted.
  s.a->SetzeModus(EISEN, MODUS_BEDARF_IMPORT, false);
  s.b->SetzeModus(EISEN, MODUS_IMMER_EXPORT, false);
  objektliste->Entferne(zug);
  s.b->zuege.clear();
  s.a->lager[EISEN] = 5;  // 5 + 5 = 10: nothing wanted
  s.a->Disponiere();
  EXPECT_TRUE(AlleZuege().empty());
  s.a->lager[EISEN] = 4;  // 9: a request, cut to b's stock
  s.a->Disponiere();
  ASSERT_EQ(AlleZuege().size(), 1u);
  EXPECT_EQ(AlleZuege().front()->ladung[EISEN], 4);
  EXPECT_EQ(s.b->lager[EISEN], 0);
}

// The linked stations are asked in the order of linking; a partial offer leaves the rest
// of the request for the next one; one train takes every good its station offers.
TEST_F(BahnhofTest, DisponierenUeberDieVerbundenenNachTeilangebot) {
  BaueStrecke(false);
  BAHNHOF* c = NochEinPartner(11, 2);
  ASSERT_NE(c, nullptr);
  s.a->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
  s.a->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, false);
  s.b->SetzeModus(HOLZ, MODUS_BEDARF_EXPORT, false);
  s.b->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  c->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
  c->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  s.b->lager[HOLZ] = 4;
  s.b->lager[KOHLE] = 12;
  s.b->lager[BROT] = 7;  // not exported
  c->lager[HOLZ] = 20;
  c->lager[KOHLE] = 20;
  s.a->Disponiere();
  ZUG* vonB = s.b->SucheZug(s.a);
  ZUG* vonC = c->SucheZug(s.a);
  ASSERT_NE(vonB, nullptr);
  ASSERT_NE(vonC, nullptr);
  EXPECT_EQ(vonB->ladung[HOLZ], 4);
  EXPECT_EQ(vonB->ladung[KOHLE], 10);
  EXPECT_EQ(vonB->ladung[BROT], 0);
  EXPECT_EQ(vonC->ladung[HOLZ], 6);
  EXPECT_EQ(vonC->ladung[KOHLE], 0);
  EXPECT_EQ(s.b->lager[HOLZ], 0);
  EXPECT_EQ(s.b->lager[KOHLE], 2);
  EXPECT_EQ(s.b->lager[BROT], 7);
  EXPECT_EQ(c->lager[HOLZ], 14);
  EXPECT_TRUE(vonB->beladen);
  EXPECT_EQ(vonB->quelle.Gib(), s.b);
  EXPECT_EQ(vonB->ziel.Gib(), s.a);
  // Both busy now: the next call sends nothing, whatever is wanted.
  s.a->Disponiere();
  EXPECT_EQ(AlleZuege().size(), 2u);
}

// One train at a time between two stations, in either direction: a station whose own
// train is under way to P gets none from P, and a station with any train under way sends
// no other.
TEST_F(BahnhofTest, NieZweiZuegeZwischenZweiBahnhoefen) {
  BaueStrecke(false);
  s.a->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, true);  // b imports
  s.b->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, true);  // a imports
  s.a->lager[HOLZ] = 10;
  s.b->lager[KOHLE] = 10;
  s.hqA->lager[HOLZ] = 0;
  s.b->Disponiere();
  ZUG* zug = s.a->SucheZug(s.b);
  ASSERT_NE(zug, nullptr);
  s.a->Disponiere();  // b has Kohle, but a's train runs to b
  EXPECT_EQ(s.b->SucheZug(s.a), nullptr);
  EXPECT_EQ(s.b->lager[KOHLE], 10);
  WARENMENGE leer;
  EXPECT_EQ(s.a->SendeZug(s.b, leer), nullptr);
  // Once a's train is home and gone, b sends.
  VERWEIS<ZUG> v(zug);
  ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }, 400), 0);
  EXPECT_TRUE(s.a->zuege.empty());
  s.a->Disponiere();
  EXPECT_NE(s.b->SucheZug(s.a), nullptr);
}

// Carriers between a station and its headquarters, one tick of the exchange per case:
// goods handed to the headquarters (ignored and importing modes), fetched from it
// (exporting modes, one carrier of the headquarters at a time).
TEST_F(BahnhofTest, TauschMitDemHauptquartier) {
  BaueStrecke(false);
  struct FALL {
    const char* was;
    int32_t modus, bahnhof, hq;
    int32_t zumHQ, vomHQ;  // units under way after one exchange
  } faelle[] = {
      {"ignoriert: abgeben", MODUS_IGNORIERT, 3, 0, 1, 0},
      {"immer Import: abgeben", MODUS_IMMER_IMPORT, 3, 50, 1, 0},
      {"Import nach Bedarf, HQ hat 10", MODUS_BEDARF_IMPORT, 3, 10, 1, 0},
      {"Import nach Bedarf, HQ hat 11", MODUS_BEDARF_IMPORT, 3, 11, 0, 0},
      {"Export nach Bedarf, 9 im Bahnhof", MODUS_BEDARF_EXPORT, 9, 5, 0, 1},
      {"Export nach Bedarf, 10 im Bahnhof", MODUS_BEDARF_EXPORT, 10, 5, 0, 0},
      {"immer Export", MODUS_IMMER_EXPORT, 30, 5, 0, 1},
      {"immer Export, HQ leer", MODUS_IMMER_EXPORT, 0, 0, 0, 0},
      {"nichts da", MODUS_IGNORIERT, 0, 5, 0, 0},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    s.a->SetzeModus(GOLD, f.modus, false);
    s.a->lager[GOLD] = f.bahnhof;
    s.hqA->lager[GOLD] = f.hq;
    s.a->Tausche();
    EXPECT_EQ(Unterwegs(s.a)[GOLD], f.zumHQ);
    EXPECT_EQ(Unterwegs(s.hqA)[GOLD], f.vomHQ);
    EXPECT_EQ(s.a->lager[GOLD] + s.hqA->lager[GOLD] + f.zumHQ + f.vomHQ, f.bahnhof + f.hq);
    for (GEBAUDE* g : {static_cast<GEBAUDE*>(s.a), static_cast<GEBAUDE*>(s.hqA)}) {
      for (const auto& t : g->traegerUnterwegs) objektliste->Entferne(t.Gib());
      g->traegerUnterwegs.clear();
    }
  }
  // Several goods: one unit of each per exchange, but only one carrier of the headquarters.
  s.a->SetzeModus(GOLD, MODUS_IMMER_EXPORT, false);
  s.a->SetzeModus(BROT, MODUS_IMMER_EXPORT, false);
  s.a->lager[KOHLE] = 2;
  s.a->lager[EISEN] = 2;
  s.hqA->lager[GOLD] = 5;
  s.a->Tausche();
  EXPECT_EQ(s.a->traegerUnterwegs.size(), 2u);
  EXPECT_EQ(s.hqA->traegerUnterwegs.size(), 1u);
}

// A train with its cargo from a to b: the wagon follows once the engine is a field out,
// the cargo is in b's stock when the train turns, and back home the train is taken in and
// deleted; the wagon vanishes at home after it. Goods are counted at every frame.
TEST_F(BahnhofTest, RundfahrtLiefertUndLoeschtDenZugDaheim) {
  BaueStrecke(false);
  s.hqA->lager[HOLZ] = 0;
  s.a->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, true);
  s.a->lager[HOLZ] = 7;
  const WARENMENGE summe = ZaehleAlleWaren();
  s.b->Disponiere();
  ZUG* zug = s.a->SucheZug(s.b);
  ASSERT_NE(zug, nullptr);
  EXPECT_EQ(zug->GibFeld(), s.a->GibFeld());
  EXPECT_EQ(zug->ladung[HOLZ], 7);
  VERWEIS<ZUG> v(zug);
  VERWEIS<WAGGON> waggon;
  bool gewendet = false;
  size_t rauchOst = 0, schritteOst = 0;
  int bild = 0;
  for (; bild < 400 && (v.IstLebendig() || waggon.IstLebendig()); ++bild) {
    const double vorher = v.IstLebendig() ? zug->x : 0.0;
    const size_t puffe = objektliste->rauch.GibEbene(0).size();
    objektliste->Ticke();
    ASSERT_EQ(ZaehleAlleWaren(), summe) << "Bild " << bild;
    if (waggon.IstLeer() && v.IstLebendig() && !zug->waggon.IstLeer()) {
      waggon = zug->waggon;
      // Made at the station once the engine is more than a field out.
      EXPECT_GT(zug->x - s.a->x, 1.0 + 0.095);
      EXPECT_LE(zug->x - s.a->x, 1.0 + 2 * 0.095 + 1e-9);
      EXPECT_NEAR(waggon.Gib()->x, s.a->x + 0.095, 1e-9);
    }
    if (!v.IstLebendig()) continue;
    if (zug->x > vorher && zug->beladen) {
      // Along +x the chimney puffs at (10, -36), on about every second step.
      ++schritteOst;
      const auto& liste = objektliste->rauch.GibEbene(0);
      if (liste.size() > puffe) {
        ++rauchOst;
        EXPECT_EQ(liste.back().versatzX, 10.0);
        EXPECT_EQ(liste.back().versatzY, -36.0);
      }
    }
    if (!gewendet && !zug->beladen) {
      gewendet = true;
      EXPECT_EQ(zug->GibFeld(), s.b->GibFeld());
      EXPECT_EQ(s.b->lager[HOLZ], 7);
      EXPECT_EQ(zug->ladung, WARENMENGE());
      EXPECT_EQ(s.a->SucheZug(s.b), zug);  // still a's until it is home
    }
  }
  EXPECT_TRUE(gewendet);
  EXPECT_FALSE(v.IstLebendig());
  EXPECT_FALSE(waggon.IstLeer());
  EXPECT_FALSE(waggon.IstLebendig());
  EXPECT_TRUE(s.a->zuege.empty());
  EXPECT_LT(bild, 400);
  // About 5 fields at 0.095 per step each way.
  EXPECT_GT(schritteOst, 45u);
  EXPECT_GT(rauchOst, schritteOst / 4);
  EXPECT_LT(rauchOst, schritteOst * 3 / 4);
  EXPECT_EQ(s.b->lager[HOLZ], 7);
}

// Removing either end of a bridge: the bridge's road goes, the other end forgets the
// link, and a train under way is deleted when it finds a station gone (its cargo with it),
// leaving its source free to send again. No dead station is ever used (the sanitizer run
// catches any).
TEST_F(BahnhofTest, EntfernenJedesEndesRaeumtBrueckeUndZug) {
  struct FALL {
    const char* was;
    bool quelleWeg;     // remove the sending station (else the receiving one)
    bool aufDemRueckweg;  // remove it once the train has turned
  } faelle[] = {
      {"Ziel weg auf der Hinfahrt", false, false},
      {"Quelle weg auf der Hinfahrt", true, false},
      {"Ziel weg auf der Rueckfahrt", false, true},
      {"Quelle weg auf der Rueckfahrt", true, true},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    NeueWelt();
    BaueStrecke(false);
    s.hqA->lager[HOLZ] = 0;
    s.a->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, true);
    s.a->lager[HOLZ] = 7;
    s.b->Disponiere();
    VERWEIS<ZUG> zug(s.a->SucheZug(s.b));
    ASSERT_TRUE(zug.IstLebendig());
    if (f.aufDemRueckweg)
      ASSERT_GE(TickeBis([&] { return !zug.Gib()->beladen; }, 200), 0);
    else
      ASSERT_GE(TickeBis([&] { return zug.Gib()->x > s.a->x + 2.0; }, 200), 0);
    ASSERT_TRUE(zug.Gib()->waggon.IstLebendig());
    BAHNHOF* weg = f.quelleWeg ? s.a : s.b;
    BAHNHOF* bleibt = f.quelleWeg ? s.b : s.a;
    objektliste->Entferne(weg);
    for (const POSITION& p : s.bruecke) {
      EXPECT_FALSE(karte->GibFeld(p).IstStrasse()) << p.x;
      EXPECT_FALSE(karte->GibFeld(p).IstLand());
    }
    EXPECT_TRUE(karte->GibFeld(bleibt->GibFeld()).IstStrasse());
    EXPECT_TRUE(bleibt->verbunden.empty());
    // Train and wagon run on and vanish; the station left has no train listed.
    ASSERT_GE(TickeBis([&] { return AlleZuege().empty() && ZaehleTyp(TYP_WAGGON) == 0; }, 400), 0);
    EXPECT_TRUE(bleibt->zuege.empty());
    // Delivered before its source went, the cargo stays at the far end; else it is lost.
    EXPECT_EQ(bleibt->lager[HOLZ], f.quelleWeg && f.aufDemRueckweg ? 7 : 0);
  }
}

// Entries of the link, train and carrier lists whose object is gone, or that never named
// one (an id that did not resolve), are skipped and dropped, never followed: the station
// counts one live link, mirrors to it, sends a train and trades as if they were not there.
TEST_F(BahnhofTest, LeereUndToteEintraegeWerdenNieBenutzt) {
  BaueStrecke(false);
  auto* c = dynamic_cast<BAHNHOF*>(Neu(TYP_BAHNHOF, 11, 2));
  ASSERT_NE(c, nullptr);
  BAHNHOF::Verbinde(s.a, c, false);  // known at one end only
  objektliste->Entferne(c);
  s.a->verbunden.emplace_front();
  s.a->zuege.emplace_back();
  s.hqA->traegerUnterwegs.emplace_back();
  ASSERT_EQ(s.a->verbunden.size(), 3u);
  EXPECT_EQ(s.a->GibVerbundene(), std::vector<BAHNHOF*>{s.b});
  s.a->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, true);
  EXPECT_EQ(s.b->GibModus(HOLZ), MODUS_IMMER_EXPORT);
  s.b->lager[HOLZ] = 3;
  EXPECT_EQ(s.a->GibBestand(HOLZ), 10);
  EXPECT_EQ(s.a->SucheZug(s.b), nullptr);
  s.a->Disponiere();
  ASSERT_NE(s.b->SucheZug(s.a), nullptr);
  WARENMENGE leer;
  EXPECT_NE(s.a->SendeZug(s.b, leer), nullptr);  // the empty entry holds no place
  EXPECT_EQ(s.a->zuege.size(), 1u);
  s.a->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  s.a->Tausche();
  EXPECT_TRUE(s.hqA->HatTraegerNach(s.a));
  // Removed, the station walks its links past the dead ones.
  objektliste->Entferne(s.a);
  EXPECT_TRUE(s.b->verbunden.empty());
  Ticke(300);
  EXPECT_TRUE(AlleZuege().empty());
}

// A bridge from north to south: removing the far end clears its road field by field up to
// the near station's land.
TEST_F(BahnhofTest, SenkrechteBrueckeWirdVomFernenEndeGeraeumt) {
  NeueWelt();
  welt = Baue({"#s#", "...", "...", "#t#"});
  auto* a = dynamic_cast<BAHNHOF*>(Neu(TYP_BAHNHOF, welt['s'].x, welt['s'].y));
  ASSERT_NE(a, nullptr);
  BAHNHOF* b = BaueBrueckeUndVerbinde(a, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GibFeld(), welt['t']);
  ASSERT_TRUE(karte->GibFeld(1, 1, 0).IstBruecke());
  ASSERT_TRUE(karte->GibFeld(1, 2, 0).IstBruecke());
  objektliste->Entferne(b);
  EXPECT_FALSE(karte->GibFeld(1, 1, 0).IstStrasse());
  EXPECT_FALSE(karte->GibFeld(1, 2, 0).IstStrasse());
  EXPECT_TRUE(a->verbunden.empty());
  // A new bridge can be built again from the same station.
  EXPECT_NE(karte->SucheBrueckenziele(a->GibFeld()) & 4, 0);
}

// --- The demand and the dispatcher against the plain rules ---

namespace {

// The plain rules, kept as the model: each good imported as needed counts anew, walking
// every link and each partner's train list.
int64_t VorbildBestand(BAHNHOF* b, int32_t ware) {
  int64_t bestand = b->lager[ware];
  if (HAUPTQ* hq = b->GibHauptquartier()) bestand += hq->lager[ware];
  for (BAHNHOF* partner : b->GibVerbundene())
    if (ZUG* zug = partner->SucheZug(b)) bestand += zug->ladung[ware];
  return bestand;
}

WARENMENGE VorbildBedarf(BAHNHOF* b) {
  WARENMENGE wunsch;
  for (int32_t w = 1; w <= 18; ++w) {
    const int32_t modus = b->GibModus(w);
    if (modus == MODUS_IMMER_IMPORT ||
        (modus == MODUS_BEDARF_IMPORT && VorbildBestand(b, w) < ANFRAGEMENGE))
      wunsch[w] = ANFRAGEMENGE;
  }
  return wunsch;
}

void VorbildDisponiere(BAHNHOF* b) {
  Zufall();
  WARENMENGE wunsch = VorbildBedarf(b);
  for (BAHNHOF* partner : b->GibVerbundene()) {
    WARENMENGE angebot = wunsch;
    partner->GibAngebot(angebot);
    if (IstEtwas(angebot) && partner->SucheZug(b) == nullptr && b->SucheZug(partner) == nullptr &&
        partner->lager >= angebot && partner->SendeZug(b, angebot) != nullptr) {
      partner->lager - angebot;
      wunsch - angebot;
    }
    if (!IstEtwas(wunsch)) break;
  }
}

// The station's own demand, which only the station and its kind may ask.
struct BEDARFSZUGANG : BAHNHOF {
  using BAHNHOF::Bedarf;
};
WARENMENGE SpielBedarf(BAHNHOF* b) { return (b->*(&BEDARFSZUGANG::Bedarf))(); }

// Two islands with the same stations and headquarters: the game's rules work on the first,
// the model on the second.
const std::vector<std::string> ZWEI_NETZE = {
    "##########......##########",
    "##########......##########",
};
constexpr int32_t NETZ_VERSATZ = 16;
constexpr int32_t NETZ_BAHNHOEFE = 6;

struct NETZ {
  HAUPTQ* hq = nullptr;
  std::vector<BAHNHOF*> bahnhoefe;
  int32_t Index(const BAHNHOF* b) const {
    for (size_t i = 0; i < bahnhoefe.size(); ++i)
      if (bahnhoefe[i] == b) return static_cast<int32_t>(i);
    return -1;
  }
  // The live trains of each station in list order: target, cargo, direction.
  std::vector<std::string> Zuege() const {
    std::vector<std::string> zeilen;
    for (size_t i = 0; i < bahnhoefe.size(); ++i)
      for (const VERWEIS<ZUG>& v : bahnhoefe[i]->zuege)
        if (const ZUG* zug = v.Gib()) {
          std::string zeile = std::to_string(i) + "->" + std::to_string(Index(zug->ziel.Gib()));
          for (int32_t w = 0; w < WARENANZAHL; ++w) zeile += " " + std::to_string(zug->ladung[w]);
          zeilen.push_back(zeile + (zug->beladen ? " hin" : " heim"));
        }
    return zeilen;
  }
};

class BahnhofVorbildTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    Baue(ZWEI_NETZE);
    for (int32_t n = 0; n < 2; ++n) {
      NETZ& netz = netze[n];
      netz.hq = dynamic_cast<HAUPTQ*>(Neu(TYP_HAUPTQ, n * NETZ_VERSATZ + 8, 0));
      ASSERT_NE(netz.hq, nullptr);
      netz.hq->lager = WARENMENGE();  // the second would be a site owing its costs
      netz.hq->lager[KOHLE] = 6;
      for (int32_t i = 0; i < NETZ_BAHNHOEFE; ++i) {
        netz.bahnhoefe.push_back(dynamic_cast<BAHNHOF*>(Neu(TYP_BAHNHOF, n * NETZ_VERSATZ + 1 + i, 1)));
        ASSERT_NE(netz.bahnhoefe.back(), nullptr);
        ASSERT_EQ(netz.bahnhoefe.back()->GibHauptquartier(), netz.hq) << n << " " << i;
      }
    }
  }
  // The same change on both islands.
  template <class F>
  void Beide(F&& aenderung) {
    for (NETZ& netz : netze) aenderung(netz);
  }
  NETZ netze[2];
};

}  // namespace

// Step by step on random changes: modes (damaged ones too), stocks of stations and
// headquarters, links added (one way or both, twice) and removed, dead link entries, trains
// under way (several from one station, as a saved game may list them), trains that come
// home (many together too) or vanish without a word, the dispatcher alone or the station's
// whole tick; after each step the wanted amounts and counts of every station, every stock,
// the trains of every station and the random draws agree.
TEST_F(BahnhofVorbildTest, BedarfUndDisponierenWieDieEinfachenRegeln) {
  std::mt19937 wahl(20261214);
  auto Zahl = [&](int32_t n) { return static_cast<int32_t>(wahl() % static_cast<uint32_t>(n)); };
  const int32_t gueter[] = {HOLZ, KOHLE, EISEN, BROT, GOLD};
  auto Gut = [&] { return Zahl(8) == 0 ? 1 + Zahl(18) : gueter[Zahl(5)]; };
  int32_t gesendet = 0;  // by the game's dispatcher
  size_t laengste = 0;   // the longest train list met
  for (int32_t schritt = 0; schritt < 1500; ++schritt) {
    SCOPED_TRACE(testing::Message() << "Schritt " << schritt);
    const int32_t i = Zahl(NETZ_BAHNHOEFE), j = Zahl(NETZ_BAHNHOEFE);
    switch (Zahl(15)) {
      case 0:
      case 1: {
        const int32_t ware = Gut(), modus = Zahl(11) == 0 ? 7 : Zahl(MODUS_ANZAHL);
        Beide([&](NETZ& n) { n.bahnhoefe[i]->modi[ware] = modus; });
        break;
      }
      case 2:
      case 3: {
        const int32_t ware = Gut(), menge = Zahl(30) - 4;
        const bool hq = Zahl(4) == 0;
        Beide([&](NETZ& n) { (hq ? n.hq->lager : n.bahnhoefe[i]->lager)[ware] = menge; });
        break;
      }
      case 4: {
        const bool beide = Zahl(3) != 0;
        Beide([&](NETZ& n) {
          BAHNHOF::Verbinde(n.bahnhoefe[i], n.bahnhoefe[j], false);
          if (beide) BAHNHOF::Verbinde(n.bahnhoefe[j], n.bahnhoefe[i], false);
        });
        break;
      }
      case 5:
        Beide([&](NETZ& n) { BAHNHOF::Verbinde(n.bahnhoefe[i], n.bahnhoefe[j], true); });
        break;
      case 6:
        if (Zahl(4) == 0) Beide([&](NETZ& n) { n.bahnhoefe[i]->verbunden.emplace_front(); });
        break;
      case 7: {
        if (Zahl(3) != 0) break;
        // Further trains of j to i past the one-train rule, as a saved game may list them:
        // now and then more than a short list holds.
        const int32_t anzahl = Zahl(4) == 0 ? 10 : 1;
        for (int32_t z = 0; z < anzahl; ++z) {
          WARENMENGE fracht;
          fracht[Gut()] = Zahl(12);
          Beide([&](NETZ& n) {
            auto* zug = dynamic_cast<ZUG*>(objektliste->Erzeuge(
                TYP_ZUG, n.bahnhoefe[j]->x, n.bahnhoefe[j]->y, 0, PLATZIERUNG::KEINE));
            ASSERT_NE(zug, nullptr);
            zug->Sende(n.bahnhoefe[j], n.bahnhoefe[i], fracht);
            n.bahnhoefe[j]->zuege.emplace_back(zug);
          });
        }
        break;
      }
      case 8:
      case 9: {
        // The k-th live train of i, or all of them together, comes home (the game's
        // arrival against the plain one: cargo into the stock, struck from the list,
        // deleted) or vanishes.
        const int32_t k = Zahl(3);
        const bool alle = Zahl(4) == 0;
        const bool heim = Zahl(3) != 0;
        for (NETZ& n : netze) {
          BAHNHOF* b = n.bahnhoefe[i];
          std::vector<ZUG*> lebende;
          for (const VERWEIS<ZUG>& v : b->zuege)
            if (ZUG* zug = v.Gib()) lebende.push_back(zug);
          int32_t m = 0;
          for (ZUG* zug : lebende) {
            if (!alle && m++ != k) continue;
            if (!heim) {
              objektliste->Entferne(zug);
            } else if (&n == &netze[0]) {
              b->EmpfangeZug(zug);
            } else {
              b->lager.Lege(zug->ladung);
              zug->ladung = WARENMENGE();
              if (zug->ziel.GibAdresse() != b) {
                b->StreicheZug(zug);
                objektliste->Entferne(zug);
              }
            }
            if (!alle) break;
          }
        }
        break;
      }
      default: {
        // The dispatcher alone, or the station's whole tick with its exchange first.
        const bool tick = Zahl(3) == 0;
        const unsigned saat = wahl();
        SetzeZufall(saat);
        const WARENMENGE wunsch = SpielBedarf(netze[0].bahnhoefe[i]);
        const size_t vorher = AlleZuege().size();
        if (tick)
          netze[0].bahnhoefe[i]->Ticke();
        else
          netze[0].bahnhoefe[i]->Disponiere();
        gesendet += static_cast<int32_t>(AlleZuege().size() - vorher);
        const int spiel = Zufall();
        SetzeZufall(saat);
        EXPECT_EQ(wunsch, VorbildBedarf(netze[1].bahnhoefe[i]));
        if (tick) netze[1].bahnhoefe[i]->Tausche();
        VorbildDisponiere(netze[1].bahnhoefe[i]);
        EXPECT_EQ(spiel, Zufall()) << "Zufallszahlen";
        break;
      }
    }
    for (int32_t b = 0; b < NETZ_BAHNHOEFE; ++b) {
      BAHNHOF* spiel = netze[0].bahnhoefe[b];
      BAHNHOF* vorbild = netze[1].bahnhoefe[b];
      ASSERT_EQ(spiel->lager, vorbild->lager) << "Bahnhof " << b;
      laengste = std::max(laengste, spiel->zuege.size());
      ASSERT_EQ(SpielBedarf(spiel), VorbildBedarf(vorbild)) << "Bahnhof " << b;
      for (int32_t w : gueter) ASSERT_EQ(spiel->GibBestand(w), VorbildBestand(vorbild, w)) << b;
    }
    ASSERT_EQ(netze[0].hq->lager, netze[1].hq->lager);
    ASSERT_EQ(netze[0].Zuege(), netze[1].Zuege());
  }
  // The dispatcher sent trains, not only the walk, and lists grew past a short one.
  EXPECT_GE(gesendet, 8);
  EXPECT_GT(laengste, 8u);
}

// A station's tick costs in proportion to its links: each linked station has a train
// heading here and every good is imported as needed, so the plain rules walked all links
// and their trains once per good (some 90 steps a link); the demand now walks them once.
TEST_F(BahnhofVorbildTest, StationstickKostetLinearInDenVerbindungen) {
  BAHNHOF* b = netze[0].bahnhoefe[0];
  for (int32_t w = 1; w <= 18; ++w) b->SetzeModus(w, MODUS_BEDARF_IMPORT, false);
  int32_t links = 0;
  for (int32_t ziel : {20, 200}) {
    SCOPED_TRACE(testing::Message() << ziel << " Verbindungen");
    for (; links < ziel; ++links) {
      auto* partner = dynamic_cast<BAHNHOF*>(Neu(TYP_BAHNHOF, 1 + links % 7, 0));
      ASSERT_NE(partner, nullptr);
      BAHNHOF::Verbinde(b, partner, false);
      BAHNHOF::Verbinde(partner, b, false);
      WARENMENGE fracht;
      fracht[HOLZ] = 1;
      ASSERT_NE(partner->SendeZug(b, fracht), nullptr);
    }
    aufwand = AUFWAND();
    b->Disponiere();  // every good wanted, none offered: every link is asked
    EXPECT_LE(aufwand.Summe(), 8u * static_cast<uint64_t>(links) + 40u);
    EXPECT_GE(aufwand.Summe(), static_cast<uint64_t>(links));  // the work is counted at all
  }
}

// Trains a saved game lists at one station, all coming home in the same frame: each is
// taken in without walking the whole list again, and the station's next tick drops what
// they left; a short list is struck at once, as before.
TEST_F(BahnhofVorbildTest, VieleZuegeKommenZugleichHeim) {
  BAHNHOF* heim = netze[0].bahnhoefe[0];
  BAHNHOF* ziel = netze[0].bahnhoefe[1];
  for (int32_t anzahl : {3, 2000}) {
    SCOPED_TRACE(anzahl);
    std::vector<ZUG*> zuege;
    for (int32_t z = 0; z < anzahl; ++z) {
      auto* zug = dynamic_cast<ZUG*>(objektliste->Erzeuge(TYP_ZUG, heim->x, heim->y, 0,
                                                         PLATZIERUNG::KEINE));
      ASSERT_NE(zug, nullptr);
      WARENMENGE fracht;
      fracht[HOLZ] = 1;
      zug->Sende(heim, ziel, fracht);
      heim->zuege.emplace_back(zug);
      zuege.push_back(zug);
    }
    const int32_t vorher = ziel->lager[HOLZ];
    aufwand = AUFWAND();
    // Each turns at the far end, then comes home, the last listed first.
    for (ZUG* zug : zuege) zug->ErreicheZiel();
    for (auto it = zuege.rbegin(); it != zuege.rend(); ++it) (*it)->ErreicheZiel();
    EXPECT_LE(aufwand.Summe(), 20u * static_cast<uint64_t>(anzahl));
    EXPECT_EQ(ziel->lager[HOLZ], vorher + anzahl);
    EXPECT_TRUE(AlleZuege().empty());
    EXPECT_EQ(heim->SucheZug(ziel), nullptr);
    if (anzahl <= 8) EXPECT_TRUE(heim->zuege.empty());
    heim->Ticke();
    EXPECT_TRUE(heim->zuege.empty());
  }
}
