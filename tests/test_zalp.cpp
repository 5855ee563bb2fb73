// Settlers: going back to the headquarters, quitting, and the state machine when its
// target, its home or the headquarters is gone; the woodcutter's and stonemason's
// workers at trees and rocks.
#include <gtest/gtest.h>

#include <cmath>

#include "core/karte.h"
#include "economy/baum.h"
#include "hilfe/wirtschaft.h"

namespace {

// Headquarters 'h' with a road along the top; a woodcutter 'w'; open land to the south; a
// second island without a headquarters on the right.
const std::vector<std::string> INSELN = {
    "=========.####",
    "#h#####w#.####",
    "#########.####",
    "#########.####",
    "#########.####",
};

class ZalpTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue(INSELN);
    hq = SetzeHQ(welt['h']);
    ASSERT_NE(hq, nullptr);
  }
  TESTWELT welt;
  HAUPTQ* hq = nullptr;
};

}  // namespace

// SucheArbeit, and quitting with the search: within one field of the headquarters (in x
// and in y) the settler enters it at once and is gone; farther away it walks there; on an
// island without one it vanishes with its cargo. The result says whether it still exists.
TEST_F(ZalpTest, ZurueckZumHauptquartierMeldetObDerZalpNochLebt) {
  struct FALL {
    const char* was;
    double x, y;
    bool kuendigen;
    bool lebt;
    int32_t zalpeImHQ;
  } faelle[] = {
      {"zwei Reihen unter dem HQ", 2.0, 3.0, false, true, 40},
      {"eins daneben", 2.0, 2.0, false, false, 41},
      {"Kuendigung eins daneben", 0.0, 0.0, true, false, 41},
      {"zwei entfernt", 3.5, 1.0, false, true, 40},
      {"andere Insel ohne HQ", 11.0, 2.0, false, false, 40},
      {"Kuendigung ohne HQ", 12.0, 3.0, true, false, 40},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    hq->lager[ZALP_WARE] = 40;
    hq->lager[GOLD] = 0;
    ZALP* zalp = dynamic_cast<ZALP*>(Neu(TYP_ZALP, f.x, f.y));
    ASSERT_NE(zalp, nullptr);
    zalp->ladung[GOLD] = 2;
    VERWEIS<ZALP> v(zalp);
    const bool lebt = f.kuendigen ? zalp->Kuendige(true) : zalp->SucheArbeit(true);
    EXPECT_EQ(lebt, f.lebt);
    EXPECT_EQ(v.IstLebendig(), f.lebt);
    EXPECT_EQ(hq->lager[ZALP_WARE], f.zalpeImHQ);
    EXPECT_EQ(hq->lager[GOLD], f.zalpeImHQ == 41 ? 2 : 0);
    if (!f.lebt) continue;
    EXPECT_EQ(zalp->GibHeim(), hq);
    EXPECT_EQ(zalp->zustand, ZUSTAND_HEIM);
    ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }), 0);
    EXPECT_EQ(hq->lager[ZALP_WARE], 41);
    EXPECT_EQ(hq->lager[GOLD], 2);  // the cargo comes along
  }
  // A job of no kind: the same, with the cargo given.
  WARENMENGE fracht;
  fracht[BROT] = 3;
  ZALP* zalp = NeuerZalp(POSITION(1, 0, 0));
  EXPECT_FALSE(zalp->GibAuftrag(AUFTRAG_KUENDIGEN, nullptr, nullptr, &fracht, nullptr));
  EXPECT_EQ(hq->lager[BROT], 13);
}

// A carrier whose target was removed returns with its cargo; one whose home was removed
// quits and takes its cargo to the headquarters.
TEST_F(ZalpTest, TraegerOhneZielOderOhneHeim) {
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['w']));
  ASSERT_NE(holzf, nullptr);
  holzf->angehalten = true;
  WEG weg = FindeWeg(hq->GibFeld(), holzf->GibFeld(), WEGREGEL::STRASSE, 75);
  // Lost target: the cargo goes back into the sender's stock.
  ZALP* t = hq->SendeWare(holzf, KOHLE, 3, &weg);
  VERWEIS<ZALP> v(t);
  Ticke(40);
  objektliste->Entferne(holzf);
  ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }), 0);
  EXPECT_EQ(hq->lager[KOHLE], 15);
  EXPECT_TRUE(hq->traegerUnterwegs.empty());

  // Lost home: a carrier of a producer that is removed delivers, then quits and enters
  // the headquarters, where it is stored as a settler.
  holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, POSITION(5, 1, 0)));
  ASSERT_NE(holzf, nullptr);
  holzf->angehalten = true;
  holzf->traegerDaheim = 1;
  holzf->lager[HOLZ] = 1;
  t = holzf->SendeWare(hq, HOLZ, 1, &holzf->GibWegZumHauptquartier());
  ASSERT_NE(t, nullptr);
  v = VERWEIS<ZALP>(t);
  Ticke(30);
  objektliste->Entferne(holzf);
  ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }), 0);
  EXPECT_EQ(hq->lager[HOLZ], 11);
  EXPECT_EQ(hq->lager[ZALP_WARE], 41);
}

// A carrier whose road ahead is cut turns back toward its home by road, still carrying
// and still in its carrying state: arriving there it hands its cargo to the target it
// never reached (the target takes it from afar), then enters its home.
TEST_F(ZalpTest, GesperrterWegFuehrtHeimOderZurKuendigung) {
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['w']));
  ASSERT_NE(holzf, nullptr);
  holzf->angehalten = true;
  WEG weg = FindeWeg(hq->GibFeld(), holzf->GibFeld(), WEGREGEL::STRASSE, 75);
  ZALP* t = hq->SendeWare(holzf, KOHLE, 1, &weg);
  VERWEIS<ZALP> v(t);
  ASSERT_GE(TickeBis([&] { return t->x >= 4.0; }), 0);
  FELD& f = karte->GibFeld(6, 0, 0);
  f.SetzeStrasse(false, true);
  f.MeldeAenderung();
  Ticke(1);
  EXPECT_EQ(t->auftrag, AUFTRAG_TRAGEN);
  EXPECT_EQ(t->zustand, ZUSTAND_TRAGEN);
  Ticke(30);
  EXPECT_LT(t->x, 4.0);  // back toward the headquarters
  ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }), 0);
  EXPECT_EQ(holzf->lager[KOHLE], 1);
  EXPECT_EQ(hq->lager[KOHLE], 14);
  EXPECT_EQ(hq->lager[ZALP_WARE], 40);
}

// The woodcutter's worker: to the nearest reachable tree, 300 steps of work, one Holz
// home. A tree felled meanwhile sends it to the next within two fields, or home empty.
TEST_F(ZalpTest, HolzfaellerVerliertSeinenBaum) {
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['w']));
  ASSERT_NE(holzf, nullptr);
  holzf->arbeiterDaheim = 1;
  holzf->traegerDaheim = 1;
  auto* fern = static_cast<BAUM*>(Neu(TYP_BAUM, 2.3, 4.2));
  auto* nah = static_cast<BAUM*>(Neu(TYP_BAUM, 7.0, 4.0));
  auto* nachbar = static_cast<BAUM*>(Neu(TYP_BAUM, 5.5, 4.5));
  WEG weg;
  EXPECT_EQ(holzf->SucheZiel(TYP_BAUM, weg), nah);
  holzf->SendeArbeiter();
  ASSERT_EQ(holzf->arbeiterWeg.size(), 1u);
  ZALP* z = holzf->arbeiterWeg.front().Gib();
  EXPECT_TRUE(holzf->arbeitet);
  EXPECT_EQ(z->GibSymbol(), SYMBOL_ZUM_BAUM);
  EXPECT_EQ(z->GibZiel(), nah);
  objektliste->Entferne(nah);
  ASSERT_GE(TickeBis([&] { return z->GibZiel() == nachbar; }), 0);
  EXPECT_EQ(z->GibSymbol(), SYMBOL_ZUM_BAUM);
  objektliste->Entferne(nachbar);
  // Nothing within two fields of (5, 4) any more (the far tree is 2.7 away in x).
  ASSERT_GE(TickeBis([&] { return z->zustand == ZUSTAND_HEIM; }), 0);
  EXPECT_EQ(z->marke, 0);
  EXPECT_EQ(z->GibSymbol(), SYMBOL_ZUM_BAUM);  // stays until home
  ASSERT_GE(TickeBis([&] { return holzf->arbeiterDaheim == 1; }), 0);
  EXPECT_EQ(holzf->lager[HOLZ], 0);
  EXPECT_TRUE(holzf->arbeiterWeg.empty());
  (void)fern;
}

// Two workers of one woodcutter (stonemason) go to the same tree (rock) in column 1; the
// first fells it as it arrives, the second comes after it and finds it gone, standing at
// x = 1.0. It takes one within two fields of there or goes home, and every frame until it
// is home it keeps within three fields of that place: the far one, first in the island's
// list, is never taken.
TEST_F(ZalpTest, ArbeiterInSpalteEinsBleibtOhneZielInDerNaehe) {
  const std::vector<std::string> karte = {
      "==================",
      "###w#########h####",
      "##################",
      "##################",
      "##################",
      "##################",
  };
  const struct FALL {
    const char* was;
    int32_t haus, art;
    bool nachbar;  // another within two fields of column 1
  } faelle[] = {
      {"Baum, ein Nachbar", TYP_HOLZF, TYP_BAUM, true},
      {"Baum, kein Nachbar", TYP_HOLZF, TYP_BAUM, false},
      {"Fels, ein Nachbar", TYP_STEINMTZ, TYP_FELS, true},
      {"Fels, kein Nachbar", TYP_STEINMTZ, TYP_FELS, false},
  };
  // One row; a failed assertion ends the row alone.
  const auto Pruefe = [&](const FALL& f) {
    objektliste->Leere();
    auto insel = Baue(karte);
    ASSERT_NE(SetzeHQ(insel['h']), nullptr);
    auto* haus = dynamic_cast<HOLZF*>(Setze(f.haus, insel['w']));
    ASSERT_NE(haus, nullptr);
    haus->angehalten = true;  // sends no one of its own
    Neu(f.art, 16.0, 5.0);    // far away, the first of the island's list
    auto* ziel = static_cast<BAUM*>(Neu(f.art, 1.0, 3.0));
    BASISOBJEKT* nachbar = f.nachbar ? Neu(f.art, 2.5, 4.5) : nullptr;
    ziel->holz = 0.5;  // all but worked off: gone at the first step
    if (auto* fels = dynamic_cast<FELS*>(ziel)) fels->steine = 0;
    VERWEIS<BASISOBJEKT> zielDa(ziel);
    haus->arbeiterDaheim = 2;
    haus->SendeArbeiter();
    Ticke(3);
    haus->SendeArbeiter();
    ASSERT_EQ(haus->arbeiterWeg.size(), 2u);
    VERWEIS<ZALP> zweiter = haus->arbeiterWeg.back();
    ASSERT_EQ(zweiter.Gib()->GibZiel(), ziel);
    ASSERT_GE(TickeBis([&] { return !zielDa.IstLebendig(); }), 0);
    ZALP* z = zweiter.Gib();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->zustand, ZUSTAND_ARBEIT);  // still on its way there
    // It arrives: a new target (the old one reads as none) or the way home.
    ASSERT_GE(TickeBis([&] { return z->GibZiel() != nullptr || z->zustand == ZUSTAND_HEIM; }), 0);
    const ORT da = z->GibOrt();
    EXPECT_EQ(da.x, 1.0);
    EXPECT_EQ(z->GibZiel(), nachbar);
    EXPECT_EQ(z->zustand, f.nachbar ? ZUSTAND_ARBEIT : ZUSTAND_HEIM);
    for (int bilder = 0; zweiter.IstLebendig() && bilder < 2000; ++bilder) {
      ASSERT_LE(std::fabs(z->x - da.x), 3.0) << "Bild " << bilder << ", y " << z->y;
      ASSERT_LE(std::fabs(z->y - da.y), 3.0) << "Bild " << bilder << ", x " << z->x;
      objektliste->Ticke();
    }
    EXPECT_FALSE(zweiter.IstLebendig());  // home
    EXPECT_EQ(haus->arbeiterDaheim, 2);
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    Pruefe(f);
  }
}

// A whole felling: about 300 working steps with the working frames 20 to 24, then one
// Holz at home; a rock gives 2 Stein per chip and vanishes with its last.
TEST_F(ZalpTest, BaumGibtEinHolzFelsZweiSteineJeSpan) {
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['w']));
  ASSERT_NE(holzf, nullptr);
  holzf->angehalten = true;  // no deliveries, no requests
  holzf->arbeiterDaheim = 1;
  VERWEIS<BASISOBJEKT> baum(Neu(TYP_BAUM, 7.0, 3.0));
  holzf->SendeArbeiter();
  ZALP* z = holzf->arbeiterWeg.front().Gib();
  ASSERT_GE(TickeBis([&] { return z->ersterRahmen == 20; }), 0);
  int arbeit = 0;
  while (baum.IstLebendig() && arbeit < 400) {
    const int32_t bild = z->GibBild();
    EXPECT_GE(bild, 20);
    EXPECT_LE(bild, 24);
    objektliste->Ticke();
    ++arbeit;
  }
  EXPECT_NEAR(arbeit, 300, 2);
  EXPECT_EQ(z->ladung[HOLZ], 1);
  EXPECT_EQ(z->GibSymbol(), SYMBOL_HOLZ);
  ASSERT_GE(TickeBis([&] { return holzf->arbeiterDaheim == 1; }), 0);
  EXPECT_EQ(holzf->lager[HOLZ], 1);

  auto* stein = dynamic_cast<STEINMTZ*>(Setze(TYP_STEINMTZ, POSITION(4, 1, 0)));
  ASSERT_NE(stein, nullptr);
  stein->angehalten = true;
  auto* fels = static_cast<FELS*>(Neu(TYP_FELS, 4.0, 3.0));
  fels->steine = 1;
  VERWEIS<BASISOBJEKT> felsda(fels);
  int gaenge = 0;
  while (felsda.IstLebendig() && gaenge < 5) {
    stein->arbeiterDaheim = 1;
    stein->SendeArbeiter();
    ASSERT_GE(TickeBis([&] { return stein->arbeiterDaheim == 1; }), 0);
    ++gaenge;
  }
  EXPECT_EQ(gaenge, 2);
  EXPECT_EQ(stein->lager[STEIN], 4);
}

// Of equally near trees the first in list order; trees of other islands are not seen.
TEST_F(ZalpTest, SucheZielNaechsterErreichbarer) {
  objektliste->Leere();
  auto welt2 = Baue({
      "=====.....",
      "#w###.#...",
      "#####.....",
  });
  SetzeHQ(POSITION(2, 1, 0));
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt2['w']));
  ASSERT_NE(holzf, nullptr);
  BASISOBJEKT* insel = Neu(TYP_BAUM, 6.0, 1.0);  // on another island: never seen
  BASISOBJEKT* erster = Neu(TYP_BAUM, 0.0, 2.0);
  BASISOBJEKT* gleich = Neu(TYP_BAUM, 2.0, 0.0);
  WEG weg;
  EXPECT_EQ(holzf->SucheZiel(TYP_BAUM, weg), erster);
  EXPECT_EQ(weg.back(), POSITION(0, 2, 0));
  (void)insel;
  (void)gleich;
}
