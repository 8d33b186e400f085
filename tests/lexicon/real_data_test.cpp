// The shipped data files, where the build has made them: they load within
// the start-up budget and give well-formed key indexes and tables.
#include <algorithm>
#include <string>

#include "lexicon_fixture.h"
#include "tests/support/cpu_time.h"

namespace parlento::testing {
namespace {

class RealDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    files::SetDataFolder(PARLENTO_DATA_DIR);
  }
  void TearDown() override {
    files::CloseAll();
    files::SetDataFolder(".");
  }
};

TEST_F(RealDataTest, ShippedFilesLoadFastAndWellFormed) {
  if (!files::Exists("Finnish.db") && !files::Exists("English.db") && !files::Exists("Kalvio.mph")) {
    GTEST_SKIP() << "no data files built in " << PARLENTO_DATA_DIR;
  }
  // Processor time, the best of five loads: a busy machine does not decide.
  const long long ms = static_cast<long long>(1000 * BestCpuSeconds(5, [] {
    LoadDictionaries();
    LoadMorphologyTables();
  }));
  std::printf("[ load of the shipped dictionaries and tables: %lld ms ]\n", ms);
  if (kTimedBuild) EXPECT_LT(ms, 150);

  // Every key has three characters: the "*" of key k stands at 4k - 3.
  for (const Text* index : {&FinnishKeyIndex, &EnglishKeyIndex}) {
    const std::string& s = index->str();
    ASSERT_EQ(s.size() % 4, 1u);
    for (std::size_t at = 0; at < s.size(); at += 4) EXPECT_EQ(s[at], '*') << at;
  }
  if (files::Exists("Kalvio.mph")) {
    EXPECT_GT(SynonymSectionStart.value(), 0);
    EXPECT_TRUE(EndsWith(ParadigmEndings, "unta/uste/unti/ulli/").is_true());
  }
}

}  // namespace
}  // namespace parlento::testing
