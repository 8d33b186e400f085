// Genitive phrases, postpositions, modals and have-clauses.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage03::GenitivesPostpositionsModalsHave;

// Runs one rule block, GenitivesPostpositionsModalsHave, on small hand-built sentences and
// compares the state it leaves. Words and separators alternate in both source and target, so words
// normally sit in slots 1, 3 and 5, while codes hold two characters per word. Many rows sit beside
// a near twin that lacks one condition. In the have rows, "talolla on" with a pending "on" gives
// "house has" and moves the source index from 1 to 3, because the verb is used up with its owner.
// With "ei", or with the pending "in" of "talossa", the slot stays "house" and the index stays 1.
TEST(StageThreeGenitives, HaveClauses) {
  CheckAll({
      {.name = "talolla on", .source = {"talolla", " ", "on", " ", "ovi"}, .target = {"house"}, .pending = "on",
       .leaves = true, .slot = "house has", .codes = "88", .pending_after = "on", .si_after = 3},
      {.name = "talolla oli", .source = {"talolla", " ", "oli", " ", "ovi"}, .target = {"house"}, .pending = "on",
       .leaves = true, .slot = "house had", .codes = "88", .si_after = 3},
      {.name = "talolla ei", .source = {"talolla", " ", "ei", " ", "ole"}, .target = {"house"}, .pending = "on",
       .slot = "house", .codes = "", .si_after = 1},
      {.name = "preposition already in the target", .source = {"x", " ", "talolla", " ", "on", " ", "katto"},
       .target = {"x", " ", "on the house"}, .history = "01", .word_class = 9, .leaves = true, .slot = "house has",
       .codes = "0188", .pending_after = "", .si_after = 5},
      {.name = "a place owns nothing", .source = {"x", " ", "pöydällä"_cp, " ", "on", " ", "kirja"},
       .target = {"x", " ", "on the table"}, .history = "01", .word_class = 9, .slot = "on the table", .codes = "01",
       .si_after = 3},
      {.name = "inessive is no have-clause", .source = {"talossa", " ", "on", " ", "ovi"}, .target = {"house"},
       .pending = "in", .slot = "house", .si_after = 1},
  }, GenitivesPostpositionsModalsHave);
  // The plural owner runs outside the table because the assertion after it reads the slot this run
  // leaves. The bookkeeping must match the singular row: code 88 is recorded and the source index
  // goes from 1 to 3, past the verb. The row itself gives no expected slot text, so the wording
  // rests on that next assertion alone.
  Check({.name = "plural", .source = {"taloilla", " ", "on", " ", "ovi"}, .target = {"houses"}, .plural = 1,
         .pending = "on", .leaves = true, .codes = "88", .si_after = 3},
        GenitivesPostpositionsModalsHave);
  // Depends on the target slots left by the Check just before it, so no other case may run in
  // between. Only the ending is compared: a plural owner needs "have" where the singular rows
  // expect "house has", and the words in front of it are left open. The blank in " have" makes it
  // a separate word, and a failure prints the whole slot.
  EXPECT_TRUE(EndsWith(T(1), " have").is_true()) << Slot(1);
}

// The English preposition has to move in front of its noun, so "house" in slot 1 and "in front of"
// in slot 3 become one phrase in slot 1, and the target index drops from 3 to 1. The g1 tag on the
// noun marks the genitive that allows this; the untagged "talo" row stays at 3. After the merge
// the code is 88 instead of 01 and the tag is blank. The separator in source slot 4 becomes ", "
// when a word follows, but a closing "." must survive. "House" loses its capital because it no
// longer opens the phrase.
TEST(StageThreeGenitives, PostpositionAfterGenitive) {
  CheckAll({
      {.name = "talon edessä", .source = {"talon", " ", "edessä"_cp, " ", "on"}, .target = {"house", " ", "in front of"},
       .history = "01", .tags = "g1", .word_class = 81, .looked_up = "edessä"_cp, .leaves = true,
       .slot = "in front of the house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  ", .source_at = 4,
       .source_text = ", "},
      {.name = "the sentence's first word lowered", .source = {"Talon", " ", "edessä"_cp, " ", "on"},
       .target = {"House", " ", "in front of"}, .history = "01", .tags = "g1", .word_class = 81,
       .looked_up = "edessä"_cp, .leaves = true, .slot = "in front of the house", .ti = 1},
      // The mark closing the sentence is kept.
      {.name = "last word of the sentence", .source = {"talon", " ", "edessä"_cp, "."},
       .target = {"house", " ", "in front of"}, .history = "01", .tags = "g1", .word_class = 81,
       .looked_up = "edessä"_cp, .leaves = true, .slot = "in front of the house", .source_at = 4, .source_text = "."},
      {.name = "untagged noun before", .source = {"talo", " ", "edessä"_cp, " ", "on"},
       .target = {"house", " ", "in front of"}, .history = "01", .word_class = 81, .looked_up = "edessä"_cp,
       .slot = "in front of", .ti = 3},
  }, GenitivesPostpositionsModalsHave);
}

// Tags are two characters wide and start at the word's own slot number, so "  g1" marks slot 3.
// There the possessor takes in the house from slot 5, receives the pending "to" and an ending
// ("Matti's", but "boys'" for a plural), and its tag changes from g1 to pr. When two words share
// the preposition "in", what stands before decides: after code 01 they join across a comma but not
// across a blank, while after code 05 a blank is enough, giving "big house". "over hundred"
// replaces code 90 with 05 and carries the genitive on as a g1 tag.
TEST(StageThreeGenitives, GenitiveJoins) {
  CheckAll({
      {.name = "to the Matti's house", .source = {"antoi", " ", "Matin", " ", "taloon"},
       .target = {"gave", " ", "Matti", " ", "house"}, .history = "0301", .tags = "  g1", .pending = "to",
       .leaves = true, .slot = "to the Matti's house", .ti = 3, .tag_at = 3, .tag_text = "pr"},
      {.name = "plural possessor", .source = {"antoi", " ", "poikien", " ", "taloon"},
       .target = {"gave", " ", "boys", " ", "house"}, .history = "0301", .tags = "  g1", .pending = "to",
       .plural_subject = 1, .leaves = true, .slot = "to the boys' house"},
      {.name = "same preposition after a comma", .source = {"talossa", ", ", "puutarhassa"},
       .target = {"house", ", ", "garden"}, .history = "01", .pending = "in", .previous_pending = "in", .leaves = true,
       .slot = "house, garden", .ti = 1, .codes = "01"},
      {.name = "same preposition after a blank", .source = {"talossa", " ", "puutarhassa"},
       .target = {"house", " ", "garden"}, .history = "01", .pending = "in", .previous_pending = "in", .ti = 3},
      {.name = "adjective with the same preposition", .source = {"isossa", " ", "talossa"},
       .target = {"big", " ", "house"}, .history = "05", .pending = "in", .previous_pending = "in", .leaves = true,
       .slot = "big house", .codes = "01"},
      {.name = "two genitives with and", .source = {"Matin", " ", "ja", " ", "Liisan", " ", "x"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .genitive = 1, .leaves = true,
       .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "in the war between", .source = {"maiden", " ", "välisessä"_cp}, .target = {"countries", " ", "in the war between"},
       .history = "01", .leaves = true, .slot = "in the war between countries", .ti = 1, .codes = "88"},
      {.name = "number word after over", .source = {"yli", " ", "sata"}, .target = {"over", " ", "hundred"},
       .history = "90", .word_class = 5, .genitive = 1, .leaves = true, .slot = "over hundred", .codes = "05",
       .tag_at = 1, .tag_text = "g1"},
      {.name = "former before an adjective", .source = {"entinen", " ", "iso"}, .target = {"former", " ", "big"},
       .history = "0105", .word_class = 5, .genitive = 1, .slot = "even big", .ti = 1, .codes = "01"},
  }, GenitivesPostpositionsModalsHave);
}

// Several rows look back at an earlier slot and correct it once the verb is known. "not" in slot 1
// becomes "has not" for tense 2; for tense 3 it becomes "was not" after a bare "ei" but "has not
// been" after "ei ole". The code 78 then turns into 88, so the negation no longer stands open.
// Distance matters too: "accompany" two slots back becomes "could", but four back it does so only
// as "to accompany". A pending "while" goes in front of the g1-tagged "Matti" in slot 1 rather
// than before the verb.
TEST(StageThreeGenitives, VerbsAfterModalsAndNegations) {
  CheckAll({
      {.name = "base form four slots after a modal", .source = {"voisi", " ", "hyvin", " ", "tehdä"_cp},
       .target = {"could", " ", "well", " ", "do"}, .history = "9505", .word_class = 3, .looked_up = "x",
       .leaves = true, .codes = "950503"},
      {.name = "not after a negation", .source = {"ei", " ", "voisi", " ", "tehdä"_cp},
       .target = {"could", " ", "well", " ", "do"}, .history = "7805", .word_class = 3, .looked_up = "x",
       .codes = "7805"},
      {.name = "source token as typed two slots after", .source = {"voisi", " ", "tehdä"_cp},
       .target = {"could", " ", "do"}, .history = "95", .word_class = 3, .leaves = true, .codes = "9503"},
      {.name = "has not", .source = {"ei", " ", "avannut"}, .target = {"not", " ", "opened"}, .history = "78",
       .word_class = 3, .tense = 2, .looked_up = "x", .leaves = true, .codes = "8803", .at = 1, .at_text = "has not"},
      {.name = "was not: bare ei before a passive participle", .source = {"ei", " ", "avattu"},
       .target = {"not", " ", "opened"}, .history = "78", .word_class = 3, .tense = 3, .looked_up = "x",
       .leaves = true, .codes = "8803", .at = 1, .at_text = "was not"},
      {.name = "has not been", .source = {"ei ole", " ", "avattu"}, .target = {"not", " ", "opened"},
       .history = "78", .word_class = 3, .tense = 3, .looked_up = "x", .leaves = true, .codes = "8803", .at = 1,
       .at_text = "has not been"},
      {.name = "was before a past participle", .source = {"oli", " ", "avannut"}, .target = {"was", " ", "open"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "x", .at = 1, .at_text = "had"},
      {.name = "will after which", .source = {"joka", " ", "tulee"}, .target = {"which", " ", "come"},
       .history = "88", .word_class = 3, .looked_up = "x", .leaves = true, .slot = "will come", .codes = "8803"},
      {.name = "accompany two back", .source = {"saattaa", " ", "tulla"}, .target = {"accompany", " ", "come"},
       .history = "03", .word_class = 3, .looked_up = "x", .at = 1, .at_text = "could"},
      {.name = "accompany four back stays", .source = {"a", " ", "b", " ", "c"},
       .target = {"accompany", " ", "x", " ", "come"}, .history = "0301", .word_class = 3, .looked_up = "x",
       .at = 1, .at_text = "accompany"},
      {.name = "to accompany four back", .source = {"a", " ", "b", " ", "c"},
       .target = {"to accompany", " ", "x", " ", "come"}, .history = "0301", .word_class = 3, .looked_up = "x",
       .at = 1, .at_text = "could"},
      {.name = "while reading", .source = {"lukiessa"}, .target = {"reading"}, .word_class = 3, .pending = "while",
       .leaves = true, .slot = "while reading", .codes = "03"},
      {.name = "while before the genitive", .source = {"Matin", " ", "lukiessa"}, .target = {"Matti", " ", "reading"},
       .history = "01", .tags = "g1", .word_class = 3, .pending = "while", .leaves = true, .codes = "0103", .at = 1,
       .at_text = "while Matti"},
      {.name = "no while after an untagged noun", .source = {"talo", " ", "lukiessa"}, .target = {"house", " ", "reading"},
       .history = "01", .word_class = 3, .pending = "while", .slot = "reading"},
  }, GenitivesPostpositionsModalsHave);
}

// Here the gloss of a single word hangs on its neighbour or its typed form. Both "puuta" rows have
// code 05 before them, yet only the digits "100" give "trees" and class 2; the spelled "sata"
// keeps "wood", so the code alone cannot decide. "clock" joins the slot before it when "5"
// follows, but not when a word does. One row has its word in separator slot 4 while the source
// index is 3: "door" must move back to slot 3 and slot 4 must end empty. The "Dear" row guards the
// opposite case, where a finished word must not be shifted.
TEST(StageThreeGenitives, SingleWords) {
  CheckAll({
      {.name = "Seuraa", .source = {"Seuraa", " ", "minua"}, .target = {"company"}, .looked_up = "seura",
       .slot = "follow", .class_after = 3},
      {.name = "clock before a number", .source = {"x", " ", "kello", " ", "5"}, .target = {"x", " ", "clock"}, .history = "01",
       .leaves = true, .ti = 1, .codes = "01"},
      {.name = "clock before a word", .source = {"x", " ", "kello", " ", "soi"}, .target = {"x", " ", "clock"},
       .history = "01", .ti = 3},
      {.name = "maata", .source = {"maata"}, .target = {"earth"}, .looked_up = "maa", .slot = "country"},
      {.name = "wood after a number", .source = {"100", " ", "puuta"}, .target = {"100", " ", "wood"},
       .history = "05", .looked_up = "puu", .slot = "trees", .class_after = 2},
      {.name = "wood after a number word", .source = {"sata", " ", "puuta"}, .target = {"hundred", " ", "wood"},
       .history = "05", .looked_up = "puu", .slot = "wood"},
      {.name = "word in a separator slot", .source = {"a", " ", "b"}, .target = {"house", " ", "", "door"}, .si = 3,
       .history = "01", .looked_up = "x", .slot = "door", .ti = 3, .at = 4, .at_text = ""},
      {.name = "a finished word before the separator slot stays", .source = {"Terve", "."}, .target = {"Dear", "."},
       .si = 2, .history = "99", .word_class = 8, .looked_up = "x", .slot = ".", .ti = 2, .at = 1, .at_text = "Dear"},
      {.name = "was left", .source = {"jäi"_cp}, .target = {"was left"}, .word_class = 3, .leaves = true,
       .codes = "88"},
  }, GenitivesPostpositionsModalsHave);
}

}  // namespace
}  // namespace parlento::test
