/*
 * Runs FinishPrepositionalNoun on one prepared word at a time and checks what it leaves in the
 * shared state. After() puts an earlier word in slot 1 and the current word in slot 3, a test then
 * adds tags or pending words, and Finish() makes the call. A word finished where it stands gains a
 * two-digit code in ClassHistory; one joined to the word before moves TargetIndex back to 1. A
 * result of 0 means the word is not finished, so its preposition may have gone to PendingWord
 * instead.
 */
#include "fixture.h"

namespace parlento::test {
namespace {

// The current word at slot 3; the word before it at slot 1 with `code`.
void After(const char* before, const char* code, const char* target, const char* source) {
  // The state is global and the tests call this in loops, so the reset has to come before anything
  // is set.
  ResetForFinnishSource();
  SetSource({"x", " ", source, " ", "y"});
  SetTarget({before, " ", target});
  SourceIndex = 3;
  TargetIndex = 3;
  // Holds the code of slot 1 alone: the current word has none yet, so "01" growing to "0101" shows
  // that it was finished.
  ClassHistory = code;
  CasedSourceWord = source;
  WordClass = 9;
}

// The result comes back through the argument, which is why the flag is returned after the call.
// The tests see 0, 1 and 2.
Num Finish() {
  FinishPrepositionalNoun(WordDoneFlag);
  return WordDoneFlag;
}

// In "as the head as a rule" both "as" phrases lose their preposition and article, leaving "head
// rule", while "as" goes pending just once.
TEST(PrepositionalNoun, AsAndToBePhrasesGoPending) {
  const struct {
    const char* target;
    const char* after;
    const char* pending;
  } cases[] = {
      {"as a teacher", "teacher", "as"},
      {"as the head as a rule", "head rule", "as"},
      {"to be an engineer", "engineer", "to be"},
  };
  for (const auto& c : cases) {
    After("saw", "03", c.target, "opettajana");
    EXPECT_EQ(Finish().value(), 0) << c.target;
    EXPECT_EQ(Slot(3), c.after) << c.target;
    EXPECT_EQ(PendingWord.str(), c.pending) << c.target;
    EXPECT_EQ(ClassHistory.str(), "03") << c.target;
  }
}

TEST(PrepositionalNoun, FinishedWhereItStands) {
  // First word of the sentence.
  ResetForFinnishSource();
  SetSource({"Talossa"});
  T(1) = "In house";
  SourceIndex = 1;
  TargetIndex = 1;
  CasedSourceWord = "Talossa";
  WordClass = 9;
  EXPECT_EQ(Finish().value(), 1);
  EXPECT_EQ(Slot(1), "in house");
  EXPECT_EQ(ClassHistory.str(), "01");
  EXPECT_EQ(tag(1).str(), "pr");

  // After an untagged noun: kept as it is.
  After("man", "01", "in house", "talossa");
  EXPECT_EQ(Finish().value(), 1);
  EXPECT_EQ(Slot(3), "in house");
  EXPECT_EQ(ClassHistory.str(), "0101");
  EXPECT_EQ(tag(3).str(), "pr");
}

TEST(PrepositionalNoun, PrepositionPutBackAfterAFunctionWord) {
  // A one-word slot with the preposition pending, and the same word with
  // the preposition in the slot: both give "in house".
  for (const char* target : {"house", "in house"}) {
    After("is", "95", target, "talossa");
    // The conversion to std::string makes this compare text; two const char pointers would compare
    // addresses.
    PendingWord = std::string(target) == "house" ? "in" : "";
    EXPECT_EQ(Finish().value(), 1) << target;
    EXPECT_EQ(Slot(3), "in house") << target;
    EXPECT_EQ(ClassHistory.str(), "9501") << target;
    EXPECT_EQ(tag(3).str(), "pr") << target;
  }
}

// The noun in slot 3 moves into the genitive's slot with its preposition put in front: "city" and
// "in centre" give "in the city centre". The two words then share one code, and the result is 2,
// not 1.
TEST(PrepositionalNoun, JoinsAGenitiveBefore) {
  const struct {
    int plural_subject;
    const char* joined;
  } cases[] = {{0, "in the city centre"}, {1, "in city centre"}};
  for (const auto& c : cases) {
    After("city", "01", "in centre", "keskustassa");
    SetTag(1, "g1");
    PluralSubject = c.plural_subject;
    EXPECT_EQ(Finish().value(), 2);
    EXPECT_EQ(Slot(1), c.joined);
    EXPECT_EQ(TargetIndex.value(), 1);
    EXPECT_EQ(tag(1).str(), "pr");
    EXPECT_EQ(ClassHistory.str(), "01");
  }
}

TEST(PrepositionalNoun, JoinsANumeralBefore) {
  After("two", "05", "in house", "talossa");
  SetTag(1, "Nu");
  EXPECT_EQ(Finish().value(), 1);
  // Only the beginning is compared, so the ending of the plural is left open; PluralFlag carries
  // the plural.
  EXPECT_TRUE(BeginsWith(T(1), "in two hous").is_true()) << Slot(1);
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "01");
  EXPECT_EQ(tag(1).str(), "pr");
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST(PrepositionalNoun, AdessiveWithOlla) {
  // Later in the sentence: "pojalla oli" gives "boy had".
  After("is", "95", "with boy", "pojalla");
  // Replaces the "y" that After() put there. The verb is taken into slot 3, so SourceIndex must
  // move from 3 to 5.
  S(5) = "oli";
  EXPECT_EQ(Finish().value(), 1);
  EXPECT_EQ(Slot(3), "boy had");
  EXPECT_EQ(SourceIndex.value(), 5);
  EXPECT_EQ(PendingWord.str(), "");
  EXPECT_EQ(tag(3).str(), "  ");
  EXPECT_EQ(ClassHistory.str(), "9588");  // the word keeps a code of its own

  // At the first source word: "boy has", the history set to "88".
  ResetForFinnishSource();
  SetSource({"pojalla", " ", "on"});
  T(3) = "with boy";
  SourceIndex = 1;
  TargetIndex = 3;
  CasedSourceWord = "pojalla";
  WordClass = 9;
  EXPECT_EQ(Finish().value(), 1);
  EXPECT_EQ(Slot(3), "boy has");
  EXPECT_EQ(ClassHistory.str(), "88");
  EXPECT_EQ(SourceIndex.value(), 3);
}

// The new preposition "in" differs from the earlier "on", so preposition and possessive go pending
// together and the class changes from 9 to 2.
TEST(PrepositionalNoun, PossessiveGoesPendingAndNothingIsFinished) {
  After("garden", "01", "in his house", "talossaan");
  SetTag(1, "pr");
  PreviousPendingWord = "on";
  EXPECT_EQ(Finish().value(), 0);
  EXPECT_EQ(PendingWord.str(), "in his");
  EXPECT_EQ(Slot(3), "house");
  EXPECT_EQ(WordClass.value(), 2);
}

// The ordinal replaces "which" in slot 1, so the code "29" leaves the history and TargetIndex goes
// back to 1.
TEST(PrepositionalNoun, OrdinalAfterWhich) {
  After("which", "29", "on third", "kolmannella");
  Finish();
  EXPECT_EQ(PendingWord.str(), "with");
  EXPECT_EQ(Slot(1), "every third");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "");

  // "second" and "eighth" are not in the list as it stands.
  After("which", "29", "on second", "toisella");
  Finish();
  EXPECT_EQ(Slot(1), "which");
}

TEST(PrepositionalNoun, ClockTimeBeforeTheWord) {
  After("10:30", "05", "in house", "talossa");
  Finish();
  EXPECT_TRUE(Contains(T(1), "10.30").is_true()) << Slot(1);
  EXPECT_EQ(code(1).str(), "01");
}

TEST(PrepositionalNoun, AgentPhraseIsLeft) {
  After("saw", "03", "by teacher", "opettamalla");
  EXPECT_EQ(Finish().value(), 0);
  EXPECT_EQ(Slot(3), "by teacher");
}

}  // namespace
}  // namespace parlento::test
