// The eleventh stage's coordinated pairs ("kissa ja koira"), repeated case
// endings, genitive and number merges.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::CoordinationNumberMerges;

// Rules here compare the current word with what earlier words left in shared values, so a row that
// needs LastPendingNounEnding or SubjectPossessive sets it in .extra. The ending "ssa" counts as
// the same as the "ssä" of the village word, so both nouns go under one "in"; after "lla" the
// first noun's 01 becomes 88. The perfect row reaches from slot 5 back to slot 1. In the strings,
// \xE4 is ä as one byte; a hex escape swallows every hex digit after it, so a new word with a
// letter from a to f there needs its literal split.
TEST(StageElevenCoordination, EndingsGenitivesAndNumbers) {
  CheckAll({
      {.name = "one preposition from two spellings: the first noun absorbed", .source = {"talolla", " ", "kyl\xE4ss\xE4"},
       .target = {"house", " ", "village"}, .history = "01", .pending = "at", .previous_pending = "at",
       .codes = "88", .extra = [] { LastPendingNounEnding = "lla"; }},
      {.name = "the same spelling: both under one preposition", .source = {"talossa", " ", "kyl\xE4ss\xE4"},
       .target = {"house", " ", "village"}, .history = "01", .pending = "in", .previous_pending = "in",
       .leaves = true, .slot = "in house village", .ti = 1, .codes = "01",
       .extra = [] { LastPendingNounEnding = "ssa"; }},
      {.name = "a longer preposition takes in both nouns", .source = {"talossa", " ", "edess\xE4"},
       .target = {"house", " ", "door"}, .history = "01", .pending = "in front of", .previous_pending = "in",
       .leaves = true, .slot = "in front of house door", .ti = 1,
       .extra = [] { LastPendingNounEnding = "xxx"; }},
      {.name = "after ... goes in front with a comma", .source = {"talon", " ", "j\xE4lkeen"},
       .target = {"house", " ", "after the war"}, .history = "01", .word_class = 81, .previous_pending = "in",
       .leaves = true, .slot = "after the war, house", .ti = 1, .codes = "88"},
      {.name = "an adjective and noun move in front of the prepositional noun",
       .source = {"talossa", " ", "iso", " ", "huone"}, .target = {"in the house", " ", "big", " ", "room"},
       .history = "0105", .tags = "pr  ", .leaves = true, .slot = "big room in the house", .ti = 1, .codes = "01"},
      {.name = "a number and its noun in one slot, plural", .source = {"3", " ", "talo"}, .target = {"3", " ", "house"},
       .history = "05", .tags = "Nu", .slot = "3 house", .ti = 1, .codes = "", .plural_after = 1},
      {.name = "is four slots back before a perfect", .source = {"x", " ", "y", " ", "z"},
       .target = {"is", " ", "he", " ", "done"}, .history = "9529", .word_class = 3, .tense = 2, .at = 1,
       .at_text = "has"},
      {.name = "tapaa after a number is ways", .source = {"kolmella", " ", "tapaa"}, .target = {"three", " ", "meet"},
       .history = "05", .tags = "Nu", .word_class = 3, .slot = "way", .class_after = 1, .plural_after = 1},
      // At the first word there is no number before it: the list read the
      // tag before the first slot, failed and so turned every "tapaa" there
      // into "way".
      {.name = "tapaa opening the sentence stays meet", .source = {"tapaa", " ", "x"}, .target = {"meet"},
       .word_class = 3, .slot = "meet", .class_after = 3},
      {.name = "a verb after must not", .source = {"x", " ", "tule"}, .target = {"must not", " ", "come"},
       .history = "78", .word_class = 3, .leaves = true, .codes = "7803"},
      {.name = "a genitive after a noun that is not one", .source = {"x", " ", "talon"}, .target = {"dog", " ", "house"},
       .history = "01", .genitive = 1, .leaves = true, .codes = "0101", .tag_at = 3, .tag_text = "g1"},
      {.name = "did there stay", .source = {"x"}, .target = {"did there stay"}, .word_class = 8, .leaves = true,
       .slot = "did", .codes = "88", .check = [] { EXPECT_EQ(DeferredWord.str(), "stay"); }},
      {.name = "a noun after a negation", .source = {"ei", " ", "talo"}, .target = {"not", " ", "house"},
       .history = "78", .leaves = true, .codes = "7801"},
      {.name = "a possessive before an adjective and its noun", .source = {"x", " ", "uudessa", " ", "talossaan"},
       .target = {"saw", " ", "new", " ", "house"}, .history = "0305", .pending = "his", .leaves = true,
       .slot = "his new house", .ti = 3, .codes = "03", .pending_after = "",
       .extra = [] { SubjectPossessive = "his"; }},
      {.name = "a noun with a pending word is no genitive", .source = {"x"}, .target = {"house"}, .genitive = 1,
       .pending = "in", .check = [] { EXPECT_EQ(fi_en::G(0).get().value(), 0); }},
  }, CoordinationNumberMerges);
}

// "kissa ja koira": the pairs joined need the dictionary (the sentences on
// the real data show them); these rows need no look-up.
TEST(StageElevenCoordination, PairsThatAreNotJoined) {
  // In the first three rows .si_after equals the position of the current word, which shows that
  // neither the conjunction nor the second noun was consumed; both are still to be read. The comma
  // row also ends with an empty history although the word is finished. In the number row "and"
  // already stands as 88 in 0588. Joining "5", "and" and "6" removes both codes and brings the
  // slot back to 1, and the second "ja" stays unread in the source.
  CheckAll({
      {.name = "a comma before the conjunction: no pair, the word finished without a code",
       .source = {"kissa", ", ", "ja", " ", "koira"}, .target = {"cat"}, .leaves = true, .slot = "cat", .ti = 1,
       .codes = "", .si_after = 1},
      {.name = "\xF6it\xE4 after the conjunction: no pair", .source = {"p\xE4ivi\xE4", " ", "ja", " ", "\xF6it\xE4"},
       .target = {"days"}, .leaves = true, .slot = "days", .si_after = 1},
      {.name = "a lower-case word before a capitalised one: no pair", .source = {"x", " ", "kissa", " ", "ja", " ", "Koira"},
       .target = {"y", " ", "cat"}, .history = "03", .leaves = true, .slot = "cat", .si_after = 3},
      {.name = "two numbers around an absorbed and", .source = {"5", " ", "ja", " ", "6", " ", "ja", " ", "x"},
       .target = {"5", " ", "and", " ", "6"}, .history = "0588", .slot = "5 and 6",
       .ti = 1, .codes = ""},
  }, CoordinationNumberMerges);
}

}  // namespace
}  // namespace parlento::test
