// Modifier merges, agreement repairs and genitive codes.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::ModifierMergesGenitiveCodes;

// A merge has to leave one code for one slot. In the library row three slots are reordered into
// one, so 01 and 05 collapse into a single 88 and the pr tag on slot 1 is blanked. In "big house"
// the noun's 01 replaces the adjective's 05. "well" turns into "really" only as it joins the
// adjective. The first-word row has no slot before it to join, so "good" stays in slot 1 and the
// history stays empty.
TEST(StageTenModifierMerges, Merges) {
  CheckAll({
      {.name = "three books in the library", .source = {"kirjastossa", " ", "kolme", " ", "kirjaa"},
       .target = {"in the library", " ", "three", " ", "books"}, .history = "0105", .tags = "prNu", .leaves = true,
       .slot = "three books in the library", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "well before an adjective", .source = {"hyvin", " ", "iso"}, .target = {"well", " ", "big"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "really big", .ti = 1},
      // The intensifier joins its adjective; the history loses its code alone.
      {.name = "niin hyvä", .source = {"on", " ", "niin", " ", "hyvä"_cp}, .target = {"is", " ", "so", " ", "good"},
       .history = "9505", .word_class = 5, .pending = "in", .slot = "so good", .ti = 3, .codes = "95"},
      {.name = "an intensifier cannot stand before the first word", .source = {"hyvä"_cp}, .target = {"good"},
       .word_class = 5, .pending = "in", .slot = "good", .ti = 1, .codes = ""},
      {.name = "a modifier and its noun", .source = {"iso", " ", "talo"}, .target = {"big", " ", "house"},
       .history = "05", .leaves = true, .slot = "big house", .ti = 1, .codes = "01"},
  }, ModifierMergesGenitiveCodes);
}

// Several rows come in pairs that pin down one condition. The pending "he" takes "is" with it, but
// "with him" is left alone. "takaa" after a noun becomes the verb "guarantee", with class 9
// changed to 3, while the capitalised spelling keeps "behind". The per cent row reads ahead: it
// takes in "prosenttiin", moves the source position to 3 and leaves "to" pending for the next
// word. The last row checks that NumeralIndex records the slot of the number word, here 1.
TEST(StageTenModifierMerges, AgreementAndRepairs) {
  CheckAll({
      {.name = "be after a pending he", .source = {"x"}, .target = {"be happy"}, .word_class = 3, .pending = "he",
       .pending_after = "he is"},
      {.name = "be after a pending two-word phrase", .source = {"x"}, .target = {"be happy"}, .word_class = 3,
       .pending = "with him", .pending_after = "with him"},
      {.name = "takaa after a noun", .source = {"pankki", " ", "takaa"}, .target = {"bank", " ", "behind"},
       .history = "01", .word_class = 9, .slot = "guarantee", .class_after = 3, .plural_after = 1},
      {.name = "Takaa typed with a capital", .source = {"x", " ", "Takaa"}, .target = {"bank", " ", "behind"},
       .history = "01", .word_class = 9, .slot = "behind"},
      {.name = "5 per cent", .source = {"5", " ", "prosenttiin"}, .target = {"5"}, .word_class = 5,
       .slot = "5 per cent", .pending_after = "to", .si_after = 3},
      {.name = "kannattaa opening the sentence", .source = {"Kannattaa"}, .target = {"pay"}, .word_class = 3,
       .leaves = true, .slot = "worth", .codes = "88"},
      {.name = "the latest number word", .source = {"kolme"}, .target = {"three"}, .word_class = 9,
       .check = [] { EXPECT_EQ(NumeralIndex.Int(), 1); }},
  }, ModifierMergesGenitiveCodes);
}

}  // namespace
}  // namespace parlento::test
