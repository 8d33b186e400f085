// The last block: participle clauses, perfect negation, late repairs.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::ParticipleClausesPerfectNegation;

// The agent phrase is the longest merge here: slots 1, 3, 5 and 7 are read backwards into slot 1,
// "roof" first and "house" last, and the codes "010388" shrink to a single "88". The tags run in
// step with the codes, two characters a word, so "g1pp" marks "house" as g1 and "built by" as pp.
TEST(StageFourteenParticiples, Rules) {
  // A pending word can be used up or created. "would" goes into slot 1 and leaves nothing pending,
  // whereas "not" is taken out of slot 1, which ends empty, and "has not" waits instead. The two
  // "new" rows differ in their capital letter: "new" gains an article, "New" does not.
  CheckAll({
      {.name = "an agent phrase in by: of", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"house", " ", "built by", " ", "father", " ", "roof"}, .history = "010388", .tags = "g1pp", .genitive_before = 1, .looked_up = "y", .leaves = true, .slot = "roof of father built by house,", .ti = 1, .codes = "88"},
      {.name = "would in a question", .source = {"a", " ", "b", "?"}, .target = {"what do", " ", "make"}, .history = "88", .word_class = 3, .pending = "would", .looked_up = "y", .pending_after = "", .at = 1, .at_text = "what would"},
      {.name = "a dash joins two words", .source = {"It\xE4", " -", "Suomi"}, .target = {"East", " -", "Finland"}, .history = "01", .word_class = 2, .looked_up = "y", .slot = "East -Finland", .ti = 1, .codes = ""},
      {.name = "an adjective with its preposition", .source = {"uudessa"}, .target = {"new"}, .word_class = 5, .pending = "in", .looked_up = "y", .leaves = true, .slot = "in the new", .codes = "05", .tag_at = 1, .tag_text = "pr"},
      {.name = "a capitalised adjective with its preposition", .source = {"Uudessa"}, .target = {"New"}, .word_class = 5, .pending = "in", .looked_up = "y", .leaves = true, .slot = "in New"},
      {.name = "sitten: 09", .source = {"sitten"}, .target = {"then"}, .word_class = 8, .looked_up = "y", .leaves = true, .codes = "09"},
      {.name = "not before a perfect: has not pending", .source = {"ei", " ", "x", " ", "tehnyt"}, .target = {"not", " ", "x", " ", "done"}, .history = "7801", .word_class = 3, .tense = 2, .looked_up = "y", .pending_after = "has not", .at = 1, .at_text = ""},
  }, ParticipleClausesPerfectNegation);
}

}  // namespace
}  // namespace parlento::test
