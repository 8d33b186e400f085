// Negation, the passive past and word repairs, before the sub-stage.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::NegationPassivePast;

// A negation is found by its code 78 and used up by turning that code into 88, so 0178 ends as
// 018803 and "not" becomes "does not" in its own slot. The history has to be read in steps of two
// characters, because 0781 holds 07 and 81 and not 78. "and not" is split over slots 1 and 3 and
// leaves 8878, so a verb after it can still find the negation. A modifier in between does not hide
// it, as 7805 becoming 880503 shows.
TEST(StageTenNegation, Negation) {
  CheckAll({
      {.name = "a negated present verb", .source = {"poika", " ", "ei", " ", "tule"},
       .target = {"boy", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .leaves = true,
       .codes = "018803", .at = 3, .at_text = "does not"},
      // A code ending in 7 before one beginning with 8 is no negation.
      {.name = "no negation across two codes", .source = {"a", " ", "b", " ", "tule"},
       .target = {"a", " ", "b", " ", "come"}, .history = "0781", .word_class = 3, .codes = "0781", .at = 3,
       .at_text = "b"},
      {.name = "and not", .source = {"eikä"_cp}, .target = {"and not"}, .word_class = 8, .leaves = true,
       .slot = "not", .ti = 3, .codes = "8878", .at = 1, .at_text = "and"},
      {.name = "a present verb after a negation and a modifier", .source = {"ei", " ", "x", " ", "tule"},
       .target = {"not", " ", "very", " ", "come"}, .history = "7805", .word_class = 3, .leaves = true,
       .codes = "880503", .at = 1, .at_text = "does not"},
  }, NegationPassivePast);
}

// The pending "is" turns the past verb into a passive. It becomes "were" for a plural subject, but
// "was" after "sold", even though plural_subject is set there too. "Did go" is cut in two: "did"
// fills the slot with code 88 and "go" waits in DeferredWord. With "not" between them the phrase
// stays whole.
TEST(StageTenNegation, PassivePastAndSplits) {
  CheckAll({
      {.name = "tehtiin after a plural", .source = {"talot", " ", "rakennettiin"}, .target = {"houses", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 2, .pending = "is", .plural_subject = 1, .leaves = true,
       .slot = "were painted", .codes = "0103"},
      {.name = "after a word in -old", .source = {"x", " ", "myytiin"}, .target = {"sold", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 2, .pending = "is", .plural_subject = 1, .leaves = true,
       .slot = "was painted"},
      {.name = "did go", .source = {"x"}, .target = {"Did go"}, .word_class = 3, .leaves = true, .slot = "did",
       .codes = "88", .check = [] { EXPECT_EQ(DeferredWord.str(), "go"); }},
      {.name = "did not go stays", .source = {"x"}, .target = {"did not go"}, .word_class = 8, .slot = "did not go"},
  }, NegationPassivePast);
}

// The first row starts at source position 1 with a word already in slot 3, which has to end up in
// slot 1. In the laske row the word sits in even slot 6, yet "decrease" goes into slot 5 and slot
// 6 is left as it was. The last row checks the side value GenitiveWordIndex, which must hold 3,
// the slot of the genitive noun.
TEST(StageTenNegation, SlotsAndRepairs) {
  CheckAll({
      {.name = "the first word from the third slot", .source = {"x"}, .target = {"a", " ", "b"}, .si = 1,
       .word_class = 8, .slot = "b", .ti = 1},
      {.name = "laske in an even slot", .source = {"a", " ", "b", " ", "laske"},
       .target = {"a", " ", "b", " ", "c", "laske"}, .si = 5, .word_class = 8, .slot = "decrease", .ti = 5,
       .at = 6, .at_text = "laske"},
      {.name = "3 kohtaa", .source = {"3", " ", "kohtaa"}, .target = {"3", " ", "meet"}, .history = "05",
       .word_class = 8, .slot = "point", .class_after = 1},
      {.name = "the latest genitive", .source = {"a", " ", "talon"}, .target = {"a", " ", "house"}, .history = "01",
       .genitive = 1, .check = [] { EXPECT_EQ(GenitiveWordIndex.Int(), 3); }},
  }, NegationPassivePast);
}

}  // namespace
}  // namespace parlento::test
