// The main of every test program. Several tests share one process (a program runs whole,
// or a group of files runs as one program), so before each test the game's globals get
// back what a fresh process holds (hilfe/frischer_prozess.h): a test stands on its own
// whatever ran before it.
#include <gtest/gtest.h>

#include "hilfe/frischer_prozess.h"

namespace {

class FRISCHER_PROZESS : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { GibFrischenProzessZurueck(); }
};

}  // namespace

int main(int argc, char** argv) {
  MerkeFrischenProzess();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FRISCHER_PROZESS());
  return RUN_ALL_TESTS();
}
