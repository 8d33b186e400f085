// Number merges, verb closes and -ing forms; adjective closes, adverbs and
// names; the future, "'s" genitives and adverb placement.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage09::AdjectivesAdverbsNames;
using stage09::FutureNumeralsAdverbPlacement;
using stage09::NumberMergesVerbClosesIng;

// Drives three rule functions of the ninth stage, which close verbs to fit their subject, move
// adverbs, and build number, genitive and future phrases. A row's fields set the slots, codes and
// flags that the function reads, and the remaining fields name the result. NumberWordFlag is state
// shared with the rules: a row that needs it raised does so in its extra hook, and EnterStage sets
// it to zero.
TEST(StageNineVerbs, Rules) {
  // Rows 25 and 25a share their glosses and flags and differ in the source word that follows: with
  // "nyt" the verb becomes "is eating" and adds 88, without it "eats" and adds 03. Row 26 reaches
  // back over a word, from slot 5 to slot 1, to turn "are" into "have" for tense 2. In row 4 the
  // gloss is dropped, so the index returns to 1 and no code is added.
  CheckAll({
      {.name = "1: over two, then a first adjective", .source = {"yli", " ", "kaksi"}, .target = {"over", " ", "two"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "over two", .ti = 1, .codes = "05",
       .extra = [] { stage09::NumberWordFlag = 1; }},
      {.name = "4: up front is dropped", .source = {"x", " ", "y"}, .target = {"x", " ", "up front"},
       .history = "01", .word_class = 8, .leaves = true, .ti = 1, .codes = "01"},
      {.name = "18: is getting", .source = {"poika", " ", "saa"}, .target = {"boy", " ", "get"}, .history = "01",
       .word_class = 3, .looked_up = "saada", .leaves = true, .slot = "is getting", .codes = "0188"},
      {.name = "25: is eating now", .source = {"x", " ", "poika", " ", "x", " ", "nyt"},
       .target = {"x", " ", "boy", " ", "eat"}, .history = "0801",
       .word_class = 3, .plural = 1, .looked_up = "y", .previous_class = 1, .leaves = true, .slot = "is eating",
       .codes = "080188"},
      {.name = "25a: eats, of a habit", .source = {"x", " ", "poika", " ", "x"}, .target = {"x", " ", "boy", " ", "eat"},
       .history = "0801",
       .word_class = 3, .plural = 1, .looked_up = "y", .previous_class = 1, .leaves = true, .slot = "eats",
       .codes = "080103"},
      {.name = "26: they are before a perfect", .source = {"he", " ", "x", " ", "y"},
       .target = {"they are", " ", "x", " ", "walk"}, .history = "0101", .word_class = 3, .tense = 2,
       .looked_up = "z", .at = 1, .at_text = "they have"},
  }, NumberMergesVerbClosesIng);
}

// A moved adverb brings no code of its own: it shares the verb's slot, so history 0103 is still
// 0103 after "quickly run".
TEST(StageNineAdjectives, Rules) {
  // Row 10 also loses the "to" of "to run" when the adverb goes in front. Row 24 folds slots 1, 3
  // and 5 into slot 1: the numeral's 05 goes, the 01 of "in house" stays, and the "pr" tag is
  // blanked.
  CheckAll({
      {.name = "1: an adjective", .source = {"suuri"}, .target = {"big"}, .word_class = 5, .leaves = true,
       .codes = "05"},
      {.name = "10: the adverb goes before the verb", .source = {"x", " ", "juosta", " ", "nopeasti"},
       .target = {"x", " ", "to run", " ", "quickly"}, .history = "0103", .word_class = 5, .genitive = 1,
       .leaves = true, .slot = "quickly run", .ti = 3, .codes = "0103"},
      // The noun with the preposition keeps its code, so the codes stay in
      // step with the slots.
      {.name = "24: three days in the house", .source = {"talossa", " ", "kolme", " ", "päivää"_cp},
       .target = {"in house", " ", "three", " ", "days"}, .history = "0105", .tags = "prNu", .plural = 1,
       .leaves = true, .slot = "three days in house", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "  "},
  }, AdjectivesAdverbsNames);
}

// The first row is the one that does not leave: its verb is put into the future in place, because
// of the word ahead, and the word is still unfinished afterwards.
TEST(StageNineFuture, Rules) {
  // In rule 9 the index goes from 5 to 3 and history 0101 becomes 0105. Rule 11 pulls "ja" into
  // the noun's slot, so the source index ends at 3. The rows of rule 30 show both places for an
  // adverb: before a plain verb, as in "often goes", but after a leading "is", as in "is also
  // good".
  CheckAll({
      {.name = "1: will be chosen", .source = {"valitaan", " ", "jäseneksi"_cp}, .target = {"is chosen"},
       .word_class = 3, .looked_up = "x", .slot = "will be chosen"},
      {.name = "3: 5 thousand", .source = {"5", " ", "tuhatta"}, .target = {"5", " ", "thousand"}, .history = "05",
       .tags = "Nu", .word_class = 5, .leaves = true, .slot = "5 thousand", .ti = 1},
      // The merged slot takes the modifier's code.
      {.name = "9: Matti's big", .source = {"x", " ", "Matin", " ", "suuren"}, .target = {"x", " ", "Matti", " ", "big"},
       .history = "0101", .word_class = 5, .genitive = 1, .genitive_before = 1, .leaves = true,
       .slot = "Matti's big", .ti = 3, .codes = "0105"},
      {.name = "11: a noun before - ja", .source = {"kauppa", "- ", "ja", " ", "x"}, .target = {"trade"},
       .leaves = true, .slot = "trade and", .codes = "01", .si_after = 3},
      {.name = "30: often before the verb", .source = {"x", " ", "y", " ", "usein"},
       .target = {"x", " ", "goes", " ", "often"}, .history = "0103", .word_class = 8, .leaves = true,
       .slot = "often goes", .ti = 3, .codes = "0103"},
      {.name = "30: also after is", .source = {"x", " ", "y", " ", "myös"_cp},
       .target = {"x", " ", "is good", " ", "also"}, .history = "0103", .word_class = 8, .leaves = true,
       .slot = "is also good", .ti = 3},
  }, FutureNumeralsAdverbPlacement);
}

}  // namespace
}  // namespace parlento::test
