// The fourteenth stage as a whole: a word no rule finishes reaches the
// chain end exactly once; the stage is strict, so a failing read ends it
// with what it did so far and no code for the word; and the places where
// the rules as first written ended the stage for an ordinary word now
// give the word its code.
#include "engine/procedures.h"
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// Runs the whole stage on the case.
bool WholeStage() {
  ApplyFiEnRulesStage14();
  return true;
}

TEST(StageFourteenFrame, HandsOnOrEndsStrictly) {
  CheckAll({
      // A verb after a pronoun: no rule ends it; the chain end appends "03".
      {.name = "plain verb reaches the chain end once", .source = {"me", " ", "menemme"}, .target = {"we", " ", "go"}, .history = "29", .word_class = 3, .looked_up = "x", .leaves = true, .slot = "go", .ti = 3, .codes = "2903"},
      // 15 reads S(SI + 2) past the last source slot: the stage ends there,
      // with no code for the word and nothing else done.
      {.name = "a read past the arrays ends the stage without a code", .source = {"x"}, .target = {"x"}, .history = "01", .word_class = 1, .pending = "on", .leaves = true, .codes = "01", .extra = [] { SourceIndex = 1999; }},
      // 10 finishes a noun after a function word with "01"; later rules and
      // the chain end do not add another code.
      {.name = "a finishing rule appends its code only", .source = {"ja", " ", "talo"}, .target = {"and", " ", "house"}, .history = "88", .word_class = 1, .looked_up = "talo", .leaves = true, .codes = "8801"},
  }, WholeStage);
}

TEST(StageFourteenFrame, OrdinaryWordsAlwaysGetTheirCode) {
  CheckAll({
      // "kohti" opening the sentence: the genitive flag before it is not
      // read (it ended the stage), and the word gets its code.
      {.name = "kohti as the first word", .source = {"kohti", " ", "taloa"}, .target = {"towards"}, .word_class = 9, .leaves = true, .codes = "09"},
      // A perfect with two letters for a source word: rule 1 of the last
      // block no longer ends the stage at its Mid.
      {.name = "a two-letter perfect", .source = {"x", " ", "ui", " ", "y"}, .target = {"x", " ", "swum"}, .history = "01", .word_class = 3, .tense = 2, .pending = "has", .previous_pending = "in", .looked_up = "x", .leaves = true, .codes = "0103"},
      // The comparative rule reads the word four slots on only inside the
      // arrays: "much" at source slot 1999 is finished by the chain end.
      {.name = "much near the end of the arrays", .source = {"x"}, .target = {"much"}, .word_class = 8, .looked_up = "x", .leaves = true, .codes = "08", .extra = [] { SourceIndex = 1997; }},
  }, WholeStage);
}

}  // namespace
}  // namespace parlento::test
