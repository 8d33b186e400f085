// The numeral and agreement table of the seventh stage: numbers joined to
// "about", comparatives with "than", prepositional phrases with a comma
// after them, and the first word of a sentence.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// Row 1 joins the number to the word before, so 05 is kept as the single code and "Nu" lands on
// slot 1; row 2 has no such word, so the number stays in slot 3 and adds its own 05. Rows 8 and 25
// swap the order, since Finnish puts "edessä" and the comparative after the word they belong to.
// The comma in row 8 replaces a plain space in source slot 4, but never a full stop; row 36 keeps
// the same rule at slot 2. Row 26 puts the pending "in" into the gloss and tags the slot "pr".
TEST(Stage07Numerals, NumeralsComparativesPhrases) {
  CheckAll(
      {
          {.name = "1: noin 5: about 5",
           .source = {"noin", " ", "5"},
           .target = {"about", " ", "5"},
           .history = "05",
           .word_class = 5,
           .leaves = true,
           .slot = "about 5",
           .ti = 1,
           .codes = "05",
           .tag_at = 1,
           .tag_text = "Nu"},
          {.name = "2: a number after a noun: a numeral",
           .source = {"talo", " ", "5"},
           .target = {"house", " ", "5"},
           .history = "01",
           .word_class = 5,
           .leaves = true,
           .codes = "0105",
           .tag_at = 3,
           .tag_text = "Nu"},
          {.name = "8: in front of the house, a comma after it",
           .source = {"talon", " ", "edess\xE4", " ", "on"},
           .target = {"house", " ", "in front of"},
           .history = "01",
           .word_class = 81,
           .leaves = true,
           .slot = "in front of the house",
           .ti = 1,
           .codes = "88",
           .source_at = 4,
           .source_text = ", "},
          {.name = "8: the sentence's full stop is kept",
           .source = {"talon", " ", "edess\xE4", "."},
           .target = {"house", " ", "in front of"},
           .history = "01",
           .word_class = 81,
           .leaves = true,
           .source_at = 4,
           .source_text = "."},
          {.name = "25: minua pitempi: taller than me",
           .source = {"minua", " ", "pitempi"},
           .target = {"me", " ", "taller"},
           .history = "01",
           .word_class = 5,
           .looked_up = "pitempi",
           .leaves = true,
           .slot = "taller than me",
           .ti = 1,
           .codes = "88"},
          {.name = "26: the first word with a preposition",
           .source = {"talossa"},
           .target = {"house"},
           .pending = "in",
           .leaves = true,
           .slot = "in house",
           .codes = "01",
           .tag_at = 1,
           .tag_text = "pr"},
          {.name = "36: a phrase first, the full stop kept",
           .source = {"kotona", "."},
           .target = {"at home"},
           .si = 1,
           .word_class = 81,
           .leaves = true,
           .codes = "81",
           .source_at = 2,
           .source_text = "."},
      },
      NumeralsAgreementComparatives);
}

}  // namespace
}  // namespace parlento::test
