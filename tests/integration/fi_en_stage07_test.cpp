// Finnish sentences through the engine on the real data, with the seventh
// Finnish-to-English rule stage at work: "ovat" and an adjective, "en
// ole" split into "am" and a negation of its own. Each row names the rule of the stage that must have fired for
// it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/rules.h"
#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8
  const char* group;   // rule that must fire
  const char* rule;
};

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

class FiEnStage07RealData : public WithRealData {};

const Row kRows[] = {
    {"an adjective after 'are' is finished after the noun", "Banaanit ovat herkullisia.", "Bananas are delicious.",
     "fi-en.stage07.perfects", "26"},
    {"'am not' splits into 'am' and a negation of its own", "Ainakaan minä en ole kaltaisesi luuseri.",
     "Anyway I am not your like loser.", "fi-en.stage07.genitives", "55"},
};

TEST_F(FiEnStage07RealData, Sentences) {
  for (const Row& r : kRows) {
    core::ClearRuleHits();
    EXPECT_EQ(ToEnglish(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
