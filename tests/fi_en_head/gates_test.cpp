// The gate of a list test over a word with blanks: shut only where the
// list test is false.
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

}  // namespace
}  // namespace parlento::test
