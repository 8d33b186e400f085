// The eleventh stage's rules on participle clauses, joins, pronouns and
// agreement, and on genitive and name merges and questions.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::NamesParticiplesQuestions;
using stage11::ParticiplesJoinsAgreement;

// A pending word is one kept back to stand before the word in hand. When a rule uses it, the slot
// takes it in and the word is finished with its code, as "to" and "three" give "to three", 05 and
// the tag pr; the numeral case also leaves its slot number in NumeralTargetIndex. Other rules join
// and let the word go on: "own" and "house" become "own house" at slot 1 with an empty history,
// and the pending "my" is not yet in the slot. A case without .leaves is therefore expected to
// have a word still in hand.
TEST(StageElevenParticiples, JoinsPronounsAndAgreement) {
  // Note where each change lands. The comma case writes to slot 2, the separator between the two
  // nouns, and "here is the" replaces the word before while the noun stays in hand. The change
  // from he to she needs both SubjectPossessive set to her and a word in front of he: "as he said"
  // changes, "he said" does not. With two genitives around "and", slots 1, 3 and 5 become one
  // slot, so 0188 shrinks to a single 01. In "in house front" the tag goes from g1 to pr, because
  // the slot now holds a prepositional phrase and no longer a bare genitive.
  CheckAll({
      {.name = "is being opening the sentence", .source = {"talo", " ", "rakennetaan"}, .target = {"house", " ", "build"},
       .history = "01", .word_class = 3, .pending = "is being", .leaves = true, .slot = "is being build",
       .codes = "0103", .tag_at = 3, .tag_text = "pp"},
      {.name = "niitä before a verb: verb them", .source = {"niit\xE4", " ", "n\xE4kee"}, .target = {"those", " ", "sees"},
       .history = "05", .word_class = 3, .slot = "sees them", .ti = 1, .codes = ""},
      {.name = "a number word after its preposition", .source = {"kolmeen"}, .target = {"three"}, .word_class = 5,
       .pending = "to", .leaves = true, .slot = "to three", .codes = "05", .tag_at = 1, .tag_text = "pr",
       .check = [] { EXPECT_EQ(NumeralTargetIndex.Int(), 1); }},
      {.name = "kuin after an adjective is than", .source = {"kuin"}, .target = {"as"}, .word_class = 8,
       .previous_class = 5, .slot = "than"},
      {.name = "the second word of a name takes its capital", .source = {"x", " ", "New"}, .target = {"y", " ", "new york city"},
       .history = "01", .word_class = 2, .slot = "New York city"},
      {.name = "a preposition before a genitive and its noun", .source = {"talon", " ", "edess\xE4"},
       .target = {"house", " ", "front"}, .history = "01", .tags = "g1", .pending = "in", .leaves = true,
       .slot = "in house front", .ti = 1, .tag_at = 1, .tag_text = "pr"},
      {.name = "two genitives around and", .source = {"Matin", " ", "ja", " ", "Liisan"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .genitive = 1,
       .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "own with a possessive joins and goes on", .source = {"omassa", " ", "talossa"},
       .target = {"own", " ", "house"}, .history = "05", .pending = "my", .slot = "own house", .ti = 1, .codes = ""},
      {.name = "a subject pronoun in capitals", .source = {"Min\xE4"}, .target = {"I"}, .word_class = 1,
       .class_after = 29},
      {.name = "to before -maan", .source = {"tekem\xE4\xE4n"}, .target = {"do"}, .word_class = 3, .pending = "to",
       .leaves = true, .slot = "to do", .codes = "03"},
      {.name = "do for a singular subject is does", .source = {"x", " ", "y"}, .target = {"Do", " ", "he"},
       .history = "95", .word_class = 29, .at = 1, .at_text = "does"},
      {.name = "he inside the slot with a female subject", .source = {"x"}, .target = {"as he said"},
       .word_class = 8, .slot = "as she said", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "a slot opening with he is not changed", .source = {"x"}, .target = {"he said"}, .word_class = 8,
       .slot = "he said", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "toimii is a plural verb", .source = {"toimii"}, .target = {"function"}, .word_class = 1,
       .class_after = 3, .plural_after = 1},
      {.name = "a noun after an auxiliary takes its article", .source = {"on", " ", "talo"}, .target = {"is", " ", "house"},
       .history = "95", .leaves = true, .slot = "the house", .codes = "9501"},
      {.name = "a comma before a capitalised genitive", .source = {"talon", " ", "Matin"}, .target = {"house", " ", "Matti"},
       .history = "01", .word_class = 2, .genitive = 1, .at = 2, .at_text = ", "},
      {.name = "in this as the second word", .source = {"t\xE4ss\xE4", " ", "talon"}, .target = {"in this", " ", "house"},
       .history = "81", .genitive = 1, .at = 1, .at_text = "here is the"},
      {.name = "a verb after not", .source = {"ei", " ", "tule"}, .target = {"must not", " ", "come"},
       .history = "78", .word_class = 3, .leaves = true, .codes = "7803"},
  }, ParticiplesJoinsAgreement);
}

// Some of these rules depend on state that outlives a word: SubjectPossessive, DeferredWord and
// LastCheckedTargetWord. A case sets such a value in .extra and reads the result in .check, since
// it does not show in the slots. The name case puts "matti" in LastCheckedTargetWord in lower case
// although slot 1 reads "Matti". The woman and female cases guard against matching part of a word:
// "woman" contains "man" and "female" contains "male", so a plain search for the male words would
// give his where her is expected.
TEST(StageElevenNames, GenitivesNamesAndQuestions) {
  // The two question cases differ in what opens the sentence. Tuletko carries the question ending
  // itself, so the pending "you" is used at once and gives "do you come"; after Miksi the verb
  // stays "come" and "you" stays pending. With a waiting verb two slots change: "do" in slot 1
  // becomes "does" and slot 3 becomes "he come", coded 88 as a finished phrase. For xyz the source
  // and target are the same, so the pending "in" is dropped and no English preposition is put
  // before a word left in Finnish.
  CheckAll({
      // The list blanked the tag of the slot before the joined phrase; the
      // joined phrase's own genitive tag goes instead.
      {.name = "a possessive before a genitive and its noun", .source = {"x", " ", "is\xE4ns\xE4", " ", "talo"},
       .target = {"saw", " ", "father", " ", "house"}, .history = "0301", .tags = "ppg1", .pending = "his",
       .leaves = true, .slot = "his father house", .ti = 3, .tag_at = 3, .tag_text = "  ",
       .check = [] { EXPECT_EQ(tag(1).str(), "pp"); }},
      {.name = "as before an adjective", .source = {"yht\xE4"}, .target = {"big"}, .word_class = 5, .pending = "as",
       .leaves = true, .slot = "as big", .codes = "05"},
      {.name = "is before a bare participle: has been", .source = {"x", " ", "y"}, .target = {"is", " ", "done"},
       .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "has been"},
      {.name = "a -miseksi purpose after a genitive", .source = {"talon", " ", "rakentamiseksi"},
       .target = {"house", " ", "to be building"}, .history = "01", .genitive_before = 1, .slot = "for building",
       .class_after = 81},
      {.name = "a capitalised genitive after a name copied through", .source = {"Matti", " ", "Virtasen"},
       .target = {"Matti", " ", "Virtanen"}, .history = "01", .word_class = 2, .genitive = 1, .leaves = true,
       .slot = "Matti Virtanen", .ti = 1, .tag_at = 1, .tag_text = "g1",
       .extra = [] { LastCheckedTargetWord = "matti"; }},
      {.name = "the word in hand is remembered", .source = {"talo"}, .target = {"house"}, .word_class = 8,
       .check = [] { EXPECT_EQ(LastCheckedTargetWord.str(), "house"); }},
      {.name = "a waiting verb after a pronoun", .source = {"x", " ", "h\xE4n"}, .target = {"do", " ", "he"},
       .history = "95", .word_class = 29, .leaves = true, .slot = "he come", .codes = "9588", .at = 1,
       .at_text = "does", .extra = [] { DeferredWord = "come"; }},
      {.name = "in order to", .source = {"x"}, .target = {"go"}, .word_class = 3, .pending = "in order to",
       .leaves = true, .slot = "in order to go", .codes = "88"},
      {.name = "a number word after a noun is tagged", .source = {"x", " ", "kolme"}, .target = {"house", " ", "Three"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
      {.name = "a yes-no question with a pending pronoun", .source = {"Tuletko", " ", "x", "?"},
       .target = {"come"}, .word_class = 3, .pending = "you", .leaves = true, .slot = "do you come", .codes = "03"},
      {.name = "a wh-question leaves a one-word pronoun pending", .source = {"Miksi", " ", "tulet", "?"},
       .target = {"Why", " ", "come"}, .history = "08", .word_class = 3, .pending = "you", .slot = "come",
       .pending_after = "you"},
      {.name = "woman opening the slot gives her", .source = {"x"}, .target = {"woman doctor"},
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "female does not match male", .source = {"x"}, .target = {"female doctor"},
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "Jonne is a name, not which", .source = {"Jonne"}, .target = {"which"}, .word_class = 8,
       .slot = "Jonne", .class_after = 2},
      {.name = "an untranslated word drops its pending word", .source = {"xyz"}, .target = {"xyz"},
       .pending = "in", .pending_after = ""},
      {.name = "an auxiliary in a question goes before its noun", .source = {"talo", " ", "on", "?"},
       .target = {"house", " ", "is"}, .history = "01", .word_class = 95, .leaves = true, .slot = "is house",
       .ti = 1},
      {.name = "a genitive after sen joins it", .source = {"sen", " ", "talon"}, .target = {"its", " ", "house"},
       .history = "01", .genitive = 1, .genitive_before = 1, .leaves = true, .slot = "its house", .ti = 1},
  }, NamesParticiplesQuestions);
}

}  // namespace
}  // namespace parlento::test
