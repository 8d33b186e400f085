// The fourth block: number agreement, slot merges, early finishing and
// word choices.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::NumbersMergesEarlyFinishing;

// Words sit in the odd slots, counted from 1, with separators between them, and the history gives
// two characters to each word before the current one. When a number and its noun merge, the text
// goes into the number's slot, TI falls back to it and one code stands for both: "5", " ", "house"
// with history "05" ends as "5 houses" in slot 1, TI 1, codes "01".
TEST(StageFourteenNumbers, Rules) {
  // Rows come in near pairs, so change them together: the digit "5" merges with "per cent" and
  // leaves code 88, while the word "five" keeps its own slot and TI stays 3. In the "full of" row
  // SI is 7 but only three target slots are filled, so SI - 2 is 5 and TI - 2 is 1; the decoy in
  // slot 5 must survive. Designated initialisers have to keep the order in which the row type
  // declares its members.
  CheckAll({
      {.name = "children", .source = {"a", " ", "lapset"}, .target = {"x", " ", "children"}, .history = "03", .looked_up = "y", .slot = "child", .class_after = 1, .plural_after = 1},
      // After a merge the slot at SI - 2 is another word's: "full" two
      // target slots back is the one rewritten.
      {.name = "full of before a plural", .source = {"a", " ", "b", " ", "t\xE4ynn\xE4", " ", "kirjoja"}, .target = {"full", " ", "book"}, .si = 7, .history = "05", .plural = 1, .looked_up = "y", .leaves = true, .extra = [] { T(5) = "full"; }, .check = [] { EXPECT_EQ(Slot(1), "full of books"); EXPECT_EQ(Slot(5), "full"); }},
      {.name = "5 per cent", .source = {"5", " ", "prosenttia"}, .target = {"5", " ", "per cent"}, .history = "05", .word_class = 8, .looked_up = "y", .leaves = true, .slot = "5 per cent", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "pc"},
      {.name = "five per cent stays apart", .source = {"viisi", " ", "prosenttia"}, .target = {"five", " ", "per cent"}, .history = "05", .word_class = 8, .looked_up = "y", .ti = 3},
      {.name = "a noun opening the sentence", .source = {"talo", " ", "on"}, .target = {"house"}, .looked_up = "y", .leaves = true, .slot = "House", .codes = "01"},
      {.name = "faster than the other team", .source = {"a", " ", "nopeammin", "."}, .target = {"the other team", " ", "faster"}, .history = "01", .word_class = 5, .looked_up = "y", .leaves = true, .slot = "faster than the other team", .ti = 1},
      {.name = "he is finishes with 88", .source = {"a"}, .target = {"he is"}, .word_class = 3, .tense = 1, .looked_up = "y", .leaves = true, .codes = "88"},
      {.name = "a plain adjective", .source = {"a", " ", "iso"}, .target = {"x", " ", "big"}, .history = "03", .word_class = 5, .looked_up = "y", .leaves = true, .codes = "0305"},
      {.name = "a noun after a number", .source = {"5", " ", "taloa"}, .target = {"5", " ", "house"}, .history = "05", .looked_up = "y", .leaves = true, .slot = "5 houses", .ti = 1, .codes = "01", .plural_after = 1},
      {.name = "kuin after a comparative", .source = {"isompi", " ", "kuin"}, .target = {"bigger", " ", "as"}, .history = "05", .word_class = 8, .looked_up = "y", .slot = "than"},
      {.name = "ilman glossed air before an adjective", .source = {"ilman", " ", "hyv\xE4\xE4"}, .target = {"air", " ", "good"}, .history = "01", .word_class = 5, .pending = "x", .looked_up = "y", .at = 1, .at_text = "without", .check = [] { EXPECT_EQ(ClassHistory.str(), "88"); }},
  }, NumbersMergesEarlyFinishing);
}

}  // namespace
}  // namespace parlento::test
