// Phrase fixes, the existential negation, verb forms after be and have,
// residents in -lainen.
#include "rules_fi_en/stage06/stage06.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage06::BeHaveVerbForms;

// The separator after the word decides rule 6. "rahaa ole" before a full stop is folded into one
// existential phrase at index 1 with the pair 88; before a blank the same words stay apart, "is
// not" keeps its slot and is coded 78, giving 0178.
TEST(StageSixBeHave, PhrasesAndNegation) {
  // Row 14 takes "ja" along with the noun, so "cat" becomes "cat and" and the source index ends at
  // 3, on the word just used. Row 17 does the reverse with "being": its target slot is given up,
  // the index falls back to 1 and no pair is added.
  CheckAll(
      {
          {.name = "2: a ready phrase with a preposition in lower case",
           .source = {"lopulta"},
           .target = {"In the end"},
           .word_class = 9,
           .slot = "in the end"},
          {.name = "3: and is absorbed",
           .source = {"x", " ", "ja"},
           .target = {"x", " ", "and"},
           .history = "01",
           .word_class = 8,
           .leaves = true,
           .codes = "0188"},
          {.name = "5: a form of be",
           .source = {"x", " ", "on"},
           .target = {"x", " ", "is"},
           .history = "03",
           .word_class = 8,
           .class_after = 95},
          {.name = "6: there is no",
           .source = {"rahaa", " ", "ole", "."},
           .target = {"money", " ", "is not"},
           .history = "01",
           .word_class = 8,
           .leaves = true,
           .slot = "there is nox money",
           .ti = 1,
           .codes = "88"},
          {.name = "6: not before a blank; 16: a negation",
           .source = {"rahaa", " ", "ole", " "},
           .target = {"money", " ", "is not"},
           .history = "01",
           .word_class = 8,
           .leaves = true,
           .slot = "is not",
           .codes = "0178"},
          {.name = "7: a noun after a numeral is plural",
           .source = {"viisi", " ", "talo"},
           .target = {"five", " ", "house"},
           .history = "05",
           .tags = "Nu",
           .plural_after = 1},
          {.name = "14: a singular noun before ja",
           .source = {"kissa", " ", "ja", " ", "koira"},
           .target = {"cat"},
           .slot = "cat and",
           .si_after = 3},
          {.name = "17: olevaa dropped",
           .source = {"x", " ", "olevaa"},
           .target = {"x", " ", "being"},
           .history = "01",
           .word_class = 8,
           .leaves = true,
           .ti = 1,
           .codes = "01"},
          {.name = "19: a residential compound",
           .source = {"asuin", "- ", "x"},
           .target = {"i lived"},
           .word_class = 3,
           .slot = "residence",
           .class_after = 1},
      },
      BeHaveVerbForms);
}

// What the slot before ends in decides the verb form. After "cats and" the verb stays "run", while
// after "could be" it becomes the participle "painted"; both add the pair 03. After "we have" the
// row expects the perfect to be recorded as tense 2.
TEST(StageSixBeHave, VerbForms) {
  CheckAll(
      {
          {.name = "9: a dictionary-form verb after a comma",
           .source = {"x", ", ", "mennä"_cp},
           .target = {"x", ", ", "go"},
           .history = "01",
           .word_class = 3,
           .leaves = true,
           .codes = "0103"},
          {.name = "11: have and a verb: a perfect",
           .source = {"x", " ", "tehdä"_cp},
           .target = {"we have", " ", "do"},
           .history = "95",
           .word_class = 3,
           .tense_after = 2},
          {.name = "13: after and",
           .source = {"x", " ", "juosta"},
           .target = {"cats and", " ", "run"},
           .history = "88",
           .word_class = 3,
           .leaves = true,
           .slot = "run",
           .codes = "8803"},
          {.name = "13: after could be",
           .source = {"x", " ", "maalata"},
           .target = {"could be", " ", "paint"},
           .history = "03",
           .word_class = 3,
           .leaves = true,
           .slot = "painted",
           .codes = "0303"},
      },
      BeHaveVerbForms);
}

// Finnish vowel harmony gives the ending two shapes, -lainen and -läinen, so each has its row; a
// change that handles one must handle the other. "turku" becomes "turku resident", but "new york",
// which holds a blank, is left as it is.
TEST(StageSixBeHave, Residents) {
  CheckAll(
      {
          {.name = "20: -lainen",
           .source = {"x", " ", "turkulainen"},
           .target = {"x", " ", "turku"},
           .history = "03",
           .word_class = 8,
           .slot = "turku resident"},
          {.name = "20: -läinen too",
           .source = {"x", " ", "helsinkiläinen"_cp},
           .target = {"x", " ", "helsinki"},
           .history = "03",
           .word_class = 8,
           .slot = "helsinki resident"},
          {.name = "20: a stem with a blank stays",
           .source = {"x", " ", "new yorklainen"},
           .target = {"x", " ", "new york"},
           .history = "03",
           .word_class = 8,
           .slot = "new york"},
      },
      BeHaveVerbForms);
}

}  // namespace
}  // namespace parlento::test
