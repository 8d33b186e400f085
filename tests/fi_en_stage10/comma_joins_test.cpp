// Comma joins, word repairs, participle clauses and to-infinitives.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::CommaJoinsParticiples;

// Runs one rule function of the tenth stage over three tables: joins of neighbouring nouns and
// modifiers, the form of a verb after a modal or an adjective, and repairs of single glosses. What
// a rule does depends on the slot before, the source word ahead and the pending preposition, so
// many rows come in pairs that change one of these and expect the rule to hold back.
TEST(StageTenCommaJoins, JoinsAndFirstWords) {
  // The comma decides the first pair: with it both names share slot 1 as "Helsinki, Finland", with
  // a blank the second stays in slot 3. A noun in the first slot ends with the single code 01 even
  // though the history held 0101 before the call. After a modifier the merged slot takes the
  // noun's code, so 05 becomes 01.
  CheckAll({
      {.name = "a capitalised noun after a comma", .source = {"Helsinki", ", ", "Suomi"},
       .target = {"Helsinki", ", ", "Finland"}, .history = "01", .word_class = 2, .leaves = true,
       .slot = "Helsinki, Finland", .ti = 1, .codes = "01"},
      {.name = "no comma, no join", .source = {"Helsinki", " ", "Suomi"}, .target = {"Helsinki", " ", "Finland"},
       .history = "01", .word_class = 2, .slot = "Finland", .ti = 3},
      {.name = "a noun opening the sentence", .source = {"talo"}, .target = {"house"}, .history = "0101",
       .leaves = true, .codes = "01"},
      {.name = "a genitive opening the sentence", .source = {"talon"}, .target = {"house"}, .genitive = 1,
       .leaves = true, .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "former and its noun", .source = {"entinen", " ", "presidentti"}, .target = {"former", " ", "president"},
       .history = "05", .leaves = true, .slot = "former president", .ti = 1, .codes = "01"},
      {.name = "a modifier and its noun", .source = {"vanha", " ", "talo"}, .target = {"old", " ", "house"},
       .history = "05", .leaves = true, .slot = "old house", .codes = "01"},
  }, CommaJoinsParticiples);
}

// The verb's own gloss is "go" in four of these rows; the word before it settles whether it gets a
// "to".
TEST(StageTenCommaJoins, VerbsAfterModalsAndTo) {
  // "capable" ends in the same letters as "is able" but has no blank before them, so its verb
  // stays bare. After "can" the verb also stays bare, even with "he" between them. A pending
  // "would be" is put in front of the participle and shares its slot.
  CheckAll({
      {.name = "two words after a modal", .source = {"voi", " ", "hän", " ", "mennä"},
       .target = {"can", " ", "he", " ", "go"}, .history = "9529", .word_class = 3, .leaves = true,
       .codes = "952903"},
      {.name = "is able", .source = {"pystyy", " ", "menemään"}, .target = {"is able", " ", "go"}, .history = "95",
       .word_class = 3, .leaves = true, .slot = "to go", .codes = "9503"},
      {.name = "capable has no blank", .source = {"x", " ", "menemään"}, .target = {"capable", " ", "go"},
       .history = "05", .word_class = 3, .slot = "go", .codes = "05"},
      {.name = "supposed", .source = {"pitäisi", " ", "mennä"}, .target = {"is supposed", " ", "go"},
       .history = "95", .word_class = 3, .leaves = true, .slot = "to go"},
      {.name = "would be before a participle", .source = {"olisi", " ", "tehty"}, .target = {"it", " ", "paint"},
       .history = "29", .word_class = 3, .tense = 2, .pending = "would be", .leaves = true,
       .slot = "would be painted", .codes = "2903"},
      {.name = "to have after is", .source = {"on", " ", "x"}, .target = {"is happy", " ", "to have won"},
       .history = "95", .word_class = 5, .leaves = true, .slot = "is happy to have won", .ti = 1},
  }, CommaJoinsParticiples);
}

// Repairs may touch the current slot, an earlier slot, the source or the pending word; apart from
// the 1990 row they leave the word unfinished.
TEST(StageTenCommaJoins, WordRepairs) {
  // A number after "during the year" is taken into the slot and the source index moves from 3 to
  // 5; the word "viisi" is not. In the "jälkeen" row the postposition is already in the gloss as
  // "after", so its source slot is emptied to keep it from being rendered twice, and the class
  // changes from 8 to 5.
  CheckAll({
      {.name = "during the year and a year", .source = {"se", " ", "aikana", " ", "1990"},
       .target = {"it", " ", "during the year"}, .history = "29", .word_class = 8, .leaves = true,
       .slot = "during the year 1990", .codes = "2988", .si_after = 5},
      {.name = "during the year and a word", .source = {"se", " ", "aikana", " ", "viisi"},
       .target = {"it", " ", "during the year"}, .history = "29", .word_class = 8, .slot = "during the year"},
      {.name = "a bit before jälkeen", .source = {"vähän", " ", "sen", " ", "jälkeen"_cp}, .target = {"A bit"},
       .word_class = 8, .slot = "little after", .class_after = 5, .source_at = 5, .source_text = ""},
      {.name = "an adessive before olla", .source = {"talolla", " ", "on"}, .target = {"house"}, .pending = "at",
       .pending_after = "on"},
      {.name = "must not before a noun", .source = {"ei", " ", "saa", " ", "x"}, .target = {"must not", " ", "x"},
       .history = "78", .word_class = 8, .at = 1, .at_text = "does not get"},
  }, CommaJoinsParticiples);
}

}  // namespace
}  // namespace parlento::test
