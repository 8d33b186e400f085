// A negation met earlier merged into the verb; a modifier and a noun in
// the same case joined.
#include "rules_fi_en/stage06/stage06.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage06::NegatedVerbs;

// A merge has three parts that belong together: "not" goes into the verb, its old slot is emptied,
// and its code 78 turns into 88 so that it is not drawn in a second time. The verb then adds its
// own code, so "78" ends as "8803", still one pair per word. Row 5 picks "does" or "do" by the
// plural subject, but puts "not" inside a gloss that already has "is". Row 3 instead leaves the
// negation in slot 1 as "has not"; "was not" with otherwise equal input changes nothing. Row 1 is
// case-sensitive.
TEST(StageSixNegatedVerbs, Negation) {
  CheckAll(
      {
          {.name = "1: enää is no longer",
           .source = {"ei", " ", "enää"_cp},
           .target = {"not", " ", "more"},
           .history = "78",
           .word_class = 8,
           .leaves = true,
           .slot = "no longer",
           .codes = "8888",
           .at = 1,
           .at_text = ""},
          {.name = "1: Enää with a capital is not",
           .source = {"ei", " ", "Enää"_cp},
           .target = {"not", " ", "more"},
           .history = "78",
           .word_class = 8,
           .slot = "more",
           .codes = "78"},
          {.name = "2: perfect with is pending",
           .source = {"ei", " ", "maalattu"},
           .target = {"not", " ", "paint"},
           .history = "78",
           .word_class = 3,
           .tense = 2,
           .pending = "is",
           .looked_up = "x",
           .leaves = true,
           .slot = "is not painted",
           .codes = "8803",
           .at = 1,
           .at_text = ""},
          {.name = "3: is not with a perfect: has not",
           .source = {"ei", " ", "maalannut"},
           .target = {"is not", " ", "paint"},
           .history = "78",
           .word_class = 3,
           .tense = 2,
           .looked_up = "x",
           .leaves = true,
           .slot = "painted",
           .codes = "8803",
           .at = 1,
           .at_text = "has not"},
          {.name = "3: was not stays",
           .source = {"ei", " ", "maalannut"},
           .target = {"was not", " ", "paint"},
           .history = "78",
           .word_class = 3,
           .tense = 2,
           .looked_up = "x",
           .slot = "paint",
           .codes = "78",
           .at = 1,
           .at_text = "was not"},
          {.name = "5: does not go",
           .source = {"ei", " ", "mene"},
           .target = {"not", " ", "go"},
           .history = "78",
           .word_class = 3,
           .leaves = true,
           .slot = "does not go",
           .codes = "8803",
           .at = 1,
           .at_text = ""},
          {.name = "5: do not go after a plural",
           .source = {"eivät"_cp, " ", "mene"},
           .target = {"not", " ", "go"},
           .history = "78",
           .word_class = 3,
           .plural_subject = 1,
           .leaves = true,
           .slot = "do not go"},
          {.name = "5: is not going",
           .source = {"ei", " ", "mene"},
           .target = {"not", " ", "is going"},
           .history = "78",
           .word_class = 3,
           .leaves = true,
           .slot = "is not going",
           .codes = "8803"},
          {.name = "5: no negation, nothing",
           .source = {"x", " ", "mene"},
           .target = {"x", " ", "go"},
           .history = "01",
           .word_class = 3,
           .slot = "go",
           .codes = "01"},
      },
      NegatedVerbs);
}

// The pending preposition of the word in hand and that of the word before are both "in", which
// marks "isossa talossa" as one phrase. The noun is pulled from slot 3 into slot 1 and the target
// index falls to 1 with it; left at 3, it would point past the joined text. One slot keeps one
// code, so 05 is replaced by the noun's 01 and nothing is appended. The expected slot holds no
// "in": the row checks only the join, not what becomes of the pending preposition.
TEST(StageSixNegatedVerbs, SameCase) {
  CheckAll(
      {
          {.name = "4: adjective and noun with the same preposition",
           .source = {"isossa", " ", "talossa"},
           .target = {"big", " ", "house"},
           .history = "05",
           .pending = "in",
           .previous_pending = "in",
           .leaves = true,
           .slot = "big house",
           .ti = 1,
           .codes = "01"},
      },
      NegatedVerbs);
}

}  // namespace
}  // namespace parlento::test
