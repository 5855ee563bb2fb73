// Every input kept for the fuzz targets (fuzz/korpus/<target>/: the seeds, and every
// input that once broke a reader's promise) replayed through the same checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/pruefungen.h"
#include "testhilfe.h"

// The target's name in the names of the tests.
void PrintTo(const FUZZZIEL& ziel, std::ostream* aus) { *aus << ziel.name; }

class Fuzzkorpus : public LeererOrdnerTest, public ::testing::WithParamInterface<FUZZZIEL> {};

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
