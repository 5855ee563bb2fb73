// Trees and rocks: start values, the work rule and the pictures.
#include <gtest/gtest.h>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/baum.h"
#include "hilfe/objekte.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

// Steps until Bearbeite yields; at most grenze steps.
int SchritteBisErtrag(BAUM* b, int grenze = 10000) {
  // Counting starts at 1, so the result includes the call that yields.
  for (int i = 1; i <= grenze; ++i)
    if (b->Bearbeite()) return i;
  // No expected count is negative, so an object that never yields fails the comparison instead of
  // looping forever.
  return -1;
}

}  // namespace

TEST_F(WeltobjektTest, BaumUndFelsZiehenIhreStartwerteInFesterFolge) {
  Baue({"####"});
  // The five numbers are drawn ahead and the same seed is set again, so the constructors below
  // meet the same sequence. The tree must be made before the rock: it uses r1 and r2, the rock r3
  // and r4.
  SetzeZufall(77);
  const int r1 = Zufall(), r2 = Zufall(), r3 = Zufall(), r4 = Zufall(), r5 = Zufall();
  SetzeZufall(77);
  auto* baum = dynamic_cast<BAUM*>(Neu(TYP_BAUM, 0, 0));
  auto* fels = dynamic_cast<FELS*>(Neu(TYP_FELS, 1, 0));
  ASSERT_NE(baum, nullptr);
  ASSERT_NE(fels, nullptr);
  EXPECT_EQ(dynamic_cast<TICKOBJ*>(static_cast<BASISOBJEKT*>(baum)), nullptr);  // never stepped
  // The tree: sway counter, then its picture; the rock: sway counter, then its stones.
  EXPECT_EQ(baum->wiegen, r1 % 42);
  EXPECT_EQ(baum->bildId, r2 % 3 == 0 ? 9 : 8);
  EXPECT_EQ(baum->holz, 300.0);
  EXPECT_EQ(fels->wiegen, r3 % 42);
  EXPECT_EQ(fels->steine, 1 + r4 % 2);
  EXPECT_EQ(fels->bildId, 10);
  EXPECT_EQ(fels->holz, 300.0);
  EXPECT_EQ(Zufall(), r5);  // four draws, no more
}

TEST_F(WeltobjektTest, BaumWiegtInSechsBildernZuJeSiebenZuegen) {
  Baue({"####"});
  auto* baum = static_cast<BAUM*>(Neu(TYP_BAUM, 0, 0));
  // 41 is the last value of the 42-step cycle, so the first call wraps to 0. Calls 0 to 6 then
  // give picture 0, call 7 gives 1, call 41 gives 5 and call 42 gives 0 again.
  baum->wiegen = 41;
  std::vector<int32_t> bilder;
  for (int i = 0; i < 84; ++i) bilder.push_back(baum->GibBild());
  for (int i = 0; i < 84; ++i) EXPECT_EQ(bilder[i], (i % 42) / 7) << i;
}

TEST_F(WeltobjektTest, BaumBrauchtDreihundertSchritteMalZeitfaktor) {
  Baue({"####"});
  INSEL* insel = karte->GibInsel(POSITION(0, 0, 0));
  auto* baum = static_cast<BAUM*>(Neu(TYP_BAUM, 0, 0));
  EXPECT_EQ(SchritteBisErtrag(baum), 300);
  auto* langsam = static_cast<BAUM*>(Neu(TYP_BAUM, 1, 0));
  // The second tree already stands when the stock is halved, so its 600 steps show that the time
  // factor acts during the work, not at creation.
  insel->vorrat[0][ZEITSPULE] = insel->anfangsvorrat[0][ZEITSPULE] / 2;
  EXPECT_EQ(SchritteBisErtrag(langsam), 600);
}

TEST_F(WeltobjektTest, FelsGibtEinenSpanMehrAlsSteineUndVerschwindetMitDemLetzten) {
  Baue({"####"});
  for (int32_t steine : {1, 2}) {
    SCOPED_TRACE(steine);
    // The stone count doubles as the x coordinate, which gives each rock its own field.
    auto* fels = static_cast<FELS*>(Neu(TYP_FELS, steine, 0));
    fels->steine = steine;
    // The last chip destroys the rock, so the raw pointer may be used only while this reference
    // reports it alive.
    VERWEIS<FELS> verweis(fels);
    std::vector<int32_t> bilder{fels->GibBild()};
    int spaene = 0;
    while (verweis.IstLebendig()) {
      // Each chip takes 301 steps at time factor 1.0: the timer must fall below zero.
      ASSERT_EQ(SchritteBisErtrag(fels, 400), 301);
      ++spaene;
      if (verweis.IstLebendig()) bilder.push_back(fels->GibBild());
    }
    // With 2 stones the pictures run 2, 1, 0 and the third chip removes the rock.
    EXPECT_EQ(spaene, steine + 1);
    std::vector<int32_t> erwartet;
    for (int32_t s = steine; s >= 0; --s) erwartet.push_back(s);
    EXPECT_EQ(bilder, erwartet);
  }
  EXPECT_EQ(objektliste->GibAnzahl(), 0u);
}

TEST_F(WeltobjektTest, ErzeugteInselnTragenIhreBaeumeUndFelsen) {
  spielstand = new SPIELSTAND();
  spielstand->wirdGeladen = false;
  spielstand->Insel = 400;
  spielstand->Rohstoffe = 100;
  objektliste->SetzeEbenen(3);
  delete karte;
  karte = new KARTE();
  SetzeZufall(123);
  karte->Erstelle(50, 50, 3);

  size_t gesamt = 0, aufInseln = 0;
  for (int32_t z = 0; z < 3; ++z) {
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      ASSERT_TRUE(o->GibTyp() == TYP_BAUM || o->GibTyp() == TYP_FELS);
      const FELD& feld = karte->GibFeld(o->GibFeld());
      EXPECT_TRUE(feld.IstLand());
      EXPECT_EQ(feld.objekt, nullptr);  // trees and rocks take no fields
      if (o->GibTyp() == TYP_FELS) {
        EXPECT_EQ(o->bildId, 10);
      } else {
        EXPECT_TRUE(o->bildId == 8 || o->bildId == 9);
      }
      ++gesamt;
    }
    for (const auto& insel : karte->ebenen[z]->inseln) {
      // An island without fields offers no position to count from.
      if (insel->felder.empty()) continue;
      const POSITION feld(insel->felder[0]->x, insel->felder[0]->y, z);
      int32_t baeume = objektliste->ZaehleAufInsel(feld, TYP_BAUM);
      int32_t felsen = objektliste->ZaehleAufInsel(feld, TYP_FELS);
      EXPECT_EQ(static_cast<size_t>(baeume + felsen), insel->objekte->size());
      for (BASISOBJEKT* o : *insel->objekte) EXPECT_EQ(karte->GibInsel(o->GibFeld()), insel.get());
      aufInseln += insel->objekte->size();
    }
  }
  // Without this, an empty world would pass the loops above unchecked.
  EXPECT_GT(gesamt, 100u);
  // Equal sums show that no tree or rock is missing from the island lists or entered twice.
  EXPECT_EQ(aufInseln, gesamt);
  EXPECT_EQ(objektliste->GibAnzahl(), gesamt);
  delete spielstand;
  spielstand = nullptr;
}
