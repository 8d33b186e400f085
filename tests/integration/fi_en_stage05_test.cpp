// Finnish sentences through the engine on the real data, with the fifth
// Finnish-to-English rule stage at work: adessive possession with "tulee
// olla" as "must have", a verb after "he" finished, "is" and "are"
// finished as auxiliaries. Each row names the rule of the stage that must
// have fired for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/rules.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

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

class FiEnStage05RealData : public test_support::WithRealData {};

const Row kRows[] = {
    {"'tulee olla' after an adessive is 'must have'", "Matkustajalla tulee olla passi.",
     "Passenger must have passport.", "fi-en.stage05.possession", "10b"},
    {"a verb after 'he' is finished with its -s form", "Hän ei voisi tulla.", "He could not come.",
     "fi-en.stage05.possessive-merges", "12"},
    {"'runsaat' before a number is 'well over'", "Paikalla oli runsaat 20 ihmistä.",
     "Present was well over 20 persons.", "fi-en.stage05.noun-phrases", "11"},
    {"'are' after two nouns is the auxiliary", "Kissa ja koira ovat ystäviä.", "Cat and dog are friends.",
     "fi-en.stage05.negation-placement", "19"},
};

TEST_F(FiEnStage05RealData, Sentences) {
  for (const Row& r : kRows) {
    core::ClearRuleHits();
    EXPECT_EQ(test_support::ToEnglish(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
