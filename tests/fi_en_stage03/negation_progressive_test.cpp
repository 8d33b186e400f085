// The blocks of negated verbs and possessive joins, and of progressives,
// perfect auxiliaries and genitive joins.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage03;

// Tense decides where the auxiliary goes. With tense 2 it replaces "not" in slot 3 as "has not ",
// trailing blank included, and the verb's own slot becomes "painted"; without it, slot 3 is
// emptied and the verb's slot takes the whole phrase, as in "do not  do" with two blanks. The
// plural subject value picks "have" over "has" and "do" over "does". In 0178 the negative's 78
// turns to 88 and the verb adds 03, giving 018803. A pending "to" blocks all this. "ettei" goes
// the other way: one slot is split into 1 and 3, with a code for each, 8878.
TEST(NegationBlock, NegatedVerbs) {
  CheckAll({
      {.name = "perfect after the negative verb", .source = {"poika", " ", "ei", " ", "maalannut"},
       .target = {"boy", " ", "not", " ", "paint"}, .history = "0178", .word_class = 3, .tense = 2, .leaves = true,
       .slot = "painted", .codes = "018803", .at = 3, .at_text = "has not "},
      {.name = "perfect with a plural subject", .source = {"pojat", " ", "eivät", " ", "tehneet"},
       .target = {"boys", " ", "not", " ", "do"}, .history = "0178", .word_class = 3, .tense = 2,
       .plural_subject = 1, .leaves = true, .at = 3, .at_text = "have not "},
      {.name = "present with a plural subject", .source = {"pojat", " ", "eivät", " ", "tee"},
       .target = {"boys", " ", "not", " ", "do"}, .history = "0178", .word_class = 3, .plural_subject = 1,
       .leaves = true, .slot = "do not  do", .codes = "018803", .at = 3, .at_text = ""},
      {.name = "present with a singular subject", .source = {"poika", " ", "ei", " ", "tee"},
       .target = {"boy", " ", "not", " ", "do"}, .history = "0178", .word_class = 3, .leaves = true,
       .slot = "does not  do"},
      {.name = "a pending word keeps the verb", .source = {"poika", " ", "ei", " ", "tee"},
       .target = {"boy", " ", "not", " ", "make"}, .history = "0178", .word_class = 3, .pending = "to",
       .slot = "make"},
      {.name = "that not in two slots", .source = {"ettei"}, .target = {"that not"}, .word_class = 8, .leaves = true,
       .slot = "not", .ti = 3, .codes = "8878", .at = 1, .at_text = "that",
       .check = [] { EXPECT_EQ(WordDoneFlag.value(), 1); }},
      {.name = "participle after be", .source = {"olla", " ", "maalattu"}, .target = {"to be", " ", "paint"},
       .history = "03", .word_class = 3, .looked_up = "maalattu", .leaves = true, .slot = "painted", .codes = "0303"},
      {.name = "infinitive after a verb", .source = {"haluaa", " ", "mennä"_cp}, .target = {"wants", " ", "go"},
       .history = "03", .word_class = 3, .leaves = true, .slot = "to go"},
      {.name = "verb after ja and an absorbed word", .source = {"ja", " ", "mennä"_cp}, .target = {"and", " ", "go"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "go", .codes = "8803"},
      {.name = "object pronoun before a pending to", .source = {"minua", " ", "auttamaan"},
       .target = {"Me", " ", "help"}, .history = "29", .word_class = 3, .pending = "to", .looked_up = "auttaa",
       .leaves = true, .slot = "to help me", .ti = 1, .codes = "88"},
      {.name = "a pending would", .source = {"menisi"}, .target = {"go"}, .word_class = 3, .pending = "would",
       .looked_up = "mennä"_cp, .leaves = true, .slot = "would go"},
  }, NegatedVerbsPossessiveJoins);
}

// A join pulls the current noun back into the possessor's slot, so ti drops from 3 to 1, and the
// g1 tag is overwritten with two blanks so that the joined phrase no longer counts as a possessor.
// The plural subject value chooses "boys'" over "boy's". After " -" the parts are joined by a
// blank without "'s". Two cases depend on state outside the slots, set through extra: gen(1) for
// "Finland's cities" and SubjectPossessive "her", which turns "he" into "she". "tapaa" becomes
// "meet" after a comma but stays "way" after a blank, so the separator is part of the condition.
TEST(NegationBlock, PossessiveJoins) {
  CheckAll({
      {.name = "singular possessor", .source = {"pojan", " ", "lelu"}, .target = {"boy", " ", "toy"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "boy's toy", .ti = 1, .codes = "01", .tag_at = 1,
       .tag_text = "  "},
      {.name = "plural possessor", .source = {"poikien", " ", "lelut"}, .target = {"boys", " ", "toys"},
       .history = "01", .tags = "g1", .looked_up = "lelut", .plural_subject = 1, .leaves = true,
       .slot = "boys' toys", .ti = 1},
      {.name = "capitalised possessor of an inflected noun", .source = {"Matin", " ", "talossa"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .looked_up = "talo", .leaves = true,
       .slot = "Matti's house", .ti = 1},
      {.name = "genitive after a blank and a hyphen", .source = {"EU", " -", "maiden"},
       .target = {"EU", " -", "country"}, .history = "01", .genitive = 1, .slot = "EU country", .ti = 1,
       .codes = ""},
      {.name = "first two nouns of a sentence", .source = {"Suomen", " ", "kaupunkien"},
       .target = {"Finland", " ", "cities"}, .history = "01", .plural = 1, .genitive = 1,
       .slot = "Finland's cities", .ti = 1, .codes = "", .extra = [] { gen(1) = 1; }},
      {.name = "genitive and an adposition phrase", .source = {"poika", " ", "näki"_cp, " ", "talon", " ", "päällä"_cp},
       .target = {"boy", " ", "saw", " ", "house", " ", "on top of"}, .history = "010301", .tags = "    g1",
       .word_class = 81, .leaves = true, .slot = "on top of the house", .ti = 5, .codes = "880301"},
      {.name = "is before a perfect", .source = {"on", " ", "ei", " ", "tehnyt"},
       .target = {"is", " ", "", " ", "done"}, .history = "9588", .word_class = 3, .tense = 2, .at = 1,
       .at_text = "has"},
      {.name = "are before a participle", .source = {"ovat", " ", "tehty"}, .target = {"are", " ", "done"},
       .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "have been"},
      {.name = "resident dropped before a noun", .source = {"kaupunkilainen", " ", "talo"},
       .target = {"city resident", " ", "house"}, .history = "01", .codes = "05", .at = 1, .at_text = "city"},
      {.name = "asukas keeps resident", .source = {"asukaslainen", " ", "talo"},
       .target = {"town resident", " ", "house"}, .history = "01", .codes = "05", .at = 1,
       .at_text = "town resident"},
      {.name = "he becomes she", .source = {"hän"_cp}, .target = {"he saw the dog"}, .word_class = 29,
       .slot = "she saw the dog", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "tapaa after a comma is meet", .source = {"Matti", ", ", "tapaa"}, .target = {"Matti", ", ", "way"},
       .history = "02", .slot = "meet", .class_after = 3, .plural_after = 1},
      {.name = "tapaa after a blank stays", .source = {"Matti", " ", "tapaa"}, .target = {"Matti", " ", "way"},
       .history = "02", .slot = "way"},
      {.name = "genitive modifier", .source = {"x", " ", "ison"}, .target = {"x", " ", "big"}, .history = "03",
       .word_class = 5, .genitive = 1, .leaves = true, .codes = "0305", .tag_at = 3, .tag_text = "g1"},
  }, NegatedVerbsPossessiveJoins);
}

// These fixes work on a single gloss, some with a look ahead in the source. "from year" has no
// number in its slot, so 1990 is fetched from source entry 3 and the position moves there; if
// entry 5 is "lähtien", the phrase becomes "as from the year 1990" and the position moves to 5,
// while "asti" leaves it at 3. "take the credit" keeps its position but must blank S(5), since
// "kunnian" is already expressed and would otherwise be glossed again. "se" changes its class from
// 8 to 29 along with its text, so that what follows sees a pronoun's class.
TEST(NegationBlock, GlossFixes) {
  CheckAll({
      {.name = "may is a month", .source = {"toukokuu"}, .target = {"may"}, .history = "88", .word_class = 8,
       .slot = "May"},
      {.name = "a capitalised month is not found", .source = {"toukokuu"}, .target = {"May"}, .history = "88",
       .word_class = 8, .slot = "May"},
      {.name = "se left as it is", .source = {"se"}, .target = {"se"}, .word_class = 8, .slot = "it", .class_after = 29},
      {.name = "from year with lähtien", .source = {"vuodesta", " ", "1990", " ", "lähtien"_cp},
       .target = {"from year"}, .word_class = 8, .slot = "as from the year 1990", .class_after = 8, .si_after = 5},
      {.name = "from year without lähtien", .source = {"vuodesta", " ", "1990", " ", "asti"}, .target = {"from year"},
       .word_class = 8, .slot = "from year 1990", .si_after = 3},
      {.name = "after which is complete", .source = {"minkä"_cp}, .target = {"after which"}, .word_class = 8,
       .leaves = true, .codes = "88"},
      {.name = "take the credit", .source = {"ottaa", " ", "koko", " ", "kunnian"}, .target = {"take"},
       .word_class = 8, .slot = "take the credit", .check = [] { EXPECT_EQ(S(5).get().str(), ""); }},
      {.name = "more before a comma", .source = {"lisää"_cp, ", "}, .target = {"more"}, .word_class = 5,
       .leaves = true, .codes = "05"},
  }, NegatedVerbsPossessiveJoins);
}

// The progressive rests on the Finnish ending: "tulee", looked up as "tulla", ends in a double
// vowel, so "come" becomes "is coming", or "are coming" with a plural subject. "TULEE" must not
// match, and neither must a gloss of several words after a capitalised subject, where "go away"
// stays. A perfect in third position changes both slots: "is" in slot 3 becomes "has", slot 5
// becomes "painted" with tag pp, and 0195 turns into 018803. Near misses pin the limits: "ei ole"
// leaves "with the car" and the position untouched, and 0 after a plural noun gives no "houses"
// where 5 does.
TEST(ProgressiveBlock, VerbForms) {
  CheckAll({
      {.name = "double vowel after a singular subject", .source = {"poika", " ", "tulee"},
       .target = {"boy", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla", .leaves = true,
       .slot = "is coming", .codes = "0103"},
      {.name = "double vowel after a plural subject", .source = {"pojat", " ", "tulee"},
       .target = {"boys", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla",
       .plural_subject = 1, .leaves = true, .slot = "are coming"},
      {.name = "capitals do not count as a double vowel", .source = {"poika", " ", "TULEE"},
       .target = {"boy", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla", .slot = "come"},
      {.name = "a pending to from the word before", .source = {"aikoo", " ", "mennä"_cp},
       .target = {"intends", " ", "go"}, .history = "01", .word_class = 3, .previous_pending = "to",
       .looked_up = "mennä"_cp, .leaves = true, .slot = "to go", .codes = "0103"},
      {.name = "several words after a capital: the simple present", .source = {"Pojat", " ", "menee"},
       .target = {"Boys", " ", "go away"}, .history = "01", .word_class = 3, .looked_up = "mennä"_cp,
       .plural_subject = 1, .leaves = true, .slot = "go away"},
      {.name = "perfect as the third word", .source = {"Matti", " ", "on", " ", "maalannut"},
       .target = {"Matti", " ", "is", " ", "paint"}, .history = "0195", .word_class = 3, .tense = 2, .leaves = true,
       .slot = "painted", .codes = "018803", .at = 3, .at_text = "has", .tag_at = 5, .tag_text = "pp"},
      {.name = "with and ei", .source = {"autolla", " ", "ei", " ", "voi"}, .target = {"with the car"},
       .word_class = 9, .leaves = true, .slot = "car has nox", .codes = "88", .si_after = 3},
      {.name = "with and ei ole does not fire", .source = {"autolla", " ", "ei", " ", "ole"},
       .target = {"with the car"}, .word_class = 9, .slot = "with the car", .si_after = 1},
      {.name = "clock before nothing is at", .source = {"kello"}, .target = {"clock"}, .slot = "at"},
      {.name = "a plural noun before a number", .source = {"talot", " ", "5"}, .target = {"house"}, .plural = 1,
       .looked_up = "talo", .leaves = true, .slot = "houses", .codes = "01"},
      {.name = "a plural noun before 0", .source = {"talot", " ", "0"}, .target = {"house"}, .plural = 1,
       .looked_up = "talo", .slot = "house"},
      {.name = "a prepositional phrase opening the sentence", .source = {"talon", " ", "edessä"_cp},
       .target = {"in front of"}, .word_class = 81, .leaves = true, .codes = "88"},
      {.name = "my before a present verb is i", .source = {"minun", " ", "täytyy"_cp, " ", "tulla"},
       .target = {"my", " ", "must", " ", "come"}, .history = "9803", .word_class = 3, .looked_up = "tulla",
       .at = 1, .at_text = "i"},
  }, ProgressivePerfectGenitives);
}

// The first case reads gen(1) directly, because recognising "talon" against "talo" leaves no trace
// in the slot text. "Virtanens" already ends in s and is marked plural, so it takes a bare
// apostrophe, while "Matti" takes "'s". A possessor slot that already contains "'s" is left alone
// and ti stays at 3, which prevents a doubled ending. When both words carry the pending "in", the
// join keeps one: "in library school". After a verb the genitive is coded 01 and tagged g1 without
// a join. In the last case "to be" moves from the current word to the front of the possessor,
// giving "to be house".
TEST(ProgressiveBlock, GenitiveJoins) {
  CheckAll({
      {.name = "genitive by its ending", .source = {"talon"}, .target = {"house"}, .looked_up = "talo",
       .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
      {.name = "singular name possessor", .source = {"Matin", " ", "talo"}, .target = {"Matti", " ", "house"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "Matti's house", .ti = 1, .codes = "88",
       .tag_at = 1, .tag_text = "  "},
      {.name = "plural name possessor", .source = {"Virtasten", " ", "talo"}, .target = {"Virtanens", " ", "house"},
       .history = "01", .tags = "g1", .plural_subject = 1, .leaves = true, .slot = "Virtanens' house", .ti = 1},
      {.name = "a possessor with 's already is left", .source = {"Matin", " ", "talo"},
       .target = {"Matti's car", " ", "house"}, .history = "01", .tags = "g1", .slot = "house", .ti = 3},
      {.name = "same pending preposition twice", .source = {"kirjastossa", " ", "koulussa"},
       .target = {"in library", " ", "school"}, .history = "01", .pending = "in", .previous_pending = "in",
       .looked_up = "koulu", .leaves = true, .slot = "in library school", .ti = 1, .codes = "01"},
      {.name = "genitive after a verb", .source = {"näki"_cp, " ", "talon"}, .target = {"saw", " ", "house"},
       .history = "03", .genitive = 1, .looked_up = "talon", .leaves = true, .codes = "0301", .tag_at = 3,
       .tag_text = "g1"},
      {.name = "to be after a genitive", .source = {"talon", " ", "omistajaksi"},
       .target = {"house", " ", "to be owner"}, .history = "01", .tags = "g1", .looked_up = "omistaja",
       .at = 1, .at_text = "to be house"},
  }, ProgressivePerfectGenitives);
}

}  // namespace
}  // namespace parlento::test
