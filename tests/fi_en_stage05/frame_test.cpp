// The fifth stage's frame: its locals are empty at every word, a word that
// no rule ends goes on to the next stage exactly once, and a word a rule
// finishes goes no further.
#include <cstring>

#include "core/rules.h"
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// How often the chain end's last step ran: once for every word that went
// on past the fifth stage.
int ChainEndRuns() {
  int runs = 0;
  for (const core::RuleSite* site : core::g_trace.fired) {
    if (std::strcmp(site->group, "fi-en.chain-end") == 0 && std::strcmp(site->name, "F1") == 0) ++runs;
  }
  return runs;
}

int RunStageTraced(const Case& c) {
  LayOut(c);
  core::g_trace.on = true;
  core::g_trace.fired.clear();
  ApplyFiEnRulesStage05();
  core::g_trace.on = false;
  return ChainEndRuns();
}

TEST(StageFiveFrame, AWordNoRuleEndsGoesOnOnce) {
  // A plural noun: the ninth stage's shortcut finishes a singular one.
  Case plain{.name = "a noun after a verb", .source = {"talo", " ", "n\xE4kee", " ", "kissat"},
             .target = {"house", " ", "sees", " ", "cats"}, .history = "0103", .plural = 1};
  EXPECT_EQ(RunStageTraced(plain), 1);
}

TEST(StageFiveFrame, AFinishedWordGoesNoFurther) {
  Case finished{.name = "is after a noun", .source = {"talo", " ", "on"}, .target = {"house", " ", "is"},
                .history = "01", .word_class = 3};
  EXPECT_EQ(RunStageTraced(finished), 0);
  EXPECT_EQ(ClassHistory.str(), "0195");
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
