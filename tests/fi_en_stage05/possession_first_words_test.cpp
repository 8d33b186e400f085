// The fifth and sixth blocks of the fifth stage: the progressive present,
// adessive possession, negated conjunctions and genitive modifiers; the
// first word of a sentence, numerals, genitive phrases and past forms.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// Runs the blocks ProgressivePossessionModifiers and FirstWordsNumeralsPastForms over small
// sentence states, one row per rule or variant, with the rule's number opening the row's name. A
// row sets the words, the history and any pending preposition; CheckAll runs the block, and the
// row's slot, code, tag and index values say what must have changed. State outside the slots is
// set in .extra and examined in .check. For rule 2, "tulee" after "juna" gives "is coming", "nyt"
// behind it is drawn in as "is now coming", a plural subject mark gives "are coming", and a 78 in
// the history leaves "come" alone.
TEST(StageFivePossession, ProgressiveAndPossession) {
  CheckAll(
      {
          {.name = "1: a verb before two genitives is absorbed", .source = {"n\xE4kee", " ", "ison", " ", "talon"},
           .target = {"sees", " ", "big", " ", "house"}, .history = "0305", .genitive = 1, .genitive_before = 1,
           .codes = "8805"},
          {.name = "2: a doubled vowel as typed is progressive", .source = {"juna", " ", "tulee"},
           .target = {"train", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla", .leaves = true,
           .slot = "is coming", .codes = "0103"},
          {.name = "2: with nyt after it, now", .source = {"juna", " ", "tulee", " ", "nyt"},
           .target = {"train", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla", .leaves = true,
           .slot = "is now coming", .si_after = 5},
          {.name = "2: a plural subject takes are", .source = {"junat", " ", "tulee"},
           .target = {"trains", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla",
           .plural_subject_mark = 1, .leaves = true, .slot = "are coming"},
          {.name = "2: not in a negated sentence", .source = {"ei", " ", "tulee"}, .target = {"not", " ", "come"},
           .history = "78", .word_class = 3, .looked_up = "tulla", .slot = "come"},
          {.name = "3a: an adjective after a capitalised genitive",
           .source = {"a", " ", "b", " ", "Matin", " ", "uudessa"}, .target = {"a", " ", "b", " ", "Matti", " ", "new"},
           .history = "010101", .tags = "    g1", .word_class = 5, .pending = "in", .leaves = true,
           .slot = "in the Matti's new", .ti = 5, .tag_at = 5, .tag_text = "pr"},
          {.name = "3d: the pending preposition in front of an adjective",
           .source = {"a", " ", "b", " ", "talon", " ", "uudessa"}, .target = {"a", " ", "b", " ", "house", " ", "new"},
           .history = "010101", .word_class = 5, .pending = "in", .leaves = true, .slot = "in  new",
           .codes = "01010105", .tag_at = 7, .tag_text = "pr"},
          {.name = "5: two to be phrases after a complete word", .source = {"isoksi", " ", "taloksi"},
           .target = {"to be big", " ", "to be the house"}, .history = "09", .leaves = true, .slot = "to be big house",
           .ti = 1},
          {.name = "6: has left is a perfect", .source = {"on", " ", "l\xE4htenyt"}, .target = {"x", " ", "has left"},
           .history = "01", .word_class = 3, .leaves = true, .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "7: and not splits into and and no", .source = {"talo", " ", "eik\xE4"},
           .target = {"house", " ", "and not"}, .history = "01", .leaves = true, .slot = "no", .ti = 5,
           .codes = "018878", .at = 3, .at_text = "and", .check = [] { EXPECT_EQ(Slot(4), " "); }},
          {.name = "8: but not", .source = {"talo", " ", "muttei"}, .target = {"house", " ", "but not"},
           .history = "01", .leaves = true, .slot = "no", .codes = "018878", .at = 3, .at_text = "but"},
          {.name = "9: by after a with phrase is with", .source = {"autolla", " ", "bussilla"},
           .target = {"With the car", " ", "by bus by bus"}, .history = "01", .word_class = 9,
           .slot = "with bus with bus"},
      },
      ProgressivePossessionModifiers);
}

// The possessor is the first word here, so the history starts empty and the pending "on" or "at"
// must vanish from the result: "passenger had", not "on passenger had". The rule reads ahead in
// the source and the index shows how far: "oli" ends at 3, "tulee olla" at 5, where "passi" is
// still to come. In row 10g "ei ole" is a single source token, and the plural flag turns "house"
// into "houses" and selects "do not have". The last two rows are the limits: a verb such as
// "näkyy", or a comma in place of the blank, leaves "house" as it was.
TEST(StageFivePossession, AdessivePossession) {
  CheckAll(
      {
          {.name = "10b: tulee olla is must have", .source = {"matkustajalla", " ", "tulee", " ", "olla", " ", "passi"},
           .target = {"passenger"}, .pending = "on", .leaves = true, .slot = "passenger must have", .codes = "88",
           .class_after = 8, .si_after = 5},
          {.name = "10c: oli is had", .source = {"matkustajalla", " ", "oli", " ", "passi"}, .target = {"passenger"},
           .pending = "on", .leaves = true, .slot = "passenger had", .si_after = 3},
          {.name = "10d: on is has", .source = {"talolla", " ", "on", " ", "katto"}, .target = {"house"},
           .pending = "at", .leaves = true, .slot = "house has"},
          {.name = "10g: a plural possessor does not have and takes its plural", .source = {"taloilla", " ", "ei ole"},
           .target = {"house"}, .plural = 1, .pending = "at", .looked_up = "talo", .leaves = true,
           .slot = "houses do not have"},
          {.name = "10: no verb of possession changes nothing", .source = {"talolla", " ", "n\xE4kyy"},
           .target = {"house"}, .pending = "at", .slot = "house", .si_after = 1},
          {.name = "10: a separator other than a blank", .source = {"talolla", ", ", "on"}, .target = {"house"},
           .pending = "at", .slot = "house"},
      },
      ProgressivePossessionModifiers);
}

// Rows 12, 14 and 15 recode the word before the current one from 01 to 05, so that a genitive in
// front of another genitive counts as a modifier. They do not set .leaves, and the history keeps
// its length: "0301" becomes "0305" with no pair added for "house", which is left to later rules.
// The tags value "  g1" starts with two blanks because the first word has no tag; without them the
// mark would fall on slot 1. Row 16 depends on the pending "would", and row 17 on the g1 tag
// before the bare verb, which turns "leave" into "to leave".
TEST(StageFivePossession, GenitiveModifiersAndVerbs) {
  CheckAll(
      {
          {.name = "11: was after an age is ready", .source = {"20-vuotias", " ", "oli"},
           .target = {"20-year-old", " ", "was ill"}, .history = "05", .leaves = true, .codes = "0588"},
          {.name = "12: a genitive title between a verb and a genitive",
           .source = {"n\xE4ki", " ", "presidentin", " ", "talon"}, .target = {"saw", " ", "president", " ", "house"},
           .history = "0301", .tags = "  g1", .genitive = 1, .codes = "0305"},
          {.name = "13: a perfect ending in by takes its participle", .source = {"talo", " ", "rakennettu"},
           .target = {"house", " ", "build by"}, .history = "01", .word_class = 3, .tense = 2, .leaves = true,
           .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "14: a genitive after an absorbed word and a genitive", .source = {"x", " ", "y", " ", "z"},
           .target = {"x", " ", "city", " ", "house"}, .history = "8801", .tags = "  g1", .genitive = 1,
           .codes = "8805"},
          {.name = "15: a capitalised genitive before a genitive", .source = {"x", " ", "Suomen", " ", "talon"},
           .target = {"x", " ", "Finland", " ", "house"}, .history = "0101", .tags = "  g1", .genitive = 1,
           .codes = "0105"},
          {.name = "16: impact on after would is seem", .source = {"vaikuttaa"}, .target = {"impact on"},
           .pending = "would", .slot = "seem"},
          {.name = "17: a bare verb after a genitive takes to", .source = {"Matin", " ", "l\xE4hte\xE4"},
           .target = {"Matti", " ", "leave"}, .history = "01", .tags = "g1", .word_class = 3, .leaves = true,
           .slot = "to leave"},
      },
      ProgressivePossessionModifiers);
}

// An empty history is what makes a word the first one. A noun then takes its capital and leaves,
// and a pending "in" adds "the" where "also" does not; a verb goes on with no code written. Rows 8
// and 9 show the life of NumeralIndex: "three" in slot 3 stores 3, and a stored 1 makes the next
// noun plural and is reset to 0, so that a later noun is not affected. Row 4 empties source 5
// because "is caught" already holds "kiinni". Row 10 compares nine characters, exactly the length
// of "last week", and so says nothing about text after them.
TEST(StageFiveFirstWords, FirstWordAndNumerals) {
  CheckAll(
      {
          {.name = "1a: a first noun with a preposition", .source = {"Talossa"}, .target = {"House"}, .pending = "in",
           .leaves = true, .slot = "in the House", .codes = "01", .tag_at = 1, .tag_text = "pr"},
          {.name = "1a: a pending word that is no preposition joins with a blank", .source = {"Talosta"},
           .target = {"House"}, .pending = "also", .leaves = true, .slot = "also House"},
          {.name = "1b: a first noun", .source = {"Talo"}, .target = {"house"}, .leaves = true, .slot = "House",
           .codes = "01"},
          {.name = "1c: a first genitive", .source = {"Talon"}, .target = {"house"}, .genitive = 1, .leaves = true,
           .slot = "House", .codes = "01", .tag_at = 1, .tag_text = "g1"},
          {.name = "1: a first verb goes on", .source = {"Mene"}, .target = {"Go"}, .word_class = 3, .slot = "Go",
           .codes = ""},
          {.name = "2: the previous slot is trimmed", .source = {"a", " ", "b"}, .target = {" big ", " ", "go"},
           .history = "05", .word_class = 3, .at = 1, .at_text = "big"},
          {.name = "4: left with kiinni at the end is caught", .source = {"j\xE4i", " ", "varas", " ", "kiinni", "."},
           .target = {"x", " ", "he left"}, .history = "01", .word_class = 3, .slot = "is caught", .source_at = 5,
           .source_text = ""},
          {.name = "5: a first translative is a for phrase", .source = {"Opettajaksi"}, .target = {"to be a teacher"},
           .word_class = 9, .slot = "for a teacher", .class_after = 9},
          {.name = "6: do not before punctuation is complete", .source = {"a", " ", "b", "."},
           .target = {"x", " ", "do not know"}, .history = "01", .word_class = 3, .leaves = true, .codes = "0188"},
          {.name = "7: does not before a blank goes on", .source = {"a", " ", "b", " ", "c"},
           .target = {"x", " ", "does not know"}, .history = "01", .word_class = 3, .codes = "01"},
          {.name = "8, 9: a noun after a number word is plural", .source = {"kolme", " ", "talo"},
           .target = {"three", " ", "house"}, .history = "05", .plural_after = 1, .extra = [] { NumeralIndex = 1; },
           .check = [] { EXPECT_EQ(NumeralIndex.value(), 0); }},
          {.name = "9: a number word is remembered", .source = {"talo", " ", "kolme"},
           .target = {"house", " ", "three"}, .history = "01", .word_class = 5,
           .check = [] { EXPECT_EQ(NumeralIndex.value(), 3); }},
          {.name = "10: last joins the noun after it", .source = {"viime", " ", "viikolla"},
           .target = {"last", " ", "week"}, .history = "05", .pending = "on", .ti = 1, .codes = "",
           .check = [] { EXPECT_EQ(Slot(1).substr(0, 9), "last week"); }},
          {.name = "11: a genitive after an untagged noun", .source = {"talo", " ", "Matin"},
           .target = {"house", " ", "Matti"}, .history = "01", .genitive = 1, .leaves = true, .codes = "0101",
           .tag_at = 3, .tag_text = "g1"},
      },
      FirstWordsNumeralsPastForms);
}

// Phrases that belong before a genitive are moved in two ways. Row 14 merges everything into slot
// 1, "built by city", with the single pair 88; row 16 puts just "as" into slot 1 and keeps "house"
// in slot 3, giving "0188". Row 26 also clears the g1 tag and turns a blank at source 4 into a
// comma, but keeps a full stop. IrregularVerbTable entries run from * to %, with the base before #
// and then past and participle parted by a comma, as in "*know#knew,known%". In rows 20a and 20b
// both slots change: "it is" and "build" become "it has been" and "built".
TEST(StageFiveFirstWords, GenitivePhrasesAndPastForms) {
  CheckAll(
      {
          {.name = "14: a by phrase goes in front of the genitive", .source = {"kaupungin", " ", "rakentama"},
           .target = {"city", " ", "built by"}, .history = "01", .tags = "g1", .leaves = true, .slot = "built by city",
           .ti = 1, .codes = "88"},
          {.name = "15: a pending possessive after a genitive is dropped", .source = {"kaupungin", " ", "talonsa"},
           .target = {"city", " ", "house"}, .history = "01", .tags = "g1", .pending = "its", .pending_after = "",
           .check = [] { EXPECT_EQ(gen(3).get().value(), 1); }},
          {.name = "16: as in front of the genitive", .source = {"kaupungin", " ", "talona"},
           .target = {"city", " ", "house"}, .history = "01", .tags = "g1", .pending = "as", .leaves = true,
           .codes = "0188", .at = 1, .at_text = "as city"},
          {.name = "17: a number word before a noun is a modifier", .source = {"kolme", " ", "taloa"},
           .target = {"three", " ", "house"}, .history = "01", .codes = "05"},
          {.name = "18: had and a past verb: the verb absorbed", .source = {"oli", " ", "tehnyt", " ", "ty\xF6t"},
           .target = {"had", " ", "done", " ", "x"}, .history = "9503", .word_class = 3, .codes = "9588",
           .extra = [] { PreviousTense = 2; }},
          {.name = "19: paid after a noun is cost", .source = {"talo", " ", "maksoi"}, .target = {"house", " ", "pay"},
           .history = "01", .word_class = 3, .tense = 1, .leaves = true, .slot = "cost", .codes = "0103",
           .extra = [] { IrregularVerbTable = "*build#built,built%*cost#cost,cost%*know#knew,known%"; }},
          {.name = "20a: is before a participle is has been", .source = {"se", " ", "rakennettu"},
           .target = {"it is", " ", "build"}, .history = "29", .word_class = 3, .tense = 3, .leaves = true,
           .slot = "built", .codes = "2903", .at = 1, .at_text = "it has been",
           .extra = [] { IrregularVerbTable = "*build#built,built%*cost#cost,cost%*know#knew,known%"; }},
          {.name = "20b: are before a participle is have been", .source = {"ne", " ", "rakennettu"},
           .target = {"they are", " ", "paint"}, .history = "29", .word_class = 3, .tense = 3, .leaves = true,
           .slot = "painted", .at = 1, .at_text = "they have been"},
          {.name = "20c: after he the participle is made", .source = {"h\xE4n", " ", "rikottu"},
           .target = {"he", " ", "break"}, .history = "29", .word_class = 3, .tense = 3, .leaves = true,
           .slot = "broken"},
          {.name = "20: another slot is left to the later rules", .source = {"se", " ", "rikottu"},
           .target = {"it", " ", "break"}, .history = "29", .word_class = 3, .tense = 3, .slot = "break"},
          {.name = "21: a simple past takes its past form", .source = {"talo", " ", "kaatui"},
           .target = {"house", " ", "fall"}, .history = "01", .word_class = 3, .tense = 1, .leaves = true,
           .codes = "0103", .tag_at = 3, .tag_text = "pt"},
          {.name = "22: its before a verb is it after it", .source = {"sen", " ", "n\xE4kee"},
           .target = {"its", " ", "see"}, .history = "98", .word_class = 3, .slot = "see it", .at = 1, .at_text = ""},
          {.name = "23: to have joins the verb before it", .source = {"halusi", " ", "n\xE4hneen"},
           .target = {"wanted", " ", "to have seen"}, .history = "03", .leaves = true, .slot = "wanted to have seen",
           .ti = 1},
          {.name = "25: tilaa after a genitive is condition", .source = {"talon", " ", "tilaa"},
           .target = {"house", " ", "space"}, .history = "01", .tags = "g1", .slot = "condition"},
          {.name = "26: a phrase after a genitive goes in front, a comma after it",
           .source = {"Matin", " ", "luona", " ", "on"}, .target = {"matti", " ", "at"}, .history = "01", .tags = "g1",
           .word_class = 81, .previous_looked_up = "Matti", .leaves = true, .slot = "at the Matti", .ti = 1,
           .codes = "88", .tag_at = 1, .tag_text = "  ", .source_at = 4, .source_text = ", "},
          {.name = "26: the sentence's own full stop stays", .source = {"Matin", " ", "luona", "."},
           .target = {"Matti", " ", "at"}, .history = "01", .tags = "g1", .word_class = 81, .leaves = true,
           .slot = "at the Matti", .source_at = 4, .source_text = "."},
      },
      FirstWordsNumeralsPastForms);
}

}  // namespace
}  // namespace parlento::test
