// The third block of the eighth stage: "of the" chains, numerals,
// agreement, a noun fronted before a copula phrase, and the negation moved
// into modals and verbs.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::GenitiveChainsNumeralsNegation;

// A genitive reaches this block as a flag for the word before or as the tag g1 on its slot, with
// two characters of tags for each word. The rules turn it into "Matti's new" or "house of the
// Matti", or let it decide that a base-form verb takes "to". The order of the words often changes,
// as "its" and "do" become "to do it" in slot 1.
TEST(StageEightGenitives, InfinitivesAndGenitivePhrases) {
  // In the first row 8 the tags hold two blanks for "saw" and g1 for "Matti" in slot 3. The house
  // moves in front of it, the slot index falls from 5 to 3, and 0301 becomes 0388. The tag is
  // blanked as well, because the genitive is now spelled out with "of" and a rule that still found
  // g1 could apply it again.
  CheckAll({
      {.name = "1: a bare verb with to pending", .source = {"mennä"_cp}, .target = {"go"}, .word_class = 3,
       .pending = "to", .leaves = true, .slot = "to go", .codes = "03"},
      {.name = "2: a base-form verb after a genitive", .source = {"Matin", " ", "mennä"_cp},
       .target = {"Matti", " ", "go"}, .history = "01", .word_class = 3, .genitive_before = 1, .leaves = true,
       .slot = "to go", .codes = "0103"},
      {.name = "6: genitive before a genitive adjective", .source = {"Matin", " ", "uuden"},
       .target = {"Matti", " ", "new"}, .history = "01", .word_class = 5, .genitive = 1, .genitive_before = 1,
       .leaves = true, .slot = "Matti's new", .ti = 1, .codes = "05"},
      {.name = "7: a noun after of", .source = {"x", " ", "rahaa"}, .target = {"lot of", " ", "money"},
       .history = "01", .leaves = true, .codes = "0101"},
      {.name = "8: after a verb: the house of the Matti", .source = {"näki"_cp, " ", "Matin", " ", "talon"},
       .target = {"saw", " ", "Matti", " ", "house"}, .history = "0301", .tags = "  g1", .leaves = true,
       .slot = "the house of the Matti", .ti = 3, .codes = "0388", .tag_at = 3, .tag_text = "  "},
      {.name = "8: elsewhere without the", .source = {"x", " ", "Matin", " ", "talo"},
       .target = {"x", " ", "Matti", " ", "house"}, .history = "0101", .tags = "  g1", .leaves = true,
       .slot = "house of the Matti", .codes = "0188"},
      {.name = "23: be after people, past: were", .source = {"ihmiset", " ", "syntyivät"_cp},
       .target = {"people", " ", "be born"}, .history = "01", .word_class = 3, .tense = 1, .leaves = true,
       .slot = "were born", .codes = "0103", .tag_at = 3, .tag_text = "pt"},
      {.name = "26: its and a verb: to do it", .source = {"sen", " ", "tehdä"_cp}, .target = {"its", " ", "do"},
       .history = "98", .word_class = 3, .leaves = true, .slot = "to do it", .ti = 1, .codes = "88"},
      {.name = "58: a noun in its base form after a prepositional noun", .source = {"talossa", " ", "ikkuna"},
       .target = {"In the house", " ", "window"}, .history = "01", .previous_pending = "in", .leaves = true,
       .slot = "window in the house", .ti = 1, .codes = "88"},
  }, GenitiveChainsNumeralsNegation);
}

// Rule 2 adds "to" when the flag for a genitive before is 1, as in the table above. Here the flag
// is not set, so "come" stays as it is and gets no code yet.
TEST(StageEightGenitives, FirstVerbOfTheSentenceKeepsItsForm) {
  // 2: at the sentence's first word there is no genitive before it; as
  // written the failed read of the flag before the first slot made every
  // uninflected verb there "to ...".
  Check({.name = "tule tänne"_cp, .source = {"tule", " ", "tänne"_cp}, .target = {"come"}, .word_class = 3,
         .slot = "come", .ti = 1, .codes = ""},
        GenitiveChainsNumeralsNegation);
}

// The numeral rows join a number to its unit in slot 1 and recode it from 05 to 01, since "5 per
// cent" now acts as a noun. The unit's genitive must move along with it, so the tag g1 is expected
// on slot 1.
TEST(StageEightGenitives, NumeralsAndAgreement) {
  // Row 24 joins "big" and "house" but does not leave, so the adjective's 05 is gone and the code
  // list is empty until the noun gets its own. In row 43 the pending "on" is part of a Finnish way
  // to say "has": it is dropped, the verb is read ahead, and the source index moves from 1 to 3 so
  // that the verb is not translated again.
  CheckAll({
      {.name = "17: a word ending in a digit", .source = {"x", " ", "1999"}, .target = {"x", " ", "1999"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
      {.name = "19: a noun and ja while a verb waits", .source = {"talo", " ", "ja", " ", "auto"},
       .target = {"house"}, .deferred_verb = "burn", .leaves = true, .slot = "house and", .codes = "01",
       .si_after = 3},
      {.name = "20: per cent joins its number", .source = {"5", " ", "prosentin"}, .target = {"5", " ", "per cent"},
       .history = "05", .genitive = 1, .leaves = true, .slot = "5 per cent", .ti = 1, .codes = "01", .tag_at = 1,
       .tag_text = "g1"},
      {.name = "22: has after a plural subject", .source = {"x", " ", "y"}, .target = {"x", " ", "has come"},
       .history = "01", .word_class = 8, .plural_subject = 1, .slot = "have come"},
      {.name = "24: an untagged adjective joins its noun", .source = {"iso", " ", "talo"},
       .target = {"big", " ", "house"}, .history = "05", .slot = "big house", .ti = 1, .codes = ""},
      {.name = "43: talolla on: has", .source = {"talolla", " ", "on", " ", "ovi"}, .target = {"house"},
       .pending = "on", .leaves = true, .slot = "house has", .codes = "88", .si_after = 3},
      {.name = "43: plural: have", .source = {"taloilla", " ", "on", " ", "ovi"}, .target = {"houses"},
       .plural = 1, .pending = "on", .leaves = true, .slot = "houses have"},
  }, GenitiveChainsNumeralsNegation);
}

// The noun in slot 5 is the real subject, so it moves in front of the phrase in slot 3 and the
// slot index falls to 3. The separator in slot 2 becomes a comma, which marks off what came
// before.
TEST(StageEightGenitives, SubjectBeforeCopula) {
  // The three rows of rule 37 share this setting, the one without a copula included, so that "has"
  // in place of "is" is what stops the rule there and not a different tense.
  const auto previous_perfect = [] { PreviousTense = 2; };
  // The copula has to agree with the noun now in front of it: with the plural flag set, "is built"
  // becomes "are built" after "houses". Row 38 needs "to be" in the slot before, and its pending
  // "to" then takes an article, giving "to the house".
  CheckAll({
      {.name = "37: singular", .source = {"x", " ", "on", " ", "talo"},
       .target = {"x", " ", "is built", " ", "house"}, .history = "018803", .leaves = true,
       .slot = "house is built", .ti = 3, .codes = "018803", .at = 2, .at_text = ", ", .extra = previous_perfect},
      {.name = "37: plural", .source = {"x", " ", "on", " ", "talot"},
       .target = {"x", " ", "is built", " ", "houses"}, .history = "018803", .plural = 1, .leaves = true,
       .slot = "houses are built", .ti = 3, .extra = previous_perfect},
      {.name = "37: no copula: nothing", .source = {"x", " ", "on", " ", "talo"},
       .target = {"x", " ", "has built", " ", "house"}, .history = "018803", .slot = "house", .ti = 5,
       .extra = previous_perfect},
      {.name = "38: to after to be: to the", .source = {"x", " ", "taloon"}, .target = {"to be x", " ", "house"},
       .history = "01", .pending = "to", .leaves = true, .slot = "to the house", .codes = "0101", .tag_at = 3,
       .tag_text = "pr"},
  }, GenitiveChainsNumeralsNegation);
}

// Finnish puts the negation verb first, so "not" already has slot 3 when its verb arrives. The
// rules move it into the verb's slot and pick the English form: "can not" or "cannot" for a modal,
// "does not come" for a plain verb and "do not come" under a plural subject.
TEST(StageEightGenitives, Negation) {
  // The emptied slot 3 is kept and its 78 becomes 88, so the later codes still line up with their
  // slots. In the first row 45, 0178 becomes 018888: the noun, the emptied negation and the verb
  // that took it in. The modal rows end with 0188, because the modal has not left and its code is
  // still missing.
  CheckAll({
      {.name = "44: the not goes after the modal", .source = {"x", " ", "ei", " ", "voi"},
       .target = {"x", " ", "not", " ", "can"}, .history = "0178", .word_class = 8, .slot = "can not",
       .codes = "0188", .class_after = 8, .at = 3, .at_text = ""},
      {.name = "45: does not before the verb", .source = {"x", " ", "ei", " ", "tule"},
       .target = {"x", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .leaves = true,
       .slot = "does not come", .codes = "018888", .at = 3, .at_text = ""},
      {.name = "45: plural: do not", .source = {"x", " ", "eivät"_cp, " ", "tule"},
       .target = {"x", " ", "not", " ", "come"}, .history = "0178", .word_class = 3, .plural_subject = 1,
       .leaves = true, .slot = "do not come"},
      {.name = "50: can becomes cannot", .source = {"x", " ", "ei", " ", "voi"},
       .target = {"x", " ", "not", " ", "can go"}, .history = "0178", .word_class = 8, .slot = "cannot go",
       .codes = "0188", .at = 3, .at_text = ""},
  }, GenitiveChainsNumeralsNegation);
}

// The noun has not left, so "was not" is still waiting in the pending word and the history has
// just two codes, for slots 1 and 3.
TEST(StageEightGenitives, NegationMovedIntoThePendingWordIsAbsorbed) {
  // 47: the "not" goes into the pending "was"; the negation's emptied slot
  // is coded absorbed (as written it kept "78", and every later verb of the
  // sentence took a "does not" of its own).
  Check({.name = "was not", .source = {"x", " ", "ei", " ", "talossa"}, .target = {"x", " ", "not", " ", "house"},
         .history = "0178", .pending = "was", .codes = "0188", .pending_after = "was not", .at = 3, .at_text = ""},
        GenitiveChainsNumeralsNegation);
}

// The extra hook puts "is" into slot 0 so that a write there can be seen: a search that finds no
// auxiliary gives 0, and used as a slot number that would hit this slot. The word "become" moves
// to slot 3 in front of its adverb and "tired" stays in slot 5, so 010503 matches slots 1, 3 and
// 5.
TEST(StageEightGenitives, BecomeAfterAnAdverb) {
  // 54: with no auxiliary in the codes slot 0 is left alone (as written it
  // was rewritten), and the word keeps its slot with the verb's code, so
  // the codes stay in step with the slots (as written the word ended with
  // no code).
  Check({.name = "become quickly tired", .source = {"x", " ", "nopeasti", " ", "väsynyt"_cp},
         .target = {"x", " ", "quickly", " ", "become tired"}, .history = "0105", .word_class = 3, .tense = 2,
         .leaves = true, .slot = "tired", .ti = 5, .codes = "010503", .at = 3, .at_text = "become quickly",
         .extra = [] { T(0) = "is"; }, .check = [] { EXPECT_EQ(Slot(0), "is"); }},
        GenitiveChainsNumeralsNegation);
  // The counterpart has an auxiliary to find: 95 starts at the first digit of 9505, so slot 1 is
  // the one to change, and "is" becomes "has" for the perfect.
  Check({.name = "the first auxiliary takes the perfect", .source = {"on", " ", "nopeasti", " ", "väsynyt"_cp},
         .target = {"is", " ", "quickly", " ", "become tired"}, .history = "9505", .word_class = 3, .tense = 2,
         .leaves = true, .at = 1, .at_text = "has"},
        GenitiveChainsNumeralsNegation);
}

}  // namespace
}  // namespace parlento::test
