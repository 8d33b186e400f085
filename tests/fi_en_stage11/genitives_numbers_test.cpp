// The eleventh stage's rules on plural agreement, the translative, numbers,
// first merges, pending words and genitive merges.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::NumbersPluralsFirstMerges;
using stage11::PendingWordsGenitiveRewrites;
using stage11::PluralsGenitivesTranslative;

// The first row needs SFormNounIndex set to 1 so that it points at "houses" in slot 1. The two
// With rows show that the test ignores case but the replacement does not. In the translative row
// the genitive noun goes inside the phrase, between "to be" and "owner", with "the" added. In the
// pair row the pending "in" matches the preposition already in slot 1, so it is not repeated. The
// last two rows share every input but the first source word: "talossa" leaves the first noun's 01,
// and "talolla" turns it into 88.
TEST(StageElevenTranslative, AgreementGenitivesAndTheTranslative) {
  CheckAll({
      {.name = "is after a plural noun in the slot before", .source = {"talot", " ", "x"},
       .target = {"houses", " ", "is big"}, .history = "01", .word_class = 5, .slot = "are big",
       .extra = [] { SFormNounIndex = 1; }},
      {.name = "a genitive adjective joins its genitive noun", .source = {"ison", " ", "talon"},
       .target = {"big", " ", "house"}, .history = "05", .tags = "g1", .word_class = 5, .genitive = 1,
       .leaves = true, .slot = "big house", .ti = 1},
      {.name = "with before a pending at", .source = {"x", " ", "y"}, .target = {"with house", " ", "door"},
       .history = "01", .pending = "at", .at = 1, .at_text = "at house"},
      {.name = "a capital With is tested but not replaced", .source = {"x", " ", "y"},
       .target = {"With house", " ", "door"}, .history = "01", .pending = "at", .at = 1, .at_text = "With house"},
      {.name = "a genitive adjective after a verb", .source = {"x", " ", "ison"}, .target = {"saw", " ", "big"},
       .history = "03", .word_class = 5, .genitive = 1, .leaves = true, .codes = "0305", .tag_at = 3,
       .tag_text = "g1"},
      {.name = "the translative after a genitive, typed in -ksi", .source = {"talon", " ", "omistajaksi"},
       .target = {"house", " ", "to be owner"}, .history = "01", .tags = "g1", .word_class = 9, .leaves = true,
       .slot = "to be the house owner", .ti = 1, .codes = "88"},
      {.name = "a pair with the same preposition in front", .source = {"x", " ", "ja", " ", "pihassa"},
       .target = {"in the house", " ", "and", " ", "garden"}, .history = "0188", .pending = "in", .leaves = true,
       .slot = "in the house and garden", .ti = 1, .codes = "88"},
      {.name = "a perfect verb before a mark goes before the prepositional noun",
       .source = {"talossa", " ", "asunut", "."}, .target = {"in the house", " ", "live"}, .history = "01",
       .tags = "pr", .word_class = 3, .tense = 2, .previous_pending = "in", .leaves = true,
       .slot = "lived in the house", .ti = 1, .codes = "88"},
      {.name = "a singular genitive after a verb and a noun", .source = {"x", " ", "y", " ", "talon"},
       .target = {"saw", " ", "man", " ", "house"}, .history = "0301", .genitive = 1, .leaves = true,
       .codes = "030101", .tag_at = 5, .tag_text = "g1"},
      {.name = "two endings that differ before the last letter: absorbed", .source = {"talossa", " ", "kyl\xE4ss\xE4"},
       .target = {"house", " ", "village"}, .history = "01", .pending = "in", .previous_pending = "in",
       .codes = "01"},
      {.name = "two endings, the one before the last letter differs", .source = {"talolla", " ", "kyl\xE4ss\xE4"},
       .target = {"house", " ", "village"}, .history = "01", .pending = "in", .previous_pending = "in",
       .codes = "88"},
  }, PluralsGenitivesTranslative);
}

// Digits and number words part here: "12" takes the pending "in", code 05 and the Nu tag, while
// "twelve" stays bare. Some rows correct an earlier choice once the next word is known: "way"
// becomes "is meeting" and its code changes from 01 to 03, and "comes" becomes "will" while the
// pending "to" is cleared. The article of a partitive goes before the whole phrase, "a house
// roof". "vuoteen" puts "for" in front of the number and makes the noun plural. "being" after "in"
// is dropped, so the slot position returns to 1.
TEST(StageElevenNumbers, NumbersPluralsAndMerges) {
  CheckAll({
      {.name = "a number after a preposition", .source = {"12"}, .target = {"12"}, .word_class = 5, .pending = "in",
       .leaves = true, .slot = "in 12", .codes = "05", .tag_at = 1, .tag_text = "Nu"},
      {.name = "a number word is left to later rules", .source = {"kahteentoista"}, .target = {"twelve"},
       .word_class = 5, .pending = "in", .slot = "twelve"},
      {.name = "tapaa before a noun is meeting", .source = {"tapaa", " ", "miehen"}, .target = {"way", " ", "man"},
       .history = "01", .genitive = 1, .at = 1, .at_text = "is meeting", .check = [] { EXPECT_EQ(code(1).str(), "03"); }},
      {.name = "come before to is will", .source = {"tulee", " ", "tekem\xE4\xE4n"}, .target = {"comes", " ", "do"},
       .history = "03", .word_class = 3, .pending = "to", .pending_after = "", .at = 1, .at_text = "will"},
      {.name = "a number and its plural noun in one slot", .source = {"3", " ", "taloa"}, .target = {"3", " ", "houses"},
       .history = "05", .tags = "Nu", .plural = 1, .leaves = true, .slot = "3 houses", .ti = 1, .codes = "01"},
      {.name = "a number, a genitive and a noun", .source = {"3", " ", "miehen", " ", "talo"},
       .target = {"3", " ", "man", " ", "house"}, .history = "0501", .tags = "Nug1", .leaves = true,
       .slot = "3 man house", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "  "},
      {.name = "a partitive after a genitive takes its article", .source = {"talon", " ", "kattoa"},
       .target = {"house", " ", "roof"}, .history = "01", .tags = "g1", .looked_up = "katto", .leaves = true,
       .slot = "a house roof", .ti = 1},
      {.name = "is before a perfect verb is has", .source = {"x", " ", "tehnyt", " ", "y"}, .target = {"he is not", " ", "do"},
       .history = "29", .word_class = 3, .tense = 2, .at = 1, .at_text = "he has not"},
      {.name = "vuoteen after a number", .source = {"5", " ", "vuoteen"}, .target = {"5", " ", "year"},
       .history = "05", .leaves = true, .slot = "for 5 years", .ti = 1},
      {.name = "being after in is given up", .source = {"x", " ", "olemassa"}, .target = {"house", " ", "being"},
       .history = "01", .pending = "in", .leaves = true, .ti = 1},
      {.name = "is after an auxiliary before a mark is absorbed", .source = {"x", ", ", "y"}, .target = {"is", ", ", "go"},
       .history = "95", .word_class = 3, .check = [] { EXPECT_EQ(code(1).str(), "88"); }},
  }, NumbersPluralsFirstMerges);
}

// Two rows form a chain: "home- and" is made by reading past "ja", which moves .si to 3, and is
// then the input that "abroad" joins. The possession row reads ahead in the same way and consumes
// "on". In "se on." the verb is taken out of the source, so four tokens become two. The plural
// negation empties slot 1 and puts "not" after "are" in the verb's slot. In the row on stripped
// articles slot 1 loses "the" even though no join follows, so that change must survive a failed
// inner test.
TEST(StageElevenPending, PendingWordsAndGenitives) {
  CheckAll({
      {.name = "Se and a noun: the", .source = {"Se", " ", "talo"}, .target = {"it", " ", "house"}, .history = "29",
       .leaves = true, .slot = "the house", .ti = 1, .codes = "01"},
      {.name = "a final past verb goes before the prepositional phrase", .source = {"talossa", " ", "asui", "."},
       .target = {"in the house", " ", "live"}, .history = "01", .word_class = 3, .tense = 1,
       .previous_pending = "in", .leaves = true, .slot = "lived in the house", .ti = 1},
      {.name = "a hyphenated first half passes ja over", .source = {"koti", "- ", "ja", " ", "ulkomaat"},
       .target = {"home"}, .leaves = true, .slot = "home- and", .codes = "01", .si_after = 3},
      {.name = "still goes before a one-word verb", .source = {"tuli", " ", "viel\xE4"}, .target = {"came", " ", "still"},
       .history = "03", .word_class = 8, .leaves = true, .slot = "still came", .ti = 1},
      {.name = "still after a two-word verb stays", .source = {"on", " ", "viel\xE4"}, .target = {"has gone", " ", "still"},
       .history = "03", .word_class = 8, .ti = 3},
      {.name = "the second half joins the first", .source = {"koti", "- ", "ulkomaat"}, .target = {"home- and", " ", "abroad"},
       .history = "01", .slot = "home- and abroad", .ti = 1, .codes = ""},
      {.name = "a capitalised genitive takes in the genitive noun", .source = {"Matin", " ", "talon"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .genitive = 1, .leaves = true,
       .slot = "Matti house", .ti = 1},
      {.name = "negation with a plural subject", .source = {"eiv\xE4t", " ", "x", " ", "y"},
       .target = {"not", " ", "boys", " ", "is happy"}, .history = "7801", .word_class = 5, .plural_subject = 1,
       .slot = "are not happy", .codes = "8801", .at = 1, .at_text = ""},
      {.name = "possession with on", .source = {"pojalla", " ", "on", " ", "auto"}, .target = {"boy"},
       .pending = "on", .slot = "boy has", .class_after = 8, .si_after = 3},
      {.name = "is after a plural subject", .source = {"x", " ", "y"}, .target = {"boys", " ", "is big"},
       .history = "01", .word_class = 5, .plural_subject = 1, .slot = "are big"},
      {.name = "it before a final on", .source = {"se", " ", "on", "."}, .target = {"it"}, .word_class = 29,
       .slot = "it is", .check = [] { EXPECT_EQ(SourceTokenCount.Int(), 2); }},
      {.name = "were after a number", .source = {"kolme", " ", "olivat"}, .target = {"three", " ", "be there"},
       .history = "05", .tags = "Nu", .word_class = 3, .tense = 1, .leaves = true, .slot = "were there",
       .codes = "0588"},
      {.name = "the same preposition as the word before: one slot", .source = {"talossa", " ", "huoneessa"},
       .target = {"house", " ", "room"}, .history = "05", .pending = "in", .previous_pending = "in",
       .leaves = true, .slot = "house room", .ti = 1, .codes = "01"},
      {.name = "articles stripped before the inner test fails", .source = {"x", " ", "y"},
       .target = {"the house", " ", "roof"}, .history = "01", .pending = "on", .previous_pending = "at",
       .at = 1, .at_text = "house"},
      {.name = "a preposition before a capitalised genitive with 's", .source = {"Matin", " ", "talossa"},
       .target = {"the Matti", " ", "house"}, .history = "01", .tags = "g1", .pending = "in",
       .previous_pending = "at", .leaves = true, .slot = "in Matti's house", .ti = 1, .codes = "88"},
  }, PendingWordsGenitiveRewrites);
}

}  // namespace
}  // namespace parlento::test
