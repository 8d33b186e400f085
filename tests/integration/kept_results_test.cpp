// Results kept and given again (core/rule_replay.h): a text translated with
// them comes out as the full run makes it, and every rule's hit count is
// the same. The full run is the one under the watch of the acts, which
// keeps nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/rule_replay.h"
#include "core/state.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class KeptResults : public WithRealData {};

struct Run {
  std::string text;
  std::vector<std::uint64_t> hits;
};

Run Translate(const std::string& utf8, Direction direction, bool watched) {
  ResetAllStateKeepingData();
  core::ClearRuleHits();
  core::g_trace.watch = watched;
  Run run;
  run.text = TranslateUtf8(utf8, direction);
  core::g_trace.watch = false;
  for (const core::RuleSite* site : core::AllRules()) run.hits.push_back(site->hits);
  return run;
}

void ExpectSameAsFullRun(const std::string& utf8, Direction direction) {
  const Run kept = Translate(utf8, direction, false);
  const Run full = Translate(utf8, direction, true);
  EXPECT_EQ(kept.text, full.text);
  ASSERT_EQ(kept.hits.size(), full.hits.size());
  const std::vector<core::RuleSite*>& sites = core::AllRules();
  for (std::size_t i = 0; i < sites.size(); ++i) {
    EXPECT_EQ(kept.hits[i], full.hits[i]) << sites[i]->group << " " << sites[i]->name;
  }
}

// The same nouns, verbs and names again and again, in cases, plurals and
// persons: their paradigms are built once and given again.
TEST_F(KeptResults, EnglishToFinnishAsTheFullRun) {
  ExpectSameAsFullRun(
      "The dog is in the house. I saw the dog in the garden. We went to the house with the dog.\n"
      "Tom can swim. Can Tom swim? Tom and Mary can swim in the lake.\n"
      "She wants to read the books. The books are on the table. He reads books every day.\n"
      "They said that the city is big. We live in the city. The cities are big.",
      Direction::kEnglishToFinnish);
}

TEST_F(KeptResults, FinnishToEnglishAsTheFullRun) {
  ExpectSameAsFullRun(
      "Koira on talossa. Näin koiran puutarhassa. Menimme taloon koiran kanssa.\n"
      "Hän lukee kirjoja. Kirjat ovat pöydällä. Luen kirjaa joka päivä.\n"
      "Asumme kaupungissa. Kaupungit ovat suuria. Kaupunkimme on kaunis.",
      Direction::kFinnishToEnglish);
}

// A form that is the present and the past of its verb at once ("soi"),
// asked of word after word, and the verb's base form typed in quotes, which
// the builder copies as typed: the verb's forms are made once and given
// again.
TEST_F(KeptResults, FormsOfACommonVerbAsTheFullRun) {
  ExpectSameAsFullRun(
      "Kello soi aamulla. Puhelin soi taas, ja kello soi kahdesti. Kun kello soi, herään.\n"
      "Eilen puhelin soi koko illan. Voin tulla huomenna. Opin sen eilen.\n"
      "Sana \"soida\" on verbi. Kello soi.",
      Direction::kFinnishToEnglish);
}

}  // namespace
}  // namespace parlento
