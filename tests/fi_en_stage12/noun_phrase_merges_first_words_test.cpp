// The third block: noun-phrase merges, infinitive markers, numerals and
// the sentence's first word.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::NounPhraseMergesFirstWords;

// Covers the third block: genitive phrases are turned round into English order, and a lone word
// gets its marker, tag or capital. The tag string holds two characters for each word slot, and
// "g1" on an earlier slot is what lets a later noun pull that slot behind it. The second group
// shows where such tags come from.
TEST(StageTwelveNounPhrases, Merges) {
  // "old" and "door" both move in front of the tagged "house", so slots 1, 3 and 5 collapse into
  // slot 1 and 0105 shrinks to 88. The tag is blanked with two spaces, which keeps the pairs
  // aligned and stops the merged slot from counting as a genitive again. Without a tag, "city" and
  // "house" are joined in the order they stand.
  CheckAll({
      {.name = "talon vanha ovi", .source = {"talon", " ", "vanha", " ", "ovi"},
       .target = {"house", " ", "old", " ", "door"}, .history = "0105", .tags = "g1", .leaves = true,
       .slot = "old door of the house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "talon edessä", .source = {"talon", " ", "edess\xE4"}, .target = {"house", " ", "in front of"},
       .history = "01", .tags = "g1", .word_class = 81, .leaves = true, .slot = "in front of the house", .ti = 1,
       .codes = "88"},
      {.name = "Helsingin edessä", .source = {"Helsingin", " ", "edess\xE4"}, .target = {"Helsinki", " ", "in front of"},
       .history = "01", .tags = "g1", .word_class = 81, .leaves = true, .slot = "in front of Helsinki"},
      {.name = "two untagged nouns", .source = {"kaupunki", " ", "talo"}, .target = {"city", " ", "house"},
       .history = "01", .leaves = true, .slot = "city house", .ti = 1, .codes = "01"},
      {.name = "meni taloon", .source = {"meni", " ", "taloon"}, .target = {"went", " ", "house"}, .history = "03",
       .pending = "to", .leaves = true, .slot = "to the house", .codes = "0301", .tag_at = 3, .tag_text = "pr"},
  }, NounPhraseMergesFirstWords);
}

// A word finished here adds one code, and its tag is what later merges look at.
TEST(StageTwelveNounPhrases, WordsNumeralsFirstWords) {
  // The Finnish verb "on" is left in the target as it is spelt, so it must become "is" with class
  // 95 and not pass as the English preposition. "1990s" is treated as a noun, code 01 with tag
  // "g1", whereas "25" gets 05 and "Nu". The capital of "House" follows the source "Talo"; the
  // genitive "talon" has none and is tagged "g1" instead.
  CheckAll({
      {.name = "on left as it stands", .source = {"ovi", " ", "on"}, .target = {"door", " ", "on"}, .history = "01",
       .word_class = 3, .slot = "is", .class_after = 95},
      {.name = "haluan tehdä", .source = {"haluan", " ", "tehd\xE4"}, .target = {"want", " ", "do"}, .history = "03",
       .word_class = 3, .leaves = true, .slot = "to do", .codes = "0303"},
      {.name = "a decade", .source = {"x"}, .target = {"1990s"}, .leaves = true, .codes = "01", .tag_at = 1,
       .tag_text = "g1"},
      {.name = "a numeral", .source = {"x", " ", "25", " ", "y"}, .target = {"x", " ", "25"}, .history = "03",
       .word_class = 5, .leaves = true, .codes = "0305", .tag_at = 3, .tag_text = "Nu"},
      {.name = "the first word, a noun", .source = {"Talo"}, .target = {"house"}, .leaves = true, .slot = "House",
       .codes = "01"},
      {.name = "the first word, a genitive", .source = {"talon"}, .target = {"house"}, .genitive = 1, .leaves = true,
       .codes = "01", .tag_at = 1, .tag_text = "g1"},
  }, NounPhraseMergesFirstWords);
}

}  // namespace
}  // namespace parlento::test
