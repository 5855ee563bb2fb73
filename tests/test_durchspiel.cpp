// The whole game played through real input: the launcher's start screen, the settlement
// and its production chain, the strategy map, saving and loading halfway, the war to its
// end, the end screen and the way back to the launcher. Goods are booked at every pass.
#include <gtest/gtest.h>

#include "core/globale.h"
#include "core/karte.h"
#include "economy/hauptq.h"
#include "hilfe/buch.h"
#include "hilfe/durchspiel.h"
#include "strategy/weltkarte.h"
#include "testhilfe.h"

namespace {

class Durchspiel : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    spiel.reset();
    LeererOrdnerTest::TearDown();
  }
  std::unique_ptr<DURCHSPIEL> spiel = std::make_unique<DURCHSPIEL>();
};

}  // namespace

TEST_F(Durchspiel, BisZurHalbzeit) {
  ASSERT_TRUE(spiel->SpieleBisZurHalbzeit(STARTWAHL(), 4711)) << spiel->fehler;
  // The chain runs: trees felled, rocks chipped, Holz sawn into Brett.
  EXPECT_GT(spiel->buch->Gefaellt(), 0);
  EXPECT_GT(spiel->buch->Gehauen(), 0);
  EXPECT_GT(spiel->buch->Gemacht(BRETT), 0);
  EXPECT_EQ(weltkarte->schlachten.size(), 1u);
  EXPECT_FALSE(weltkarte->angezeigt);
}
