// The closing block of the eighth stage: numerals, "of the" phrases,
// quantity nouns, compounds and the last verb forms.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::NounPhrasesNumbers;

// Number words are known by the tag "Nu", but digits need no tag: "five" with the tag and a plain
// "5" both turn the singular "house" into "houses", join it in slot 1 and leave the single code
// "01". Case 1 replaces "Nu" with "g1" for a genitive numeral and sets the plural for the noun to
// come. Case 30 joins without finishing: "about" loses its "05", so "0105" shrinks to "01", and
// the joined "about five" in slot 3 has yet to get its own code. Case 3 moves the plural out of
// the text: "rights" becomes "right" with the plural flag set.
TEST(StageEightNumerals, NumeralsAndQuantities) {
  CheckAll({
      {.name = "1: a genitive numeral", .source = {"viiden", " ", "talon"}, .target = {"five", " ", "house"},
       .history = "05", .tags = "Nu", .genitive = 1, .tag_at = 1, .tag_text = "g1", .plural_after = 1},
      {.name = "2: and not in two slots", .source = {"x", " ", "eikä"_cp}, .target = {"x", " ", "and not"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "not", .ti = 5, .codes = "018878", .at = 3,
       .at_text = "and"},
      {.name = "3: rights: a plural right", .source = {"oikeudet"}, .target = {"rights"}, .slot = "right",
       .class_after = 1, .plural_after = 1},
      {.name = "4: a negative number", .source = {"-5"}, .target = {"-5"}, .word_class = 5, .leaves = true,
       .codes = "05"},
      {.name = "12: couple: couple of", .source = {"pari"}, .target = {"couple"}, .leaves = true,
       .slot = "couple of", .codes = "05"},
      {.name = "30: about and a number word", .source = {"x", " ", "noin", " ", "viisi"},
       .target = {"x", " ", "about", " ", "five"}, .history = "0105", .word_class = 5, .slot = "about five", .ti = 3,
       .codes = "01", .tag_at = 3, .tag_text = "Nu"},
      {.name = "35: a numeral and its noun", .source = {"viisi", " ", "taloa"}, .target = {"five", " ", "house"},
       .history = "05", .tags = "Nu", .looked_up = "talo", .leaves = true, .slot = "five houses", .ti = 1, .codes = "01"},
      {.name = "40: digits and a partitive singular", .source = {"5", " ", "taloa"}, .target = {"5", " ", "house"},
       .history = "05", .looked_up = "talo", .leaves = true, .slot = "5 houses", .ti = 1, .codes = "01"},
  }, NounPhrasesNumbers);
}

// The tag "g1" decides the word order. With it, "Matti" and "house" turn round into "house of the
// Matti", coded "88"; without it, "stone" and "house" keep their order and the code "01". Case 9
// does the same over three slots and drops the 's first, so that possession is not expressed
// twice. Several rules reach back to an earlier slot: "you do not get" becomes "you must not" once
// a verb follows, and "took" or "take" becomes "clashed" or "clash", keeping its tense. In case 33
// the pending "its" is cleared when it is written, so it cannot appear again.
TEST(StageEightNumerals, GenitivePhrasesAndVerbs) {
  CheckAll({
      {.name = "5: a phrase opening the sentence is lowered", .source = {"Talossa"}, .target = {"In the house"},
       .word_class = 9, .slot = "in the house"},
      {.name = "7: do not get before a verb: must not", .source = {"x", " ", "mennä"_cp},
       .target = {"you do not get", " ", "go"}, .history = "01", .word_class = 3, .leaves = true, .codes = "0103",
       .at = 1, .at_text = "you must not"},
      {.name = "9: genitive, adjective, noun", .source = {"Matin", " ", "uusi", " ", "talo"},
       .target = {"Matti's", " ", "new", " ", "house"}, .history = "0105", .tags = "g1", .leaves = true,
       .slot = "new house of the Matti", .ti = 1, .codes = "88"},
      {.name = "13: function before punctuation: action", .source = {"toiminto", "."}, .target = {"function"},
       .slot = "action", .class_after = 1},
      {.name = "15: was pending before a perfect", .source = {"hän"_cp, " ", "tehnyt"}, .target = {"he", " ", "paint"},
       .history = "29", .word_class = 3, .tense = 2, .pending = "was", .leaves = true, .slot = "was painted",
       .codes = "2903", .tag_at = 3, .tag_text = "pp"},
      {.name = "21: a ready phrase", .source = {"x", " ", "hyvin"}, .target = {"x", " ", "well"}, .history = "01",
       .word_class = 8, .leaves = true, .codes = "0188"},
      {.name = "22: genitive and noun: of the", .source = {"Matin", " ", "talo", " ", "on"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .leaves = true,
       .slot = "house of the Matti", .ti = 1, .codes = "88"},
      {.name = "23: two untagged nouns", .source = {"kivi", " ", "talo"}, .target = {"stone", " ", "house"},
       .history = "01", .leaves = true, .slot = "stone house", .ti = 1, .codes = "01"},
      {.name = "28: took together: clashed", .source = {"poliisi", " ", "otti", " ", "yhteen"},
       .target = {"police", " ", "took", " ", "together"}, .history = "0103", .word_class = 9, .leaves = true,
       .ti = 3, .at = 3, .at_text = "clashed"},
      {.name = "28: take together: clash", .source = {"x", " ", "ottaa", " ", "yhteen"},
       .target = {"x", " ", "take", " ", "together"}, .history = "0103", .word_class = 9, .leaves = true,
       .at = 3, .at_text = "clash"},
      {.name = "32: towards the house", .source = {"talo", " ", "kohti"}, .target = {"house", " ", "towards"},
       .history = "01", .word_class = 9, .leaves = true, .slot = "towards the house", .ti = 1, .codes = "88"},
      {.name = "33: the subject's possessive and its noun", .source = {"sen", " ", "talo"},
       .target = {"its", " ", "house"}, .history = "98", .pending = "its", .leaves = true, .slot = "its house",
       .ti = 1, .codes = "01", .pending_after = ""},
      {.name = "37: were: an auxiliary", .source = {"x", " ", "olivat"}, .target = {"x", " ", "were"},
       .history = "01", .word_class = 95, .leaves = true, .codes = "0195"},
      {.name = "38: a base form after an absorbed word", .source = {"x", " ", "mennä"_cp}, .target = {"x", " ", "go"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "to go", .codes = "8803"},
  }, NounPhrasesNumbers);
}

}  // namespace
}  // namespace parlento::test
