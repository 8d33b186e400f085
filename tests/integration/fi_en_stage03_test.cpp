// Finnish sentences through the engine on the real data, with the third
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/cp1252.h"
#include "core/rules.h"
#include "engine/translate_api.h"

namespace parlento {
namespace {

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8
  const char* group;   // rule that must fire
  const char* rule;
};

std::string Translate(const char* utf8) {
  std::string out =
      cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), Direction::kFinnishToEnglish).text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::uint64_t Hits(const char* group, const char* rule) {
  for (const core::RuleSite* site : core::AllRules())
    if (std::strcmp(site->group, group) == 0 && std::strcmp(site->name, rule) == 0) return site->hits;
  ADD_FAILURE() << "no rule " << group << " " << rule;
  return 0;
}

class FiEnStage03LaterBlocks : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kLaterRows[] = {
    {"'palaa' glossed 'bit' after a noun burns", "Vihreä valo palaa.", "Green light burns.",
     "fi-en.stage03.progressive", "11"},
    {"a noun after 'tai' joins the noun before", "Minulla on kissa tai koira.", "I have a cat or dog.",
     "fi-en.stage03.negation", "9a"},
    {"a noun after 'ja' joins the noun before", "Koira ja kissa nukkuvat.", "Dog and cat sleep.",
     "fi-en.stage03.negation", "9b"},
    {"a singular partitive stays singular", "Hyvää yötä, Dan.", "Good night, Dan.", "fi-en.stage03.agreement",
     "7"},
};

TEST_F(FiEnStage03LaterBlocks, Sentences) {
  for (const Row& r : kLaterRows) {
    core::ClearRuleHits();
    EXPECT_EQ(Translate(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
