// Names, fixed phrases, auxiliary phrases, residents before a noun.
#include "rules_fi_en/stage06/stage06.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage06::NamesFixedAuxiliaryPhrases;

// Rows drive NamesFixedAuxiliaryPhrases alone, not the whole stage. Words sit in odd slots with
// separators between them, and the history holds two digits per finished word, so row 5 goes from
// "01" to "0188". Row 6 only corrects the gloss, class and tense: its word is not finished and
// gains no code. In row 12 the numeral moves into the gloss and the source index goes from 1 to 3,
// past the separator and "10"; otherwise the number would be met again as a word. Row 16 drops
// "by" because no noun follows it.
TEST(StageSixNamesFixedPhrases, Words) {
  CheckAll(
      {
          {.name = "2: tilaa first is order",
           .source = {"tilaa"},
           .target = {"space"},
           .leaves = true,
           .slot = "order",
           .codes = "03"},
          {.name = "5: for example is absorbed",
           .source = {"x", " ", "esimerkiksi"},
           .target = {"x", " ", "for example"},
           .history = "01",
           .word_class = 8,
           .leaves = true,
           .codes = "0188"},
          {.name = "6: got",
           .source = {"x", " ", "sai"},
           .target = {"x", " ", "got"},
           .history = "01",
           .word_class = 8,
           .slot = "get",
           .class_after = 3,
           .tense_after = 1},
          {.name = "12: last 10",
           .source = {"viimeiset", " ", "10", " ", "x"},
           .target = {"last"},
           .word_class = 5,
           .slot = "last 10",
           .si_after = 3},
          {.name = "12: last before a word stays",
           .source = {"viimeiset", " ", "vuodet"},
           .target = {"last"},
           .word_class = 5,
           .slot = "last",
           .si_after = 1},
          {.name = "14, 15: Kolari the place", .source = {"Kolari"}, .target = {"collision"}, .slot = "kolari"},
          {.name = "16: by before punctuation",
           .source = {"x", " ", "kirjoittama", "."},
           .target = {"x", " ", "written by"},
           .history = "01",
           .word_class = 3,
           .slot = "written",
           .class_after = 8},
          {.name = "18: a phrase with a be-form",
           .source = {"x", " ", "olemme"},
           .target = {"x", " ", "we are going"},
           .history = "01",
           .word_class = 3,
           .leaves = true,
           .codes = "0195"},
          {.name = "18: I am alone is no phrase",
           .source = {"x", " ", "olen"},
           .target = {"x", " ", "I am"},
           .history = "01",
           .word_class = 3,
           .slot = "I am",
           .codes = "01"},
      },
      NamesFixedAuxiliaryPhrases);
}

// These rules reach back: the word in hand is the last one, while the text checked by .at belongs
// to the slot before it. In row 19 code 95 and tense 2 are the same in both rows, yet "we are"
// stays and "they were going" becomes "they had going", with only the auxiliary replaced. Row 20
// cuts "resident" and rewrites 01 to 05, since the place now modifies "man"; the noun itself has
// no code yet. The "asukas" row has the same gloss shape and history, so the rule must also look
// at the Finnish word.
TEST(StageSixNamesFixedPhrases, AuxiliariesAndResidents) {
  CheckAll(
      {
          {.name = "19: we are before a perfect",
           .source = {"olemme", " ", "tehneet"},
           .target = {"we are", " ", "do"},
           .history = "95",
           .word_class = 3,
           .tense = 2,
           .at = 1,
           .at_text = "we are"},
          {.name = "19: they were done",
           .source = {"x", " ", "olivat", " ", "tehneet"},
           .target = {"x", " ", "they were going", " ", "do"},
           .history = "0195",
           .word_class = 3,
           .tense = 2,
           .at = 3,
           .at_text = "they had going"},
          {.name = "20: a resident before a noun",
           .source = {"turkulainen", " ", "mies"},
           .target = {"turku resident", " ", "man"},
           .history = "01",
           .codes = "05",
           .at = 1,
           .at_text = "turku"},
          {.name = "20: helsinkiläinen too",
           .source = {"helsinkiläinen"_cp, " ", "mies"},
           .target = {"helsinki resident", " ", "man"},
           .history = "01",
           .codes = "05",
           .at = 1,
           .at_text = "helsinki"},
          {.name = "20: after asu- the resident stays",
           .source = {"asukas", " ", "mies"},
           .target = {"x resident", " ", "man"},
           .history = "01",
           .codes = "01",
           .at = 1,
           .at_text = "x resident"},
      },
      NamesFixedAuxiliaryPhrases);
}

}  // namespace
}  // namespace parlento::test
