// The fifth block of the eighth stage: verb endings, pronouns and word
// fixes.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::VerbEndingsPronouns;

// The rows cover joins, verb forms and a word held back from earlier in the sentence. In the
// first, "being" is dropped and the noun moves in front of its phrase: three slots become "man in
// the house" in slot 1, with the single code 88 and a small "in", since the phrase no longer opens
// the slot.
TEST(StageEightPronouns, MergesAndVerbs) {
  // A word held back has to be set by hand, because a row starts in mid-sentence and the step that
  // would have stored it has not run.
  const auto waiting = [] { DeferredWord = "get"; };
  // The two rows of rule 16 differ in letter case alone. "tekevät" is recognised by its ending and
  // leaves with 0103, while "TEKEVÄT" does not match, stays in the block and keeps the history 01.
  // Row 20 puts the held word into the slot as "here get" and checks that it is then empty, as
  // otherwise a later word could take it again. Under rule 25 the word in front decides: "is
  // possible" gives "to go", but "can be" sets tense 2 and leaves "do" for a later step to
  // inflect.
  CheckAll({
      {.name = "1: being dropped, the noun in front", .source = {"talossa", " ", "oleva", " ", "mies"},
       .target = {"In the house", " ", "being", " ", "man"}, .history = "0188", .tags = "pr", .leaves = true,
       .slot = "man in the house", .ti = 1, .codes = "88"},
      {.name = "3: is at the end of a clause", .source = {"talossa", " ", "on", "."}, .target = {"house", " ", "is"},
       .history = "01", .word_class = 8, .previous_pending = "in", .leaves = true, .slot = "is house", .ti = 1},
      {.name = "5: have before a singular noun: has", .source = {"x", " ", "talo"},
       .target = {"have seen", " ", "house"}, .history = "03", .at = 1, .at_text = "has seen"},
      {.name = "7: tulee: will come", .source = {"tulee"}, .target = {"come"}, .word_class = 3,
       .slot = "will come", .class_after = 8},
      {.name = "16: a plural in -vat stays", .source = {"x", " ", "tekevät"_cp}, .target = {"x", " ", "do"},
       .history = "01", .word_class = 3, .looked_up = "tehdä"_cp, .leaves = true, .slot = "do", .codes = "0103"},
      {.name = "16: typed in capitals it goes on", .source = {"x", " ", "TEKEVÄT"_cp}, .target = {"x", " ", "do"},
       .history = "01", .word_class = 3, .looked_up = "tehdä"_cp, .slot = "do", .codes = "01"},
      {.name = "17: a simple past", .source = {"x", " ", "käveli"_cp}, .target = {"x", " ", "walk"}, .history = "01",
       .word_class = 3, .tense = 1, .looked_up = "kävellä"_cp, .leaves = true, .slot = "walked", .codes = "0103",
       .tag_at = 3, .tag_text = "pt"},
      {.name = "18: do with a waiting word: does", .source = {"x", " ", "y"}, .target = {"x", " ", "do"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "does", .codes = "0188", .extra = waiting},
      {.name = "20: a complete word takes the waiting word", .source = {"x", " ", "y"}, .target = {"x", " ", "here"},
       .history = "01", .word_class = 9, .slot = "here get", .class_after = 8, .extra = waiting,
       .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
      {.name = "21: calculated before a number word: dropped", .source = {"x", " ", "y"},
       .target = {"calculated", " ", "five"}, .word_class = 5, .at = 1, .at_text = "dropped"},
      {.name = "25: after possible: to", .source = {"x", " ", "mennä"_cp}, .target = {"is possible", " ", "go"},
       .history = "05", .word_class = 3, .leaves = true, .slot = "to go", .codes = "0503"},
      {.name = "25: after can be: a perfect", .source = {"x", " ", "tehdä"_cp}, .target = {"can be", " ", "do"},
       .history = "05", .word_class = 3, .slot = "do", .tense_after = 2},
  }, VerbEndingsPronouns);
}

// Finnish uses one pronoun for he and she, so these rules choose the English form from the
// possessive last seen for the subject. The same slot "his" becomes "she" when "on" follows the
// pronoun and "her" when a noun does; the first also leaves, with the code 29.
TEST(StageEightPronouns, Pronouns) {
  // Rules 27 and 39 replace "his" under this value, so "his car" becomes "her car".
  const auto her = [] { SubjectPossessive = "her"; };
  // Under this value "themselves" in row 34 becomes "himself".
  const auto his = [] { SubjectPossessive = "his"; };
  // Rows 35 to 38 update the possessive from the slot itself: "with his and her car x" contains
  // both, and the later "her" must remain, so the order of those checks matters. The list set in
  // row 32 has a space at each end, which lets a whole-word search with spaces around the word
  // match its first and last entries too. Row 10 has two "her" in one slot, so removing just the
  // first would fail.
  CheckAll({
      {.name = "9: a leading him goes", .source = {"x"}, .target = {"him house"}, .slot = "house"},
      {.name = "10: every her goes", .source = {"x"}, .target = {"her car and her house"},
       .slot = "car and house"},
      {.name = "14: will be: is", .source = {"x"}, .target = {"will be ready"}, .word_class = 8, .slot = "is ready"},
      {.name = "14: will be: are", .source = {"x"}, .target = {"will be ready"}, .word_class = 8, .plural_subject = 1,
       .slot = "are ready"},
      {.name = "27: his under her before on: she", .source = {"x", " ", "hänen"_cp, " ", "on"},
       .target = {"x", " ", "his"}, .history = "01", .word_class = 5, .leaves = true, .slot = "she",
       .codes = "0129", .extra = her},
      {.name = "27: elsewhere: her", .source = {"x", " ", "hänen"_cp, " ", "talo"}, .target = {"x", " ", "his"},
       .history = "01", .word_class = 5, .slot = "her", .extra = her},
      {.name = "28: a form of be is an auxiliary", .source = {"x", " ", "on"}, .target = {"x", " ", "is"},
       .history = "01", .word_class = 8, .class_after = 95},
      {.name = "29: Finnish he: they", .source = {"he"}, .target = {"he"}, .word_class = 5, .leaves = true,
       .slot = "they", .codes = "29"},
      {.name = "30: the month", .source = {"maaliskuussa"}, .target = {"march"}, .slot = "March"},
      {.name = "31: the town glossed eagle", .source = {"Kotkassa"}, .target = {"eagle"}, .slot = "Kotka"},
      {.name = "32: an auxiliary", .source = {"x", " ", "täytyy"_cp}, .target = {"x", " ", "must"}, .history = "01",
       .word_class = 8, .leaves = true, .codes = "0195",
       .extra = [] { AuxiliaryList = " have has had must can could would should shall will "; }},
      {.name = "34: themselves after a man: himself", .source = {"x"}, .target = {"washes themselves"},
       .word_class = 8, .slot = "washes himself", .extra = his},
      {.name = "35 to 38: the last possessive in the slot wins", .source = {"x"}, .target = {"with his and her car x"},
       .word_class = 8, .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "39: his car under her", .source = {"x"}, .target = {"his car"}, .word_class = 8, .slot = "her car",
       .extra = her},
  }, VerbEndingsPronouns);
}

}  // namespace
}  // namespace parlento::test
