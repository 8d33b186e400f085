// The first block of the eighth stage: joins, the first verb forms,
// negated "be" and modals.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::JoinsVerbFormsModals;

// Words stand in odd slots with separators between them, and the class history holds two digits
// for each earlier word, so history "01" before slot 3 becomes "0103" once the verb is finished.
// Near-identical cases show what decides a form: "burn" after history "01" becomes "burns", but
// with a plural subject it stays "burn". After an absorbed word ("88"), mennä gives "to go", while
// menee, whose dictionary form differs from the source, stays "go". Case 53 joins two words, so
// the index falls back to 1 and "03" replaces "95". Case 39 splits one slot into 3 and 5, adding
// both "88" and "78".
TEST(StageEightJoins, VerbForms) {
  CheckAll({
      {.name = "2: base form before punctuation takes -s", .source = {"talo", " ", "palaa", "."},
       .target = {"house", " ", "burn"}, .history = "01", .word_class = 3, .leaves = true, .slot = "burns",
       .codes = "0103"},
      {.name = "2: after a plural subject it stays", .source = {"talot", " ", "palaa", "."},
       .target = {"houses", " ", "burn"}, .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true,
       .slot = "burn", .codes = "0103"},
      {.name = "5: which + base form: is + -ing", .source = {"joka", " ", "lukee"}, .target = {"which", " ", "read"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "is reading", .codes = "8803"},
      {.name = "14: after will be: the participle", .source = {"tulee", " ", "tehdä"_cp},
       .target = {"will be", " ", "paint"}, .history = "95", .word_class = 3, .looked_up = "x", .leaves = true,
       .slot = "painted", .codes = "9503", .tag_at = 3, .tag_text = "pp"},
      {.name = "37: a simple past", .source = {"hän"_cp, " ", "luki"}, .target = {"he", " ", "read"}, .history = "29",
       .word_class = 3, .tense = 1, .looked_up = "lukea", .leaves = true, .codes = "2903", .tag_at = 3,
       .tag_text = "pt"},
      {.name = "39: do not in a slot of its own", .source = {"he", " ", "eivät"_cp}, .target = {"x", " ", "he do not"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "do not", .ti = 5, .codes = "018878", .at = 3,
       .at_text = "he"},
      {.name = "50: base form after an absorbed word takes to", .source = {"x", " ", "mennä"_cp},
       .target = {"x", " ", "go"}, .history = "88", .word_class = 3, .leaves = true, .slot = "to go",
       .codes = "8803"},
      {.name = "49: an inflected verb there stays", .source = {"x", " ", "menee"}, .target = {"x", " ", "go"},
       .history = "88", .word_class = 3, .looked_up = "mennä"_cp, .leaves = true, .slot = "go", .codes = "8803"},
      {.name = "53: is + perfect: has painted in one slot", .source = {"on", " ", "tehnyt"}, .target = {"is", " ", "paint"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp, .leaves = true, .slot = "has painted",
       .ti = 1, .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "54: is + participle: has been painted", .source = {"on", " ", "tehty"}, .target = {"is", " ", "paint"},
       .history = "95", .word_class = 3, .tense = 3, .looked_up = "tehdä"_cp, .leaves = true, .slot = "has been painted",
       .ti = 1, .codes = "03"},
      {.name = "55: he was before a perfect: he had", .source = {"hän"_cp, " ", "mennyt"},
       .target = {"he was", " ", "go"}, .history = "29", .word_class = 3, .tense = 2, .looked_up = "mennä"_cp,
       .at = 1, .at_text = "he had"},
  }, JoinsVerbFormsModals);
}

// A negation is not translated where it stands: slot 1 is emptied and its "not" reappears behind
// the verb in slot 3. The subject's number picks the auxiliary, so the same "be" gives "has not"
// or, with a plural subject, "have not". The histories differ, and later rules that look for "78"
// would notice: case 43 turns it into "88", while case 44 keeps it and ends at "7895". After a
// modal ("95") the verb stays bare, without "to" or -s. Case 47 shows that an adverb in between
// does not hide the modal: it stands in slot 1, the verb in slot 5, and "9508" grows to "950803".
TEST(StageEightJoins, NegationAndModals) {
  CheckAll({
      {.name = "43: be after a negation: has not", .source = {"ei", " ", "ole"}, .target = {"not", " ", "be"},
       .history = "78", .word_class = 3, .leaves = true, .slot = "has not", .codes = "8895", .at = 1, .at_text = ""},
      {.name = "43: plural: have not", .source = {"ei", " ", "ole"}, .target = {"not", " ", "be"}, .history = "78",
       .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "have not"},
      {.name = "44: a negated modal takes not", .source = {"ei", " ", "voi"}, .target = {"not", " ", "can"},
       .history = "78", .word_class = 8, .leaves = true, .slot = "can not", .codes = "7895", .at = 1, .at_text = ""},
      {.name = "45: a modal without negation", .source = {"talo", " ", "voi"}, .target = {"house", " ", "can"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "can", .codes = "0195"},
      {.name = "46: a base form after a modal", .source = {"voi", " ", "tulla"}, .target = {"can", " ", "come"},
       .history = "95", .word_class = 3, .leaves = true, .slot = "come", .codes = "9503"},
      {.name = "47: four slots after a modal", .source = {"voi", " ", "hyvin", " ", "tulla"},
       .target = {"can", " ", "well", " ", "come"}, .history = "9508", .word_class = 3, .leaves = true,
       .codes = "950803"},
  }, JoinsVerbFormsModals);
}

// A join writes the whole phrase into the earlier slot, sets the index back to 1 and leaves one
// code for what were two or three words: in case 7 "0588" and the new adjective end as "05". Word
// order may change as well. In case 8 "in a house" and "window" become "window in the house",
// where "a" turns into "the", the code becomes "88" and the "pr" tag is blanked, since the slot no
// longer starts with the preposition. Repeated openings are dropped, as with the second "to be
// the" of case 4. Case 59 must not join: ja follows, so both nouns keep their codes, "0101".
TEST(StageEightJoins, NounPhraseJoins) {
  CheckAll({
      {.name = "3: two translatives in one slot", .source = {"lääkäriksi"_cp, " ", "opettajaksi"},
       .target = {"to be a doctor", " ", "teacher"}, .history = "01", .pending = "for", .leaves = true,
       .slot = "to be a doctor teacher", .ti = 1, .codes = "01"},
      {.name = "4: a second to be phrase", .source = {"x", " ", "y"}, .target = {"to be a doctor", " ", "to be the teacher"},
       .history = "01", .word_class = 9, .leaves = true, .slot = "to be a doctor teacher", .ti = 1},
      {.name = "7: genitive, and, adjective", .source = {"Matin", " ", "ja", " ", "uuden"},
       .target = {"Matti", " ", "and", " ", "new"}, .history = "0588", .tags = "g1", .word_class = 5, .leaves = true,
       .slot = "Matti and new", .ti = 1, .codes = "05"},
      {.name = "8: a noun goes in front of a prepositional noun", .source = {"talossa", " ", "ikkuna"},
       .target = {"in a house", " ", "window"}, .history = "01", .tags = "pr", .previous_pending = "in",
       .leaves = true, .slot = "window in the house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "12: at + up to: until", .source = {"x", " ", "asti"}, .target = {"At five", " ", "up to"},
       .word_class = 9, .leaves = true, .slot = "until five", .ti = 1},
      {.name = "20: two genitives join", .source = {"Suomen", " ", "Pankin"}, .target = {"Finland", " ", "Bank"},
       .history = "01", .tags = "g1", .genitive = 1, .leaves = true, .slot = "Finland Bank", .ti = 1,
       .codes = "01"},
      {.name = "25: the gloss be of oleva is dropped", .source = {"talo", " ", "oleva"},
       .target = {"house", " ", "being"}, .word_class = 5, .leaves = true, .ti = 1},
      {.name = "59: genitive and noun before ja", .source = {"Matin", " ", "talo", " ", "ja"},
       .target = {"Matti", " ", "house"}, .history = "01", .genitive_before = 1, .leaves = true, .codes = "0101"},
  }, JoinsVerbFormsModals);
}

// Apart from the present participle, the words here are changed but not finished, so rules that
// come after still see them. Cases 13 and 26 take the number straight from the source: "in the
// year" becomes "in the year 1999" and the source index moves from 1 to 3, which keeps 1999 from
// being handled again as a word of its own. Case 17 uses up the pending "from" while rewriting the
// verb before it, or the preposition would still be waiting for a later word. In case 51 the
// spelling "thier" is the expected value itself, so correcting it here would make the case fail.
TEST(StageEightJoins, WordsGoingOn) {
  CheckAll({
      {.name = "13: in the year takes the number", .source = {"vuonna", " ", "1999"}, .target = {"in the year"},
       .word_class = 9, .slot = "in the year 1999", .si_after = 3},
      {.name = "26: vuoden takes the number", .source = {"vuoden", " ", "1999", " ", "x"}, .target = {"year"},
       .slot = "year 1999", .si_after = 3},
      {.name = "17: impact on + from: seems", .source = {"vaikuttaa", " ", "hyvältä"_cp},
       .target = {"impact on", " ", "good"}, .history = "03", .word_class = 5, .pending = "from",
       .pending_after = "", .at = 1, .at_text = "seems"},
      {.name = "48: an adjective after a noun absorbs it", .source = {"talo", " ", "iso"},
       .target = {"house", " ", "big"}, .history = "01", .word_class = 5, .looked_up = "iso", .codes = "88",
       .at = 2, .at_text = ", "},
      {.name = "48: a present participle is tagged va", .source = {"talo", " ", "kaatuva"},
       .target = {"house", " ", "falling"}, .history = "01", .word_class = 5, .leaves = true, .codes = "0105",
       .tag_at = 3, .tag_text = "va"},
      {.name = "51: them before a noun is the mark thier", .source = {"heidän"_cp, " ", "talo"},
       .target = {"them", " ", "house"}, .history = "05", .at = 1, .at_text = "thier"},
  }, JoinsVerbFormsModals);
}

}  // namespace
}  // namespace parlento::test
