// The frame of the seventh stage: the gloss is trimmed and loses a leading
// article, a word that no rule finishes reaches the eighth stage exactly
// once, and a word the word-specific fixes finish does not.
#include "core/cp1252.h"
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

int g_next_stage_calls = 0;
void CountNextStage() { ++g_next_stage_calls; }

class Stage07Frame : public testing::Test {
 protected:
  void SetUp() override {
    stage07::NextStage = CountNextStage;
    g_next_stage_calls = 0;
  }
  void TearDown() override { stage07::NextStage = ApplyFiEnRulesStage08; }
};

TEST_F(Stage07Frame, OpeningStepsTrimTheGlossAndItsLeadingArticle) {
  struct Row {
    const char* gloss;
    const char* after;
  } rows[] = {
      {" an apple ", "apple"},
      {"a banana split", "banana split"},
      {"a the house", "house"},
      {"the house of a man", "house of a man"},
      {"a", "a"},
      {"an", "an"},
  };
  for (const Row& r : rows) {
    ResetForFinnishSource();
    TargetIndex = 1;
    T(1) = r.gloss;
    stage07::TrimGlossAndArticle();
    EXPECT_EQ(Slot(1), r.after) << r.gloss;
  }
}

TEST_F(Stage07Frame, AWordNoRuleFinishesReachesTheNextStageOnce) {
  // "täällä" glossed "here" after a verb: no rule of the stage takes it.
  LayOut({.source = {"asuu", " ", "t\xE4\xE4ll\xE4"},
          .target = {"lives", " ", "here"},
          .history = "03",
          .word_class = 61});
  ApplyFiEnRulesStage07();
  EXPECT_EQ(g_next_stage_calls, 1);
  EXPECT_EQ(Slot(3), "here");
  EXPECT_EQ(ClassHistory.str(), "03");
}

TEST_F(Stage07Frame, AWordTheWordFixesFinishLeavesTheStage) {
  // "menee" glossed "goes": "is going", finished by the word-specific fixes.
  LayOut({.source = {"poika", " ", "menee"}, .target = {"boy", " ", "goes"}, .history = "01", .word_class = 3});
  ApplyFiEnRulesStage07();
  EXPECT_EQ(g_next_stage_calls, 0);
  EXPECT_EQ(Slot(3), "is going");
  EXPECT_EQ(ClassHistory.str(), "0103");
  EXPECT_EQ(WordDoneFlag.value(), 1);
}

TEST_F(Stage07Frame, ARuleThatFinishesEndsTheStage) {
  // "eri" glossed "different" after a noun: finished as an adjective.
  LayOut({.source = {"talo", " ", "eri"}, .target = {"house", " ", "different"}, .history = "01", .word_class = 5});
  ApplyFiEnRulesStage07();
  EXPECT_EQ(g_next_stage_calls, 0);
  EXPECT_EQ(ClassHistory.str(), "0105");
}

}  // namespace
}  // namespace parlento::test
