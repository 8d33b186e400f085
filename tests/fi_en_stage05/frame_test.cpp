// The fifth stage's frame: its locals are empty at every word, a word that
// no rule ends goes on to the next stage exactly once, and a word a rule
// finishes goes no further.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// How often the word went on to the next stage.
int handed_on = 0;
void CountHandOver() { ++handed_on; }

int RunStage(const Case& c) {
  LayOut(c);
  handed_on = 0;
  stage05::NextStage = CountHandOver;
  ApplyFiEnRulesStage05();
  stage05::NextStage = ApplyFiEnRulesStage06;
  return handed_on;
}

TEST(StageFiveFrame, AWordNoRuleEndsGoesOnOnce) {
  Case plain{.name = "a noun after a verb", .source = {"talo", " ", "n\xE4kee", " ", "kissan"},
             .target = {"house", " ", "sees", " ", "cat"}, .history = "0103"};
  EXPECT_EQ(RunStage(plain), 1);
  EXPECT_EQ(ClassHistory.str(), "0103");
}

TEST(StageFiveFrame, AFinishedWordGoesNoFurther) {
  Case finished{.name = "is after a noun", .source = {"talo", " ", "on"}, .target = {"house", " ", "is"},
                .history = "01", .word_class = 3};
  EXPECT_EQ(RunStage(finished), 0);
  EXPECT_EQ(ClassHistory.str(), "0195");
}

TEST(StageFiveFrame, AWordARuleLeavesGoesNoFurther) {
  Case joined{.name = "a number joins about", .source = {"noin", " ", "20"}, .target = {"about", " ", "20"},
              .history = "05"};
  EXPECT_EQ(RunStage(joined), 0);
  EXPECT_EQ(ClassHistory.str(), "05");
  EXPECT_EQ(Slot(1), "about 20");
}

TEST(StageFiveFrame, LocalsStartEmptyAtEveryWord) {
  stage05::FoundPosition = 7;
  stage05::WorkCount = 1;
  stage05::JoinText = "left over";
  stage05::ClearLocals();
  EXPECT_EQ(stage05::FoundPosition.value(), 0);
  EXPECT_EQ(stage05::WorkCount.value(), 0);
  EXPECT_EQ(stage05::JoinText.str(), "");
}

}  // namespace
}  // namespace parlento::test
