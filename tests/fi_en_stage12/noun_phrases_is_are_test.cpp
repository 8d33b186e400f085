// The sixth block: noun-phrase merges, is/are agreement, possessives.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::NounPhrasesIsAre;

// Tests the sixth block: an owner and its noun are turned into an "of" phrase, and "is" or "are"
// is matched to the number of the subject. The merges work in the middle of a sentence, so they
// move ti back to the owner's slot and leave the words before it alone. Agreement looks at the
// class before and the plural flag.
TEST(StageTwelveIsAre, NounMerges) {
  // In the tag string "  g1" the first pair belongs to slot 1 and the second to slot 3, so the
  // owner is slot 3 and "x" is left out of the merge. With a further word following, the blank in
  // source slot 6 becomes a comma. "yli 5 vuotta" folds three slots into one: "to years" loses its
  // "to", "for" goes in front, and 0505 becomes 88.
  CheckAll({
      {.name = "talon ovi", .source = {"x", " ", "talon", " ", "ovi", " ", "y"},
       .target = {"x", " ", "house", " ", "door"}, .history = "0101", .tags = "  g1", .leaves = true,
       .slot = "door of the house", .ti = 3, .codes = "0101", .tag_at = 3, .tag_text = "  ", .source_at = 6,
       .source_text = ", "},
      // The sentence's closing mark is kept.
      {.name = "the last word of the sentence", .source = {"x", " ", "talon", " ", "ovi", "."},
       .target = {"x", " ", "house", " ", "door"}, .history = "0101", .tags = "  g1", .leaves = true,
       .slot = "door of the house", .source_at = 6, .source_text = "."},
      {.name = "Matin talo", .source = {"x", " ", "Matin", " ", "talo", " ", "y"},
       .target = {"x", " ", "Matti", " ", "house"}, .history = "0101", .tags = "  g1", .leaves = true,
       .slot = "house of Matti"},
      {.name = "yli 5 vuotta", .source = {"yli", " ", "5", " ", "vuotta"}, .target = {"over", " ", "5", " ", "to years"},
       .history = "0505", .tags = "  Nu", .word_class = 9, .leaves = true, .slot = "for over 5 years", .ti = 1,
       .codes = "88"},
  }, NounPhrasesIsAre);
}

// Agreement can fall on two places, the slot itself or the word still waiting to be put before it.
TEST(StageTwelveIsAre, AgreementAndWords) {
  // With a plural noun before it "is big" becomes "are big", but with "are" waiting and a singular
  // noun the slot "big" is left and the waiting word turns to "is". "nukkumassa" is closed with
  // 88, so after a noun the history reads 0188. "its" gets the possessive code 98, though it came
  // in with class 9.
  CheckAll({
      {.name = "is after a plural noun", .source = {"x"}, .target = {"is big"}, .word_class = 8,
       .previous_class = 1, .plural_subject = 1, .slot = "are big"},
      {.name = "pending are after a singular noun", .source = {"x"}, .target = {"big"}, .word_class = 8,
       .pending = "are", .previous_class = 1, .pending_after = "is"},
      {.name = "nukkumassa after a noun", .source = {"kissa", " ", "nukkumassa"}, .target = {"cat", " ", "sleep"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "is sleeping", .codes = "0188"},
      // At the first word no noun before makes the subject plural.
      {.name = "nukkumassa opening the sentence", .source = {"nukkumassa"}, .target = {"sleep"}, .word_class = 3,
       .leaves = true, .slot = "is sleeping", .codes = "88"},
      {.name = "its", .source = {"sen"}, .target = {"its"}, .word_class = 9, .leaves = true, .codes = "98"},
      {.name = "a number", .source = {"x", " ", "12"}, .target = {"x", " ", "12"}, .history = "01", .word_class = 5,
       .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
  }, NounPhrasesIsAre);
}

}  // namespace
}  // namespace parlento::test
