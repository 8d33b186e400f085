// Finnish sentences through the engine on the real data, with stage 10's
// sub-stage at work. The sub-stage runs where stage 10 calls it: while
// stage 10's stand-in hands every word straight on to stage 11, no word
// reaches it and these rows wait (the test is skipped, with a message).
#include <gtest/gtest.h>

#include <cstring>

#include "core/rules.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using test_support::Expect;
using test_support::SentenceRow;

// Some rule of the sub-stage's own blocks was tested on the way through
// a plain sentence (the aspect adverbs are reached from stage 5 as well,
// so they do not count).
bool SubStageReached() {
  core::ClearRuleHits();
  test_support::ToEnglish("H\xC3\xA4n on is\xC3\xA4\xC3\xA4ns\xC3\xA4 pidempi.");
  for (const core::RuleSite* site : core::AllRules()) {
    if (std::strncmp(site->group, "fi-en.stage10.sub.", 18) == 0 &&
        std::strcmp(site->group, "fi-en.stage10.sub.aspect-adverbs") != 0 && site->checks > 0) {
      return true;
    }
  }
  return false;
}

class FiEnParticipleComparativeRealData : public test_support::WithRealData {};

// Parts of the translation that the named rule makes.
const SentenceRow kRows[] = {
    // 28: the verb after a slot that opens with a modal-like word is finished.
    {"a verb after a two-word slot is finished", "P\xC3\xA4\xC3\xA4t\xC3\xB6ksemme menn\xC3\xA4 naimisiin t\xC3\xA4n\xC3\xA4 kes\xC3\xA4n\xC3\xA4.",
     "to get married", "fi-en.stage10.sub.relative-clauses", "28"},
    // 17: "ollaan" read as a perfect after a pronoun: the auxiliary and the participle.
    {"a perfect after a pronoun is finished with its participle", "Minut ollaan valittu.", "been chosen",
     "fi-en.stage10.sub.perfect-auxiliaries", "17"},
};

TEST_F(FiEnParticipleComparativeRealData, Sentences) {
#ifdef PARLENTO_NO_RULE_COUNTS
  GTEST_SKIP() << "rule counts are off in this build";
#endif
  if (!SubStageReached()) GTEST_SKIP() << "stage 10 does not call its sub-stage yet";
  test_support::ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
