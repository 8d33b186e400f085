// Genitive merges, infinitives, when-clauses and gloss repairs.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::GenitiveMergesInfinitivesWhen;

// Puts one rule function of the tenth stage through joins, numbers and dates, verb repairs and the
// choice of a possessive for the subject. The joins and repairs act on the slots, the class
// history and the tags; the last loop looks at SubjectPossessive, which the function sets from the
// gloss as a side effect.
TEST(StageTenGenitiveMerges, Joins) {
  // In the third row the earlier slot already begins with "in", so the pending "in their" replaces
  // that word instead of being put before it, which would double the preposition. "his father"
  // carries the tag "g1" on its merged slot, so the phrase still counts as a genitive.
  CheckAll({
      {.name = "to have before a genitive", .source = {"x", " ", "auton"}, .target = {"To have his", " ", "car"},
       .genitive = 1, .leaves = true, .slot = "his car", .ti = 1, .codes = "", .tag_at = 1, .tag_text = "g1"},
      {.name = "much before a plural", .source = {"paljon", " ", "kirjoja"}, .target = {"much", " ", "books"},
       .history = "05", .plural = 1, .slot = "a lot of books", .ti = 1, .codes = ""},
      {.name = "in their big houses", .source = {"isoissa", " ", "taloissaan"}, .target = {"in big", " ", "houses"},
       .history = "05", .pending = "in their", .previous_pending = "in", .leaves = true,
       .slot = "in their big houses", .ti = 1, .codes = "01"},
      {.name = "a possessive and its genitive noun", .source = {"hänen", " ", "isänsä"_cp},
       .target = {"his", " ", "father"}, .history = "98", .genitive = 1, .leaves = true, .slot = "his father",
       .codes = "01", .tag_at = 1, .tag_text = "g1"},
  }, GenitiveMergesInfinitivesWhen);
}

// Numbers that follow in the source are taken into the current gloss, and the source index shows
// how far the rule has read.
TEST(StageTenGenitiveMerges, NumbersAndDates) {
  // "000" is joined to "10" without a blank and the index ends at 3; "250" is not taken and it
  // stays at 1. "vuodesta 1990 alkaen" uses up three source words, so the index ends at 5.
  CheckAll({
      {.name = "10 000", .source = {"10", " ", "000"}, .target = {"10"}, .word_class = 5, .slot = "10000",
       .si_after = 3},
      {.name = "10 250 stays", .source = {"10", " ", "250"}, .target = {"10"}, .word_class = 5, .slot = "10",
       .si_after = 1},
      {.name = "since the year", .source = {"vuodesta", " ", "1990", " ", "alkaen"}, .target = {"from year"},
       .slot = "since the year 1990", .class_after = 8, .si_after = 5},
      {.name = "May", .source = {"toukokuussa"}, .target = {"may"}, .word_class = 8, .slot = "May"},
      {.name = "May typed with a capital", .source = {"Toukokuussa"}, .target = {"may"}, .word_class = 8,
       .slot = "may"},
      {.name = "part opening the sentence", .source = {"Osa"}, .target = {"part"}, .leaves = true, .slot = "some",
       .codes = "05"},
  }, GenitiveMergesInfinitivesWhen);
}

// Slots are emptied or refilled in place here, so each expected history still has one code for
// each slot.
TEST(StageTenGenitiveMerges, VerbsAndPossessives) {
  // For "is not happy" the "not" leaves slot 1 empty and its code turns from 78 to 88, so 7801
  // becomes 880103. In the participle row the object is finished with its own 01, after the 03 of
  // "made".
  CheckAll({
      {.name = "is not after a negation", .source = {"ei", " ", "poika", " ", "olla"},
       .target = {"not", " ", "boy", " ", "be happy"}, .history = "7801", .word_class = 3, .leaves = true,
       .slot = "is not happy", .codes = "880103", .at = 1, .at_text = ""},
      {.name = "to before a verb after an absorbed slot", .source = {"x", " ", "mennä"}, .target = {"x", " ", "go"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "to go", .codes = "8803"},
      {.name = "have been made after a plural subject", .source = {"x"}, .target = {"has been made"},
       .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "have been made", .codes = "03",
       .tag_at = 1, .tag_text = "pp"},
      // The partitive after a participle leaves with its own code, so the
      // history keeps step with the slots.
      {.name = "a partitive after a participle", .source = {"poika", " ", "teki", " ", "talota"},
       .target = {"boy", " ", "made", " ", "house"}, .history = "0103", .tags = "  pp", .looked_up = "talo",
       .leaves = true, .slot = "house", .codes = "010301"},
  }, GenitiveMergesInfinitivesWhen);
  // The subject's sex: the first list is tested lower-cased, the second as
  // it stands; "grandfather" is in it.
  for (auto [gloss, possessive] : {std::pair{"Woman", "her"}, std::pair{"grandfather", "his"},
                                   std::pair{"Man", "its"}}) {
    // The gloss stands in the first slot as a class 8 word, with no subject before it.
    LayOut({.source = {"x"}, .target = {gloss}, .word_class = 8});
    // The result is ignored; the loop is about the possessive alone.
    GenitiveMergesInfinitivesWhen();
    // "Man" misses the second list because of its capital and gives "its", while "Woman" is found
    // in spite of hers.
    EXPECT_EQ(SubjectPossessive.str(), possessive) << gloss;
  }
}

}  // namespace
}  // namespace parlento::test
