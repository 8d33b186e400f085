// The fifth block: coordination, genitive phrases with "'s", negated
// perfects and participles.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::CoordinationGenitivesParticiples;

TEST(StageFourteenCoordination, Rules) {
  CheckAll({
      {.name = "a coordinated subject: their", .source = {"a", " ", "b"}, .target = {"cat and dog", " ", "x"}, .history = "01", .word_class = 8, .looked_up = "y", .previous_class = 1, .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
      {.name = "the negated perfect table", .source = {"a", " ", "b", " ", "c"}, .target = {"is not", " ", "x", " ", "seen"}, .history = "7801", .word_class = 3, .tense = 2, .looked_up = "y", .at = 1, .at_text = "has not"},
      // At the second word there is no slot two back for the tags: the rule
      // still absorbs the previous word and leaves (it used to end the
      // stage at the tag write).
      {.name = "an adjective genitive at the second word", .source = {"a", " ", "b"}, .target = {"x", " ", "y"}, .history = "01", .word_class = 5, .genitive = 1, .genitive_before = 1, .looked_up = "y", .leaves = true, .codes = "8805"},
      {.name = "cats and dogs", .source = {"kissat", " ", "ja", " ", "koirat"}, .target = {"cats", " ", "and", " ", "dogs"}, .history = "0188", .looked_up = "y", .slot = "cats and dogs", .ti = 1, .codes = ""},
      {.name = "only one capitalised: no merge", .source = {"Matti", " ", "ja", " ", "koirat"}, .target = {"Matti", " ", "and", " ", "dogs"}, .history = "0188", .looked_up = "y", .ti = 5, .codes = "0188"},
      {.name = "Pekka's car", .source = {"Pekan", " ", "auto"}, .target = {"Pekka", " ", "car"}, .history = "01", .tags = "g1", .looked_up = "y", .leaves = true, .slot = "Pekka's car", .ti = 1, .codes = "01"},
      {.name = "several owners", .source = {"poikien", " ", "auto"}, .target = {"boys", " ", "car"}, .history = "01", .tags = "g1", .looked_up = "y", .plural_subject = 1, .leaves = true, .slot = "boys' car"},
      // 16 chooses " the " by the capital of the current word: a capitalised
      // genitive gives "in the Pekka's car" (as the rule is written).
      {.name = "in the father's car after a verb", .source = {"n\xE4ki", " ", "is\xE4n", " ", "autossa"}, .target = {"saw", " ", "father", " ", "car"}, .history = "0301", .pending = "in", .looked_up = "y", .previous_looked_up = "is\xE4", .leaves = true, .slot = "in the father's car", .ti = 3, .codes = "0388"},
      {.name = "was and a perfect", .source = {"oli", " ", "maalattu"}, .target = {"x", " ", "paint"}, .history = "01", .word_class = 3, .tense = 2, .pending = "was", .looked_up = "y", .leaves = true, .slot = "was painted", .codes = "0103", .tag_at = 3, .tag_text = "pp"},
  }, CoordinationGenitivesParticiples);
}

}  // namespace
}  // namespace parlento::test
