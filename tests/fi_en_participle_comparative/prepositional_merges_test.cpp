// Genitive commas, verb agreement and prepositional merges.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Runs small hand-laid sentences through GenitiveCommasPrepositionalMerges and compares the state
// left behind with what the row expects. A row gives the Finnish tokens, the English slots so far
// and the flags going in; its other fields say how slots, codes, tags, pending word and positions
// must stand afterwards. Words lie at odd positions and separators at even ones, and a word slot
// owns two characters of the history. EnterStage clears the done flag and works out the negation
// slot from code 78, so the rule 6 row with history 7801 starts with a negation and must stay
// unfinished.
TEST(SubStagePrepositionalMerges, Rules) {
  // The code of slot n starts at character n of the history: in row 1 "house" in slot 5 adds
  // characters 5 and 6, so 0301 becomes 030101, and the comma lands in separator slot 4. Where
  // codes is "" and ti is 1, as in row 17, the word was folded back into slot 1 and that slot's
  // old code taken off. Row 28 keeps its place instead: slot 3 is emptied and its 78 turned into
  // 88, while the verb in slot 5 gets 03.
  CheckAll(
      {
          {.name = "1: a genitive after a verb and a noun takes a comma", .source = {"a", " ", "b", " ", "c"},
           .target = {"sees", " ", "man", " ", "house"}, .history = "0301", .genitive = 1, .leaves = true,
           .codes = "030101", .tag_at = 5, .tag_text = "g1", .check = [] { EXPECT_EQ(Slot(4), ", "); }},
          {.name = "3: at the first word the plural flag stays", .source = {"menee"}, .target = {"go"},
           .word_class = 3, .tense = 2, .plural_after = 0},
          {.name = "3: a plain verb after nobody", .source = {"x", " ", "menee"}, .target = {"nobody", " ", "go"},
           .history = "29", .word_class = 3, .tense = 2, .codes = "01", .plural_after = 1},
          {.name = "5: a simple past is finished", .source = {"avasi"}, .target = {"open"}, .word_class = 3,
           .tense = 1, .leaves = true, .slot = "opened", .codes = "03"},
          {.name = "6: a present verb after a plural subject", .source = {"talot", " ", "seisoo"},
           .target = {"houses", " ", "stand"}, .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true,
           .codes = "0103"},
          {.name = "6: not with a negation in the sentence", .source = {"ei", " ", "talot", " ", "seisoo"},
           .target = {"not", " ", "houses", " ", "stand"}, .history = "7801", .word_class = 3, .plural_subject = 1,
           .codes = "7801"},
          {.name = "8: were before a perfect waits as had", .source = {"x", " ", "y"}, .target = {"were", " ", "done"},
           .history = "95", .word_class = 3, .tense = 2, .pending_after = "had", .at = 1, .at_text = ""},
          {.name = "8: has stays", .source = {"x", " ", "y"}, .target = {"has", " ", "done"}, .history = "95",
           .word_class = 3, .tense = 2, .pending_after = "", .at = 1, .at_text = "has"},
          {.name = "16: in them is finished with code 35", .source = {"niiss\xE4"}, .target = {"In them"},
           .word_class = 9, .leaves = true, .slot = "in them", .codes = "35", .tag_at = 1, .tag_text = "pr"},
          {.name = "16: to be ...ing never goes to the stripper", .source = {"x"}, .target = {"To be running"},
           .word_class = 9, .slot = "to be running"},
          {.name = "17: under and the noun", .source = {"x", " ", "y"}, .target = {"under", " ", "table"},
           .history = "05", .pending = "in", .ti = 1, .codes = "", .at = 1, .at_text = "under table"},
          {.name = "21: the same preposition twice", .source = {"isossa", " ", "talossa"},
           .target = {"in big", " ", "house"}, .history = "01", .pending = "in", .previous_pending = "in",
           .leaves = true, .slot = "in big house", .ti = 1},
          {.name = "26: koiralla on: the dog have", .source = {"koiralla", " ", "on", " ", "luu"},
           .target = {"dog"}, .si = 1, .pending = "on", .leaves = true, .slot = "dog have", .codes = "88",
           .pending_after = "", .si_after = 3},
          {.name = "28: the negation before a perfect; the verb keeps its code",
           .source = {"h\xE4n", " ", "ei", " ", "tehnyt"}, .target = {"he", " ", "not", " ", "open"},
           .history = "2978", .word_class = 3, .tense = 2, .leaves = true, .slot = "has not opened",
           .codes = "298803", .at = 3, .at_text = ""},
          {.name = "32: by ...ing after a genitive", .source = {"talon", " ", "rakentamalla"},
           .target = {"house", " ", "building"}, .history = "01", .pending = "by", .leaves = true,
           .slot = "by building the house", .ti = 1, .codes = "88"},
          {.name = "36: is after a plural is are", .source = {"x", " ", "y"}, .target = {"x", " ", "is ready"},
           .history = "01", .word_class = 8, .plural_subject = 1, .leaves = true, .slot = "are ready",
           .codes = "0188"},
      },
      GenitiveCommasPrepositionalMerges);
}

// Kept apart because this rule changes an earlier slot as well as the current one, and uses up a
// Finnish token ahead.
TEST(SubStagePrepositionalMerges, PossessionQuestion) {
  // "koiralla" is token 3 and "on" is token 5, so si_after 5 shows that the verb was taken into
  // "the dog have" and will not be translated again. The question word in slot 1 grows to "what
  // does" but keeps its code 29; the dog's slot is added as 88.
  CheckAll(
      {
          {.name = "25: Mit\xE4 koiralla on?", .source = {"Mit\xE4", " ", "koiralla", " ", "on", "?"},
           .target = {"what", " ", "dog"}, .history = "29", .pending = "on", .leaves = true,
           .slot = "the dog have", .codes = "2988", .at = 1, .at_text = "what does", .si_after = 5},
      },
      GenitiveCommasPrepositionalMerges);
}

}  // namespace
}  // namespace parlento::test
