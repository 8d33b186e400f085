// The fifth block: when-clauses, question words, numeral and genitive
// merges, possessive agreement.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::WhenClausesQuestionWords;

// Puts the fifth block through questions, dates, numerals and owners, where the right English
// depends on words some way off. A rule may change the question word in slot 1 while a later noun
// is in hand, or carry a waiting word over the subject to the front of the clause. Slot 1, ti and
// si are therefore checked as well as the slot in hand.
TEST(StageTwelveWhenClauses, QuestionsDatesNumerals) {
  // "What" takes "does" when a main verb such as "syö" follows the noun, but not before "on",
  // which forms its question by itself. For the date si runs from 1 to 5, using up "5." and
  // "päivänä". "house" is made plural behind a slot tagged "Nu", starting from the looked-up
  // "talo" and not the partitive "taloa". The waiting "when" has to go before the subject, so the
  // verb is merged back into slot 1 with code 03.
  CheckAll({
      {.name = "Mitä koira syö?", .source = {"Mit\xE4", " ", "koira", " ", "sy\xF6", "?"},
       .target = {"What", " ", "dog"}, .at = 1, .at_text = "What does"},
      {.name = "not before 'on'", .source = {"Mit\xE4", " ", "koira", " ", "on", "?"}, .target = {"What", " ", "dog"},
       .leaves = true, .slot = " the dog", .at = 1, .at_text = "What"},
      {.name = "a preposition inside the sentence", .source = {"x", " ", "puutarhassa"},
       .target = {"x", " ", "In the garden"}, .word_class = 9, .slot = "in the garden"},
      {.name = "a one-word target keeps its capital", .source = {"x", " ", "Helsingiss\xE4"},
       .target = {"x", " ", "Helsinki"}, .word_class = 9, .slot = "Helsinki"},
      {.name = "a date", .source = {"toukokuun", " ", "5.", " ", "p\xE4iv\xE4n\xE4", " ", "x"},
       .target = {"May"}, .si = 1, .slot = "on the 5. of May", .class_after = 8, .si_after = 5},
      {.name = "viisi taloa", .source = {"viisi", " ", "taloa"}, .target = {"five", " ", "house"}, .history = "05",
       .tags = "Nu", .looked_up = "talo", .leaves = true, .slot = "five houses", .ti = 1, .codes = "01"},
      {.name = "kun poika hyppäsi", .source = {"poika", " ", "hypp\xE4si"}, .target = {"boy", " ", "jump"}, .history = "01",
       .word_class = 3, .tense = 1, .pending = "when", .leaves = true, .slot = "when the boy jumped", .ti = 1,
       .codes = "03"},
  }, WhenClausesQuestionWords);
}

// What stands in the slot before, or earlier in the same slot, decides these cases, including when
// it is empty.
TEST(StageTwelveWhenClauses, QuestionWordsAndOwners) {
  // The noun after "what" gets its article with a leading blank, which the expected text " the
  // house" keeps. "his" is changed to the subject's "her" inside a phrase, as in "in his house",
  // but not at its start. For the owner, "Matti" and "house" share slot 1 afterwards and the code
  // 01 gives way to 88.
  CheckAll({
      {.name = "a noun after a question word", .source = {"mit\xE4", " ", "talo"}, .target = {"what", " ", "house"},
       .history = "01", .leaves = true, .slot = " the house", .codes = "0101"},
      // An empty slot before is no question word.
      {.name = "an empty slot before", .source = {"x", " ", "talo"}, .target = {"", " ", "house"}, .history = "01",
       .slot = "house"},
      // The owner's tag is blanked whole, not left as " 1".
      {.name = "Matin talo", .source = {"Matin", " ", "talo"}, .target = {"Matti", " ", "house"}, .history = "01",
       .tags = "g1", .leaves = true, .slot = "Matti's house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  ",
       .extra = [] { gen(2) = 1; }},
      {.name = "his opening the phrase stays", .source = {"x"}, .target = {"his house"}, .word_class = 9,
       .slot = "his house", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "... his house ... of a female subject", .source = {"x"}, .target = {"in his house"},
       .word_class = 9, .slot = "in her house", .extra = [] { SubjectPossessive = "her"; }},
  }, WhenClausesQuestionWords);
}

}  // namespace
}  // namespace parlento::test
