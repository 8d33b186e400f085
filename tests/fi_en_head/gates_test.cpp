// The gate of a list test over a word with blanks, and the gate over the
// literal words of a run of rules: shut only where the test is false.
#include "fixture.h"
#include "rules_fi_en/list_parts.h"

namespace parlento::test {
namespace {

struct PartsCase {
  const char* name;
  const char* list;
  Text word;
  bool open;  // the gate's answer; where it is shut the test must be false
};

TEST(ListPartsGate, PartsGateShutsOnlyWhereTheWordCannotBeInTheList) {
  const PartsCase cases[] = {
      {"a word of the list", " two three hundred ", "two", true},
      {"a word not in the list", " two three hundred ", "four", false},
      {"two neighbours of the list", " two three hundred ", "two three", true},
      {"two words of the list, not neighbours", " two three hundred ", "two hundred", true},  // the test decides
      {"a word of the list and one not in it", " two three hundred ", "two houses", false},
      {"a part of a word of the list", " two three hundred ", "two thr", false},
      {"a blank first", " two three hundred ", " two", true},
      {"a blank last", " two three hundred ", "two ", true},
      {"a double blank between words", " two three hundred ", "two  three", true},
      {"a double blank between words, and in the list", " two  three hundred ", "two  three", true},
      {"only a blank, a list with a double blank", " two  three ", " ", true},
      {"the empty word", " two three ", "", true},
      {"a bad word", " two three ", Text::Bad(), true},
  };
  ResetForFinnishSource();
  core::ListGate gate;
  for (const PartsCase& c : cases) {
    NumberWords = c.list;
    const bool open = fi_en::PartsMayHold(gate, c.word, NumberWords);
    EXPECT_EQ(open, c.open) << c.name;
    if (!open) EXPECT_EQ(InList(c.word, NumberWords).value(), Tri::kFalse) << c.name;
  }
  // The current word, and a current word that cannot be read.
  NumberWords = " two three hundred ";
  TargetIndex = 3;
  T(3) = "three hundred";
  EXPECT_TRUE(fi_en::PartsMayHoldWord(gate, NumberWords));
  T(3) = "the hundred";
  EXPECT_FALSE(fi_en::PartsMayHoldWord(gate, NumberWords));
  TargetIndex = 2500;
  EXPECT_TRUE(fi_en::PartsMayHoldWord(gate, NumberWords));
}

// The gate over a run of rules that each ask for one literal word: shut
// only where the word is none of them, whatever its length and first letter
// share with them.
TEST(WordsGate, ShutsOnlyWhereTheWordIsNoneOfTheWords) {
  const fi_en::WordsGate gate{"on the left", "next", "nest", "", "\xE4iti"};
  const struct {
    const char* name;
    const char* word;
    bool open;
  } cases[] = {
      {"a word with blanks", "on the left", true},
      {"a one-word word", "next", true},
      {"another word of its length and first letter", "nest", true},
      {"its length and first letter, not the word", "neat", false},
      {"its first letter, another length", "nexts", false},
      {"its length, another first letter", "text", false},
      {"a word beginning with a letter past ASCII", "\xE4iti", true},
      {"a longer word with that letter", "\xE4itini", false},
      {"the empty word, one of the words", "", true},
      {"a word part", "on the", false},
      {"the word with a capital", "Next", false},
  };
  for (const auto& c : cases) EXPECT_EQ(gate.Holds(c.word), c.open) << c.name;
  const fi_en::WordsGate without_empty{"next"};
  EXPECT_FALSE(without_empty.Holds("")) << "the empty word, not one of the words";
  // The current word, and a current word that cannot be read.
  ResetForFinnishSource();
  TargetIndex = 3;
  T(3) = "next";
  EXPECT_TRUE(gate.MayHoldWord());
  T(3) = "near";
  EXPECT_FALSE(gate.MayHoldWord());
  TargetIndex = 2500;
  EXPECT_TRUE(gate.MayHoldWord());
}

// The gate of a test on the last letter of the source word as typed: shut
// only where that letter is a small one, so the test is false.
TEST(SourceEndsCapital, ShutsOnlyWhereTheWordEndsInASmallLetter) {
  const struct {
    const char* name;
    Text word;
    bool open;
  } cases[] = {
      {"a small letter last", "talo", false},
      {"a small letter past ASCII last", "Helsingiss\xE4", false},
      {"a capital last", "EU", true},
      {"a capital past ASCII last", "PY\xC4", true},
      {"a digit last", "G8", true},
      {"a sign last", "talo-", true},
      {"the empty word", "", true},
      {"a bad word", Text::Bad(), true},
  };
  ResetForFinnishSource();
  for (const auto& c : cases) {
    CasedSourceWord = c.word;
    EXPECT_EQ(fi_en::SourceEndsCapital(), c.open) << c.name;
    if (!fi_en::SourceEndsCapital()) {
      EXPECT_EQ(BeginsWithCapital(Right(CasedSourceWord, 1)).value(), Tri::kFalse) << c.name;
    }
  }
}

}  // namespace
}  // namespace parlento::test
