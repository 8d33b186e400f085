// Name and genitive merges, negated perfects and agreement.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::NameMergesNegatedPerfects;

// The first two rows are successive steps of one sentence: "3 and" is the slot the first produces
// and the input the second starts from, with .si already at 5. In the name row the g1 tag on slot
// 3 goes with the added 's, and the name's 01 leaves the history, so 0301 becomes 03. In the last
// row the plural turns the opening article "a" into "the", and the rest of the gloss, "banana
// split", must come through unchanged.
TEST(StageTenNameMerges, JoinsAndNumbers) {
  CheckAll({
      {.name = "3 and", .source = {"3", " ", "ja", " ", "4"}, .target = {"3", " ", "and"}, .history = "05",
       .word_class = 8, .leaves = true, .slot = "3 and", .ti = 1},
      {.name = "3 and 4", .source = {"3", " ", "ja", " ", "4"}, .target = {"3 and", " ", "4"}, .si = 5,
       .history = "05", .word_class = 5, .leaves = true, .slot = "3 and 4", .ti = 1, .codes = "05"},
      {.name = "Matti's own", .source = {"näkee", " ", "Matin", " ", "oma"}, .target = {"sees", " ", "Matti", " ", "own"},
       .history = "0301", .tags = "  g1", .word_class = 5, .genitive = 1, .slot = "Matti's own", .ti = 3,
       .codes = "03"},
      {.name = "the big houses", .source = {"isot", " ", "talot"}, .target = {"a banana split", " ", "houses"},
       .history = "05", .plural = 1, .leaves = true, .slot = "the banana split houses", .ti = 1, .codes = "01"},
  }, NameMergesNegatedPerfects);
}

// A capital alone does not make a name: "Walk" moves to class 2, but the longer "Go Home" is only
// lower-cased. Agreement follows plural_subject, giving "is" without it and "are" with it. The
// perfect rows change an earlier slot: "is no" two words back becomes "has not" inside its phrase,
// and "no" standing for "ei" becomes "has not" while its 78 turns into 88. "olivat" is stored
// under 95, although it came in as class 3.
TEST(StageTenNameMerges, VerbsAndAgreement) {
  CheckAll({
      {.name = "a one-word verb gloss with a capital is a name", .source = {"x"}, .target = {"Walk"},
       .word_class = 3, .slot = "Walk", .class_after = 2},
      {.name = "a verb gloss of several words is lower-cased", .source = {"x"}, .target = {"Go Home"},
       .word_class = 3, .slot = "go home"},
      // Only the "be" that opens the gloss agrees.
      {.name = "be after a singular noun", .source = {"poika", " ", "olla", " ", "x"},
       .target = {"boy", " ", "be able to be seen"}, .history = "01", .word_class = 3, .leaves = true,
       .slot = "is able to be seen", .codes = "0103"},
      {.name = "be after a plural noun", .source = {"pojat", " ", "olla", " ", "x"}, .target = {"boys", " ", "be happy"},
       .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "are happy"},
      {.name = "is no before a perfect", .source = {"a", " ", "b", " ", "c"}, .target = {"there is no", " ", "x", " ", "made"},
       .history = "0101", .word_class = 3, .tense = 2, .at = 1, .at_text = "there has not"},
      {.name = "no after ei", .source = {"a", " ", "ei", " ", "c"}, .target = {"boy", " ", "no", " ", "made"},
       .history = "0178", .word_class = 3, .tense = 2, .codes = "0188", .at = 3, .at_text = "has not"},
      {.name = "olivat", .source = {"olivat"}, .target = {"be"}, .word_class = 3, .leaves = true, .slot = "were",
       .codes = "95"},
  }, NameMergesNegatedPerfects);
}

// The two "older" rows share history and class, so only the digit "2" against the word "kaksi"
// separates "parent" from "older". In the sell row the rule looks two words ahead, past "hyvin",
// and empties "kaupaksi" at source position 5, because its meaning is already in "sell".
TEST(StageTenNameMerges, GlossRepairs) {
  CheckAll({
      {.name = "older after a number", .source = {"2", " ", "vanhempaa"}, .target = {"2", " ", "older"},
       .history = "29", .word_class = 5, .slot = "parent", .class_after = 1, .plural_after = 1},
      {.name = "older after a word", .source = {"kaksi", " ", "vanhempaa"}, .target = {"two", " ", "older"},
       .history = "29", .word_class = 5, .slot = "older"},
      {.name = "peninsula opening the sentence", .source = {"Niemi"}, .target = {"peninsula"}, .slot = "niemi",
       .class_after = 2},
      {.name = "go sell", .source = {"menee", " ", "hyvin", " ", "kaupaksi"}, .target = {"go"}, .word_class = 8,
       .slot = "sell", .source_at = 5, .source_text = ""},
  }, NameMergesNegatedPerfects);
}

}  // namespace
}  // namespace parlento::test
