// The fifth block of the fourth stage: genitive joins, passives and word
// fixes.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Positions count from 1 and include the separators, so words sit at 1, 3 and 5 and a merge of two
// neighbours ends with ti at 1. The history holds two digits per word and none for separators. A
// word that leaves can add its own pair: history 95 followed by a verb of class 3 gives 9503. A
// row that does not leave keeps the current word out of codes.
TEST(StageFourGenitiveJoins, WillNotAndMerges) {
  // In the first row "is not Matti" gives up its verb: position 1 keeps " Matti", blank included,
  // and the current slot becomes "will not come". The comma row repeats the words with ", "
  // between them and expects no change, so the separator is part of the condition. In the rows
  // with ja, the word at source position 5 is consumed: si ends at 5 and "and" is attached to the
  // slot, as in "new house and".
  CheckAll({
      {.name = "is not and a present verb: will not", .target = {"is not Matti", " ", "come"}, .history = "95",
       .word_class = 3, .leaves = true, .slot = "will not come", .codes = "9503", .at = 1, .at_text = " Matti"},
      {.name = "after a comma nothing changes", .target = {"is not Matti", ", ", "come"}, .history = "95",
       .word_class = 3, .slot = "come", .at = 1, .at_text = "is not Matti"},
      {.name = "others before a noun", .target = {"others", " ", "house"}, .at = 1, .at_text = "other"},
      {.name = "part of and a noun for from", .target = {"part of", " ", "house"}, .pending = "from",
       .leaves = true, .slot = "part of the house", .ti = 1},
      {.name = "would be before a perfect", .target = {"would be", " ", "done"}, .word_class = 3, .tense = 2,
       .at = 1, .at_text = "would have"},
      {.name = "and after a hyphen joins its first half", .source = {"puu", "- ", "ja"},
       .target = {"wood", "- ", "and"}, .word_class = 8, .leaves = true, .slot = "wood- and", .ti = 1},
      {.name = "once again inside a being phrase", .target = {"is being built", " ", "once again"},
       .word_class = 8, .leaves = true, .slot = "is once again being built", .ti = 1},
      {.name = "a genitive after its modifier takes and", .source = {"uuden", " ", "talon", " ", "ja", " ", "auton"},
       .target = {"new", " ", "house"}, .history = "05", .tags = "g1", .genitive = 1, .leaves = true,
       .slot = "new house and", .ti = 1, .codes = "01", .si_after = 5},
      {.name = "a noun after a genitive before ja", .source = {"Matin", " ", "auto", " ", "ja", " ", "talo"},
       .target = {"Matti", " ", "car"}, .history = "01", .tags = "g1", .leaves = true, .slot = "car and",
       .codes = "0101", .at = 1, .at_text = "Matti's", .si_after = 5},
      {.name = "the same after a plural genitive", .source = {"poikien", " ", "auto", " ", "ja", " ", "talo"},
       .target = {"boys", " ", "car"}, .history = "01", .tags = "g1", .plural_subject = 1, .leaves = true,
       .at = 1, .at_text = "boys'"},
      {.name = "Them before a noun", .target = {"Them", " ", "houses"}, .at = 1, .at_text = "these"},
      {.name = "a verb as typed after to be", .target = {"to be able", " ", "go"}, .word_class = 3, .leaves = true,
       .slot = "to go"},
      {.name = "of before a verb goes", .source = {"osa", " ", "tehd\xE4"}, .target = {"part of", " ", "do"},
       .word_class = 3, .looked_up = "tekee", .at = 1, .at_text = "part"},
      {.name = "when and an -ing gloss", .target = {"when going"}, .word_class = 3, .slot = "going",
       .pending_after = "as", .class_after = 2},
      {.name = "a pending would", .target = {"go"}, .word_class = 3, .pending = "would", .leaves = true,
       .slot = "would go", .codes = "03"},
      {.name = "referring after a noun for to is a phrase", .target = {"house", " ", "referring"},
       .history = "01", .word_class = 8, .previous_pending = "to", .class_after = 2},
  }, GenitiveJoinsPassivesWordFixes);
}

// Source words are spelled with one byte per letter, so ä is \xE4. A hex escape takes in all hex
// digits that follow it, so a new word with a letter from a to f straight after ä must be split
// into two literals. Initialisers must also keep the order in which the fields are declared, for
// instance source before target and history before tags.
TEST(StageFourGenitiveJoins, PossessivesParticiples) {
  // Merging also shortens the history. With "in house", "three" and "room" the history 0105 and
  // the tags prNu describe two words; the result "three rooms in house" stands at position 1 and
  // one pair, 88, is left. Replacing "his" drops its pair in the same way, from 0398 to 03. For
  // toimia the slot reads "task" in the singular, and the plural is carried by plural_after = 1.
  CheckAll({
      {.name = "a small genitive after a verb before a name", .source = {"n\xE4ki", " ", "veljen", " ", "Matin"},
       .target = {"saw", " ", "brother", " ", "Matti"}, .history = "0301", .genitive = 1, .codes = "0388"},
      {.name = "the in place of a possessive after a verb", .target = {"saw", " ", "his", " ", "house"},
       .history = "0398", .genitive = 1, .slot = "the house", .ti = 3, .codes = "03"},
      {.name = "is not after a noun before the full stop: there is nx", .source = {"rahaa", " ", "ei ole", "."},
       .target = {"money", " ", "is not"}, .history = "01", .word_class = 8, .leaves = true,
       .slot = "there is nx money", .ti = 1},
      {.name = "then is since", .target = {"then"}, .word_class = 8, .slot = "since"},
      {.name = "by and -ing is finished", .target = {"by doing"}, .word_class = 9, .leaves = true, .codes = "88"},
      {.name = "toimia after a verb is tasks", .source = {"aloittaa", " ", "toimia"}, .target = {"start", " ", "function"},
       .history = "03", .word_class = 3, .slot = "task", .class_after = 1, .plural_after = 1},
      {.name = "a participle in -man after a genitive", .source = {"Matin", " ", "tekem\xE4n"},
       .target = {"Matti", " ", "made by"}, .history = "01", .tags = "g1", .word_class = 8, .leaves = true,
       .slot = "made", .codes = "0105", .tag_at = 3, .tag_text = "g1"},
      {.name = "pay after a prepositional noun", .target = {"in house", " ", "pay"}, .history = "01",
       .word_class = 3, .previous_pending = "in", .slot = "cost"},
      {.name = "once after a numeral", .target = {"three", " ", "once"}, .history = "05", .tags = "Nu",
       .word_class = 8, .slot = "time"},
      {.name = "alkaen after a noun for from", .source = {"maanantaista", " ", "alkaen"},
       .target = {"Monday", " ", "starting"}, .history = "01", .word_class = 8, .previous_pending = "from",
       .leaves = true, .slot = "starting Monday", .ti = 1, .codes = "88"},
      {.name = "a modifier in -sen before a modifier takes ly", .source = {"kohtuullisen", " ", "kokoinen"},
       .target = {"reasonable", " ", "sized"}, .history = "05", .word_class = 5, .at = 1, .at_text = "reasonablely"},
      {.name = "a perfect in by after a genitive", .target = {"Matti", " ", "play by"}, .history = "01",
       .tags = "g1", .word_class = 3, .tense = 2, .leaves = true, .slot = "played by", .codes = "0103",
       .tag_at = 3, .tag_text = "pp"},
      {.name = "a noun after a prepositional numeral phrase", .source = {"talossa", " ", "kolme", " ", "huonetta"}, .target = {"in house", " ", "three", " ", "room"}, .history = "0105", .tags = "prNu", .looked_up = "huone", .leaves = true, .slot = "three rooms in house", .ti = 1, .codes = "88"},
  }, GenitiveJoinsPassivesWordFixes);
}

// Several glosses here depend on the word before. With history 29, takaa turns from "from behind"
// of class 8 into "guarantee" of class 3, while uhkaa after a modifier keeps "threat". Such
// unchanged rows guard against a condition that is too wide, so keep them when a rule is extended.
TEST(StageFourGenitiveJoins, GenitiveJoinsAndGlosses) {
  // "Matti and" followed by another genitive becomes one slot at position 1, and that slot must
  // carry the tag g1, so the pair as a whole still counts as a genitive. The parenthesis row keeps
  // the separator in the text: "organisation", " (" and "un" give "organisation (un", with the
  // closing bracket still to come from the source. The extra lambda fills the shared
  // PostpositionList for its row, with a blank on both sides of the word.
  CheckAll({
      {.name = "a genitive after a genitive X and", .target = {"Matti and", " ", "Liisa"}, .history = "01",
       .genitive = 1, .genitive_before = 1, .leaves = true, .slot = "Matti and Liisa", .ti = 1, .tag_at = 1,
       .tag_text = "g1"},
      {.name = "two genitives in a row", .target = {"Finland", " ", "bank"}, .history = "01", .tags = "g1",
       .genitive = 1, .leaves = true, .slot = "Finland bank", .ti = 1},
      {.name = "Oy:n after a name", .source = {"Nokia", " ", "Oy:n", " ", "tulos"}, .target = {"Nokia"},
       .word_class = 2, .slot = "Nokia Ltd", .si_after = 3},
      {.name = "head before a hyphen", .source = {"p\xE4\xE4", "- ", "ja"}, .target = {"head"}, .slot = "main"},
      {.name = "a word in parentheses joins the noun", .source = {"j\xE4rjest\xF6", " (", "yk", ") "},
       .target = {"organisation", " (", "un"}, .history = "01", .leaves = true, .slot = "organisation (un",
       .ti = 1},
      {.name = "X and before a noun and a postposition", .source = {"koira", " ", "kissan", " ", "vieress\xE4"},
       .target = {"dog and", " ", "cat"}, .history = "01", .codes = "88",
       .extra = [] { PostpositionList = " vieress\xE4 "; }},
      {.name = "takaa is guarantee", .source = {"se", " ", "takaa"}, .target = {"it", " ", "from behind"},
       .history = "29", .word_class = 8, .slot = "guarantee", .class_after = 3},
      {.name = "uhkaa after a modifier stays", .source = {"suuri", " ", "uhkaa"}, .target = {"big", " ", "threat"},
       .history = "05", .previous_class = 5, .slot = "threat"},
  }, GenitiveJoinsPassivesWordFixes);
}

}  // namespace
}  // namespace parlento::test
