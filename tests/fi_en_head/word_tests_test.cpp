// The word tests of the later stages that skip their temporaries: each gives
// the verdict of its plain form, a failed test included, word for word.
#include "fixture.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::test {
namespace {

// The two blanks before "hundred" are needed: the rows for the empty word compare a list with a
// double blank against one without.
const char* const kShortList = " two three  hundred ";
// Long enough to be searched through its index.
const char* const kLongNames =
    " liisa anna maria aino helena johanna kaarina marjatta tuula ritva leena pirjo sirpa merja tiina "
    "p\xE4ivi s\xE4" "de \xE4ij\xE4 elina hanna riikka satu minna ";

// A row holds no expected verdict. The tests work it out from the plain form, so a new row needs
// only a list and a word.
struct ListCase {
  const char* name;
  const char* list;
  // A Text and not a plain literal, so that a row can hold Text::Bad().
  Text word;
};

// The order of the rows matters. One cached list object goes through them all, so the rows with a
// changed list check that it follows the new text and no longer answers from an earlier one.
const ListCase kListCases[] = {
    {"a word of the list", kShortList, "three"},
    {"a word not in the list", kShortList, "four"},
    {"a word of the list in capitals", kShortList, "Three"},
    {"two neighbours of the list", kShortList, "two three"},
    {"two words, not neighbours", kShortList, "two hundred"},
    {"a word of the list and one not in it", kShortList, "two houses"},
    {"a part of a word of the list", kShortList, "thr"},
    {"the empty word, a double blank in the list", kShortList, ""},
    {"the empty word, no double blank", " two three ", ""},
    {"only a blank", kShortList, " "},
    {"a word of the list and a blank after it", kShortList, "three "},
    {"a word of the list and a blank before it", kShortList, " two"},
    {"two words of the list with two blanks between", kShortList, "three  hundred"},
    {"a word of a list word's shape, not in it", kShortList, "thrie"},
    {"a bad word", kShortList, Text::Bad()},
    {"a long list, a word of it", kLongNames, "minna"},
    {"a long list, a word of it in capitals", kLongNames, "Minna"},
    {"a long list, a letter of the code page", kLongNames, "\xC4ij\xE4"},
    {"a long list, a word not in it", kLongNames, "matti"},
    {"a long list, a word of its shape not in it", kLongNames, "mirja"},
    {"a long list, two neighbours", kLongNames, "sirpa merja"},
    {"the list changed: a word of the new list", " four five ", "four"},
    {"the list changed: a word of the old list", " four five ", "three"},
    {"a list without its framing blanks: the first word", "six seven eight", "six"},
    {"a list without its framing blanks: a middle word", "six seven eight", "seven"},
    {"a list without its framing blanks: the last word", "six seven eight", "eight"},
};

TEST(WordTests, SharedListTestGivesThePlainVerdict) {
  ResetForFinnishSource();
  // Declared outside the loop so that what it remembers is carried from row to row; a fresh object
  // for each row would never meet a changed list.
  fi_en::SharedList words;
  for (const ListCase& c : kListCases) {
    NumberWords = c.list;
    // Whole verdicts are compared, not just true or false, so a failed test must come out as
    // failed and not as "not in the list".
    EXPECT_EQ(fi_en::InSharedList(words, c.word, NumberWords).value(), InList(c.word, NumberWords).value()) << c.name;
  }
  // Here the list is bad and the word is good, the reverse of the row with a bad word, and the
  // expected failure is written out.
  EXPECT_EQ(fi_en::InSharedList(words, "two", Text::Bad()).value(), Tri::kFail);
}

// The plain form lower-cases both word and list. "Minna" becomes "minna" and is looked up in the
// same small-letter list on both passes, whether the names were written in capitals or not.
TEST(WordTests, LoweredListTestGivesThePlainVerdict) {
  ResetForFinnishSource();
  fi_en::LoweredList lowered;
  for (const ListCase& c : kListCases) {
    // The list as written in capitals, and as written in small letters.
    for (const Text& list : {UCase(Text(c.list)), Text(c.list)}) {
      FinnishFemaleNames = list;
      EXPECT_EQ(lowered.Holds(c.word, FinnishFemaleNames).value(), InList(LCase(c.word), LCase(FinnishFemaleNames)).value())
          << c.name << " / " << list.str();
    }
  }
  EXPECT_EQ(lowered.Holds("liisa", Text::Bad()).value(), Tri::kFail);
}

// Only the text is lower-cased, never the literal. "Maahan" against "maahan" holds, but against
// "Maahan" it compares "maahan" with "Maahan" and does not, so literals must be written in small
// letters.
TEST(WordTests, LowerIsGivesThePlainVerdict) {
  const struct {
    const char* name;
    Text x;
    const char* lit;
  } cases[] = {
      {"the same word", "maahan", "maahan"},
      {"in capitals", "Maahan", "maahan"},
      {"letters of the code page in capitals", "\xC4IDIN", "\xE4idin"},
      {"a literal in capitals never holds", "Maahan", "Maahan"},
      {"a longer word", "maahanmuutto", "maahan"},
      {"a shorter word", "maa", "maahan"},
      {"the empty text", "", ""},
      {"the empty text and a word", "", "he"},
      {"a bad text", Text::Bad(), "he"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fi_en::LowerIs(c.x, c.lit).value(), (LCase(c.x) == c.lit).value()) << c.name;
  }
}

}  // namespace
}  // namespace parlento::test
