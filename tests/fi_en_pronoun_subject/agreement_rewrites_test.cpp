// The side block's middle rules: possessives, agreement, merges and
// earlier-slot rewrites.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using pronoun_subject::PossessivesAgreementRewrites;

// Runs single rules of PossessivesAgreementRewrites on prepared slots and checks the word's text,
// its class and any earlier slot that is corrected. The block works on a word before it gets its
// code, so a row may leave with the history unchanged. Some rules pass information on to later
// words through shared state: the subject's possessive, the plural subject flag, the pending word
// and the deferred word. The rows therefore check these next to the slots.
TEST(SideBlockAgreement, PossessivesEndTheBlockWithTheirClass) {
  // 14, 15: the side block ends; the word takes the class 98 and no code is
  // appended here (the word gets its one code when it is finished).
  const auto her = [] { SubjectPossessive = "her"; };
  // "their" stores itself as the subject's possessive, while "my" must leave the stored "its"
  // alone. Finnish "hänen" does not show gender, so its "his" turns into "her" when the stored
  // possessive is "her". "to close" arrives with class 8 and leaves as class 3, a verb, still
  // without a code.
  CheckAll({
      {.name = "their: the subject's possessive", .source = {"x", " ", "heidän"_cp}, .target = {"x", " ", "their"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "01", .class_after = 98,
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
      {.name = "my: the possessive stays", .source = {"minun"}, .target = {"my"}, .word_class = 5, .leaves = true,
       .codes = "", .class_after = 98, .check = [] { EXPECT_EQ(SubjectPossessive.str(), "its"); }},
      {.name = "9: his under her: her", .source = {"hänen"_cp}, .target = {"his"}, .word_class = 5, .leaves = true,
       .slot = "her", .class_after = 98, .extra = her},
      {.name = "10: to close: a verb", .source = {"sulkea"}, .target = {"to close"}, .word_class = 8, .leaves = true,
       .codes = "", .class_after = 3},
  }, PossessivesAgreementRewrites);
}

// Many of these rules look back and change a word that is already placed, so a row often checks
// slot 1 while the current word is in slot 3 or 5.
TEST(SideBlockAgreement, WordFixesAndAgreement) {
  // The Finnish "sataa" is both "rain" and a form of hundred; the partitive "taloa" after it
  // settles the matter, so slot 1 becomes "hundred", its code goes from 03 to 05, it gets the tag
  // Nu and the noun turns plural. In the row with "Matti and Liisa" the word "and" makes the
  // subject plural, so the pending "was" becomes "were" and PluralSubject is set to 1. "Saako" is
  // split in time: "does" goes into the slot now and "get" waits in DeferredWord until the subject
  // has come. "me" before a pending "is" needs both halves changed, to "i" and "am".
  CheckAll({
      {.name = "1: wait for before punctuation", .source = {"odota", "."}, .target = {"wait for"}, .word_class = 8,
       .slot = "wait"},
      {.name = "3: is after a plural noun: are", .source = {"x", " ", "y"}, .target = {"x", " ", "is here"},
       .history = "01", .word_class = 8, .plural_subject = 1, .slot = "are here"},
      {.name = "16: got: get, past", .source = {"sai"}, .target = {"got"}, .word_class = 8, .slot = "get",
       .class_after = 3, .tense_after = 1},
      {.name = "24: was after a coordination: were", .source = {"x", " ", "oli"},
       .target = {"Matti and Liisa", " ", "go"}, .history = "01", .word_class = 3, .pending = "was",
       .pending_after = "were", .check = [] { EXPECT_EQ(PluralSubject.value(), 1); }},
      {.name = "26: a noun after a number: plural", .source = {"3", " ", "talo"}, .target = {"3", " ", "house"},
       .history = "05", .plural_after = 1},
      {.name = "27: sataa before a partitive: hundred", .source = {"sataa", " ", "taloa"},
       .target = {"rain", " ", "house"}, .history = "03", .looked_up = "talo", .codes = "05", .at = 1,
       .at_text = "hundred", .tag_at = 1, .tag_text = "Nu", .plural_after = 1},
      {.name = "32: a perfect in -tta as an adjective", .source = {"maalatta"}, .target = {"paint"},
       .word_class = 3, .tense = 2, .looked_up = "maalata", .leaves = true, .slot = "painted", .class_after = 5,
       .tense_after = 0},
      {.name = "50: will be before a perfect: will have", .source = {"x", " ", "tehnyt"},
       .target = {"will be", " ", "do"}, .history = "29", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp,
       .at = 1, .at_text = "will have"},
      {.name = "54: they were two back: they had", .source = {"he", " ", "x", " ", "tehneet"},
       .target = {"they were", " ", "x", " ", "do"}, .history = "2901", .word_class = 3, .tense = 2,
       .looked_up = "tehdä"_cp, .at = 1, .at_text = "they had"},
      {.name = "56: Saako: does, get waiting", .source = {"Saako"}, .target = {"can"}, .word_class = 8,
       .slot = "does", .check = [] { EXPECT_EQ(DeferredWord.str(), "get"); }},
      {.name = "61: me before a pending is: i am", .source = {"minut", " ", "nähty"_cp}, .target = {"me", " ", "see"},
       .history = "05", .word_class = 3, .tense = 2, .pending = "is", .looked_up = "nähdä"_cp, .pending_after = "am",
       .at = 1, .at_text = "i"},
      {.name = "63: a noun before palaa: is burning", .source = {"talo", " ", "palaa"}, .target = {"house"},
       .slot = "house is burning", .class_after = 8, .si_after = 3},
  }, PossessivesAgreementRewrites);
}

// Joining two slots has to move the target index back and take the absorbed code away, otherwise
// the joined phrase would be counted twice.
TEST(SideBlockAgreement, Merges) {
  // "5" and "sq mts" show the plain join: slot 1 holds both, the index goes from 3 to 1 and the
  // code 05 is removed until the phrase is finished. Row 36 rearranges instead: the noun from slot
  // 5 goes to the front of slot 1 as "house which is in the street", slot 3 is emptied, a comma is
  // set in separator 6 and the three codes become 888888. Row 47 guards against "on on the table":
  // the pending "on" is dropped because the slot already begins with it.
  CheckAll({
      {.name = "33: a number and sq mts", .source = {"5", " ", "neliötä"_cp}, .target = {"5", " ", "sq mts"},
       .history = "05", .slot = "5 sq mts", .ti = 1, .codes = "", .class_after = 2},
      {.name = "34: in the year takes the year", .source = {"vuonna", " ", "1999"}, .target = {"in the year"},
       .word_class = 9, .slot = "in the year 1999", .si_after = 3},
      {.name = "36: being: which is", .source = {"a", " ", "b", " ", "c", " ", "talo"},
       .target = {"in the street", " ", "being", " ", "house", " ", "x"}, .history = "018801", .tags = "pr",
       .pending = "x", .at = 1, .at_text = "house which is in the street",
       .check = [] { EXPECT_EQ(Slot(6), ", "); EXPECT_EQ(Slot(3), ""); EXPECT_EQ(ClassHistory.str(), "888888"); }},
      {.name = "41: two capitalised slots", .source = {"Nokian", " ", "Oyj"}, .target = {"Nokia", " ", "Oyj"},
       .history = "01", .genitive_before = 1, .pending = "x", .leaves = true, .slot = "Nokia Oyj", .ti = 1,
       .codes = ""},
      {.name = "42: a participle in -ty before a noun", .source = {"x", " ", "tehty", " ", "talo"},
       .target = {"x", " ", "made", " ", "house"}, .history = "0103", .leaves = true, .codes = "0105"},
      {.name = "45: my before a pending is: i", .source = {"minun", " ", "on"}, .target = {"my", " ", "cold"},
       .history = "98", .word_class = 5, .pending = "is", .at = 1, .at_text = "i"},
      {.name = "47: the pending word already opens the slot", .source = {"pöydällä"_cp}, .target = {"on the table"},
       .word_class = 9, .pending = "on", .pending_after = ""},
      {.name = "62: to be twice", .source = {"x", " ", "y"}, .target = {"to be a doctor", " ", "to be the teacher"},
       .word_class = 9, .slot = "teacher", .class_after = 1},
  }, PossessivesAgreementRewrites);
}

}  // namespace
}  // namespace parlento::test
