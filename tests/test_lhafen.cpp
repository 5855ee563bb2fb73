// Airship ports and airships: every port linked with every other, refuelling from Öl,
// at most three airships of a port under way, the shared fuel burnt per frame by each
// airship, a round trip, removal of either port while an airship flies, and ports built
// and demolished through the build menu while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/globale.h"
#include "core/karte.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "hilfe/menues.h"
#include "hilfe/transport.h"

namespace {

// Island A: the finished headquarters 'h', a road to the port 'p' (2 by 2). Island B:
// the port 'q'. Sky between them.
const std::vector<std::string> HAEFEN = {
    "==p#.....q##",
    "h###.....###",
    "####.....###",
};

class LhafenTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue(HAEFEN);
    Treibstoff = 100.0;
    hq = SetzeHQ(welt['h']);
    ASSERT_NE(hq, nullptr);
    p = dynamic_cast<LHAFEN*>(Setze(TYP_LHAFEN, welt['p']));
    q = dynamic_cast<LHAFEN*>(Setze(TYP_LHAFEN, welt['q']));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
  }
  // A further port on island B, not on the map (only linked).
  LHAFEN* NochEinHafen(double x, double y) { return dynamic_cast<LHAFEN*>(Neu(TYP_LHAFEN, x, y)); }

  TESTWELT welt;
  HAUPTQ* hq = nullptr;
  LHAFEN* p = nullptr;
  LHAFEN* q = nullptr;
};

}  // namespace

// A single port has no partner; each new port links both ways with all before it. Modes
// mirror with exactly one partner.
TEST_F(LhafenTest, HaefenVerbindenSichMitAllen) {
  EXPECT_EQ(p->GibTakt(), 59);
  EXPECT_EQ(p->GibGroesse(), POSITION(2, 2, 0));
  EXPECT_EQ(p->GibPartner(), std::vector<LHAFEN*>{q});
  EXPECT_EQ(q->GibPartner(), std::vector<LHAFEN*>{p});
  p->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, true);
  EXPECT_EQ(q->GibModus(HOLZ), MODUS_IMMER_EXPORT);
  q->SetzeModus(KOHLE, MODUS_BEDARF_EXPORT, true);
  EXPECT_EQ(p->GibModus(KOHLE), MODUS_BEDARF_IMPORT);
  LHAFEN* r = NochEinHafen(10, 2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GibPartner(), (std::vector<LHAFEN*>{p, q}));
  EXPECT_EQ(p->GibPartner(), (std::vector<LHAFEN*>{q, r}));
  p->SetzeModus(HOLZ, MODUS_IGNORIERT, true);
  EXPECT_EQ(q->GibModus(HOLZ), MODUS_IMMER_EXPORT);
  EXPECT_EQ(r->GibModus(HOLZ), MODUS_IGNORIERT);
  // Removed, it leaves every list; the two left mirror again.
  objektliste->Entferne(r);
  EXPECT_EQ(p->GibPartner(), std::vector<LHAFEN*>{q});
  EXPECT_EQ(q->partner.size(), 1u);
  p->SetzeModus(HOLZ, MODUS_BEDARF_IMPORT, true);
  EXPECT_EQ(q->GibModus(HOLZ), MODUS_BEDARF_EXPORT);
}

// One Öl gives 10 points of fuel at 90 or less, none at 95; without Öl the port asks its
// headquarters for a unit.
TEST_F(LhafenTest, NachtankenBei90NichtBei95) {
  struct FALL {
    double vorher;
    int32_t oel;
    double nachher;
    int32_t oelNachher;
    bool holtOel;
  } faelle[] = {
      {95.0, 3, 95.0, 3, false}, {90.0, 3, 100.0, 2, false}, {90.0001, 3, 90.0001, 3, false},
      {40.0, 1, 50.0, 0, false}, {90.0, 0, 90.0, 0, true},
  };
  // Öl imported as needed: with more than 10 in the headquarters the exchange leaves the
  // port's Öl alone.
  p->SetzeModus(OEL, MODUS_BEDARF_IMPORT, false);
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.vorher);
    Treibstoff = f.vorher;
    p->lager[OEL] = f.oel;
    hq->lager[OEL] = 20;
    p->Ticke();
    EXPECT_DOUBLE_EQ(Treibstoff, f.nachher);
    EXPECT_EQ(p->lager[OEL], f.oelNachher);
    EXPECT_EQ(hq->HatTraegerNach(p), f.holtOel);
    for (const auto& t : hq->traegerUnterwegs) objektliste->Entferne(t.Gib());
    hq->traegerUnterwegs.clear();
  }
}

// A port sends at most three airships at once, to any partners; this port's own airships
// to P do not keep P from sending, one of P's flying here does. No fuel, no airship.
TEST_F(LhafenTest, KeinViertesLuftschiff) {
  std::vector<LHAFEN*> frager{p};
  for (double y : {0.0, 1.0, 2.0}) frager.push_back(NochEinHafen(11, y));
  q->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
  q->lager[HOLZ] = 100;
  for (LHAFEN* h : frager) h->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
  for (LHAFEN* h : frager) h->Disponiere();
  EXPECT_EQ(q->ZaehleLuftschiffe(), 3);
  EXPECT_EQ(q->lager[HOLZ], 70);
  EXPECT_TRUE(q->HatLuftschiffNach(p));
  EXPECT_FALSE(q->HatLuftschiffNach(frager[3]));
  EXPECT_TRUE(q->zuege.empty());  // a port's train list stays empty
  // The same asker again: its airship from q is still under way.
  p->Disponiere();
  EXPECT_EQ(q->ZaehleLuftschiffe(), 3);
  // p sends to q although q's airships fly to p.
  p->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  q->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, false);
  p->lager[KOHLE] = 4;
  q->Disponiere();
  EXPECT_EQ(p->ZaehleLuftschiffe(), 1);
  // Without fuel nothing is sent.
  Treibstoff = 0.0;
  frager[3]->lager[KOHLE] = 8;
  frager[3]->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  q->Disponiere();
  EXPECT_EQ(frager[3]->ZaehleLuftschiffe(), 0);
}

// Each airship burns 0.01 points per frame; the last bit of fuel gone, it flies at 0.01.
TEST_F(LhafenTest, TreibstoffJeBildMitEinemUndZweiLuftschiffen) {
  q->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, true);
  q->lager[HOLZ] = 5;
  p->Disponiere();
  ASSERT_EQ(q->ZaehleLuftschiffe(), 1);
  objektliste->Ticke();
  EXPECT_NEAR(Treibstoff, 99.99, 1e-9);
  objektliste->Ticke();
  EXPECT_NEAR(Treibstoff, 99.98, 1e-9);
  p->SetzeModus(BROT, MODUS_IMMER_EXPORT, true);
  p->lager[BROT] = 5;
  q->Disponiere();
  ASSERT_EQ(p->ZaehleLuftschiffe(), 1);
  for (int i = 0; i < 10; ++i) objektliste->Ticke();
  EXPECT_NEAR(Treibstoff, 99.78, 1e-9);
  Treibstoff = 0.005;
  LSCHIFF* schiff = dynamic_cast<LSCHIFF*>(q->luftschiffe.front().Gib());
  ASSERT_NE(schiff, nullptr);
  schiff->Ticke();
  EXPECT_EQ(Treibstoff, 0.0);
  EXPECT_EQ(schiff->geschwindigkeit, 0.01);
  schiff->Ticke();
  EXPECT_EQ(Treibstoff, 0.0);
}

// An airship flies over the sky to the middle of the port, unloads, flies home and is
// taken in and deleted there. Meanwhile the fuel runs low and the port has a unit of Öl
// brought from its headquarters and burns it. Goods but the Öl are counted at every frame.
TEST_F(LhafenTest, RundflugLiefertUndLoeschtDasLuftschiffDaheim) {
  q->SetzeModus(GOLD, MODUS_IMMER_EXPORT, true);
  q->lager[GOLD] = 6;
  p->SetzeModus(OEL, MODUS_BEDARF_IMPORT, false);
  hq->lager[OEL] = 5;
  Treibstoff = 89.95;
  const WARENMENGE summe = ZaehleAlleWarenAusser(OEL);
  p->Disponiere();
  VERWEIS<LSCHIFF> schiff(dynamic_cast<LSCHIFF*>(q->luftschiffe.front().Gib()));
  ASSERT_TRUE(schiff.IstLebendig());
  EXPECT_EQ(schiff.Gib()->GibTyp(), TYP_LSCHIFF);
  EXPECT_EQ(schiff.Gib()->ladung[GOLD], 6);
  bool abgeliefert = false;
  ASSERT_GE(TickeBis([&] {
              EXPECT_EQ(ZaehleAlleWarenAusser(OEL), summe);
              if (LSCHIFF* l = schiff.Gib(); l && !l->beladen && !abgeliefert) {
                abgeliefert = true;
                EXPECT_EQ(l->GibFeld(), welt['p'] + POSITION(1, 1, 0));
                EXPECT_TRUE(l->waggon.IstLeer());
              }
              return !schiff.IstLebendig();
            }, 2000), 0);
  EXPECT_TRUE(abgeliefert);
  EXPECT_TRUE(q->luftschiffe.empty());
  EXPECT_EQ(q->lager[GOLD], 0);
  EXPECT_EQ(ZaehleAlleWaren()[GOLD], 6);
  // One unit of Öl burnt: ten points more than the flight used.
  EXPECT_EQ(ZaehleAlleWaren()[OEL], 4);
  EXPECT_GT(Treibstoff, 95.0);
}

// Either port removed while an airship flies: it vanishes on arrival, and its port (if
// still there) drops it from its list of airships, so that it may send again; the port
// left drops the removed one from its partners.
TEST_F(LhafenTest, EntfernenEinesHafensWaehrendDesFluges) {
  for (bool quelleWeg : {false, true}) {
    SCOPED_TRACE(quelleWeg ? "Quelle weg" : "Ziel weg");
    LHAFEN* r = NochEinHafen(10, 1);
    ASSERT_NE(r, nullptr);
    q->SetzeModus(GOLD, MODUS_IMMER_EXPORT, false);
    r->SetzeModus(GOLD, MODUS_IMMER_IMPORT, false);
    q->lager[GOLD] = 6;
    r->Disponiere();
    ASSERT_EQ(q->ZaehleLuftschiffe(), 1);
    VERWEIS<LSCHIFF> schiff(dynamic_cast<LSCHIFF*>(q->luftschiffe.front().Gib()));
    // r stands on no field of its own: the airship goes a few fields over the sky.
    Ticke(2);
    ASSERT_TRUE(schiff.IstLebendig());
    objektliste->Entferne(quelleWeg ? q : r);
    ASSERT_GE(TickeBis([&] { return !schiff.IstLebendig(); }, 500), 0);
    if (quelleWeg) {
      EXPECT_EQ(r->GibPartner(), std::vector<LHAFEN*>{p});
      EXPECT_EQ(r->lager[GOLD], 0);
      q = nullptr;
    } else {
      EXPECT_TRUE(q->luftschiffe.empty());
      EXPECT_TRUE(q->zuege.empty());
      EXPECT_EQ(q->GibPartner(), std::vector<LHAFEN*>{p});
      // q may send again.
      p->SetzeModus(GOLD, MODUS_IMMER_IMPORT, false);
      q->lager[GOLD] = 6;
      p->Disponiere();
      EXPECT_EQ(q->ZaehleLuftschiffe(), 1);
      for (const auto& l : q->luftschiffe) objektliste->Entferne(l.Gib());
      q->luftschiffe.clear();
    }
  }
}

// A port built later supplies an older one that has already had an airship sent: the older
// port's next dispatch asks the new one too.
TEST_F(LhafenTest, SpaeterGebauterHafenBeliefertAelteren) {
  p->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
  q->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
  q->lager[HOLZ] = 4;
  p->Disponiere();
  ASSERT_TRUE(q->HatLuftschiffNach(p));
  LHAFEN* r = NochEinHafen(11, 1);
  ASSERT_NE(r, nullptr);
  r->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
  r->lager[HOLZ] = 6;
  p->Disponiere();
  EXPECT_TRUE(r->HatLuftschiffNach(p));
  EXPECT_EQ(r->lager[HOLZ], 0);
}

// The port's picture runs through its twelve frames, each for three drawn frames.
TEST_F(LhafenTest, HafenbildLaeuftImKreis) {
  for (int32_t aufruf = 1; aufruf <= 80; ++aufruf) ASSERT_EQ(p->GibBild(), (aufruf / 3) % 12) << aufruf;
}

namespace {

// One island on the shown layer: the headquarters 'h' and the sites of five ports, built
// in the order a to e (2 by 2 each, every site well inside the screen).
const std::vector<std::string> HAFENINSEL = {
    "..........", ".h##a####.", ".#####d##.", ".########.", ".b##c####.",
    ".########.", ".#e######.", ".########.", "..........",
};

class Hafenbau : public MenuSpielTest {};

}  // namespace

// Paused with "p", the player builds four ports from the infrastructure catalogue,
// demolishes the second and builds a fifth. With the world standing still no frame
// re-sorts the lists, so the demolition alone tells the port search that the sorted lists
// changed: the fifth links with the three ports standing and with nothing freed, and every
// port's list holds each other port standing once.
TEST_F(Hafenbau, NeuerHafenNachAbrissInDerPauseKenntNurDieStehenden) {
  const TESTWELT welt = BaueWelt(HAFENINSEL);
  ASSERT_NE(SetzeHauptquartier(welt['h'].x, welt['h'].y, 30), nullptr);
  Taste(SDLK_p);
  ASSERT_TRUE(spielpause);
  const auto BaueHafen = [&](char ort) {
    KlickFeld(welt[ort].x, welt[ort].y);
    return dynamic_cast<LHAFEN*>(Auf(welt[ort].x, welt[ort].y));
  };
  // The partners in the order of their addresses: which ports, not in which order.
  const auto Partner = [](LHAFEN* hafen) {
    std::vector<LHAFEN*> partner = hafen->GibPartner();
    std::sort(partner.begin(), partner.end());
    return partner;
  };
  OeffneKategorie(MENUTYP_BAU_INFRA);
  WaehleGebaeude(2);  // airship port
  std::map<char, LHAFEN*> haefen;
  for (char ort : {'a', 'b', 'c', 'd'}) {
    haefen[ort] = BaueHafen(ort);
    ASSERT_NE(haefen[ort], nullptr) << ort;
  }
  ASSERT_EQ(haefen['b']->GibPartner().size(), 3u);

  Taste(SDLK_b);
  KlickTaste(100, 100, 105, 5);  // demolish
  KlickFeld(welt['b'].x, welt['b'].y);
  ASSERT_EQ(Auf(welt['b'].x, welt['b'].y), nullptr);
  haefen.erase('b');
  Klick(700, 500, SDL_BUTTON_RIGHT);

  OeffneKategorie(MENUTYP_BAU_INFRA);
  WaehleGebaeude(2);
  haefen['e'] = BaueHafen('e');
  ASSERT_NE(haefen['e'], nullptr);
  EXPECT_TRUE(spielpause);
  EXPECT_EQ(haefen['e']->partner.size(), 3u) << "linked with the demolished port too";
  for (const auto& [ort, hafen] : haefen) {
    SCOPED_TRACE(ort);
    std::vector<LHAFEN*> andere;
    for (const auto& eintrag : haefen)
      if (eintrag.second != hafen) andere.push_back(eintrag.second);
    std::sort(andere.begin(), andere.end());
    EXPECT_EQ(Partner(hafen), andere);
  }
}
