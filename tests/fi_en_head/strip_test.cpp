/*
 * Calls StripArticleAndToBe on a prepared word and checks how it splits the slot: the bare word
 * stays, while a preposition, possessive or "to be" moves to PendingWord. The function is called
 * without arguments or a result, so everything passes through the shared state, which each setup
 * resets first. WordClass and ClassHistory show how far a call got: an early exit leaves the class
 * as it was, and a finished word adds its code. Number words also pass a source index on to a
 * later call through NumeralNextSourceIndex.
 */
#include "fixture.h"

namespace parlento::test {
namespace {

// The current word at slot 3 after a verb "saw" (code "03").
void AfterVerb(const char* target) {
  ResetForFinnishSource();
  SetSource({"näki"_cp, " ", "talossa"});
  SetTarget({"saw", " ", target});
  SourceIndex = 3;
  TargetIndex = 3;
  ClassHistory = "03";
  CasedSourceWord = "talossa";
  // Class 3 is a marker here: a call that leaves before setting the class keeps 3, while one that
  // goes through to the end gives 1.
  WordClass = 3;
}

TEST(StripArticleAndToBe, LeadingArticleOrToBe) {
  const struct {
    int ti;
    const char* before;
    const char* after;
    const char* pending;
  } cases[] = {
      {3, "a house", "house", ""},
      {3, "the old man", "old man", ""},
      {3, "a formula for", "formula for", ""},
      {3, "to be a doctor", "doctor", "to be"},
      {1, "to be a doctor", "doctor", ""},
      {3, "to be more careful", "more careful", "to be"},
  };
  for (const auto& c : cases) {
    AfterVerb(c.before);
    // For slot 1 this overwrites "saw", so nothing stands before the phrase. "to be a doctor" then
    // still becomes "doctor", but "to be" does not go pending.
    T(c.ti) = c.before;
    TargetIndex = c.ti;
    StripArticleAndToBe();
    EXPECT_EQ(Slot(c.ti), c.after) << c.before << " " << c.ti;
    EXPECT_EQ(PendingWord.str(), c.pending) << c.before << " " << c.ti;
    EXPECT_EQ(WordClass.value(), 3) << c.before;  // left before the class is set
  }
}

TEST(StripArticleAndToBe, FirstWordOfASentenceIsNotFinished) {
  // "Autolla ei ..." opening a sentence: nothing before it to repeat.
  ResetForFinnishSource();
  SetSource({"autolla"});
  SetTarget({"with the car"});
  SourceIndex = 1;
  TargetIndex = 1;
  CasedSourceWord = "autolla";
  WordClass = 9;
  StripArticleAndToBe();
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(Slot(1), "car");
  EXPECT_EQ(ClassHistory.str(), "");
  EXPECT_EQ(WordDoneFlag.value(), 0);
}

// Compare "London" in the next test: a single word is lower-cased and given class 1, while these
// two words come back untouched.
TEST(StripArticleAndToBe, TwoWordsNotBeginningWithAPrepositionStay) {
  AfterVerb("big house");
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "big house");
  EXPECT_EQ(WordClass.value(), 3);
}

TEST(StripArticleAndToBe, PrepositionAndPossessiveGoPending) {
  // The article behind the possessive is dropped and not kept with it, so PendingWord is "in my"
  // and the slot holds just "house".
  AfterVerb("in my the house");
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "house");
  EXPECT_EQ(PendingWord.str(), "in my");
  EXPECT_EQ(WordClass.value(), 1);
  EXPECT_EQ(PluralFlag.value(), 0);

  AfterVerb("London");
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "london");
  EXPECT_EQ(WordClass.value(), 1);
}

TEST(StripArticleAndToBe, PrepositionLeftAtTheEndOfTheSlotBeforeBecomesAComma) {
  AfterVerb("in the garden");
  // Replaces "saw", so the code below has to change to a noun's as well.
  T(1) = "house in";
  ClassHistory = "01";
  StripArticleAndToBe();
  EXPECT_EQ(Slot(1), "house,");
  EXPECT_EQ(PendingWord.str(), "in");
  EXPECT_EQ(Slot(3), "garden");
}

TEST(StripArticleAndToBe, NumberWordsJoinAndMarkTheNextWord) {
  // "näki kaksikymmentä viisi": the number words after the verb.
  AfterVerb("twenty");
  // Replaces the sentence from AfterVerb, whose target "twenty" stays in slot 3; slots 4 and 5 are
  // filled by hand to match.
  SetSource({"näki"_cp, " ", "kaksikymmentä"_cp, " ", "viisi"});
  T(4) = " ";
  T(5) = "five";
  SourceIndex = 5;
  TargetIndex = 5;
  ClassHistory = "0305";
  SetTag(3, "Nu");
  CasedSourceWord = "viisi";
  WordClass = 5;
  // Cleared first so that the 7 found below can only come from this call: "five" is at source 5,
  // and the next word is two slots on.
  NumeralNextSourceIndex = 0;
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "twenty five");
  EXPECT_EQ(TargetIndex.value(), 3);
  EXPECT_EQ(ClassHistory.str(), "03");
  EXPECT_EQ(tag(3).str(), "  ");
  EXPECT_EQ(WordClass.value(), 5);
  EXPECT_EQ(NumeralNextSourceIndex.value(), 7);  // the word after "five"

  // The next call for the word at that slot makes it plural, then forgets.
  AfterVerb("house");
  SourceIndex = 7;
  // Set by hand because AfterVerb has just reset the state. It must equal SourceIndex for the word
  // to be made plural.
  NumeralNextSourceIndex = 7;
  StripArticleAndToBe();
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(NumeralNextSourceIndex.value(), 0);
}

TEST(StripArticleAndToBe, SecondWordLeavesTheFirstWordsCode) {
  // "autolla, veneellä": the second "with" phrase is cleaned; the first
  // word's code stays.
  ResetForFinnishSource();
  SetSource({"autolla", ", ", "veneellä"_cp});
  SetTarget({"with the car", ", ", "with the boat"});
  SourceIndex = 3;
  TargetIndex = 3;
  ClassHistory = "01";
  CasedSourceWord = "veneellä"_cp;
  WordClass = 9;
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "boat");
  EXPECT_EQ(PendingWord.str(), "with");
  EXPECT_EQ(ClassHistory.str(), "01");
}

// The slot's preposition equals PreviousPendingWord, so it is kept in place and the word is
// finished at once: its code is appended, "01" to "0101", and the slot is tagged "pr".
TEST(StripArticleAndToBe, RepeatedPrepositionFinishesTheWord) {
  ResetForFinnishSource();
  SetSource({"talossa", " ", "Helsingissä"_cp});
  SetTarget({"house", " ", "in Helsinki"});
  SourceIndex = 3;
  TargetIndex = 3;
  ClassHistory = "01";
  CasedSourceWord = "Helsingissä"_cp;
  PreviousPendingWord = "in";
  WordClass = 9;
  StripArticleAndToBe();
  EXPECT_EQ(Slot(3), "in Helsinki");
  EXPECT_EQ(ClassHistory.str(), "0101");
  EXPECT_EQ(tag(3).str(), "pr");
  EXPECT_EQ(WordDoneFlag.value(), 1);
}

}  // namespace
}  // namespace parlento::test
