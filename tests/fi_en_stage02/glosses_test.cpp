// Fixed glosses, pending words, articles and genitive merges.
#include "rules_fi_en/stage02/stage02.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage02;

// Checks three rule groups that settle a word together with its neighbours: fixed glosses, words
// still pending from a case ending, and the auxiliaries of the perfect. Each table lays out a few
// source words and the slots translated so far, runs one group and compares the result. A rule can
// look ahead in the source and move the source index over what it used, or look back in the target
// and join slots. When slots are joined, the target index and the class codes have to shrink with
// them, or later rules would look at the wrong word.
TEST(StageTwoGlosses, FixedGlossesAndPostpositions) {
  // "asti" follows its number in Finnish but "until" goes before it in English, so the rule reads
  // ahead to source slot 5 and moves the index there, giving "until 5" for three words. "next"
  // takes a number in the same way, from 1 to 3, but leaves an ordinary word such as "viikko" for
  // its own turn. The pending "as" is placed on "big" before a comma, where the phrase ends;
  // before a blank it waits, since a noun may follow. Of the two postpositions after "talon",
  // "from the front" takes "of" and "with" does not.
  CheckAll({
      {.name = "on the left is complete", .source = {"vasemmalla"}, .target = {"on the left"},
       .leaves = true, .codes = "88"},
      {.name = "from the front takes of", .source = {"talon", " ", "edestä"}, .target = {"house", " ", "from the front"},
       .history = "01", .slot = "from the front of", .class_after = 81},
      {.name = "with from kanssa", .source = {"talon", " ", "kanssa"}, .target = {"house", " ", "with"},
       .history = "01", .slot = "with", .class_after = 81},
      {.name = "next with a number", .source = {"ensi", " ", "5", "."}, .target = {"next"}, .genitive = 1,
       .slot = "next 5", .class_after = 5, .si_after = 3},
      {.name = "next without a number", .source = {"ensi", " ", "viikko"}, .target = {"next"}, .genitive = 1,
       .slot = "next", .si_after = 1},
      {.name = "clock until", .source = {"kello", " ", "5", " ", "asti", "."}, .target = {"clock"},
       .slot = "until 5", .class_after = 8, .si_after = 5},
      {.name = "pending in its", .source = {"talossaan"}, .target = {"house"}, .pending = "in its",
       .pending_after = "in"},
      {.name = "pending its alone stays", .source = {"talonsa"}, .target = {"house"}, .pending = "its",
       .pending_after = "its"},
      {.name = "as before a comma", .source = {"iso", ","}, .target = {"big"}, .word_class = 5, .pending = "as",
       .leaves = true, .slot = "as big", .codes = "05"},
      {.name = "as before a blank", .source = {"iso", " ", "talo"}, .target = {"big"}, .word_class = 5,
       .pending = "as", .slot = "big"},
      {.name = "lisää after a noun", .source = {"hallitus", " ", "lisää"_cp}, .target = {"government", " ", "more"},
       .history = "01", .previous_class = 1, .slot = "increase", .class_after = 3},
      {.name = "town maine", .source = {"kaupunkimainen"}, .target = {"town maine"}, .slot = "town-like",
       .class_after = 5},
      {.name = "companies", .source = {"yhtiöt"_cp}, .target = {"companies"}, .leaves = true, .codes = "01"},
  }, RunGlosses);
  // This mark is left by the "companies" case, so that case has to stay last in the list: another
  // lay-out after it would set the mark afresh.
  EXPECT_EQ(PluralSubjectMark.value(), 1);
}

// A pending preposition has to end up before the whole phrase and appear there once, so the rules
// look at the slot before as well as at the current word.
TEST(StageTwoPendingWords, ArticlesAndMerges) {
  // With "in the garden" already in slot 1, "house" joins it and "in" is not repeated; after "to
  // be Matti's" the phrase is built in its own slot, "in the house", tagged "pr" with a code of
  // its own. "to" goes before "go" after a noun, but not after code 78, the negation. Of the two
  // numbers before "roof", "5" with the tag "g1" is joined and its tag blanked, while "0" with the
  // same tag leaves the target index at 3. "five" and "to times" swap round into "around five".
  CheckAll({
      {.name = "number before a prepositional noun is tagged", .source = {"5", " ", "talossa"},
       .target = {"5", " ", "house"}, .history = "05", .pending = "in", .tag_at = 1, .tag_text = "Nu"},
      {.name = "empty slot before is tagged too", .source = {"x", " ", "talossa"}, .target = {"", " ", "house"},
       .history = "05", .pending = "in", .tag_at = 1, .tag_text = "Nu"},
      {.name = "preposition after to be", .source = {"Matin", " ", "talossa"}, .target = {"to be Matti's", " ", "house"},
       .history = "01", .pending = "in", .leaves = true, .slot = "in the house", .codes = "0101", .tag_at = 3,
       .tag_text = "pr"},
      {.name = "from after feel", .source = {"tuntuu", " ", "hyvältä"_cp}, .target = {"feels", " ", "good"},
       .history = "03", .word_class = 5, .pending = "from", .leaves = true, .codes = "0388"},
      {.name = "preposition already in front", .source = {"puutarhassa", " ", "talossa"},
       .target = {"in the garden", " ", "house"}, .history = "01", .pending = "in the", .leaves = true,
       .slot = "in the garden house", .ti = 1, .codes = "01"},
      {.name = "capitalised genitive chain", .source = {"talo", " ", "Suomen", " ", "Pankin"},
       .target = {"house", " ", "Finland", " ", "Bank"}, .history = "0101", .tags = "  g1", .genitive = 1,
       .leaves = true, .slot = "Finland Bank", .ti = 3, .codes = "0101"},
      {.name = "to before a verb", .source = {"talo", " ", "mennä"_cp}, .target = {"house", " ", "go"},
       .history = "01", .word_class = 3, .pending = "to", .leaves = true, .slot = "to go", .codes = "0103"},
      {.name = "no to after a negation", .source = {"ei", " ", "mennä"_cp}, .target = {"not", " ", "go"},
       .history = "78", .word_class = 3, .pending = "to", .slot = "go"},
      {.name = "number in the genitive with its noun", .source = {"5", " ", "katto"}, .target = {"5", " ", "roof"},
       .history = "01", .tags = "g1", .leaves = true, .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "  "},
      {.name = "a leading 0 is no number", .source = {"0", " ", "katto"}, .target = {"0", " ", "roof"},
       .history = "01", .tags = "g1", .slot = "roof", .ti = 3},
      {.name = "to times after a number word", .source = {"viisi", " ", "kertaa"}, .target = {"five", " ", "to times"},
       .history = "05", .leaves = true, .slot = "around five", .ti = 1, .codes = "88"},
      {.name = "adverb in -sesti", .source = {"taloudellisesti", " ", "vahvassa"},
       .target = {"economically", " ", "strong"}, .history = "05", .word_class = 5, .pending = "in",
       .slot = "economically strong", .ti = 1, .codes = ""},
  }, RunPendingWords);
}

// A Finnish perfect is built with olla, "to be", so the slot before the participle holds a form of
// be that English needs as a form of have.
TEST(StageTwoPerfectAuxiliaries, AuxiliariesAndJoins) {
  // "it was" becomes "it had" before "done", but a bare "was" stays, so the subject in the same
  // slot decides. "is not" becomes "has not", and its code 95 turns into 88: "2995" to "2988".
  // Where the same "is not" is followed by a noun, it joins with it in slot 3 as "there is no
  // money", and slot 1 is left out of the join. Two genitives around "and" shrink from three slots
  // to one and from "0188" to "01".
  CheckAll({
      {.name = "entistä with a comparative", .source = {"entistä"_cp, " ", "parempi"},
       .target = {"than before", " ", "better"}, .history = "05", .word_class = 5, .looked_up = "parempi",
       .slot = "even better", .ti = 1, .codes = ""},
      {.name = "it was before a perfect", .source = {"se", " ", "tehnyt"}, .target = {"it was", " ", "done"},
       .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "it had"},
      {.name = "a bare was stays", .source = {"oli", " ", "tehnyt"}, .target = {"was", " ", "done"},
       .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "was"},
      {.name = "there is no", .source = {"minulla", " ", "ei ole", " ", "rahaa"},
       .target = {"I", " ", "is not", " ", "money"}, .history = "0195", .leaves = true,
       .slot = "there is no money", .ti = 3, .codes = "0188"},
      {.name = "base verb ending the sentence", .source = {"talossa", " ", "asua", "."},
       .target = {"in the house", " ", "live"}, .history = "01", .word_class = 3, .previous_pending = "in",
       .leaves = true, .slot = "in the house live", .ti = 1},
      {.name = "two genitives joined by and", .source = {"Matin", " ", "ja", " ", "Liisan"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .genitive = 1,
       .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "is not before a perfect: has not", .source = {"hän"_cp, " ", "ei ole", " ", "tehnyt"},
       .target = {"he", " ", "is not", " ", "done"}, .history = "2995", .word_class = 3, .tense = 2,
       .codes = "2988", .at = 3, .at_text = "has not"},
      {.name = "part of", .source = {"suuri", " ", "kansa"}, .target = {"a large part", " ", "people"},
       .at = 1, .at_text = "a large part of"},
  }, RunPerfectAuxiliaries);
}

}  // namespace
}  // namespace parlento::test
