// Every input kept for the fuzz targets (fuzz/korpus/<target>/: the seeds, and every
// input that once broke a reader's promise) replayed through the same checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/start/aufbau.h"
#include "fuzz/pruefungen.h"
#include "testhilfe.h"

// The save loader's check builds a small game in the globals and keeps it for the next
// input; the tests give it back, since other tests share the process.
class KorpusTest : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    ZerstoereGlobaleObjekte();
    LeererOrdnerTest::TearDown();
  }
};

// The target's name in the names of the tests.
void PrintTo(const FUZZZIEL& ziel, std::ostream* aus) { *aus << ziel.name; }

class Fuzzkorpus : public KorpusTest, public ::testing::WithParamInterface<FUZZZIEL> {};

TEST_P(Fuzzkorpus, JedeEingabeHaeltDasVersprechen) {
  const std::filesystem::path korpus = std::filesystem::path(TB_QUELLORDNER) / "fuzz" / "korpus" / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(korpus)) << korpus;
  int anzahl = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(korpus)) {
    const std::string daten = LiesDatei(eintrag.path().string());
    EXPECT_EQ(GetParam().pruefe(reinterpret_cast<const uint8_t*>(daten.data()), daten.size()), "")
        << eintrag.path().filename();
    EXPECT_EQ(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator())
        << "liegen geblieben nach " << eintrag.path().filename();
    ++anzahl;
  }
  EXPECT_GT(anzahl, 0);
}

INSTANTIATE_TEST_SUITE_P(Leser, Fuzzkorpus, ::testing::ValuesIn(FUZZZIELE),
                         [](const ::testing::TestParamInfo<FUZZZIEL>& info) { return std::string(info.param.name); });

// The seeds of the save loader (the inputs named by hand; what the fuzzer found is named
// by its hash) are saves as the current writer makes them, plain and compressed: the small
// worlds of trees and rocks, and the busy world of tests/spielstandsamen.cpp with buildings,
// settlers, stations, a train out on its bridge, an airship in flight and a battle. Each
// loads, so the fuzzer starts from inputs that reach every part of the loader.
class Spielstandsamen : public KorpusTest {};

TEST_F(Spielstandsamen, JederSamenLaedt) {
  const std::filesystem::path korpus = std::filesystem::path(TB_QUELLORDNER) / "fuzz" / "korpus" / "spielstand";
  int samen = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(korpus)) {
    const std::string name = eintrag.path().filename().string();
    if (name.size() == 40 && name.find_first_not_of("0123456789abcdef") == std::string::npos) continue;
    const std::string daten = LiesDatei(eintrag.path().string());
    bool geladen = false;
    EXPECT_EQ(PruefeSpielstand(reinterpret_cast<const uint8_t*>(daten.data()), daten.size(), geladen), "") << name;
    EXPECT_TRUE(geladen) << name;
    ++samen;
  }
  EXPECT_GE(samen, 8);
}

