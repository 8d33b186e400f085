// Finnish sentences through the engine on the real data, with the eleventh
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it; one row shows a rule as its list
// writes it (the participle clause builder given a noun, a verb and a
// numeral phrase: "The ten raised my grandmother, child.").
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage11RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"nouns coordinated with ja", "Kissa ja koira leikkivät.", "Cat and dog played."},
    {"a plural subject pronoun", "He tulivat kotiin.", "They came home."},
    {"a wh-question leaves its pronoun with the verb", "Mistä löytäisin puhelinkopin?",
     "From where I would find the telephone booth?", "fi-en.stage11.names", "19"},
    {"a noun, a verb and a numeral phrase handed to the participle clause builder, as the list writes it",
     "Isoäitini kasvatti kymmenen lasta.", "The ten raised my grandmother, child.", "fi-en.stage11.prepositional",
     "21"},
};

TEST_F(FiEnStage11RealData, Sentences) { ExpectSentences(kRows); }

// The stage remembers words from one word to the next; a translation
// starts without what the one before it left.
TEST_F(FiEnStage11RealData, ATranslationDoesNotDependOnTheOneBefore) {
  const std::string alone = ToEnglish("Matti Virtasen talo on iso.");
  ToEnglish("Näin Matin talossa.");
  EXPECT_EQ(ToEnglish("Matti Virtasen talo on iso."), alone);
  ResetTranslationState();
  EXPECT_EQ(LastCheckedTargetWord.str(), "");
  EXPECT_EQ(LastPendingNounEnding.str(), "");
}

}  // namespace
}  // namespace parlento
