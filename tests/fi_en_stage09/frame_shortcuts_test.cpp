// The ninth stage's frame and its shortcuts by word class.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage09::Shortcuts;

// A noun takes the shortcut only when it is singular, has no genitive and no word is pending. If
// one of these fails, the history stays empty, which shows that the word was left to later rules.
// The code written need not be the word's own class: classes 9 and 81 give "88", and a verb or
// adjective whose text opens with an article is recorded as a noun, "01".
TEST(StageNineShortcuts, SimpleClassesFinishAtOnce) {
  CheckAll({
      {.name = "a complete word", .source = {"x"}, .target = {"Good day"}, .word_class = 9, .leaves = true,
       .slot = "Good day", .codes = "88"},
      {.name = "a negation", .source = {"ei"}, .target = {"not"}, .word_class = 78, .leaves = true, .codes = "78"},
      {.name = "a prepositional phrase", .source = {"x"}, .target = {"behind the house"}, .word_class = 81,
       .leaves = true, .codes = "88"},
      {.name = "a singular noun", .source = {"talo"}, .target = {"house"}, .leaves = true, .codes = "01"},
      {.name = "a plural noun goes on", .source = {"talot"}, .target = {"house"}, .plural = 1, .codes = ""},
      {.name = "a noun with a pending word goes on", .source = {"talossa"}, .target = {"house"}, .pending = "in",
       .codes = ""},
      {.name = "a genitive noun goes on", .source = {"talon"}, .target = {"house"}, .genitive = 1, .codes = ""},
      {.name = "a verb beginning with an article", .source = {"x"}, .target = {"the walk"}, .word_class = 3,
       .tense = 0, .leaves = true, .codes = "01"},
      {.name = "an adjective beginning with an article", .source = {"x"}, .target = {"an old"}, .word_class = 5,
       .leaves = true, .codes = "01"},
  }, Shortcuts);
}

// A pending word stops the participle but not the simple past. "walk" in tense 1 becomes "when
// walked" and "when" remains pending; in tense 3 with "by" pending nothing is changed or coded.
TEST(StageNineShortcuts, PastForms) {
  CheckAll({
      // Tagged as the simple past it is (later rules read "pt").
      {.name = "a simple past with a pending word", .source = {"poika", " ", "x"}, .target = {"boy", " ", "walk"},
       .history = "01", .word_class = 3, .tense = 1, .pending = "when", .leaves = true, .slot = "when walked",
       .codes = "0103", .pending_after = "when", .tag_at = 3, .tag_text = "pt"},
      {.name = "a bare participle", .source = {"poika", " ", "x"}, .target = {"boy", " ", "walk"}, .history = "01",
       .word_class = 3, .tense = 3, .leaves = true, .slot = "walked", .codes = "0103", .tag_at = 3,
       .tag_text = "pp"},
      {.name = "a participle with a pending word goes on", .source = {"x"}, .target = {"walk"}, .word_class = 3,
       .tense = 3, .pending = "by", .slot = "walk", .codes = ""},
  }, Shortcuts);
}

// A word no rule of the stage finishes goes on, trimmed, to the next stage
// and from there down the chain, which finishes it once: one code more.
TEST(StageNineFrame, AWordNoRuleFinishesIsHandedOnOnce) {
  LayOut({.source = {"poika", " ", "joo"}, .target = {"boy", " ", "  yes  "}, .history = "01", .word_class = 8});
  ApplyFiEnRulesStage09();
  EXPECT_EQ(Slot(3), "yes");
  // Two digits were there and one finished word adds two. A length of six would mean that both
  // this stage and a later one had recorded the word.
  EXPECT_EQ(ClassHistory.str().size(), 4u);
  EXPECT_EQ(TargetIndex.Int(), 3);
}

// Blanks have to be trimmed before the shortcuts run, so that they see an empty slot and not three
// blanks. The word still counts: class 9 records "88" even with no text.
TEST(StageNineFrame, BlanksOnlyBecomeEmptyBeforeAnyTest) {
  LayOut({.source = {"x"}, .target = {"   "}, .word_class = 9});
  ApplyFiEnRulesStage09();
  EXPECT_EQ(Slot(1), "");
  EXPECT_EQ(ClassHistory.str(), "88");
}

}  // namespace
}  // namespace parlento::test
