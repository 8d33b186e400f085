// The sixth block of the fourth stage: postpositions, numeral joins,
// verb forms and word fixes.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Runs table rows through PostpositionsNumeralsVerbForms, which moves Finnish postpositions to
// their English place and picks word forms from the neighbouring slots. "house", tagged g1, and
// "over" share slot 1 as "over the house", with code 88 in place of 01. A merge need not finish
// the word: "commercial activity" goes back to slot 1 with empty codes, as its own pair is still
// to be added, while "Matti and Liisa" is finished with 01. In the vaikuttaa row hyvältä turns
// "impact on", two words back, into "seem" and clears the pending "from", since "seem" takes a
// modifier without it.
TEST(StageFourPostpositions, PostpositionsAndJoins) {
  CheckAll({
      {.name = "syötti after a noun is fed", .source = {"kala", " ", "sy\xF6tti"}, .target = {"fish", " ", "bait"},
       .history = "01", .slot = "feed", .class_after = 3, .tense_after = 1},
      {.name = "impact on and a modifier in -lta: seem", .source = {"vaikuttaa", " ", "x", " ", "hyv\xE4lt\xE4"},
       .target = {"impact on", " ", "x", " ", "good"}, .history = "0388", .word_class = 5, .pending = "from",
       .pending_after = "", .at = 1, .at_text = "seem"},
      {.name = "Kela with a capital", .source = {"Kela"}, .target = {"coil"},
       .slot = "Department of Work and Pensions"},
      {.name = "kela in lower case stays", .source = {"kela"}, .target = {"coil"}, .slot = "coil"},
      {.name = "kohteita after a genitive", .source = {"hy\xF6kk\xE4yksen", " ", "kohteita"},
       .target = {"attack", " ", "points"}, .history = "01", .tags = "g1", .slot = "base", .class_after = 1,
       .plural_after = 1},
      {.name = "a gloss in by after a genitive goes in front", .source = {"poliisin", " ", "toimesta"},
       .target = {"police", " ", "done by"}, .history = "01", .tags = "g1", .word_class = 8, .leaves = true,
       .slot = "done by police", .ti = 1, .codes = "88"},
      {.name = "an adverb in -sti after noun and verb", .source = {"mies", " ", "juoksi", " ", "nopeasti"},
       .target = {"man", " ", "ran", " ", "fast"}, .history = "0103", .word_class = 5, .class_after = 8},
      {.name = "yli after a genitive: over the", .source = {"talon", " ", "yli"}, .target = {"house", " ", "over"},
       .history = "01", .tags = "g1", .word_class = 8, .leaves = true, .slot = "over the house", .ti = 1,
       .codes = "88"},
      {.name = "a verb after -sesti is finished", .source = {"huolellisesti", " ", "tekee"},
       .target = {"carefully", " ", "does"}, .history = "05", .word_class = 3, .leaves = true, .codes = "0503"},
      {.name = "a small genitive before a capitalised one", .source = {"veljen", " ", "Matin"},
       .target = {"brother", " ", "Matti"}, .history = "01", .tags = "g1", .genitive = 1, .codes = "88"},
      {.name = "an untagged X and before a genitive", .target = {"dog and", " ", "cat"}, .history = "01",
       .genitive = 1, .codes = "88"},
      {.name = "can two words back finishes the verb", .target = {"can", " ", "house", " ", "go"},
       .history = "0301", .word_class = 3, .previous_pending = "in", .leaves = true, .codes = "030103"},
      {.name = "a verb as typed after a prepositional noun", .source = {"x", " ", "y", " ", "menn\xE4"},
       .target = {"a", " ", "house", " ", "go"}, .history = "0501", .word_class = 3, .previous_pending = "in",
       .leaves = true, .slot = "to go"},
      {.name = "to be and a translative modifier", .source = {"tulla", " ", "isoksi"},
       .target = {"to be very", " ", "big"}, .history = "05", .word_class = 5, .pending = "to be",
       .leaves = true, .slot = "to be very big", .ti = 1, .codes = "05"},
      {.name = "two genitives with and", .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188",
       .tags = "g1", .genitive = 1, .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "a modifier in -llista joins its noun", .source = {"kaupallista", " ", "toimintaa"},
       .target = {"commercial", " ", "activity"}, .history = "05", .pending = "in",
       .slot = "commercial activity", .ti = 1, .codes = ""},
  }, PostpositionsNumeralsVerbForms);
}

// Verb forms settled by a neighbour, and pending words. A new reading of an earlier word also
// rewrites its pair: "older" before a verb becomes "parent" and its 05 becomes 01, so later rules
// see a noun. muisti after "man" becomes "remember" with class 3 and tense 1; the past is kept in
// the tense, not in the text. When the verb is finished here, its form is written out: "walk" with
// tense 1 and pending "he" ends as "he walked" with code 03 and tag pt. In tammi- ja the hyphen is
// the separator at source index 2, so "january and" uses up ja at index 3.
TEST(StageFourPostpositions, VerbsAndPendingWords) {
  CheckAll({
      {.name = "a verb after have is a perfect", .target = {"would have", " ", "go"}, .word_class = 3,
       .tense_after = 2},
      {.name = "a to be phrase for a translative is a noun", .source = {"opettajaksi", " ", "hyv\xE4"},
       .target = {"to be a teacher", " ", "good"}, .history = "05", .word_class = 5, .codes = "01"},
      {.name = "older before a verb is parent", .target = {"older", " ", "go"}, .history = "05", .word_class = 3,
       .codes = "01", .at = 1, .at_text = "parent"},
      {.name = "a held-back verb after the noun", .target = {"dog", " ", "here"}, .history = "01", .word_class = 8,
       .deferred_verb = "come", .at = 1, .at_text = "dog come"},
      {.name = "The part is some", .target = {"The part"}, .slot = "some"},
      {.name = "a word in -nsa after an absorbed word", .source = {"ja", " ", "talonsa"},
       .target = {"and", " ", "house"}, .history = "88", .leaves = true, .codes = "8801", .tag_at = 3,
       .tag_text = "g1"},
      {.name = "muisti after an untagged noun", .source = {"mies", " ", "muisti"}, .target = {"man", " ", "memory"},
       .history = "01", .slot = "remember", .class_after = 3, .tense_after = 1},
      {.name = "no from after kuulo-", .source = {"kuulostaa", " ", "hyv\xE4lt\xE4"}, .target = {"sound", " ", "good"},
       .history = "03", .word_class = 5, .pending = "from", .pending_after = ""},
      {.name = "have after a singular subject", .target = {"have done"}, .word_class = 3, .slot = "has done"},
      {.name = "a word in -nsa before as is absorbed", .source = {"talonsa", " ", "x"}, .target = {"house", " ", "x"},
       .history = "01", .pending = "as", .codes = "88"},
      {.name = "tammi- ja: january and", .source = {"tammi", "- ", "ja", " ", "helmikuu"}, .target = {"oak"},
       .slot = "january and", .si_after = 3, .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
      {.name = "tammi-helmikuu", .source = {"tammi-helmikuu"}, .target = {"oak february"},
       .slot = "january february"},
      {.name = "for years after from", .target = {"from 2000", " ", "for years"}, .slot = "to the year"},
      {.name = "a pronoun pending before a past verb", .target = {"walk"}, .word_class = 3, .tense = 1,
       .pending = "he", .leaves = true, .slot = "he walked", .codes = "03", .tag_at = 1, .tag_text = "pt"},
  }, PostpositionsNumeralsVerbForms);
}

// Numerals, agreement and readings as "should". A plural with "from" pending after a numeral means
// part of a group: "three", tagged Nu, and "house" give "three of the houses" with code 88. "two",
// "and" and "three" join under 05, the pair the first numeral had. "was" becomes "were" in two
// ways: through plural_subject with previous class 1 after "dogs", or through the "and" inside
// "Matti and Liisa", where no flag is set. An earlier slot can change while the current word
// waits: with "saw", "dog" and "here", slot 3 becomes "the dog" and 0301 becomes 0388, with no
// pair for "here" yet.
TEST(StageFourPostpositions, NumeralsAndAgreement) {
  CheckAll({
      {.name = "dropped after a comma is calculated", .source = {"x", ", ", "pudotti"},
       .target = {"x", ", ", "dropped"}, .slot = "calculate", .class_after = 3, .tense_after = 1},
      {.name = "a verb after of the and an absorbed word", .target = {"a", " ", "part of the", " ", "go"},
       .history = "0388", .word_class = 3, .leaves = true, .slot = "to go"},
      {.name = "a verb after of the for -minen", .source = {"lukeminen", " ", "alkaa"},
       .target = {"reading of the", " ", "start"}, .history = "01", .word_class = 3, .leaves = true,
       .slot = "will start"},
      {.name = "a verb after a numeral", .target = {"three", " ", "went"}, .history = "05", .tags = "Nu",
       .word_class = 3, .tense = 1, .leaves = true, .slot = "three of the went", .codes = "88"},
      {.name = "to have after a verb for a word in -n", .source = {"n\xE4ki", " ", "talon"},
       .target = {"saw", " ", "to have house"}, .history = "03", .word_class = 9, .slot = "house",
       .class_after = 5},
      {.name = "a plural for from after a numeral", .source = {"kolme", " ", "taloista"}, .target = {"three", " ", "house"}, .history = "05", .tags = "Nu", .plural = 1, .pending = "from", .looked_up = "talo", .leaves = true, .slot = "three of the houses", .codes = "88"},
      {.name = "does not support before a verb", .target = {"does not support", " ", "go"}, .history = "88",
       .word_class = 3, .at = 1, .at_text = "is not worth"},
      {.name = "two and three", .target = {"two", " ", "and", " ", "three"}, .history = "0588", .tags = "Nu",
       .word_class = 5, .leaves = true, .slot = "two and three", .ti = 1, .codes = "05"},
      {.name = "the before a noun after a verb", .target = {"saw", " ", "dog", " ", "here"}, .history = "0301",
       .word_class = 8, .codes = "0388", .at = 3, .at_text = "the dog"},
      {.name = "was after a plural noun", .target = {"dogs", " ", "was seen"}, .word_class = 3,
       .previous_class = 1, .plural_subject = 1, .slot = "were seen"},
      {.name = "was after X and Y", .target = {"Matti and Liisa", " ", "was here"}, .word_class = 3,
       .slot = "were here"},
      {.name = "would come before a verb is should", .target = {"would come", " ", "do"}, .word_class = 3,
       .leaves = true, .codes = "03", .at = 1, .at_text = "should"},
      {.name = "tulee before a verb is should", .source = {"tulee", " ", "tehd\xE4"}, .target = {"comes", " ", "do"},
       .word_class = 3, .leaves = true, .at = 1, .at_text = "should"},
      {.name = "a perfect in by", .target = {"play by"}, .word_class = 3, .tense = 2, .leaves = true,
       .slot = "played by", .codes = "03", .tag_at = 1, .tag_text = "pp"},
  }, PostpositionsNumeralsVerbForms);
}

}  // namespace
}  // namespace parlento::test
