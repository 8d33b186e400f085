// The eleventh block: perfect and negative forms, genitive merges, the
// first noun; the twelfth: word rewrites, degree adverbs, perfect
// auxiliaries.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::PerfectNegativeForms;
using stage13::WordRewrites;

// Row 3 has the same layout as row 17 of the first block's test, which finishes the word as "does
// not sing". Here the block is called directly, so its own answer shows: "boy does not" in slot 3,
// slot 1 emptied, 7801 turned into 8801 and no code yet for the verb. Going through the whole
// stage would hide this rule behind the earlier one.
TEST(StageThirteenPerfects, Rules) {
  // In rule 2 the form depends on the next slot: before "do" the passive gives "has not been", but
  // before "be done" only "have not", or the verb "to be" would come twice. Row 18 moves the
  // source index from 1 to 3 and blanks position 5, so that the verb already covered by "it is
  // not" is not translated again. Row 21 checks that the genitive flag moves to slot 1 with the
  // joined name. Rule 25 leaves out "the" when the word class is 2.
  CheckAll(
      {
          {.name = "2: is not: has not been", .source = {"x", " ", "y"}, .target = {"is not", " ", "do"},
           .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "has not been"},
          {.name = "2: before be: has not", .source = {"x", " ", "y"}, .target = {"are not", " ", "be done"},
           .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "have not"},
          {.name = "3: the boy does not", .source = {"ei", " ", "poika", " ", "laula"},
           .target = {"not", " ", "boy", " ", "sing"}, .history = "7801", .word_class = 3, .codes = "8801", .at = 3,
           .at_text = "boy does not", .check = [] { EXPECT_EQ(Slot(1), ""); }},
          {.name = "8: Does the boy", .source = {"x", " ", "y"}, .target = {"do", " ", "boy"}, .history = "95",
           .slot = "the boy", .at = 1, .at_text = "does"},
          {.name = "16: to five years", .source = {"5", " ", "vuoteen"}, .target = {"5"}, .si = 1, .word_class = 5,
           .leaves = true, .slot = "to 5 years", .codes = "88", .si_after = 3},
          {.name = "18: it is not", .source = {"se", " ", "ei", " ", "ole", "."}, .target = {"it"}, .si = 1,
           .word_class = 29, .slot = "it is not", .si_after = 3, .source_at = 5, .source_text = ""},
          {.name = "19: a phrase with a preposition opening the sentence", .source = {"talossa"},
           .target = {"in the house"}, .word_class = 9, .leaves = true, .codes = "01", .tag_at = 1, .tag_text = "pr"},
          {.name = "21: a capitalised genitive joins the name", .source = {"x", " ", "Virtasen"},
           .target = {"Matti", " ", "Virtanen"}, .history = "01", .genitive = 1, .leaves = true,
           .slot = "Matti Virtanen", .ti = 1, .codes = "01",
           .check = [] { EXPECT_EQ(gen(TargetIndex).get().value(), 1); }},
          {.name = "23: his house", .source = {"x"}, .target = {"house"}, .history = "", .pending = "his",
           .leaves = true, .slot = "his house", .codes = "01"},
          {.name = "25: in the house first", .source = {"talossa", " ", "x"}, .target = {"house"}, .pending = "in",
           .leaves = true, .slot = "in the house", .codes = "01"},
          {.name = "25: a name takes no the", .source = {"Helsingiss\xE4", " ", "x"}, .target = {"Helsinki"},
           .word_class = 2, .pending = "in", .leaves = true, .slot = "in Helsinki", .codes = "01"},
      },
      PerfectNegativeForms);
}

// Rules 4 and 6 only prepare a phrase. "very" and "big" are folded into slot 1 and 05 is removed,
// but the word is not finished, so a later rule can still put the preposition in front and add the
// code. Without a pending word rule 4 must leave both slots alone. Row 6 keeps its pending "to"
// for the same reason.
TEST(StageThirteenRewrites, Rules) {
  // Rule 7 clears a pending "his" when the slot before already begins with it, but it must match
  // the whole word: "hisself" begins with the same letters and leaves it pending. Row 8 depends on
  // the "Nu" tag of the word before, which turns "older" into "parents" and class 5 into 2. Row 18
  // checks for some article before "apple", not for a particular one.
  CheckAll(
      {
          {.name = "4: very big with a preposition", .source = {"x", " ", "y"}, .target = {"very", " ", "big"},
           .history = "05", .word_class = 5, .pending = "in", .slot = "very big", .ti = 1, .codes = ""},
          {.name = "4: no pending word: nothing", .source = {"x", " ", "y"}, .target = {"very", " ", "big"},
           .history = "05", .word_class = 5, .slot = "big", .ti = 3},
          {.name = "6: every house", .source = {"joka", " ", "talolle"}, .target = {"which", " ", "house"},
           .history = "05", .pending = "to", .slot = "every house", .ti = 1, .codes = "", .pending_after = "to"},
          {.name = "7: his already written", .source = {"x", " ", "y"}, .target = {"his big", " ", "house"},
           .history = "05", .pending = "his", .pending_after = ""},
          {.name = "7: hisself is not his", .source = {"x", " ", "y"}, .target = {"hisself", " ", "house"},
           .history = "05", .pending = "his", .pending_after = "his"},
          {.name = "8: parents after a numeral", .source = {"x", " ", "vanhempaa"}, .target = {"two", " ", "older"},
           .history = "05", .tags = "Nu", .word_class = 5, .slot = "parents", .class_after = 2},
          {.name = "11: made by", .source = {"x"}, .target = {"made by"}, .word_class = 3, .leaves = true,
           .codes = "03", .tag_at = 1, .tag_text = "pp"},
          {.name = "15: man in the house, a comma after", .source = {"x", " ", "y", ", "},
           .target = {"in the house", " ", "man"}, .history = "01", .tags = "pr", .leaves = true,
           .slot = "man in the house", .ti = 1, .codes = "88"},
          {.name = "17: is before a perfect: has", .source = {"x", " ", "y"}, .target = {"is", " ", "do"},
           .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "has"},
          {.name = "18: the third word: an article and a comma",
           .source = {"pojat", " ", "s\xF6iv\xE4t", " ", "omenan", " ", "x"},
           .target = {"boys", " ", "ate", " ", "apple"}, .history = "0103", .looked_up = "omena", .previous_class = 3,
           .plural_subject = 1, .leaves = true, .codes = "010301", .source_at = 6, .source_text = ", ",
           .check = [] { EXPECT_TRUE(Slot(5).ends_with(" apple") && Slot(5) != " apple"); }},
      },
      WordRewrites);
}

}  // namespace
}  // namespace parlento::test
