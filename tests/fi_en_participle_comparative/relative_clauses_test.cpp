// Relative clauses, word-specific fixes, prepositional classes and the end
// of the sub-stage.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks the closing rules of the sub-stage, run by RelativeClausesPrepositionalClasses, which
// rebuild word order and settle single words by their Finnish source. Several rows fold a chain of
// slots back into slot 1, others split one slot or use up source tokens ahead. The codes, tags and
// both positions are checked along with the text, because later words are placed by them.
TEST(SubStageRelativeClauses, Rules) {
  // Row 3 reverses its chain: man, built, house become "the house which built the man" in slot 1,
  // and the full stop at token 6 must survive the fold; the previous tense has no field of its own
  // and is set through extra. Row 40 does the same with seven slots, so three codes, 018801,
  // shrink to 88 and the g1 tag of slot 1 is blanked. Row 39 goes the other way: "and is not"
  // becomes "and" in slot 1 and "is not" in slot 3, with codes 88 and 78. In row 31 token 5 is
  // emptied, so "aikaan" is not translated a second time.
  CheckAll(
      {
          {.name = "3: the house which built the man; the full stop stays",
           .source = {"mies", " ", "rakentanut", " ", "talon", "."}, .target = {"man", " ", "built", " ", "house"},
           .history = "0103", .tags = "  pp", .previous_class = 3, .leaves = true,
           .slot = "the house which built the man", .ti = 1, .codes = "88", .source_at = 6, .source_text = ".",
           .extra = [] { PreviousTense = 2; }},
          {.name = "4: a perfect after a single noun", .source = {"talo", " ", "rakennettu"},
           .target = {"house", " ", "paint"}, .history = "01", .word_class = 3, .tense = 2, .leaves = true,
           .slot = "painted", .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "10: olevat after a noun is dropped", .source = {"talot", " ", "olevat"}, .target = {"houses", " ", "be"},
           .history = "01", .leaves = true, .ti = 1, .codes = "01"},
          {.name = "14: don't is a negation", .source = {"x"}, .target = {"don't"}, .leaves = true, .codes = "78"},
          {.name = "17: k\xE4skyst\xE4: on the order", .source = {"x"}, .target = {"command"}, .pending = "from",
           .slot = "order", .pending_after = "on"},
          {.name = "23: t\xE4ytt\xE4\xE4 5 vuotta", .source = {"t\xE4ytt\xE4\xE4", " ", "5", " ", "vuotta", "."},
           .target = {"fill"}, .si = 1, .slot = "become 5 years old", .si_after = 5},
          {.name = "25: a number before a comma is a finished numeral", .source = {"5", ", ", "x"}, .target = {"5"},
           .si = 1, .leaves = true, .codes = "05", .tag_at = 1, .tag_text = "Nu"},
          {.name = "25: not before a blank", .source = {"5", " ", "x"}, .target = {"5"}, .si = 1, .codes = ""},
          {.name = "28: a verb after he can is finished", .source = {"x", " ", "y"}, .target = {"can he", " ", "go"},
           .history = "01", .word_class = 3, .leaves = true, .codes = "0103"},
          {.name = "29: a hyphenated first part and ja", .source = {"puna", "- ", "ja", " ", "valkoinen"},
           .target = {"red", " ", "and", " ", "white"}, .history = "0588", .word_class = 5, .pending = "in",
           .ti = 1, .codes = "", .at = 1, .at_text = "red and white"},
          {.name = "31: sai aikaan: bring about", .source = {"sai", " ", "x", " ", "aikaan"}, .target = {"got"},
           .si = 1, .slot = "bring about", .class_after = 3, .tense_after = 1, .source_at = 5, .source_text = ""},
          {.name = "32: got is get", .source = {"sai"}, .target = {"got"}, .slot = "get", .tense_after = 1},
          {.name = "39: and is not in three slots", .source = {"x"}, .target = {"and is not"}, .leaves = true,
           .slot = "is not", .ti = 3, .codes = "8878", .at = 1, .at_text = "and"},
          {.name = "40: a postposition after a genitive chain folds it", .source = {"a", " ", "b", " ", "c", " ", "d"},
           .target = {"Matti", " ", "built", " ", "house", " ", "in front of"}, .history = "018801",
           .tags = "g1ppg1", .word_class = 81, .leaves = true, .slot = "in front of the house built the Matti",
           .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  "},
      },
      RelativeClausesPrepositionalClasses);
}

}  // namespace
}  // namespace parlento::test
