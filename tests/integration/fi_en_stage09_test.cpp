// Finnish sentences through the engine on the real data, with the ninth
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it; the last row shows a rule as its list
// writes it ("puun varjossa": "in the tree shade", not "in the shade of
// the tree").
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
  std::uint64_t hits = 0;
  bool found = false;
  for (const core::RuleSite* site : core::AllRules()) {
    if (std::strcmp(site->group, group) == 0 && std::strcmp(site->name, rule) == 0) {
      hits += site->hits;
      found = true;
    }
  }
  if (!found) ADD_FAILURE() << "no rule " << group << " " << rule;
  return hits;
}

class FiEnStage09RealData : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kRows[] = {
    {"a singular noun is finished at once", "Teidän veneenne ei ole iso.", "Your boat is not big.",
     "fi-en.stage09.shortcuts", "4"},
    {"an adjective with nothing pending is closed as it is", "Lohikäärmeet ovat kuvitteellisia eläimiä.",
     "Dragons are the fanciful animals.", "fi-en.stage09.adjectives", "1"},
    {"the same after a coordinated subject", "Tomi ja Joni ovat hyviä ystäviä.", "Tom and Joni are the good friends.",
     "fi-en.stage09.adjectives", "1"},
    {"a genitive and a noun with a pending preposition in one slot, as the rule list writes it",
     "Lepäsin puun varjossa.", "I rested in the tree shade.", "fi-en.stage07.opening", "9"},
};

TEST_F(FiEnStage09RealData, Sentences) {
  for (const Row& r : kRows) {
    core::ClearRuleHits();
    EXPECT_EQ(Translate(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
