// The tooltip: its delay in drawn frames, its source (a goods cell of the status board
// here) and where its box stands beside the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

class Hinweis : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(SchreibeTestschrift());
    TESTMODUS modus;
    modus.alpha = 0;  // an opaque box
    a = ErzeugeTestanzeige(modus);
    hinweiszaehler = 30;
  }
  void TearDown() override {
    ZerstoereTestanzeige();
    LeererOrdnerTest::TearDown();
  }
  // One drawn frame of the tooltip with the pointer at (x, y) on a black screen; true when
  // the box's outer colour stands at (bx, by).
  bool Frame(int x, int y, int bx, int by) {
    SDL_FillRect(schirm, nullptr, 0);
    a->zeiger = POSITION(x, y, 0);
    a->AktualisiereHinweis();
    return Farbe(schirm, bx, by) == 0x80C480u;
  }
  ANZEIGE* a = nullptr;
};

}  // namespace

// Pointer on the Holz cell at (220, 2): no box for 30 drawn frames, then the box from the
// 31st on, clamped 15 pixels from the left edge, its top 10 below the pointer. Off every
// source the delay starts again at the frame rate.
TEST_F(Hinweis, VerzoegerungQuelleUndLage) {
  for (int i = 0; i < 30; ++i) ASSERT_FALSE(Frame(220, 2, 15, 12)) << i;
  EXPECT_TRUE(Frame(220, 2, 15, 12));
  EXPECT_EQ(hinweiszaehler, -1);
  // Row 3 of the board is no cell: nothing shows and the count restarts at the frame rate.
  EXPECT_FALSE(Frame(220, 95, 15, 105));
  EXPECT_EQ(hinweiszaehler, a->GibZeichenstand().letztefps);
  // Back on a cell after the delay ran out once more: the box at once follows the pointer.
  hinweiszaehler = 0;
  EXPECT_TRUE(Frame(221, 40, 15, 50));
}
