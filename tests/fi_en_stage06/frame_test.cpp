// The sixth stage's frame: a word no rule finishes goes on to the seventh
// stage exactly once; a word a rule finishes never reaches it.
#include <string>

#include "core/rules.h"
#include "rules_fi_en/stage06/stage06.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// Runs the whole stage on the case with the trace on; the groups of the
// rules that fired after the stage's own.
std::vector<std::string> LaterGroupsFired(const Case& c) {
  LayOut(c);
  core::g_trace = {};
  core::g_trace.on = true;
  ApplyFiEnRulesStage06();
  core::g_trace.on = false;
  std::vector<std::string> later;
  for (const core::RuleSite* site : core::g_trace.fired) {
    const std::string group = site->group;
    if (group.rfind("fi-en.stage06", 0) != 0 && group.rfind("en.", 0) != 0) later.push_back(group);
  }
  return later;
}

TEST(StageSixFrame, AWordNoRuleFinishesGoesOnOnce) {
  // "hyvin" after a verb: no rule of the stage finishes it; the chain
  // after the stage appends its one code.
  const Case c{.source = {"x", " ", "juoksee", " ", "hyvin"},
               .target = {"x", " ", "runs", " ", "well"},
               .history = "0103",
               .word_class = 8};
  const auto later = LaterGroupsFired(c);
  EXPECT_FALSE(later.empty());
  EXPECT_EQ(ClassHistory.str().size(), 6u);
  EXPECT_EQ(Slot(5), "well");
}

TEST(StageSixFrame, AWordARuleFinishesStopsHere) {
  // "ja": absorbed by the stage ("88"); nothing after the stage runs.
  const Case c{.source = {"x", " ", "ja"}, .target = {"cat", " ", "and"}, .history = "01", .word_class = 8};
  EXPECT_TRUE(LaterGroupsFired(c).empty());
  EXPECT_EQ(ClassHistory.str(), "0188");
}

}  // namespace
}  // namespace parlento::test
