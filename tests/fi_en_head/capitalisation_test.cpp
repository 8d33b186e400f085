/*
 * Checks how a target word takes its capitals from the source word, and what the same step does to
 * the pending preposition, the word class and the plural flag. ApplySourceCapitalisation takes no
 * arguments: each test resets the global state, fills the slots, points both indexes at the word,
 * calls it and reads the results back from the slot or the globals.
 */
#include "fixture.h"

namespace parlento::test {
namespace {

struct CapCase {
  const char* name;
  const char* source;  // S0 and CasedSourceWord
  const char* target;  // T0 before
  const char* pending;
  const char* expected;
  const char* expected_pending;
};

TEST(Capitalisation, FromTheSourceWordAndTheLists) {
  // "EU" leaves "eu" alone, but "YK:n", which ends in a small letter, gives a capital to both
  // words of "united nations". A source in small letters changes the target only through a list:
  // "may" is in CalendarWords, "in" in PrepositionList, while "house" is in neither and stays.
  const CapCase cases[] = {
      {"capitals source leaves target", "EU", "eu", "", "eu", ""},
      {"pending preposition dropped", "talossa", "in the house", "in", "in the house", ""},
      {"phrase with a preposition", "talossa", "in the house", "", "In the house", ""},
      {"infinitive phrase", "kävelemään", "to walk", "", "To walk", ""},
      {"month", "toukokuu", "may", "", "May", ""},
      {"weekday phrase", "maanantaiaamu", "monday morning", "", "Monday morning", ""},
      {"capital second letter, phrase", "YK:n", "united nations", "", "United Nations", ""},
      {"capital second letter, one word", "YK:n", "un", "", "Un", ""},
      {"initial capital", "Helsinki", "helsinki", "", "Helsinki", ""},
      // "to" is a preposition of the list, so the phrase rule comes first.
      {"to be", "olla", "to be able", "", "To be able", ""},
      {"one-letter source", "a", "a bit", "", "A Bit", ""},
      {"double blank, every word after a blank", "a", "a  bit", "", "A  Bit", ""},
      {"lower-case source left alone", "talo", "house", "", "house", ""},
  };
  for (const CapCase& c : cases) {
    ResetForFinnishSource();
    SetSource({c.source});
    SetTarget({c.target});
    CasedSourceWord = c.source;
    PendingWord = c.pending;
    SourceIndex = 1;
    TargetIndex = 1;
    WordClass = 1;
    ApplySourceCapitalisation();
    EXPECT_EQ(Slot(1), c.expected) << c.name;
    EXPECT_EQ(PendingWord.str(), c.expected_pending) << c.name;
  }
}

// The same words as the row "pending preposition dropped", run here for the other effect of that
// rule, the class 9.
TEST(Capitalisation, PendingPrepositionMakesTheWordComplete) {
  ResetForFinnishSource();
  SetSource({"talossa"});
  SetTarget({"in the house"});
  CasedSourceWord = "talossa";
  PendingWord = "in";
  SourceIndex = 1;
  TargetIndex = 1;
  ApplySourceCapitalisation();
  EXPECT_EQ(WordClass.value(), 9);
}

TEST(Capitalisation, NumeralBeforeMakesThePlural) {
  ResetForFinnishSource();
  SetSource({"kaksi", " ", "talo"});
  SetTarget({"two", " ", "house"});
  ClassHistory = "05";
  // The numeral is marked in slot 1, two before the noun, because slot 2 holds the separator.
  SetTag(1, "Nu");
  CasedSourceWord = "talo";
  SourceIndex = 3;
  TargetIndex = 3;
  WordClass = 1;
  ApplySourceCapitalisation();
  EXPECT_EQ(PluralFlag.value(), 1);
  // Only the beginning is compared, so the test holds whether or not the call adds a plural ending
  // to the slot.
  EXPECT_TRUE(BeginsWith(T(3), "house").is_true());
}

TEST(Capitalisation, EveryWordOfANameButOnlyTheFirstAtTheSentenceStart) {
  // A source word whose second and last characters are not small letters
  // and which begins with a number: "5Gx5".
  struct {
    // The target slot alone tells the sentence start from the middle: SourceIndex is 3 in every
    // row, yet "big house" becomes "Big house" at slot 1 and "Big House" at slot 3.
    int ti;
    const char* target;
    const char* expected;
  } const cases[] = {
      {1, "big house", "Big house"},
      {3, "big house", "Big House"},
      // The blank after a blank is "capitalised" and the search goes on two
      // characters after it, past "house".
      {3, "big  house", "Big  house"},
  };
  for (const auto& c : cases) {
    ResetForFinnishSource();
    SetSource({"x", " ", "5Gx5"});
    T(c.ti) = c.target;
    CasedSourceWord = "5Gx5";
    SourceIndex = 3;
    TargetIndex = c.ti;
    WordClass = 1;
    ApplySourceCapitalisation();
    EXPECT_EQ(Slot(c.ti), c.expected) << c.ti << " " << c.target;
  }
}

}  // namespace
}  // namespace parlento::test
