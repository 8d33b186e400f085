// Participle clauses, word fixes and name phrases (rules 52 to 75).
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks ParticipleClausesWordFixesNames, a mix of fixes for single words and rules that finish a
// word or absorb the one before. Absorbing rewrites the earlier code in place, 01 to 88 or 0195 to
// 0188, so the history keeps its length and later codes stay in line with their slots. Rule 75
// instead merges into the numeral's slot: 05 becomes 01 and the tag "Nu" is blanked, so rules that
// look for a numeral no longer match "five people". Rule 57 leaves with no code and the done flag
// at 0, while rule 64 writes "does" and keeps "keep" in DeferredWord.
TEST(SubStageParticipleClauses, WordFixesAndFinishing) {
  CheckAll(
      {
          {.name = "53: the same preposition before a capitalised word absorbs the noun",
           .source = {"talossa", " ", "Helsingiss\xE4"}, .target = {"in house", " ", "Helsinki"}, .history = "01",
           .pending = "in", .previous_pending = "in", .codes = "88"},
          {.name = "55: henke\xE4 is spirit", .source = {"henke\xE4"}, .target = {"persons"}, .slot = "spirit"},
          {.name = "56: kasvaa is a plural verb", .source = {"kasvaa"}, .target = {"grow"}, .class_after = 3,
           .plural_after = 1},
          {.name = "57: belongs to is left to stage 10 without a code", .source = {"kuuluu"},
           .target = {"belongs"}, .word_class = 3, .leaves = true, .slot = "belongs to", .codes = "",
           .check = DoneIs(0)},
          {.name = "58: asuu is live", .source = {"asuu"}, .target = {"lives"}, .word_class = 3, .slot = "live",
           .plural_after = 1},
          {.name = "59: a plural noun opening the sentence is finished", .source = {"talot"}, .target = {"houses"},
           .plural = 1, .leaves = true, .codes = "01"},
          {.name = "61: a ready phrase is finished", .source = {"x"}, .target = {"of course"}, .word_class = 8,
           .leaves = true, .codes = "88"},
          {.name = "62: before a comma the first auxiliary is absorbed", .source = {"x", " ", "y", ", ", "z"},
           .target = {"x", " ", "y"}, .si = 3, .history = "0195", .codes = "0188"},
          {.name = "64: Pit\xE4\xE4k\xF6 at the start", .source = {"Pit\xE4\xE4k\xF6"}, .target = {"keep"},
           .leaves = true, .slot = "does", .codes = "88",
           .check = [] { EXPECT_EQ(DeferredWord.str(), "keep"); }},
          {.name = "66: is not before a perfect is has not", .source = {"ei", " ", "tehnyt"},
           .target = {"is not", " ", "done"}, .word_class = 3, .tense = 2, .at = 1, .at_text = "has not"},
          {.name = "70: a plain verb after an uninflected modifier takes to", .source = {"valmis", " ", "menn\xE4"},
           .target = {"ready", " ", "go"}, .history = "05", .word_class = 3, .previous_looked_up = "valmis",
           .leaves = true, .slot = "to go", .codes = "0503"},
          {.name = "71: a capitalised uninflected word keeps its capital", .source = {"Suomi"},
           .target = {"finland"}, .looked_up = "suomi", .slot = "Finland"},
          {.name = "74: a verb after a noun and a comma absorbs the noun", .source = {"talo", ", ", "menee"},
           .target = {"house", ", ", "go"}, .history = "01", .word_class = 3, .codes = "88"},
          {.name = "75: five people in the numeral's slot", .source = {"viisi", " ", "ihmist\xE4"},
           .target = {"five", " ", "people"}, .history = "05", .tags = "Nu", .leaves = true, .slot = "five people",
           .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "  "},
      },
      ParticipleClausesWordFixesNames);
}

}  // namespace
}  // namespace parlento::test
