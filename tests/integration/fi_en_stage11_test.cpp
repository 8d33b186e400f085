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
    {"nouns coordinated with ja", "Kissa ja koira leikkivät.", "The cat and dog play."},
    {"a plural subject pronoun", "He tulivat kotiin.", "They came home."},
    {"a numeral after a verb counts the noun ending the sentence",
     "Tomi tarvitsi kolmekymmentä tikkiä.", "Tom needed thirty stitches.", "fi-en.stage04.genitives-articles", "25h"},
    // (This row read "huolissani" as the noun "in my worry" before a name
    // and named stage 11's prepositional rule 9; "huolissani" is now the
    // adjective "worried", and rule 9 is tested on its slots in
    // tests/fi_en_stage11.)
    {"an adjective that governs the case after it takes no article", "Olin huolissani Tomista.",
     "I was worried about Tom.", "fi-en.article-before-previous", "3a"},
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
