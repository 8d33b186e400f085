// Genitive chains, perfect negation, coordination and word-specific rewrites.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks GenitiveChainsPerfectNegation, whose rules often repair a slot already written once the
// current word shows what it meant. A perfect after "are not" turns slot 1 into "have not", and
// "they show" before "to have been" becomes "they seem", keeping the subject. Rule 12 reads ahead
// instead: a number after "year" joins the slot and the source position goes from 1 to 3, while
// "aikana" is left for its own turn. When one preposition is pending for both words, rule 15
// writes it once, giving "in big house" in slot 1 under the single code 01.
TEST(SubStageGenitiveChains, Rules) {
  CheckAll(
      {
          {.name = "2: minut valittiin: I was", .source = {"minut", " ", "valittiin"}, .target = {"me", " ", "chosen"},
           .word_class = 3, .tense = 1, .previous_looked_up = "minut", .at = 1, .at_text = "I was"},
          {.name = "3: antaa periksi: submit", .source = {"antaa", " ", "x", " ", "periksi"}, .target = {"give"},
           .si = 1, .slot = "submit", .class_after = 88, .source_at = 5, .source_text = ""},
          {.name = "5: could be and a participle", .source = {"voisi", " ", "x", " ", "tehd\xE4"},
           .target = {"could be", " ", "x", " ", "open"}, .word_class = 3, .leaves = true, .ti = 3, .at = 1,
           .at_text = "could be opened"},
          {.name = "7: not be with the negation", .source = {"ei", " ", "olla"}, .target = {"not", " ", "can be"},
           .history = "78", .slot = "can not be", .codes = "88", .at = 1, .at_text = ""},
          {.name = "9: an adjective after be is finished", .source = {"x", " ", "y"}, .target = {"can be", " ", "big"},
           .word_class = 5, .leaves = true, .codes = "05"},
          {.name = "10: are not before a perfect", .source = {"x", " ", "y"}, .target = {"are not", " ", "done"},
           .word_class = 3, .tense = 2, .at = 1, .at_text = "have not"},
          {.name = "10: is not at the end of the slot", .source = {"x", " ", "y"}, .target = {"it is not", " ", "done"},
           .word_class = 3, .tense = 2, .at = 1, .at_text = "it has not"},
          {.name = "11: is is the auxiliary", .source = {"on"}, .target = {"is"}, .word_class = 3, .leaves = true,
           .codes = "95"},
          {.name = "12: year and 1995", .source = {"vuoden", " ", "1995"}, .target = {"year"}, .si = 1, .genitive = 1,
           .slot = "year 1995", .si_after = 3},
          {.name = "12: also year and 2000", .source = {"vuoden", " ", "2000"}, .target = {"year"}, .si = 1,
           .genitive = 1, .slot = "year 2000", .si_after = 3},
          {.name = "12: not a word", .source = {"vuoden", " ", "aikana"}, .target = {"year"}, .si = 1, .genitive = 1,
           .slot = "year", .si_after = 1},
          {.name = "13: a noun before ja is finished", .source = {"talo", " ", "ja"}, .target = {"house"}, .si = 1,
           .leaves = true, .codes = "01"},
          {.name = "15: the same preposition twice", .source = {"isossa", " ", "talossa"},
           .target = {"in big", " ", "house"}, .history = "01", .pending = "in", .previous_pending = "in",
           .leaves = true, .slot = "in big house", .ti = 1, .codes = "01"},
          {.name = "18: show before to have is seem, the subject kept", .source = {"x", " ", "y"},
           .target = {"they show", " ", "to have been"}, .history = "03", .word_class = 3, .leaves = true,
           .codes = "0388", .at = 1, .at_text = "they seem"},
          {.name = "18: showed is seemed", .source = {"x", " ", "y"}, .target = {"showed", " ", "to have been"},
           .history = "03", .word_class = 3, .leaves = true, .at = 1, .at_text = "seemed"},
          {.name = "20: a postposition after a noun and a numeral", .source = {"a", " ", "b", " ", "c"},
           .target = {"in house", " ", "five", " ", "after"}, .history = "0105", .tags = "prNu", .word_class = 81,
           .leaves = true, .ti = 3, .at = 1, .at_text = "after in house"},
      },
      GenitiveChainsPerfectNegation);
}

}  // namespace
}  // namespace parlento::test
