// The sixth block: merges, prepositional phrases, auxiliaries and genitive
// flags.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::MergesPrepositionalPhrases;

// Several rules reach back and change the slot before the current word. For "will not be done",
// slot 1 turns from "not" into "will not be", its code goes from 78 to 88, and the verb stays in
// slot 3 as "repaired" with 03 added, giving "8803".
TEST(StageFourteenPhrases, Rules) {
  // In the first row "his" is both in slot 1 and in the previous pending word, and the result must
  // hold it once: "in his house". In "three out of five" the pending "from" is still there
  // afterwards, although "out of" already stands in the text. The position given for a tag counts
  // slots, not words, so 3 means the second word.
  CheckAll({
      {.name = "in his house", .source = {"h\xE4nen", " ", "talossaan"}, .target = {"his", " ", "house"}, .history = "01", .pending = "in", .previous_pending = "his", .looked_up = "y", .leaves = true, .slot = "in his house", .ti = 1, .codes = "01"},
      {.name = "three out of five", .source = {"kolme", " ", "viidest\xE4"}, .target = {"three", " ", "five"}, .history = "05", .word_class = 5, .pending = "from", .looked_up = "y", .leaves = true, .slot = "three out of five", .ti = 1, .codes = "05", .pending_after = "from"},
      {.name = "a prepositional phrase after an untagged noun", .source = {"a", " ", "talossa"}, .target = {"x", " ", "in the house"}, .history = "01", .word_class = 9, .looked_up = "y", .leaves = true, .codes = "0101", .tag_at = 3, .tag_text = "pr"},
      {.name = "will not be done", .source = {"ei", " ", "korjata"}, .target = {"not", " ", "repair"}, .history = "78", .word_class = 3, .tense = 2, .looked_up = "y", .leaves = true, .slot = "repaired", .codes = "8803", .at = 1, .at_text = "will not be"},
      {.name = "his car", .source = {"a"}, .target = {"his car"}, .looked_up = "y", .leaves = true, .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "a genitive is a noun", .source = {"Amerikan"}, .target = {"America"}, .word_class = 5, .genitive = 1, .pending = "x", .looked_up = "y", .class_after = 1},
      {.name = "a verb phrase takes -s on its first word", .source = {"a", " ", "b"}, .target = {"x", " ", "look after"}, .history = "29", .word_class = 3, .plural = 1, .looked_up = "y", .leaves = true, .codes = "2903", .check = [] { EXPECT_TRUE(Slot(3).starts_with("look")); EXPECT_TRUE(Slot(3).ends_with(" after")); }},
  }, MergesPrepositionalPhrases);
}

// The buffer text is one dictionary entry: a line break, the word, its class in braces, then the
// translation. Class 5 lets the words join, and SI moves from "iso" in slot 1 to "kaunis" in slot
// 5. With class 1 the merge is given up and SI stays at 1, but the look-up leaves its traces:
// "beauty" in slot 2 and word class 1.
TEST(StageFourteenPhrases, TwoAdjectivesWithJa) {
  // "iso ja kaunis": the second adjective is looked up (here in the user's
  // own words) and joins the first; the driver goes on after it.
  CheckAll({
      {.name = "big and beautiful", .source = {"iso", " ", "ja", " ", "kaunis", " ", "x"}, .target = {"big"}, .word_class = 5, .looked_up = "y", .leaves = true, .slot = "big and beautiful", .ti = 1, .codes = "05", .si_after = 5, .extra = [] { SentenceBuffer(2) = "\r\nkaunis{5}beautiful"; }},
      {.name = "a second word that is no adjective", .source = {"iso", " ", "tai", " ", "kauneus", " ", "x"}, .target = {"big"}, .word_class = 5, .looked_up = "y", .slot = "big", .ti = 1, .class_after = 1, .si_after = 1, .extra = [] { SentenceBuffer(2) = "\r\nkauneus{1}beauty"; }, .check = [] { EXPECT_EQ(Slot(2), "beauty"); }},
  }, MergesPrepositionalPhrases);
}

}  // namespace
}  // namespace parlento::test
