// The shipped data files, where the build has made them: they load within
// the start-up budget and give well-formed key indexes and tables.
#include <algorithm>
#include <chrono>
#include <string>

#include "lexicon_fixture.h"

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
  long long ms = 1 << 30;
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    LoadDictionaries();
    LoadMorphologyTables();
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    ms = std::min<long long>(ms, took);
  }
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
