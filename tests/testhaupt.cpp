// The main of every test program. Several tests share one process (a program runs whole,
// or a group of files runs as one program), so before each test the game's globals get
// back what a fresh process holds (hilfe/frischer_prozess.h): a test stands on its own
// whatever ran before it. Every answer the headquarters' road floods give in a test is
// checked against the path search it stands for: one that differs fails the test.
#include <gtest/gtest.h>

#include "core/wegsuche.h"
#include "hilfe/frischer_prozess.h"

namespace {

class FRISCHER_PROZESS : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    GibFrischenProzessZurueck();
    wegbaumprobe = WEGBAUMPROBE();
    wegbaumprobe.an = true;
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (wegbaumprobe.abweichungen > 0)
      ADD_FAILURE() << wegbaumprobe.abweichungen << " von " << wegbaumprobe.antworten
                    << " Antworten der Wegbaeume weichen von der Wegsuche ab";
    wegbaumprobe = WEGBAUMPROBE();
  }
};

}  // namespace

int main(int argc, char** argv) {
  MerkeFrischenProzess();
  ::testing::InitGoogleTest(&argc, argv);
  // After the printer: the ends of tests reach the listeners in reverse order, so a failure
  // found at a test's end is printed with it.
  ::testing::UnitTest::GetInstance()->listeners().Append(new FRISCHER_PROZESS());
  return RUN_ALL_TESTS();
}
