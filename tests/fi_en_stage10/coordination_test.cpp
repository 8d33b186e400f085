// Genitive and coordination merges, negation and agreement: the stage's
// last rules.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::CoordinationMergesNegation;

// Exercises the rule function that closes the tenth stage, on merges, on negation with its
// auxiliaries, and on a few single words. The rules read the class history from its end, two
// characters to a word, and rewrite it along with the slots, so the expected codes matter as much
// as the expected text.
TEST(StageTenCoordination, Merges) {
  // Plain "cats and dogs" gives up both codes and does not leave, so the phrase is still without a
  // code; the genitive pair leaves and is stored as 01. "building of the house" swaps the order of
  // its two slots and takes 88 in place of the genitive's 01.
  CheckAll({
      {.name = "cats and dogs", .source = {"kissat", " ", "ja", " ", "koirat"}, .target = {"cats", " ", "and", " ", "dogs"},
       .history = "0188", .slot = "cats and dogs", .ti = 1, .codes = ""},
      {.name = "Matti's and Liisa's", .source = {"Matin", " ", "ja", " ", "Liisan"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .word_class = 2, .genitive = 1,
       .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      // The genitive loses its tag; its code stays a code.
      {.name = "a small genitive before a capitalised one", .source = {"x", " ", "Matin"},
       .target = {"house", " ", "Matti"}, .history = "01", .tags = "g1", .word_class = 2, .genitive = 1,
       .codes = "01", .tag_at = 1, .tag_text = "  "},
      {.name = "building of the house", .source = {"talon", " ", "rakentamista"}, .target = {"house", " ", "building"},
       .history = "01", .tags = "g1", .previous_class = 1, .leaves = true, .slot = "building of the house",
       .ti = 1, .codes = "88"},
  }, CoordinationMergesNegation);
}

// The negation's slot is emptied, not removed, when "not" moves into the verb, and its 78 becomes
// 88, so the later slots and codes keep their places.
TEST(StageTenCoordination, NegationAndAuxiliaries) {
  // In 0781 the characters 78 stand side by side but belong to the codes 07 and 81, so a search
  // that ignored the two-character step would see a negation there. A split-off "has" or "have"
  // takes slot 3 with code 95 and pushes the participle to slot 5.
  CheckAll({
      {.name = "not go", .source = {"x"}, .target = {"not go"}, .word_class = 3, .tense = 1, .slot = "go", .ti = 3,
       .codes = "78", .at = 1, .at_text = "not"},
      {.name = "does not go", .source = {"poika", " ", "ei", " ", "mene"}, .target = {"boy", " ", "not", " ", "go"},
       .history = "0178", .word_class = 3, .leaves = true, .slot = "does not go", .codes = "018803", .at = 3,
       .at_text = ""},
      {.name = "no negation across two codes", .source = {"a", " ", "b", " ", "mene"},
       .target = {"a", " ", "b", " ", "go"}, .history = "0781", .word_class = 3, .codes = "0781", .at = 3,
       .at_text = "b"},
      {.name = "has before -nut", .source = {"poika", " ", "tullut"}, .target = {"boy", " ", "come"}, .history = "01",
       .word_class = 3, .tense = 2, .slot = "come", .ti = 5, .codes = "0195", .at = 3, .at_text = "has"},
      {.name = "have before -neet", .source = {"pojat", " ", "tulleet"}, .target = {"boys", " ", "come"},
       .history = "01", .word_class = 3, .tense = 2, .at = 3, .at_text = "have"},
  }, CoordinationMergesNegation);
}

// These rows hang on the exact spelling of the source word.
TEST(StageTenCoordination, WordRepairs) {
  // The ending "lla" after the number triggers the highway phrase and uses up the number, while
  // "llä" leaves the gloss alone.
  CheckAll({
      {.name = "on the highway number 12", .source = {"valtatie", " ", "12:lla"}, .target = {"highway"},
       .slot = "on the highway number 12", .class_after = 8, .si_after = 3},
      {.name = "12:llä does not", .source = {"valtatie", " ", "12:llä"_cp}, .target = {"highway"}, .slot = "highway"},
      {.name = "fear", .source = {"pelkää"_cp}, .target = {"play"}, .word_class = 3, .tense = 1, .slot = "fear"},
  }, CoordinationMergesNegation);
}

}  // namespace
}  // namespace parlento::test
