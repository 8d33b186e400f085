// To-infinitives, joins and negated perfects; auxiliaries, genitive merges
// and question words.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage09::AuxiliariesGenitivesQuestions;
using stage09::InfinitivesJoinsNegatedPerfects;

// Case 1 keeps the verb in its own slot, so "0188" grows to "018803". Case 32 writes it into the
// slot of the verb before instead: "tried" and "go" become "tried to go" in slot 3, and the
// history stays "2903" because the joined pair shares one "03". Case 12 records a number as "05"
// although it arrives with class 8, and tags it "Nu" so that it can be told from an adjective.
TEST(StageNineInfinitives, InfinitivesAndJoins) {
  CheckAll({
      {.name = "1: a verb after an absorbed word takes to", .source = {"x", " ", "y", " ", "go"},
       .target = {"x", " ", "y", " ", "go"}, .history = "0188", .word_class = 3, .leaves = true, .slot = "to go",
       .codes = "018803"},
      {.name = "12: a number after a noun", .source = {"talo", " ", "5"}, .target = {"house", " ", "5"},
       .history = "01", .word_class = 8, .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
      {.name = "32: a verb in its dictionary form joins the verb before", .source = {"he", " ", "yritti", " ", "go"},
       .target = {"he", " ", "tried", " ", "go"}, .history = "2903", .word_class = 3, .leaves = true,
       .slot = "tried to go", .ti = 3, .codes = "2903"},
      {.name = "27: a singular participle after a noun", .source = {"poika", " ", "x"}, .target = {"boy", " ", "walk"},
       .history = "01", .word_class = 3, .tense = 3, .looked_up = "y", .leaves = true, .slot = " has been walked",
       .codes = "0103", .tag_at = 3, .tag_text = "pp"},
  }, InfinitivesJoinsNegatedPerfects);
}

// The history must be read in steps of two digits. "0788" contains the characters 7 and 8 side by
// side, yet its codes are "07" and "88", so no negation is there and slot 1 keeps "a". A plain
// text search for "78" would match across the two codes. In the real negations the "78" becomes
// "88" when its word is used up: "7801" ends as "880103", with "has not" placed after "boy" and
// the participle left alone in the last slot.
TEST(StageNineInfinitives, NegatedPerfects) {
  CheckAll({
      // The negation's slot is emptied and absorbed ("88"), not left with a
      // blank code.
      {.name = "20: a negation, a noun and a perfect", .source = {"ei", " ", "poika", " ", "x"},
       .target = {"not", " ", "boy", " ", "walk"}, .history = "7801", .word_class = 3, .tense = 2,
       .looked_up = "y", .leaves = true, .slot = "walked", .codes = "880103", .at = 3, .at_text = "boy has not",
       .check = [] { EXPECT_EQ(Slot(1), ""); }},
      {.name = "21: the first negation takes the auxiliary", .source = {"he", " ", "ei", " ", "x", " ", "y"},
       .target = {"he", " ", "not", " ", "ever", " ", "walk"}, .history = "297805", .word_class = 3, .tense = 2,
       .looked_up = "z", .leaves = true, .slot = "walked", .codes = "29880503", .at = 3, .at_text = "has not"},
      {.name = "21: a 7 and an 8 of two codes are no negation", .source = {"a", " ", "b", " ", "x"},
       .target = {"a", " ", "b", " ", "walk"}, .history = "0788", .word_class = 3, .tense = 2, .looked_up = "y",
       .leaves = true, .slot = "walked", .codes = "078803", .at = 1, .at_text = "a"},
  }, InfinitivesJoinsNegatedPerfects);
}

// Some rules here change more than the current slot. Case 36 reads two source words ahead, moves
// the source index to 5 and covers the whole phrase with one "88". Case 39 needs both the
// separator "- " and the ja after it, and keeps the hyphen in "trade- and". Case 41 writes to the
// source: the separator in slot 4 becomes ", ", but only when it does not already end the
// sentence.
TEST(StageNineAuxiliaries, Rules) {
  CheckAll({
      {.name = "6: that not in two slots", .source = {"x", " ", "ettei"}, .target = {"x", " ", "that not"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "not", .ti = 5, .codes = "018878", .at = 3,
       .at_text = "that"},
      {.name = "18: where the house", .source = {"missä", " ", "talo", "."}, .target = {"where", " ", "house"},
       .history = "08", .leaves = true, .slot = "the house", .codes = "0802"},
      {.name = "36: for over 5 years", .source = {"yli", " ", "5", " ", "vuoteen", "."}, .target = {"over"},
       .word_class = 8, .leaves = true, .slot = "for over 5 years", .codes = "88", .si_after = 5},
      {.name = "39: a noun before - ja", .source = {"kauppa", "- ", "ja", " ", "teollisuus"}, .target = {"trade"},
       .leaves = true, .slot = "trade- and", .codes = "01", .si_after = 3},
      {.name = "41: a comma after the phrase", .source = {"a", " ", "b", " ", "c"},
       .target = {"a", " ", "is in spite of that"}, .history = "01", .word_class = 8, .leaves = true,
       .codes = "0188", .source_at = 4, .source_text = ", "},
      // The sentence's own full stop stays.
      {.name = "41: the full stop stays", .source = {"a", " ", "b", "."}, .target = {"a", " ", "is in spite of that"},
       .history = "01", .word_class = 8, .leaves = true, .codes = "0188", .source_at = 4, .source_text = "."},
  }, AuxiliariesGenitivesQuestions);
}

}  // namespace
}  // namespace parlento::test
