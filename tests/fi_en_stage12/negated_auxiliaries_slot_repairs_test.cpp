// The seventh block: negated auxiliaries, word fixes, number and slot
// repairs.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::NegatedAuxiliariesSlotRepairs;

// Exercises the seventh block, which mends slots already filled: a doubled possessive, a negation
// standing apart from its auxiliary, a word in the wrong slot. Several repairs reach back to the
// slot or code before the word in hand, so the cases check both places. The second group covers
// numbers and merges that shift ti or si.
TEST(StageTwelveNegatedAuxiliaries, PossessivesAndNegations) {
  // For "ei voi" the "not" in slot 3 is emptied, slot 5 becomes "cannot" and the pair 78 in 0178
  // is rewritten to 88; the word itself is unfinished and adds no code yet. "should" takes a
  // separate "not" instead. The doubled "his" is dropped by an exact match, so "His book" with a
  // capital is kept.
  CheckAll({
      {.name = "his", .source = {"h\xE4nen"}, .target = {"his"}, .word_class = 9, .leaves = true, .codes = "98",
       .class_after = 98},
      {.name = "his his book", .source = {"h\xE4nen", " ", "kirjansa"}, .target = {"his", " ", "his book"},
       .history = "98", .slot = "book"},
      {.name = "His book stays", .source = {"h\xE4nen", " ", "kirjansa"}, .target = {"his", " ", "His book"},
       .history = "98", .slot = "His book"},
      {.name = "be seen after a noun", .source = {"talo", " ", "n\xE4hd\xE4\xE4n"}, .target = {"house", " ", "be seen"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "is seen", .codes = "0103"},
      {.name = "ei voi", .source = {"poika", " ", "ei", " ", "voi"}, .target = {"boy", " ", "not", " ", "can"},
       .history = "0178", .word_class = 8, .slot = "cannot", .codes = "0188", .at = 3, .at_text = ""},
      {.name = "ei pitäisi", .source = {"poika", " ", "ei", " ", "pit\xE4isi"}, .target = {"boy", " ", "not", " ", "should"},
       .history = "0178", .word_class = 8, .slot = "should not"},
      // "78" straddling two codes ("07" "81") is no negation.
      {.name = "no whole negation code", .source = {"x", " ", "y", " ", "voi"}, .target = {"x", " ", "y", " ", "can"},
       .history = "0781", .word_class = 8, .slot = "can", .codes = "0781"},
      // The rule list spells it "extemely": no word would have matched.
      {.name = "extremely before a waiting word", .source = {"eritt\xE4in", " ", "x"}, .target = {"extremely", " ", "house"},
       .history = "05", .pending = "in", .tag_at = 1, .tag_text = "g1"},
  }, NegatedAuxiliariesSlotRepairs);
}

// Here the positions matter as much as the text, since a wrong ti or si would make the next word
// overwrite a slot or be read twice.
TEST(StageTwelveNegatedAuxiliaries, NumbersAndSlots) {
  // "well over" fetches "100" from source slot 3 into its own slot, so si moves from 1 to 3 and
  // the result is tagged "Nu". A word found in slot 2, where a separator belongs, is moved to slot
  // 3 and a blank is put in its place. For "to be happy" the "to be" is lifted over the adverb:
  // slot 5 joins slot 3 as "to be extremely happy", and the pair 05 becomes 88.
  CheckAll({
      {.name = "well over 100", .source = {"reilusti", " ", "100", " ", "x"}, .target = {"well over"}, .si = 1,
       .leaves = true, .slot = "well over 100", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
      {.name = "a number", .source = {"x", " ", "1990"}, .target = {"x", " ", "1990"}, .history = "01",
       .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
      {.name = "a word in a separator slot moves on", .source = {"x", " ", "y"}, .target = {"x", "word"},
       .si = 3, .slot = "word", .ti = 3, .at = 2, .at_text = " "},
      {.name = "to be extremely happy", .source = {"x", " ", "eritt\xE4in", " ", "x"},
       .target = {"x", " ", "extremely", " ", "to be happy"}, .history = "0305", .word_class = 8, .leaves = true,
       .slot = "to be extremely happy", .ti = 3, .codes = "0388"},
  }, NegatedAuxiliariesSlotRepairs);
}

}  // namespace
}  // namespace parlento::test
