// Numerals, modals and genitive chains; phrase merges, ages and agreement.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage09::NumeralsModalsParticiples;
using stage09::PhraseMergesAgesAgreement;

// Feeds two rule functions of the ninth stage from tables, where a row lays out the words and
// state before the call and names what must stand there afterwards. Slots count from one: words
// sit at the odd numbers, blanks and punctuation at the even ones. The class history and the tags
// hold two characters for a word, so a rule that joins two slots must also give up a code and move
// the target index back by two.
TEST(StageNineNumerals, Rules) {
  // Rule 3 takes the number ahead into its slot, so the source index ends at 3, on the 50. Rules
  // 17 and 48 fold a genitive and its head into the earlier slot: for "door of the house" the
  // index goes from 5 to 3 and history 8801 becomes 8888, the house's 01 giving way to one 88 for
  // the phrase.
  CheckAll({
      {.name = "3: over 50", .source = {"yli", " ", "50", "."}, .target = {"over"}, .word_class = 8, .leaves = true,
       .slot = "over 50", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
      {.name = "6: does not consider becomes should not", .source = {"he", " ", "x", " ", "y"},
       .target = {"he", " ", "does not consider", " ", "go"}, .history = "2903", .word_class = 3,
       .looked_up = "z", .leaves = true, .slot = "go", .codes = "290303", .at = 3, .at_text = "should not"},
      {.name = "11: a verb after an absorbed singular word", .source = {"x", " ", "poika", " ", "tekee"},
       .target = {"x", " ", "boy", " ", "walk"}, .history = "0188", .word_class = 3, .previous_class = 1,
       .leaves = true, .slot = "walks", .codes = "018803"},
      {.name = "17: the door of the house", .source = {"x", " ", "talon", " ", "ovi"},
       .target = {"x", " ", "house", " ", "door"}, .history = "8801", .tags = "  g1", .leaves = true,
       .slot = "door of the house", .ti = 3, .codes = "8888"},
      {.name = "31: in the house", .source = {"x", " ", "talossa"}, .target = {"x", " ", "house"}, .history = "03",
       .pending = "in", .leaves = true, .slot = "in the house", .codes = "0301", .tag_at = 3, .tag_text = "pr"},
      {.name = "48: behind the house", .source = {"talon", " ", "takana"}, .target = {"house", " ", "behind"},
       .history = "01", .tags = "g1", .word_class = 8, .leaves = true, .slot = "behind the house", .ti = 1,
       .codes = "88"},
  }, NumeralsModalsParticiples);
}

// Merges are checked through slot text, index and codes together, because a merge that got the
// text right but left a code behind would shift the class of the words that follow.
TEST(StageNineMerges, Rules) {
  // In rule 17 three words shrink to one slot, so the index falls from 5 to 1 and both codes of
  // 0188 go; the row does not leave, so the phrase has no code yet. The two rows of rule 9 differ
  // in source slot 4: a blank there turns into a comma and blank, a full stop is kept.
  CheckAll({
      // Only the first " the " gives way to the pending phrase's rest.
      {.name = "1: in his house of the king", .source = {"x", " ", "y"},
       .target = {"in the house of the king", " ", "roof"}, .history = "01", .pending = "in his",
       .previous_pending = "in", .leaves = true, .slot = "in his house of the king roof", .ti = 1},
      {.name = "7: aged almost 50", .source = {"lähes"_cp, " ", "x"}, .target = {"almost", " ", "50-year-old"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "aged almost 50", .ti = 1, .codes = "05"},
      {.name = "9: a postposition before its genitive, a comma after it", .source = {"talon", " ", "takana", " ", "x"},
       .target = {"house", " ", "behind"}, .history = "01", .tags = "g1", .word_class = 81, .leaves = true,
       .slot = "behind the house", .codes = "88", .source_at = 4, .source_text = ", "},
      {.name = "9: the sentence's full stop stays", .source = {"talon", " ", "takana", "."},
       .target = {"house", " ", "behind"}, .history = "01", .tags = "g1", .word_class = 81, .leaves = true,
       .slot = "behind the house", .codes = "88", .source_at = 4, .source_text = "."},
      {.name = "17: apples and pears", .source = {"omenat", " ", "ja", " ", "päärynät"_cp},
       .target = {"apples", " ", "and", " ", "pears"}, .history = "0188", .plural = 1,
       .slot = "apples and pears", .ti = 1, .codes = ""},
      // Only the verb at the head agrees.
      {.name = "34: were told he was ill", .source = {"pojat", " ", "x"}, .target = {"boys", " ", "was told he was ill"},
       .history = "01", .word_class = 3, .looked_up = "y", .plural_subject = 1, .slot = "were told he was ill"},
      // The word in capitals takes its code, so the codes stay in step.
      {.name = "37: a word typed in capitals", .source = {"x", " ", "USA"}, .target = {"x", " ", "usa"},
       .history = "01", .leaves = true, .slot = "USA", .codes = "0101"},
  }, PhraseMergesAgesAgreement);
}

}  // namespace
}  // namespace parlento::test
