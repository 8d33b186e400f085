// Modals, perfects and word senses; -s forms, pending words and negated
// auxiliaries; joined numbers, gender and times of day.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage09::GenitivesPendingNegatedAuxiliaries;
using stage09::InfinitivesModalsWordSenses;
using stage09::NumbersGenderTimes;

// In case 24 "go" stays bare because "can" stands in the slot before, although the dictionary form
// differs from the source word. Case 35 finishes "is eating" with "88" instead of a verb's "03",
// so later rules that look for a verb by its code will not find one there. The last two cases only
// repair the text and let the word go on.
TEST(StageNineModals, Rules) {
  CheckAll({
      {.name = "3: a genitive simple past", .source = {"x", " ", "y"}, .target = {"x", " ", "walk"}, .history = "01",
       .word_class = 3, .tense = 1, .genitive = 1, .leaves = true, .slot = "walked", .codes = "0103", .tag_at = 3,
       .tag_text = "pt"},
      {.name = "24: after can", .source = {"x", " ", "voi", " ", "y"}, .target = {"x", " ", "can", " ", "go"},
       .history = "0103", .word_class = 3, .looked_up = "z", .leaves = true, .slot = "go", .codes = "010303"},
      {.name = "35: is eating", .source = {"poika", " ", "syö"_cp}, .target = {"boy", " ", "eat"}, .history = "01",
       .word_class = 3, .looked_up = "syödä"_cp, .leaves = true, .slot = "is eating", .codes = "0188"},
      {.name = "37: the championship", .source = {"x", " ", "MM-kisat"}, .target = {"x", " ", "For Instance-games"},
       .history = "01", .slot = "World Championship games"},
      {.name = "39: the first word in lower case", .source = {"Talo"}, .target = {"Talo"}, .slot = "talo"},
  }, InfinitivesModalsWordSenses);
}

// The same input pattern gives "the" or not, depending on the word's first character: a small
// letter takes it, a digit or a capital does not. All three follow an absorbed word, "88", and end
// with the noun's own "01".
TEST(StageNineNegation, PendingPrepositions) {
  CheckAll({
      {.name = "12: in the house", .source = {"x", " ", "talossa"}, .target = {"x", " ", "house"}, .history = "88",
       .pending = "in", .leaves = true, .slot = "in the house", .codes = "8801", .tag_at = 3, .tag_text = "pr"},
      {.name = "12: no the before a number", .source = {"x", " ", "2005"}, .target = {"x", " ", "2005"},
       .history = "88", .pending = "in", .leaves = true, .slot = "in 2005", .codes = "8801"},
      {.name = "12: no the before a name", .source = {"x", " ", "Helsingissä"_cp}, .target = {"x", " ", "Helsinki"},
       .history = "88", .pending = "in", .leaves = true, .slot = "in Helsinki", .codes = "8801"},
  }, GenitivesPendingNegatedAuxiliaries);
}

// Case 23 hangs on the "78" in the history: "299505" has none and "is" stays, while "297895" has
// one and "do" in slot 5 becomes "does not". In the past the same slot reads "did not" and the
// tense is reset to 0, since "did" now carries it and the verb must not be put into the past
// again. Case 14 folds "was" into the verb, so "2995" ends as "2903" with the index at 3.
TEST(StageNineNegation, Auxiliaries) {
  CheckAll({
      {.name = "4: he walks", .source = {"hän"_cp, " ", "tekee"}, .target = {"he", " ", "walk"}, .history = "29",
       .word_class = 3, .leaves = true, .slot = "walks", .codes = "2903"},
      {.name = "14: had walked", .source = {"hän"_cp, " ", "oli", " ", "x"}, .target = {"he", " ", "was", " ", "walk"},
       .history = "2995", .word_class = 3, .tense = 2, .looked_up = "y", .leaves = true, .slot = "had walked",
       .ti = 3, .codes = "2903", .tag_at = 3, .tag_text = "pp"},
      // Without a negation in the sentence the first auxiliary stays.
      {.name = "23: an affirmative sentence keeps its auxiliary", .source = {"he", " ", "x", " ", "y", " ", "z"},
       .target = {"he", " ", "is", " ", "x", " ", "go"}, .history = "299505", .word_class = 3, .looked_up = "w",
       .at = 3, .at_text = "is"},
      {.name = "23: does not", .source = {"he", " ", "ei", " ", "y", " ", "z"},
       .target = {"he", " ", "not", " ", "do", " ", "go"}, .history = "297895", .word_class = 3, .looked_up = "w",
       .at = 5, .at_text = "does not"},
      {.name = "24: did not", .source = {"he", " ", "ei", " ", "y", " ", "z"},
       .target = {"he", " ", "not", " ", "do", " ", "go"}, .history = "297895", .word_class = 3, .tense = 1,
       .looked_up = "w", .at = 5, .at_text = "did not", .tense_after = 0},
  }, GenitivesPendingNegatedAuxiliaries);
}

// Cases 13 and 14 share their opening words, so the longer phrase must win when päivällä follows:
// the source index then ends at 5, otherwise at 3. Case 3 acts one word late, adding "the" to
// "apple" in slot 3 only when the next word is handled, with "0301" showing a verb and then a
// noun. Case 11 needs the subject's possessive set to "his" beforehand, as the word itself does
// not tell the gender. Case 16 also corrects the class, from verb to 2.
TEST(StageNineTimes, Rules) {
  CheckAll({
      {.name = "14: at about three", .source = {"kolmen", " ", "aikaan", "."}, .target = {"three"}, .word_class = 5,
       .leaves = true, .slot = "at about three", .codes = "88", .si_after = 3},
      {.name = "13: at about three in the day", .source = {"kolmen", " ", "aikaan", " ", "päivällä"_cp, "."},
       .target = {"three"}, .word_class = 5, .leaves = true, .slot = "at about three in the day", .codes = "88",
       .si_after = 5},
      {.name = "3: the apple after a verb", .source = {"söi"_cp, " ", "omenan", " ", "x"},
       .target = {"ate", " ", "apple", " ", "x"}, .history = "0301", .word_class = 8, .at = 3,
       .at_text = "the apple"},
      {.name = "11: he for a male subject", .source = {"x"}, .target = {"she went"}, .word_class = 9,
       .slot = "he went", .extra = [] { SubjectPossessive = "his"; }},
      {.name = "16: Peru", .source = {"Perua"}, .target = {"cancel"}, .word_class = 3, .slot = "Peru",
       .class_after = 2},
  }, NumbersGenderTimes);
}

}  // namespace
}  // namespace parlento::test
