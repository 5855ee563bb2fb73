// Lifts: the upper lift makes the lower one at its first tick, the modes mirror between
// the two, goods go over at once, the wheel turns now and then, and when either lift of
// the pair is removed the other removes itself at its next tick.
#include <gtest/gtest.h>

#include "core/karte.h"
#include "economy/aufzug.h"
#include "hilfe/transport.h"

namespace {

// Layer 0: the finished headquarters 'h' with a road to the lower lift's field 'l'.
// Layer 1: the upper lift's field 'k' above it, a road to the headquarters 'g', built
// from its site.
const std::vector<std::vector<std::string>> ZWEI_EBENEN = {
    {
        "==l#..",
        "h###..",
        "####..",
    },
    {
        "..k#..",
        "..==g#",
        "....##",
    },
};

class AufzugTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    objektliste->SetzeEbenen(3);
    welt = BaueTestebenen(ZWEI_EBENEN);
    hqUnten = SetzeHQ(welt['h']);
    hqOben = SetzeHQ(welt['g']);
    ASSERT_NE(hqUnten, nullptr);
    ASSERT_NE(hqOben, nullptr);
    // Its material delivered, the site is finished at its next step (a site pays for no
    // building, not even a free one).
    hqOben->lager = WARENMENGE();
    hqOben->Ticke();
    ASSERT_TRUE(hqOben->IstFertig());
    oben = dynamic_cast<AUFZUG*>(Setze(TYP_AUFZUG, welt['k']));
    ASSERT_NE(oben, nullptr);
  }
  // The upper lift's first tick: the lower one.
  AUFZUG* Paar() {
    oben->Ticke();
    return oben->partner.Gib();
  }

  TESTWELT welt;
  HAUPTQ* hqUnten = nullptr;
  HAUPTQ* hqOben = nullptr;
  AUFZUG* oben = nullptr;
};

}  // namespace

TEST_F(AufzugTest, UntererAufzugEntstehtBeimErstenTakt) {
  EXPECT_TRUE(oben->oben);
  EXPECT_TRUE(oben->partner.IstLeer());
  EXPECT_EQ(oben->GibTakt(), 19);
  EXPECT_EQ(oben->GibGroesse(), POSITION(2, 1, 0));
  const int32_t aenderungen = karte->GibInsel(welt['l'])->aenderungen;
  AUFZUG* unten = Paar();
  ASSERT_NE(unten, nullptr);
  EXPECT_FALSE(unten->oben);
  EXPECT_EQ(unten->partner.Gib(), oben);
  EXPECT_EQ(unten->GibFeld(), welt['l']);
  // Its two fields are marked, its field carries a road and the island has changed.
  EXPECT_EQ(karte->GibFeld(welt['l']).objekt, unten);
  EXPECT_EQ(karte->GibFeld(welt['l'] + POSITION(1, 0, 0)).objekt, unten);
  EXPECT_TRUE(karte->GibFeld(welt['l']).IstStrasse());
  EXPECT_GT(karte->GibInsel(welt['l'])->aenderungen, aenderungen);
  // Further ticks make no second one.
  oben->Ticke();
  EXPECT_EQ(oben->partner.Gib(), unten);
  EXPECT_EQ(objektliste->ZaehleAufInsel(welt['l'], TYP_AUFZUG), 1);
  // Each end finds the headquarters of its own layer by road.
  EXPECT_EQ(unten->GibHauptquartier(), hqUnten);
  EXPECT_EQ(oben->GibHauptquartier(), hqOben);
  EXPECT_FALSE(unten->GibWegVomHauptquartier().empty());
  EXPECT_FALSE(oben->GibWegZumHauptquartier().empty());
}

// Every mode mirrors to the partner, whatever the links; the lift wanting a good takes
// what the exporting one holds, up to a request, in the same tick.
TEST_F(AufzugTest, ModusSpiegelnUndSofortigeUebergabe) {
  AUFZUG* unten = Paar();
  ASSERT_NE(unten, nullptr);
  for (int32_t modus = 0; modus < MODUS_ANZAHL; ++modus) {
    oben->SetzeModus(HOLZ, modus, true);
    EXPECT_EQ(unten->GibModus(HOLZ), 4 - modus) << modus;
    unten->SetzeModus(KOHLE, modus, true);
    EXPECT_EQ(oben->GibModus(KOHLE), 4 - modus) << modus;
  }
  oben->SetzeModus(HOLZ, 99, true);  // damaged: ignored on both
  EXPECT_EQ(oben->GibModus(HOLZ), MODUS_IGNORIERT);
  EXPECT_EQ(unten->GibModus(HOLZ), MODUS_IGNORIERT);

  oben->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, true);
  unten->lager[HOLZ] = 4;
  oben->Disponiere();
  EXPECT_EQ(oben->lager[HOLZ], 4);
  EXPECT_EQ(unten->lager[HOLZ], 0);
  unten->lager[HOLZ] = 15;
  oben->Disponiere();
  EXPECT_EQ(oben->lager[HOLZ], 14);
  EXPECT_EQ(unten->lager[HOLZ], 5);
  // Nothing limits how often: every call takes again.
  oben->Disponiere();
  EXPECT_EQ(oben->lager[HOLZ], 19);
  EXPECT_EQ(unten->lager[HOLZ], 0);
  // Import as needed counts the lift's stock and its headquarters'.
  oben->SetzeModus(HOLZ, MODUS_BEDARF_IMPORT, true);
  unten->lager[HOLZ] = 10;
  oben->lager[HOLZ] = 6;
  hqOben->lager[HOLZ] = 3;  // 9: a request
  oben->Disponiere();
  EXPECT_EQ(oben->lager[HOLZ], 16);
  oben->Disponiere();  // 19 counted: nothing
  EXPECT_EQ(oben->lager[HOLZ], 16);
  EXPECT_EQ(AlleZuege().size(), 0u);
}

// Through the object list: the lower lift fills itself from its headquarters by carriers
// and the upper one pulls the goods up; its own headquarters gets them by road. Goods are
// counted at every frame.
TEST_F(AufzugTest, WarenFahrenNachOben) {
  ASSERT_NE(Paar(), nullptr);
  oben->SetzeModus(BRETT, MODUS_IMMER_IMPORT, true);
  const WARENMENGE summe = ZaehleAlleWaren();
  ASSERT_EQ(hqOben->lager[BRETT], 0);
  ASSERT_GE(TickeBis([&] {
              EXPECT_EQ(ZaehleAlleWaren(), summe);
              return hqOben->lager[BRETT] >= 3;
            }, 6000), 0);
  EXPECT_LE(hqUnten->lager[BRETT], 17);
}

// The wheel rests on its first frame until a 1 in 100 draw starts it; then it shows the
// seven frames of its run while the counter climbs to 20, and rests again.
TEST_F(AufzugTest, RadDrehtSichAbUndZu) {
  AUFZUG* unten = Paar();
  ASSERT_NE(unten, nullptr);
  for (AUFZUG* a : {oben, unten}) {
    const int32_t erstes = a->oben ? 7 : 0;
    int ruhe = 0;
    while (a->GibBild() == erstes && ruhe < 5000) ++ruhe;
    ASSERT_LT(ruhe, 5000);
    EXPECT_EQ(a->animation, 3);  // counters 1 and 2 show the first frame too
    std::vector<int32_t> lauf{erstes + 1};
    for (int32_t b = a->GibBild(); a->animation != 0; b = a->GibBild()) lauf.push_back(b);
    EXPECT_EQ(lauf.front(), erstes + 1);
    EXPECT_EQ(lauf.size(), 18u);  // counters 3 to 20
    for (int32_t b : lauf) {
      EXPECT_GE(b, erstes);
      EXPECT_LE(b, erstes + 6);
    }
    EXPECT_EQ(lauf.back(), erstes + 6);
  }
}

// Removing either lift: the other one removes itself at its next tick and never makes a
// new partner.
TEST_F(AufzugTest, EntfernenEinesAufzugsNimmtDenAnderenMit) {
  for (bool obenWeg : {true, false}) {
    SCOPED_TRACE(obenWeg ? "oberer weg" : "unterer weg");
    if (oben == nullptr) {
      karte->GibFeld(welt['k']).SetzeStrasse(false, true);  // the road of the one before
      oben = dynamic_cast<AUFZUG*>(Setze(TYP_AUFZUG, welt['k']));
      ASSERT_NE(oben, nullptr);
    }
    AUFZUG* unten = Paar();
    ASSERT_NE(unten, nullptr);
    oben->lager[STEIN] = 3;
    VERWEIS<AUFZUG> rest(obenWeg ? unten : oben);
    objektliste->Entferne(obenWeg ? static_cast<BASISOBJEKT*>(oben) : unten);
    ASSERT_GE(TickeBis([&] { return !rest.IstLebendig(); }, 40), 0);
    EXPECT_EQ(objektliste->ZaehleAufInsel(welt['l'], TYP_AUFZUG), 0);
    EXPECT_EQ(objektliste->ZaehleAufInsel(welt['k'], TYP_AUFZUG), 0);
    EXPECT_EQ(karte->GibFeld(welt['l']).objekt, nullptr);
    EXPECT_EQ(karte->GibFeld(welt['k']).objekt, nullptr);
    Ticke(40);
    EXPECT_EQ(objektliste->ZaehleAufInsel(welt['l'], TYP_AUFZUG), 0);
    oben = nullptr;
  }
}

class AufzugPlatzTest : public WirtschaftTest {};

// Until the upper lift has made the lower one at its first tick, the two fields under it
// are held: nothing else is built there, not even the far station of a bridge, so the
// pair is always made (else the upper lift would remove itself and its price be lost).
TEST_F(AufzugPlatzTest, BleibtBisZumErstenTaktFrei) {
  objektliste->SetzeEbenen(3);
  // Layer 0: island A with its headquarters 'h' and a shore field 'b' for a station whose
  // bridge would reach 'l' on island B; 'l' and the field east of it are the lower lift's
  // site; island B's headquarters 'e'. Layer 1: the upper lift's field 'k' above 'l'.
  TESTWELT welt = BaueTestebenen({
      {
          "h#.###e#",
          "##.#####",
          "#b.l####",
      },
      {
          "########",
          "g#######",
          "###k####",
      },
  });
  for (char name : {'h', 'e', 'g'}) {
    HAUPTQ* hq = SetzeHQ(welt[name]);
    ASSERT_NE(hq, nullptr) << name;
    hq->lager = WARENMENGE();  // a site that owes nothing is finished at its next step
    hq->Ticke();
    ASSERT_TRUE(hq->IstFertig()) << name;
  }
  const POSITION l = welt['l'];
  ASSERT_TRUE(karte->SucheBrueckenziele(welt['b']) != 0);  // before the lift: a bridge target
  auto* oben = dynamic_cast<AUFZUG*>(Setze(TYP_AUFZUG, welt['k']));
  ASSERT_NE(oben, nullptr);

  struct FALL {
    const char* was;
    int32_t typ;
    POSITION feld;
    bool gebaut;
  } faelle[] = {
      {"auf dem ersten Feld", TYP_HOLZF, l, false},
      {"auf dem zweiten Feld", TYP_HOLZF, l + POSITION(1, 0, 0), false},
      {"2x2 von Norden her", TYP_SAEGE, l + POSITION(1, -1, 0), false},
      {"Bahnhof, dessen Bruecke dort endete", TYP_BAHNHOF, welt['b'], false},
      {"gleich daneben", TYP_HOLZF, l + POSITION(2, 0, 0), true},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    BASISOBJEKT* gebaeude = Setze(f.typ, f.feld);
    EXPECT_EQ(gebaeude != nullptr, f.gebaut);
    if (gebaeude == nullptr) continue;
    objektliste->Entferne(gebaeude);  // each case on the site as it was
    karte->GibFeld(f.feld).SetzeStrasse(false, true);
  }

  oben->Ticke();
  AUFZUG* unten = oben->partner.Gib();
  ASSERT_NE(unten, nullptr);
  EXPECT_EQ(unten->GibFeld(), l);
  Ticke(40);
  EXPECT_TRUE(VERWEIS<AUFZUG>(oben).IstLebendig());
  EXPECT_EQ(karte->GibFeld(welt['k']).objekt, oben);
  // Made, the lower lift stands on its site; nothing is held any more.
  EXPECT_FALSE(karte->IstVorgemerkt(l));
  EXPECT_FALSE(karte->IstVorgemerkt(l + POSITION(1, 0, 0)));
}
