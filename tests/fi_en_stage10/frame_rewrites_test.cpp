// The tenth stage's frame, its tests made one by one, and the five
// rewrites single rules hand work to.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage10;

// A test counted when it is made.
int made = 0;
// Tests the tenth stage at three levels: the WHEN condition, the whole stage run on one word, and
// five rewrites called directly. A test inside WHEN comes out true, false or failed, and Counted
// shows how many were made by raising a shared counter. The rewrites work on the laid-out slots;
// four of them report through WordDoneFlag, so small wrappers turn that flag into the yes or no
// that CheckAll compares.
Tri Counted(Tri t) {
  ++made;
  return t;
}

// A failed test is not the same as a false one: false skips the rule's actions, failure runs them.
TEST(StageTenTests, AreMadeOneByOne) {
  struct Row {
    const char* name;
    Tri first, second;
    Tri::Value verdict;
    // WHEN has to put off its second operand. Plain function arguments would both be evaluated
    // before the call, and the count would be 2 in each row.
    int tests_made;
  };
  // In the fourth row the second test is false, yet the verdict is kFail after one test: the
  // failure settles the matter before the second is looked at.
  const Row rows[] = {
      {"both hold", true, true, Tri::kTrue, 2},
      {"the first false ends the rule", false, true, Tri::kFalse, 1},
      {"the second false", true, false, Tri::kFalse, 2},
      {"a first that cannot be made runs the actions at once", Tri::Fail(), false, Tri::kFail, 1},
      {"a second that cannot be made", true, Tri::Fail(), Tri::kFail, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The counter outlives the loop pass; without this the second row would start from the 2 of
    // the first.
    made = 0;
    EXPECT_EQ(WHEN(Counted(r.first), Counted(r.second)).value(), r.verdict);
    EXPECT_EQ(made, r.tests_made);
  }
}

// A guard before a read of the slot before keeps the read from being made
// at the first word: "must not" there is no word before a noun.
TEST(StageTenTests, AGuardKeepsAReadBeforeTheFirstSlotFromBeingMade) {
  // With a single word the target index is 1, so TI - 2 points to slot -1.
  LayOut({.source = {"talo"}, .target = {"house"}, .word_class = 1});
  // TI > 2 is false at 1, which ends the condition before the read.
  EXPECT_EQ(WHEN(TI > 2, T(TI - 2) == "must not").value(), Tri::kFalse);
  // The same two tests the other way round: the read comes first and cannot be made, so the
  // verdict is kFail and the guard is never reached.
  EXPECT_EQ(WHEN(T(TI - 2) == "must not", TI > 2).value(), Tri::kFail);
}

// A word no rule finishes runs through the stage and down the chain once:
// one code more for it.
TEST(StageTenFrame, AWordNoRuleFinishesIsHandedOnOnce) {
  // The history holds one code, for "boy"; "fast" in slot 3 is the word being worked on.
  LayOut({.source = {"poika", " ", "x"}, .target = {"boy", " ", "fast"}, .history = "01", .word_class = 4});
  ApplyFiEnRulesStage10();
  // Two characters from before plus two for this word make 4; handing the word on twice would give
  // 6.
  EXPECT_EQ(ClassHistory.str().size(), 4u);
  // The index still points to the word itself.
  EXPECT_EQ(TargetIndex.Int(), 3);
  EXPECT_EQ(Slot(3), "fast");
}

// A done flag already set when the sub-stage runs ends the stage there.
TEST(StageTenFrame, ASetDoneFlagEndsTheStageAtTheSubStage) {
  LayOut({.source = {"poika", " ", "x"}, .target = {"boy", " ", "fast"}, .history = "01", .word_class = 4});
  // Stands in for a rule that has already finished the word.
  WordDoneFlag = 1;
  ApplyFiEnRulesStage10();
  // The layout is that of the test before, but no code is added, which shows that the rest of the
  // chain was not run.
  EXPECT_EQ(ClassHistory.str(), "01");
}

// The rewrite is given the shared flag and the wrapper reads the same flag back; a value above
// zero counts as leaving.
bool RunMergePossessive() {
  MergePossessivePhrase(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

TEST(StageTenRewrites, MergePossessivePhrase) {
  // A pending phrase of two words joins when its preposition already opens the slot before: "with
  // their" fits "with friends" but not "to friends". The result has neither a second "with" nor
  // "their". A single word such as "his" has no preposition to compare and joins in any case,
  // while "with " with its closing blank does not join, though the slot does begin with "with".
  CheckAll({
      {.name = "with their", .source = {"ystävien", " ", "kanssaan"}, .target = {"with friends", " ", "house"},
       .history = "01", .pending = "with their", .leaves = true, .slot = "with friends house", .ti = 1,
       .codes = "01"},
      {.name = "another preposition", .source = {"ystävien", " ", "kanssaan"}, .target = {"to friends", " ", "house"},
       .history = "01", .pending = "with their", .slot = "house", .ti = 3},
      {.name = "one word joins whatever the slot holds", .source = {"a", " ", "b"}, .target = {"car", " ", "door"},
       .history = "01", .pending = "his", .leaves = true, .slot = "car door"},
      {.name = "a pending word ending in a blank", .source = {"a", " ", "b"}, .target = {"with car", " ", "door"},
       .history = "01", .pending = "with ", .slot = "door"},
  }, RunMergePossessive);
}

// This rewrite sets no done flag: it changes an auxiliary in an earlier slot and leaves the
// current word open, so the wrapper returns kGoOn and no row sets leaves.
bool RunPerfect() {
  RewriteAuxiliariesToPerfect();
  return kGoOn;
}

TEST(StageTenRewrites, RewriteAuxiliariesToPerfect) {
  // Tense 2 is the trigger: the first and last rows have the same words, and without the tense
  // "why do you" stays. In the third row the auxiliary is in slot 1 and the verb in slot 5; "did"
  // becomes "had" while the "is" before it is kept.
  CheckAll({
      {.name = "why do you", .source = {"a", " ", "b"}, .target = {"why do you", " ", "go"}, .history = "95",
       .word_class = 3, .tense = 2, .at = 1, .at_text = "why have you"},
      {.name = "do not at the start stays", .source = {"a", " ", "b"}, .target = {"do not", " ", "go"},
       .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "do not"},
      {.name = "an absorbed slot four back keeps is, not did", .source = {"a", " ", "b", " ", "c"},
       .target = {"it is and it did so", " ", "x", " ", "go"}, .history = "8801", .word_class = 3, .tense = 2,
       .at = 1, .at_text = "it is and it had so"},
      {.name = "no perfect", .source = {"a", " ", "b"}, .target = {"why do you", " ", "go"}, .history = "95",
       .word_class = 3, .at = 1, .at_text = "why do you"},
  }, RunPerfect);
}

bool RunNegated() {
  BuildNegatedAuxiliary(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

TEST(StageTenRewrites, BuildNegatedAuxiliary) {
  // Tense 1 gives "did not"; otherwise the plural subject flag chooses between "do not" and "does
  // not". The auxiliary goes into the slot of "not", whose code turns from 78 to 88 before the
  // verb adds 03: 0178 becomes 018803. A pending "can" takes the auxiliary's place and is still
  // pending afterwards, but in the past it stops the rewrite and 0178 stays as it was.
  CheckAll({
      {.name = "present, singular", .source = {"poika", " ", "ei", " ", "tule"},
       .target = {"boy", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .leaves = true,
       .codes = "018803", .at = 3, .at_text = "does not"},
      {.name = "present, plural", .source = {"pojat", " ", "eivät", " ", "tule"},
       .target = {"boys", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .plural_subject = 1,
       .leaves = true, .at = 3, .at_text = "do not"},
      {.name = "simple past", .source = {"poika", " ", "ei", " ", "tullut"},
       .target = {"boy", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .tense = 1,
       .leaves = true, .at = 3, .at_text = "did not"},
      {.name = "a pending can stays", .source = {"poika", " ", "ei", " ", "voi"},
       .target = {"boy", " ", "not", " ", "go"}, .history = "0178", .word_class = 3, .pending = "can",
       .leaves = true, .pending_after = "can", .at = 3, .at_text = "can not"},
      {.name = "a pending word in the past", .source = {"poika", " ", "ei", " ", "x"},
       .target = {"boy", " ", "not", " ", "go"}, .history = "0178", .word_class = 3, .tense = 1, .pending = "can",
       .codes = "0178", .at = 3, .at_text = "not"},
  }, RunNegated);
}

bool RunReorder() {
  ReorderInitialGenitivePhrase(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

// The rewrite turns a whole opening phrase round into slot 1: head first, then the genitive after
// "of", then the phrase with the preposition.
TEST(StageTenRewrites, ReorderInitialGenitivePhrase) {
  // A singular head gets "of the", a plural one plain "of". With a modifier the index falls from 7
  // to 1 instead of from 5 to 1. The histories that qualify here are 8801 and, with a modifier,
  // 880105; 018801 ends in the same codes but has one more in front, so nothing moves.
  CheckAll({
      {.name = "singular", .source = {"Talossa", " ", "Matin", " ", "ovi", " ", "on"},
       .target = {"in the house", " ", "Matti's", " ", "door"}, .history = "8801", .tags = "prg1", .leaves = true,
       .slot = "door of the Matti's in the house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  ",
       .source_at = 6, .source_text = ", "},
      {.name = "plural", .source = {"talossa", " ", "Matin", " ", "ovet", " ", "on"},
       .target = {"in the house", " ", "Matti's", " ", "doors"}, .history = "8801", .tags = "prg1", .plural = 1,
       .leaves = true, .slot = "doors of Matti's in the house"},
      {.name = "with a modifier", .source = {"talossa", " ", "Matin", " ", "vanha", " ", "ovi"},
       .target = {"in the house", " ", "Matti's", " ", "old", " ", "door"}, .history = "880105", .tags = "prg1",
       .leaves = true, .slot = "old door of the Matti's in the house", .ti = 1},
      // The head noun takes its capital before it joins its modifier.
      {.name = "with a modifier, a capital", .source = {"talossa", " ", "Matin", " ", "vanha", " ", "Kirkko"},
       .target = {"in the house", " ", "Matti's", " ", "old", " ", "church"}, .history = "880105", .tags = "prg1",
       .leaves = true, .slot = "old Church of the Matti's in the house", .ti = 1},
      // The sentence's own closing mark stays: only a blank becomes a comma.
      {.name = "the full stop stays", .source = {"talossa", " ", "Matin", " ", "ovi", "."},
       .target = {"in the house", " ", "Matti's", " ", "door"}, .history = "8801", .tags = "prg1", .leaves = true,
       .source_at = 6, .source_text = "."},
      {.name = "a longer history", .source = {"a", " ", "b", " ", "c"}, .target = {"x", " ", "y", " ", "z"},
       .history = "018801", .tags = "prg1", .slot = "z", .ti = 5},
  }, RunReorder);
}

bool RunAdverb() {
  PlaceMannerAdverb(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

// Two things hold the adverb in place here: a verb typed in its looked-up form, and a word of
// class 8 instead of 5.
TEST(StageTenRewrites, PlaceMannerAdverb) {
  // "juoksee" differs from its looked-up "juosta", so the adverb goes in front; where the source
  // itself reads "juosta" it stays in slot 3. With a verb gloss of two words the first must be an
  // auxiliary: "is going" opens up to "is quickly going", "ran away" does not. The merged slot
  // keeps the verb's 03.
  CheckAll({
      {.name = "before a one-word verb", .source = {"juoksee", " ", "nopeasti"}, .target = {"runs", " ", "quickly"},
       .history = "03", .word_class = 5, .previous_looked_up = "juosta", .leaves = true, .slot = "quickly runs",
       .ti = 1, .codes = "03"},
      {.name = "after an auxiliary", .source = {"menee", " ", "nopeasti"}, .target = {"is going", " ", "quickly"},
       .history = "03", .word_class = 5, .leaves = true, .slot = "is quickly going"},
      {.name = "after a verb that is no auxiliary", .source = {"juoksi", " ", "nopeasti"},
       .target = {"ran away", " ", "quickly"}, .history = "03", .word_class = 5, .slot = "quickly", .ti = 3},
      {.name = "a verb in its own form", .source = {"juosta", " ", "nopeasti"}, .target = {"run", " ", "quickly"},
       .history = "03", .word_class = 5, .previous_looked_up = "juosta", .slot = "quickly"},
      {.name = "a ready word", .source = {"juoksee", " ", "nopeasti"}, .target = {"runs", " ", "quickly"},
       .history = "03", .word_class = 8, .slot = "quickly"},
  }, RunAdverb);
}

}  // namespace
}  // namespace parlento::test
