// The genitive table of the seventh stage: "held", brackets, coordination
// with "ja", numerals, "sitä", and the trailing " not" split off.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// Slots, codes and indexes have to move together here, in both directions. Row 48 folds three
// slots into one: the target index drops from 5 to 1 and "0588" becomes "05". Row 55 does the
// reverse: "is not" in slot 3 becomes "is" in 3 and "not" in 5, with 88 and 78 added, so the
// negation has a code of its own. Row 17 writes "and" behind "shop" and moves the source index to
// 5, where "ja" stands, so that it is not translated again. Row 50 drops its word: the index
// returns to 1 and no code is added.
TEST(Stage07Genitives, JoinsCoordinationNumerals) {
  CheckAll(
      {
          {.name = "1: pidetyt: held, a participle",
           .source = {"pidetyt"},
           .target = {"held"},
           .word_class = 3,
           .leaves = true,
           .codes = "03",
           .tag_at = 1,
           .tag_text = "pp"},
          {.name = "9: a genitive, a bracket and a noun",
           .source = {"talon", " (", "vanha", ")"},
           .target = {"house", " (", "old"},
           .history = "01",
           .tags = "g1",
           .leaves = true,
           .slot = "house (old",
           .ti = 1,
           .codes = "01"},
          {.name = "17: a noun before ja: and",
           .source = {"talossa", " ", "kaupassa", " ", "ja", " ", "torilla"},
           .target = {"in the house", " ", "shop"},
           .history = "01",
           .previous_pending = "in",
           .leaves = true,
           .slot = "shop and",
           .codes = "0101",
           .si_after = 5},
          {.name = "27: no is a negation",
           .source = {"ei"},
           .target = {"no"},
           .word_class = 8,
           .leaves = true,
           .codes = "78"},
          {.name = "31: seuraavan 5: next 5",
           .source = {"seuraavan", " ", "5", " ", "vuoden"},
           .target = {"next"},
           .si = 1,
           .word_class = 5,
           .slot = "next 5",
           .si_after = 3,
           .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
          {.name = "48: two numbers and and in one slot",
           .source = {"2", " ", "ja", " ", "3"},
           .target = {"2", " ", "and", " ", "3"},
           .history = "0588",
           .tags = "Nu",
           .word_class = 5,
           .leaves = true,
           .slot = "2 and 3",
           .ti = 1,
           .codes = "05"},
          {.name = "50: sitä before a comma is dropped",
           .source = {"tein", " ", "sit\xE4", ", ", "koska"},
           .target = {"did", " ", "it"},
           .history = "03",
           .word_class = 29,
           .leaves = true,
           .ti = 1,
           .codes = "03"},
          {.name = "55: is not in three slots",
           .source = {"h\xE4n", " ", "ei"},
           .target = {"he", " ", "is not"},
           .history = "29",
           .word_class = 8,
           .leaves = true,
           .slot = "not",
           .ti = 5,
           .codes = "298878",
           .at = 3,
           .at_text = "is"},
      },
      GenitivesDeferredPastForms);
}

}  // namespace
}  // namespace parlento::test
