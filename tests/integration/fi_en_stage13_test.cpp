// Finnish sentences through the engine on the real data, with the
// thirteenth Finnish-to-English rule stage at work. Each row names the rule
// of the stage that must have fired for it, and the part of the
// translation it shows. Most words are finished by the stages before this
// one ("Poika syö ja juo", "Isällä on auto" never reach it); these are
// sentences whose words do.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento::test_support {
namespace {

class FiEnStage13RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"\"is\" is an auxiliary, and agrees with \"one\" (\"One are\" before)",
     "Yksi on kotiemme puolustus ja toinen on kansalaisten perusoikeudet.", "One is our",
     "fi-en.stage13.genitives", "34"},
    // The rest of the sentence reads "Do you is earphones?": the rules
    // before this stage made it so.
    {"a question's \"Does\" agrees with a plural noun", "Onko sinulla kuulokkeita?", "Do you",
     "fi-en.stage13.possession", "5"},
};

TEST_F(FiEnStage13RealData, Sentences) { ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kPart); }

}  // namespace
}  // namespace parlento::test_support
