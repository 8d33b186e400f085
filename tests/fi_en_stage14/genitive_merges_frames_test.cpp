// The third block: genitive merges, sentence frames, auxiliary repairs and
// word-specific glosses.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::GenitiveMergesSentenceFrames;

// Words that a frame has used up must not be met again. "there is no cold" and "there is still"
// empty source slot 5, while the date moves the source index from 1 to 3, past the day. For
// "kukaan" both the slot and the history change: "not" in slot 3 becomes "nobody", its "78"
// becomes "01", and the index goes from 5 to 7.
TEST(StageFourteenGenitives, Rules) {
  // "Pekka's new" goes from slot 5 back to slot 3 and drops the owner's "01", leaving "88"; the
  // block does not leave, so the joined adjective has no code yet.
  CheckAll({
      {.name = "Pekka's new", .source = {"Pekan", " ", "uusi", " ", "x"}, .target = {"x", " ", "Pekka", " ", "new"}, .history = "8801", .tags = "  g1", .word_class = 5, .looked_up = "y", .slot = "Pekka's new", .ti = 3, .codes = "88"},
      {.name = "jätti glossed giant", .source = {"a", " ", "j\xE4tti"}, .target = {"x", " ", "giant"}, .history = "01", .looked_up = "y", .leaves = true, .slot = "left", .codes = "0103", .tag_at = 3, .tag_text = "pt"},
      {.name = "there is still", .source = {"talossa", " ", "on", " ", "yh\xE4", " ", "on", "."}, .target = {"in the house", " ", "light"}, .history = "01", .looked_up = "y", .at = 1, .at_text = "there is still in the house", .source_at = 5, .source_text = ""},
      {.name = "there is no", .source = {"kylm\xE4\xE4", " ", "ei", " ", "ole", "."}, .target = {"cold"}, .word_class = 5, .looked_up = "y", .slot = "there is no cold", .source_at = 5, .source_text = ""},
      {.name = "do not before a perfect", .source = {"a", " ", "b", " ", "c"}, .target = {"do not", " ", "x", " ", "seen"}, .history = "7801", .word_class = 3, .tense = 2, .looked_up = "y", .at = 1, .at_text = "have not"},
      {.name = "a date", .source = {"toukokuun", " ", "5", " ", "x"}, .target = {"may"}, .genitive = 1, .looked_up = "y", .slot = "may 5", .si_after = 3},
      {.name = "a noun as a name", .source = {"Toivo"}, .target = {"hope"}, .looked_up = "y", .check = [] { EXPECT_EQ(Slot(1), "Toivo"); }},
      {.name = "a given name left untranslated", .source = {"Tuuli"}, .target = {"Tuuli"}, .word_class = 2, .looked_up = "y", .check = [] { EXPECT_EQ(Slot(1), "wind"); }},
      {.name = "mother: her", .source = {"a"}, .target = {"his mother"}, .word_class = 1, .looked_up = "y", .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "kukaan after a negation", .source = {"a", " ", "ei", " ", "tullut", " ", "kukaan"}, .target = {"x", " ", "not", " ", "come"}, .si = 5, .history = "0178", .word_class = 3, .looked_up = "y", .at = 3, .at_text = "nobody", .si_after = 7, .check = [] { EXPECT_EQ(ClassHistory.str(), "0101"); }},
  }, GenitiveMergesSentenceFrames);
}

// The two cat cases differ in the separator after the noun. A comma closes the phrase, so both
// nouns merge in slot 1 under one "01". A blank means more may follow, so "cat" keeps its own slot
// and the history grows to "0101".
TEST(StageFourteenGenitives, Merges) {
  // "she said" depends on a value shared between words: a noun such as "mother" sets the subject
  // possessive to "her", and a later "he" is changed by it. Here it is set by hand, since the case
  // runs without the earlier noun.
  CheckAll({
      {.name = "two adjectives", .source = {"iso", " ", "kaunis"}, .target = {"big", " ", "beautiful"}, .history = "05", .word_class = 5, .looked_up = "y", .leaves = true, .slot = "big beautiful", .ti = 1, .codes = "05"},
      {.name = "the noun before the prepositional noun, at a comma", .source = {"talossa", " ", "kissa", ", "}, .target = {"in house", " ", "cat"}, .history = "01", .tags = "pr", .previous_pending = "in", .looked_up = "y", .leaves = true, .slot = "a cat in house", .ti = 1, .codes = "01"},
      {.name = "the noun with a blank after finishes", .source = {"talossa", " ", "kissa", " ", "x"}, .target = {"in house", " ", "cat"}, .history = "01", .tags = "pr", .previous_pending = "in", .looked_up = "y", .leaves = true, .slot = "cat", .codes = "0101"},
      {.name = "she after mother", .source = {"a"}, .target = {"he said"}, .word_class = 3, .looked_up = "y", .slot = "she said", .extra = [] { SubjectPossessive = "her"; }},
  }, GenitiveMergesSentenceFrames);
}

}  // namespace
}  // namespace parlento::test
