// The ninth block: dates, fixed words, possession sentences, names; the
// tenth: postpositions, questions, agreement, number words.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::DatesPossessionNames;
using stage13::QuestionsAgreement;

// Finnish has no verb for "have": the owner stands in a case that gives a pending "with", followed
// by the verb "to be". Rule 9 turns the two into "father has", clears the pending word and moves
// the source index from 1 to 3. With another verb, as in "ajaa", the pending "with" must stay,
// since the phrase really means "with". "had" is the same for one or many owners, so the plural
// row expects no change.
TEST(StageThirteenPossession, Rules) {
  // Both rows of rule 1 join the month and the day and move the index to 3, but only the one with
  // a pending "on" finishes the word, with 05; the other adds no code and goes on to later rules.
  // Rule 2 picks between "order" and "space" from the following source word, so its two rows
  // differ only there. Row 5 also loses the capital: "Does" becomes "do".
  CheckAll(
      {
          {.name = "1: on May 5", .source = {"toukokuun", " ", "5", "."}, .target = {"may"}, .si = 1, .word_class = 1,
           .pending = "on", .leaves = true, .slot = "on May 5", .codes = "05", .tag_at = 1, .tag_text = "pr",
           .si_after = 3},
          {.name = "1: no pending word: joined and on", .source = {"toukokuu", " ", "5", "."}, .target = {"may"},
           .si = 1, .word_class = 1, .slot = "May 5", .codes = "", .si_after = 3},
          {.name = "2: tilaa: space", .source = {"tilaa", " ", "auto"}, .target = {"order"}, .si = 1, .word_class = 3,
           .slot = "space", .class_after = 2},
          {.name = "2: not before a genitive", .source = {"tilaa", " ", "talon"}, .target = {"order"}, .si = 1,
           .word_class = 3, .slot = "order"},
          {.name = "5: does for many: do", .source = {"x", " ", "y"}, .target = {"Does", " ", "boys"}, .history = "95",
           .plural = 1, .at = 1, .at_text = "do"},
          {.name = "9: father has", .source = {"Is\xE4ll\xE4", " ", "on", " ", "auto"}, .target = {"father"}, .si = 1,
           .pending = "with", .leaves = true, .slot = "father has", .codes = "88", .pending_after = "", .si_after = 3},
          {.name = "9: had stays had for many", .source = {"is\xE4ll\xE4", " ", "oli", " ", "auto"},
           .target = {"father"}, .si = 1, .plural = 1, .pending = "with", .leaves = true, .slot = "father had",
           .codes = "88"},
          {.name = "9: another verb: nothing", .source = {"is\xE4ll\xE4", " ", "ajaa"}, .target = {"father"}, .si = 1,
           .pending = "with", .slot = "father", .pending_after = "with"},
          {.name = "10: is holding at the fifth slot", .source = {"a", " ", "b", " ", "c"},
           .target = {"he", " ", "is holding", " ", "it"}, .history = "2903", .word_class = 29, .at = 3,
           .at_text = "is considering"},
          {.name = "13: was after the first noun", .source = {"x", " ", "y"}, .target = {"boy", " ", "was good"},
           .history = "01", .word_class = 3, .codes = "88"},
          {.name = "18: two genitives in one slot", .source = {"x", " ", "y", " ", "z"},
           .target = {"x", " ", "Matti", " ", "Virtanen"}, .history = "8801", .genitive = 1, .genitive_before = 1,
           .leaves = true, .slot = "Matti Virtanen", .ti = 3, .tag_at = 3, .tag_text = "g1"},
      },
      DatesPossessionNames);
}

// SubjectPossessive links several of these rules: row 13 sets it to "their" for a plural "woman",
// and rows 14 and 15 read it to turn "he" into "she" or "they". Only whole words may be replaced;
// in "he took the book" the letters "he" inside "the" must stay.
TEST(StageThirteenQuestions, Rules) {
  // Rule 20 compares positions in the source. With NumeralSourceIndex at 1, a noun at 3 directly
  // follows the number and becomes plural; at 5, with an adjective between them, the flag stays 0.
  // The index lasts from word to word and is cleared by ResetSentenceState, so a row that needs it
  // sets it in .extra. Row 5 puts "does" before the subject in slot 3 and recodes 8801 as 8888,
  // leaving the verb itself unfinished.
  CheckAll(
      {
          {.name = "1: behind the house; a comma after", .source = {"talon", " ", "takana", " ", "x"},
           .target = {"house", " ", "behind"}, .history = "01", .word_class = 81, .genitive_before = 1, .leaves = true,
           .slot = "behind house", .ti = 1, .codes = "88", .source_at = 4, .source_text = ", "},
          {.name = "2: year 1990", .source = {"vuoden", " ", "1990"}, .target = {"year", " ", "1990"}, .history = "01",
           .word_class = 5, .genitive_before = 1, .leaves = true, .slot = "year 1990", .ti = 1},
          {.name = "5: what does the boy eat", .source = {"Mit\xE4", " ", "poika", " ", "sy\xF6", "?"},
           .target = {"What", " ", "boy", " ", "eat"}, .history = "8801", .word_class = 3, .codes = "8888", .at = 3,
           .at_text = "does the boy"},
          {.name = "6: a subject pronoun", .source = {"h\xE4n"}, .target = {"he"}, .word_class = 29, .leaves = true,
           .codes = "29"},
          {.name = "8: the first is before a perfect: has", .source = {"x", " ", "on", " ", "y"},
           .target = {"x", " ", "is", " ", "do"}, .history = "7895", .word_class = 3, .tense = 2, .at = 3,
           .at_text = "has"},
          {.name = "14: she for he, not inside the", .source = {"x"}, .target = {"he took the book"}, .word_class = 8,
           .slot = "she took the book", .extra = [] { SubjectPossessive = "her"; }},
          {.name = "15: they for he", .source = {"x"}, .target = {"he took"}, .word_class = 8, .slot = "they took",
           .extra = [] { SubjectPossessive = "their"; }},
          {.name = "13: woman, plural: their", .source = {"x"}, .target = {"woman"}, .plural = 1,
           .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
          {.name = "20: a noun after a number word is plural", .source = {"kolme", " ", "taloa"},
           .target = {"three", " ", "house"}, .history = "05", .plural_after = 1,
           .extra = [] { NumeralSourceIndex = 1; }},
          {.name = "20: not two words after it", .source = {"kolme", " ", "isoa", " ", "taloa"},
           .target = {"three", " ", "big", " ", "house"}, .history = "0505", .plural_after = 0,
           .extra = [] { NumeralSourceIndex = 1; }},
      },
      QuestionsAgreement);
}

}  // namespace
}  // namespace parlento::test
