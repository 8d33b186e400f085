// The last table of the seventh stage: a genitive noun joined to its
// possessive, quantity nouns with "of", do-questions, dates and the
// present progressive.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// Joins shrink the history along with the slots: in row 5 "his" and "house" end in slot 1, and 98
// is replaced by a single 01. The tag "g1" stays on that slot because the joined noun is itself a
// genitive, which a following noun may need to know. Rows 18 and 40 both hold "poika" and "syö":
// the question puts "does the" before the subject in slot 3, while the statement turns the verb
// into "is eating". Row 27 takes the day into the gloss, so the source index must move from 1 to
// 3.
TEST(Stage07Questions, GenitivesQuantitiesQuestions) {
  CheckAll(
      {
          {.name = "5: a genitive joins the possessive, one code",
           .source = {"h\xE4nen", " ", "talonsa"},
           .target = {"his", " ", "house"},
           .history = "98",
           .genitive = 1,
           .leaves = true,
           .slot = "his house",
           .ti = 1,
           .codes = "01",
           .tag_at = 1,
           .tag_text = "g1"},
          {.name = "12: a dozen and a noun: dozens of",
           .source = {"tusina", " ", "muna"},
           .target = {"dozen", " ", "egg"},
           .history = "01",
           .leaves = true,
           .slot = "dozens of egg",
           .ti = 1,
           .codes = "88"},
          {.name = "18: a what-question: does the",
           .source = {"Mit\xE4", " ", "poika", " ", "sy\xF6", "?"},
           .target = {"what", " ", "boy", " ", "eat"},
           .history = "8801",
           .word_class = 3,
           .looked_up = "sy\xF6"
                        "d\xE4",
           .leaves = true,
           .codes = "880103",
           .at = 3,
           .at_text = "does the boy"},
          {.name = "27: may 5: May 5",
           .source = {"toukokuu", " ", "5", " ", "x"},
           .target = {"may"},
           .si = 1,
           .word_class = 5,
           .slot = "May 5",
           .si_after = 3},
          {.name = "40: poika syo: is eating",
           .source = {"poika", " ", "sy\xF6", " ", "omenaa"},
           .target = {"boy", " ", "eat"},
           .si = 3,
           .history = "01",
           .word_class = 3,
           .previous_looked_up = "poika",
           .leaves = true,
           .slot = "is eating",
           .codes = "0103"},
      },
      GenitiveHeadsQuestions);
}

}  // namespace
}  // namespace parlento::test
