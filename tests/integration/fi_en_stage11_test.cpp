// Finnish sentences through the engine on the real data, with the eleventh
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it; two rows show rules as their list
// writes them ("the thirty stitch": a last noun finished before its plural;
// "You do I localize": "do" put before a pending pronoun whatever verb
// opened the question).
#include <gtest/gtest.h>

#include "core/stage_memories.h"
#include "core/state.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage11RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"nouns coordinated with ja", "Kissa ja koira leikkivät.", "Cat and dog played."},
    {"a plural subject pronoun", "He tulivat kotiin.", "They came home."},
    {"a noun ending the sentence counts as before a postposition (the list holds the empty word) and is finished "
     "without its plural, as the list writes it",
     "Tomi tarvitsi kolmekymmentä tikkiä.", "Tom needed the thirty stitch.", "fi-en.stage11.numbers", "6"},
    {"a noun before a capitalised word takes its pending preposition", "Olin huolissani Tomin terveydestä.",
     "Was in my worry about the Tom health.", "fi-en.stage11.prepositional", "9"},
    {"a question's pending pronoun takes do, also after a verb opening the sentence, as the list writes it",
     "Olet kotoisin Hokkaidolta, eikö niin?", "You do I localize from the Hokkaido, do we not so?",
     "fi-en.stage11.names", "19"},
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
