// Sentences through the runner (parlento-cli) on the real data of the build,
// showing that the dictionaries give adverbs, pronouns and postpositions the
// classes the rules expect: an adverb is a ready word (8), a pronoun a
// determiner that inflects (5), a postposition a complete word (9), and none
// of them the noun modifier (4) that the rules would make part of a noun
// phrase ("Dog sleeps the always.", "hour towards").
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Translates UTF-8 text with the runner; the output without its last line
// break.
std::string RunCli(const std::string& direction, const std::string& utf8) {
  // One file a process: ctest runs this file's tests side by side, and
  // their random seeds, made from the clock, can be the same.
  fs::path in = fs::temp_directory_path() / ("dictionary-classes-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(in, std::ios::binary) << utf8 << "\n";
  std::string cmd = "'" + std::string(PARLENTO_BIN_DIR) + "/parlento-cli' " + direction + " --data '" +
                    PARLENTO_DATA_DIR + "' < '" + in.string() + "'";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  fs::remove(in);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

class DictionaryClasses : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(std::string(PARLENTO_BIN_DIR) + "/parlento-cli") ||
        !fs::exists(std::string(PARLENTO_DATA_DIR) + "/Finnish.db"))
      GTEST_SKIP() << "the runner or its data is not built";
  }
};

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8: the whole translation, or how it begins
  bool whole;
};

void Check(const Row& r, const std::string& direction) {
  std::string out = RunCli(direction, r.source);
  if (r.whole) {
    EXPECT_EQ(out, r.target) << r.shows;
  } else {
    EXPECT_EQ(out.rfind(r.target, 0), 0u) << r.shows << ": " << out;
  }
}

TEST_F(DictionaryClasses, FinnishAdverbsPronounsAndPostpositions) {
  const Row rows[] = {
      // "aina" is a ready word: no article, not joined to the verb.
      {"adverb after a verb", "Koira nukkuu aina.", "The dog always sleeps.", true},
      // The seventh stage puts a postposition phrase after a noun in front
      // of it with "the" and a comma after it (its numeral table, rule 8);
      // at the end of the sentence the fourth stage's "towards" rule (first
      // block, 32) takes it first.
      {"postposition kohden", "tunti kohden maksu", "Towards the hour, ", false},
      {"postposition kohden at the end", "tunti kohden", "Towards the hour", true},
      // A pronoun opening the sentence stays a pronoun.
      {"pronoun first", "Joku soitti eilen.", "Someone called ", false},
      // An adverb opening the sentence.
      {"adverb first", "Kuitenkin se toimii.", "Anyway it ", false},
  };
  for (const Row& r : rows) Check(r, "--fi-en");

  // "kuitenkin" is no noun modifier: no article before it. (The copula
  // "on" is settled by a later stage of the chain.)
  std::string s = RunCli("--fi-en", "Se on kuitenkin hyvä.");
  EXPECT_NE(s.find("anyway"), std::string::npos) << s;
  EXPECT_EQ(s.find("the anyway"), std::string::npos) << s;
  EXPECT_EQ(s.rfind("It ", 0), 0u) << s;

}

TEST_F(DictionaryClasses, EnglishPronounsAndAdverbsFirstInTheSentence) {
  const Row rows[] = {
      // A word in -ing first is first looked up as a verb; a pronoun or a
      // preposition met there as a ready word (8) would stay in its slot
      // and be written twice ("Kaikkikaikkion hieno.").
      {"pronoun in -ing first", "Something is wrong.", "Jokin on ", false},
      {"pronoun in -ing first", "Everything is fine.", "Kaikki on ", false},
      {"preposition in -ing first", "During the day we work.", "Päivän aikana me ", false},
      {"adverb first", "Always he sleeps.", "Aina hän ", false},
  };
  for (const Row& r : rows) Check(r, "--en-fi");
}

}  // namespace
