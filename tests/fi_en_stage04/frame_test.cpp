// The fourth stage as a whole: the blocks run in order, the first rule
// that finishes the word ends the stage, and a word no rule finished goes
// on to the fifth stage exactly once.
#include "core/rules.h"
#include "engine/procedures.h"
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// The rule groups that fired while the stage ran on the case.
std::vector<std::string> GroupsFired(const Case& c) {
  LayOut(c);
  stage04::ScratchWord = "left over";
  core::g_trace.fired.clear();
  core::g_trace.on = true;
  ApplyFiEnRulesStage04();
  core::g_trace.on = false;
  std::vector<std::string> groups;
  for (const core::RuleSite* s : core::g_trace.fired) groups.emplace_back(s->group);
  return groups;
}

bool Fired(const std::vector<std::string>& groups, const std::string& prefix) {
  for (const std::string& g : groups)
    if (g.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(StageFourFrame, AnUnfinishedWordGoesOnOnce) {
  // "talo" after a verb: no rule of the stage finishes it; the stages after
  // it append exactly one code for it.
  const auto groups = GroupsFired({.source = {"n\xE4ki", " ", "talo", " ", "eilen"}, .target = {"saw", " ", "house"},
                                   .history = "03", .looked_up = "talot"});
  EXPECT_TRUE(Fired(groups, "fi-en.stage04.merges-agreement"));
  EXPECT_EQ(ClassHistory.str().size(), 4u);
  EXPECT_EQ(ClassHistory.str().substr(0, 2), "03");
}

TEST(StageFourFrame, AFinishedWordEndsTheStage) {
  // "toi": "brought" is finished by the second block; no later block and no
  // later stage runs for it.
  const auto groups = GroupsFired({.target = {"brought"}});
  EXPECT_TRUE(Fired(groups, "fi-en.stage04.word-fixes"));
  EXPECT_FALSE(Fired(groups, "fi-en.stage04.genitives-articles"));
  EXPECT_FALSE(Fired(groups, "fi-en.chain-end"));
  EXPECT_EQ(ClassHistory.str(), "03");
}

TEST(StageFourFrame, ScratchValuesStartEmpty) {
  // A scratch word left by an earlier call is gone when the stage starts
  // ("Matin ja": the "and" is chosen afresh).
  GroupsFired({.source = {"Matin", " ", "ja", " ", "Liisan"}, .target = {"Matti"}, .word_class = 2, .genitive = 1});
  EXPECT_EQ(Slot(1), "Matti and");
}

}  // namespace
}  // namespace parlento::test
