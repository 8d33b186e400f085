// Finnish sentences through the engine on the real data, with the eleventh
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it.
#include <gtest/gtest.h>

#include "core/stage_memories.h"
#include "core/state.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage11RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"nouns coordinated with ja", "Kissa ja koira leikkivät.", "The cat and dog played."},
    {"a plural subject pronoun", "He tulivat kotiin.", "They came home."},
    {"a numeral after a verb counts the noun ending the sentence",
     "Tomi tarvitsi kolmekymmentä tikkiä.", "Tom needed thirty stitches.", "fi-en.stage04.genitives-articles", "25h"},
    {"a noun before a capitalised word takes its pending preposition", "Olin huolissani Tomin terveydestä.",
     "I was in my worry about the Tom health.", "fi-en.stage11.prepositional", "9"},
    // (The rule that put "do" before a question's pending pronoun, whatever
    // verb opened the sentence, showed here on "kotoisin" read as the rare
    // "kotoistaa"; "kotoisin" is now a word of its own, and the rule is
    // tested on its slots.)
    {"a tag question after an opening olla that carries its person", "Olet kotoisin Hokkaidolta, eikö niin?",
     "You are originally from Hokkaido, do we not so?"},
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
