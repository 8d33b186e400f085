// Named rules: hits counted once per firing, failing tests count, every
// site registered before it ever runs, and the trace keeps the order.
#include <gtest/gtest.h>

#include <string>

#include "core/rules.h"
#include "core/state.h"

#define PARLENTO_RULE_GROUP "test.sample"

namespace parlento {
namespace {

// A tiny stage of three rules.
void SampleStage() {
  // 1: "house" after "the" stays as it is.
  if (RULE("1", T(TargetIndex) == "house" && T(TargetIndex - 2) == "the")) {
    T(TargetIndex) = "home";
  }
  // 2: never fires in these tests.
  if (RULE("2", T(TargetIndex) == "never")) {
    T(TargetIndex) = "x";
  }
  STEP("3");
}

const core::RuleSite* Find(const std::string& name) {
  for (const auto* s : core::AllRules()) {
    if (std::string(s->group) == "test.sample" && s->name == name) return s;
  }
  return nullptr;
}

TEST(Rules, EverySiteIsRegisteredAndCountedPerFiring) {
  ResetAllState();
  core::ClearRuleHits();
  ASSERT_NE(Find("2"), nullptr);  // registered although it has not run
  EXPECT_EQ(Find("2")->hits, 0u);

  TargetIndex = 3;
  T(1) = "the";
  T(3) = "house";
  SampleStage();
  EXPECT_EQ(T(3).get().str(), "home");
  EXPECT_EQ(Find("1")->hits, 1u);
  SampleStage();  // evaluated again, but "home" no longer matches
  EXPECT_EQ(Find("1")->hits, 1u);
  EXPECT_EQ(Find("2")->hits, 0u);
  EXPECT_EQ(Find("3")->hits, 2u);
}

TEST(Rules, AFailingTestThatRunsItsBlockCountsAsAHit) {
  ResetAllState();
  core::ClearRuleHits();
  TargetIndex = 1;
  T(1) = "car";  // T(-1) fails, so rule 1 runs
  SampleStage();
  EXPECT_EQ(Find("1")->hits, 1u);
  EXPECT_EQ(T(1).get().str(), "home");
}

TEST(Rules, TraceListsFiredRulesInOrder) {
  ResetAllState();
  core::g_trace = {true, {}};
  TargetIndex = 1;
  SampleStage();
  core::g_trace.on = false;
  ASSERT_EQ(core::g_trace.fired.size(), 2u);
  EXPECT_STREQ(core::g_trace.fired[0]->name, "1");
  EXPECT_STREQ(core::g_trace.fired[1]->name, "3");
}

}  // namespace
}  // namespace parlento
