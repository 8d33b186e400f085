// Finnish sentences through the engine on the real data, with the fifth
// Finnish-to-English rule stage at work: adessive possession with "tulee
// olla" as "must have", a verb after "he" finished, "is" and "are"
// finished as auxiliaries. Each row names the rule of the stage that must
// have fired for it.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage05RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"'tulee olla' after an adessive is 'must have'", "Matkustajalla tulee olla passi.",
     "Passenger must have passport.", "fi-en.stage05.possession", "10b"},
    {"a verb after 'he' is finished with its -s form", "Hän ei voisi tulla.", "He could not come.",
     "fi-en.stage05.possessive-merges", "12"},
    {"'runsaat' before a number is 'well over'", "Paikalla oli runsaat 20 ihmistä.",
     "Present was well over 20 people.", "fi-en.stage05.noun-phrases", "11"},
    {"'are' after two nouns is the auxiliary", "Kissa ja koira ovat ystäviä.", "The cat and dog are friends.",
     "fi-en.stage05.negation-placement", "19"},
    {"a name opening the sentence in a local case takes no article", "Pariisissa on kaunista.",
     "It is beautiful in Paris.", "fi-en.stage05.first-words", "1f"},
};

TEST_F(FiEnStage05RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
