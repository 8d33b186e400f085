// The fifth block: possessive and held-back joins, numerals, negated modals;
// the sixth: copula phrases, coordination, years, numerals.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::CopulaCoordinationNumerals;
using stage13::PossessiveJoinsNegatedModals;

// The history holds two characters per finished word, so a rule has to compare whole pairs. "78"
// is one code, the negation, and "could" after it becomes "could not", with the pair rewritten to
// "88" because the negation is now part of the verb's slot. In "0781" the digits 7 and 8 stand
// side by side but belong to 07 and 81, so "could" stays as it is. A search for "78" that ignored
// the pair boundary would negate a plain sentence.
TEST(StageThirteenPossessives, Rules) {
  // A merge pulls the target index back and rewrites the last code instead of adding one: "big" in
  // slot 1 and "house" in slot 3 become "their big house" in slot 1, and "05" turns into "01". In
  // "his house" the history goes from "98" to empty and the block does not leave, so the joined
  // noun is still the current word and has no code yet. The deferred verb "eat" is a shared value;
  // the check wants it emptied once the slot has taken it.
  CheckAll(
      {
          {.name = "2: a bare verb after an absorbed word", .source = {"x", " ", "menn\xE4"},
           .target = {"x", " ", "go"}, .history = "88", .word_class = 3, .leaves = true, .slot = "to go",
           .codes = "8803"},
          {.name = "2: not after a comma", .source = {"x", ", ", "menn\xE4"}, .target = {"x", ", ", "go"},
           .history = "88", .word_class = 3, .slot = "go", .codes = "88"},
          {.name = "3: their big house", .source = {"x", " ", "y"}, .target = {"big", " ", "house"}, .history = "05",
           .tags = "g1", .pending = "their", .leaves = true, .slot = "their big house", .ti = 1, .codes = "01",
           .tag_at = 1, .tag_text = "ns"},
          {.name = "4: does the boy eat", .source = {"x", " ", "poika"}, .target = {"do", " ", "boy"}, .history = "03",
           .leaves = true, .slot = "the boy eat", .codes = "0388", .at = 1, .at_text = "does",
           .extra = [] { DeferredWord = "eat"; }, .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
          {.name = "6: a number after is", .source = {"x", " ", "5"}, .target = {"is", " ", "5"}, .history = "95",
           .word_class = 5, .leaves = true, .codes = "9505", .tag_at = 3, .tag_text = "Nu"},
          {.name = "9: a person", .source = {"x"}, .target = {"a person"}, .slot = "person"},
          {.name = "11: no is a negation", .source = {"ei"}, .target = {"no"}, .word_class = 8, .leaves = true,
           .codes = "78"},
          {.name = "12: ei voi: cannot", .source = {"ei", " ", "voi"}, .target = {"no", " ", "can"}, .history = "78",
           .word_class = 3, .slot = "cannot", .codes = "88", .class_after = 95, .at = 1, .at_text = ""},
          {.name = "13: could not", .source = {"ei", " ", "voisi"}, .target = {"no", " ", "could"}, .history = "78",
           .word_class = 3, .slot = "could not", .codes = "88", .class_after = 95},
          {.name = "13: a 7 and an 8 of two codes are no negation", .source = {"x", " ", "y", " ", "voisi"},
           .target = {"x", " ", "y", " ", "could"}, .history = "0781", .word_class = 3, .slot = "could",
           .codes = "0781"},
          {.name = "17: be for one: is", .source = {"x", " ", "y"}, .target = {"boy", " ", "be ready"}, .history = "01",
           .word_class = 3, .leaves = true, .slot = "is ready", .codes = "0103"},
          {.name = "17: for many: will be", .source = {"x", " ", "y"}, .target = {"boys", " ", "be ready"},
           .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "will be ready",
           .codes = "0103"},
          {.name = "21: a noun joins the possessive", .source = {"x", " ", "y"}, .target = {"his", " ", "house"},
           .history = "98", .pending = "in", .slot = "his house", .ti = 1, .codes = ""},
      },
      PossessiveJoinsNegatedModals);
}

// Texts, slot numbers and codes are checked together because a merge changes all three. For "in
// his house", the noun in slot 3 takes the phrase from slot 5, the index ends at 3 and the noun's
// "01" becomes "88", giving "8888". The separator in source slot 6 turns from a blank into a
// comma, so later rules that look at separators see a break after the phrase. Where the joined
// words still act as a noun, as in "house and", the code stays "01".
TEST(StageThirteenCopula, Rules) {
  // The tag of the word before can decide the word order: with "g1" on "house", "building" goes in
  // front and an article is put between, giving "building the house" under code "88". In the year
  // case source slot 5 is emptied, since "since" already carries the postposition and it must not
  // be translated again. With the source index at 1 there is no earlier source word, so the
  // history "0101" has to come through unchanged even though two target slots are filled.
  CheckAll(
      {
          {.name = "1: a to be phrase joins the genitive", .source = {"talon", " ", "olevan"},
           .target = {"house", " ", "to be big"}, .history = "01", .genitive_before = 1, .leaves = true,
           .slot = "house to be big", .ti = 1, .codes = "05"},
          {.name = "4: have after one: has", .source = {"x", " ", "y"}, .target = {"boy", " ", "have to have "},
           .history = "01", .word_class = 3, .slot = "has to has "},
          {.name = "5: the phrase before the noun; a comma after",
           .source = {"x", " ", "talossaan", " ", "y", " ", "z"}, .target = {"x", " ", "house", " ", "in his"},
           .history = "8801", .word_class = 81, .previous_pending = "its", .leaves = true, .slot = "in his house",
           .ti = 3, .codes = "8888", .source_at = 6, .source_text = ", "},
          {.name = "6: since the year", .source = {"vuodesta", " ", "1990", " ", "saakka"}, .target = {"from year"},
           .si = 1, .slot = "since the year", .source_at = 5, .source_text = ""},
          {.name = "7: and after a phrase: absorbed", .source = {"a", " ", "b", " ", "c"},
           .target = {"in the house", " ", "and", " ", "garden"}, .history = "0188", .tags = "pr", .codes = "8888"},
          // An empty slot is no "and", though the list's double blank holds it.
          {.name = "7: an empty word is no and", .source = {"a", " ", "b", " ", "c"},
           .target = {"in the house", " ", "", " ", "garden"}, .history = "0188", .tags = "pr", .codes = "0188"},
          {.name = "9: at the first source word nothing is finished", .source = {"olla"},
           .target = {"x", " ", "y", " ", "to be good"}, .si = 1, .history = "0101", .word_class = 8, .codes = "0101"},
          {.name = "14: a number and an adjective", .source = {"x", " ", "y"}, .target = {"5", " ", "big"},
           .history = "05", .word_class = 5, .leaves = true, .slot = "5 big", .ti = 1, .tag_at = 1, .tag_text = "Nu"},
          {.name = "15: and joins the noun", .source = {"x", " ", "ja"}, .target = {"house", " ", "and"},
           .history = "01", .word_class = 8, .leaves = true, .slot = "house and", .ti = 1, .codes = "01"},
          {.name = "18: building the house", .source = {"talon", " ", "rakentamisen"},
           .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .leaves = true,
           .slot = "building the house", .ti = 1, .codes = "88"},
      },
      CopulaCoordinationNumerals);
}

}  // namespace
}  // namespace parlento::test
