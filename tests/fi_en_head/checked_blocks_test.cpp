// A block compiled with and without the check of the gates: the copy run
// without the check skips a shut gate, the copy run with it opens every
// gate and names a gate that skips a firing, and both leave the count of
// shut gates as they found it.
#include <gtest/gtest.h>

#include <string>

#include "core/gate_words.h"
#include "core/rules.h"
#include "core/state.h"
#include "rules_fi_en/checked_blocks.h"

#define PARLENTO_RULE_GROUP "test.checked-blocks"

namespace parlento::test {
namespace {

using namespace core::gate_words;
using namespace fi_en;
using core::g_check_gates;
using core::g_gate_faults;
using core::g_shut_gates;

// Two careless gates (one forgets the read before the first slot, one a
// class the rule does not ask for) and a sound one; gives the rules that ran.
template <bool CheckGates>
std::string Block() {
  std::string ran;
  if (GATED(WordIs("ticket"), "forgets-first-slot", T(TargetIndex) == "ticket" && T(TargetIndex - 2) == "the")) ran += "a";
  GATE(ClassIs(1)) {
    if (RULE("wrong-class", WordClass == 5)) ran += "b";
  }
  if (GATED(ClassIs(5), "sound", WordClass == 5)) ran += "c";
  return ran;
}

// The same rules as a later stage writes its blocks: compiled twice, or
// once with the flag asked at each gate where PARLENTO_BLOCKS_ONCE is set
// (the checking build); either form must run what the copies above run.
PARLENTO_BLOCK_TWICE
std::string LaterBlockBody() {
  std::string ran;
  if (GATED(WordIs("ticket"), "later-forgets-first-slot", T(TargetIndex) == "ticket" && T(TargetIndex - 2) == "the")) ran += "a";
  GATE(ClassIs(1)) {
    if (RULE("later-wrong-class", WordClass == 5)) ran += "b";
  }
  if (GATED(ClassIs(5), "later-sound", WordClass == 5)) ran += "c";
  return ran;
}
std::string LaterBlock() { return PARLENTO_RUN_BLOCK(LaterBlockBody); }

// Outside a block compiled twice the gate asks the flag when it runs.
bool OutsideABlock() {
  return GATED(WordIs("ticket"), "outside", T(TargetIndex) == "ticket" && T(TargetIndex - 2) == "the");
}

int g_chosen = 0;
bool CheckedCopy() {
  g_chosen = 1;
  return true;
}
bool PlainCopy() {
  g_chosen = 2;
  return false;
}

struct Case {
  const char* name;
  int target_index;
  const char* word;
  int word_class;
  bool check;
  const char* ran;
  const char* fault;  // the gate the check names, "" for none
};

const Case kCases[] = {
    // The first word: "the" two back lies before the slots, the test fails
    // and its block would run; only the copy with the check runs it.
    {"first_word_unchecked", 1, "house", 1, false, "", ""},
    {"first_word_checked", 1, "house", 1, true, "a", "forgets-first-slot"},
    // An adjective: the run's gate asks for a noun.
    {"adjective_unchecked", 5, "big", 5, false, "c", ""},
    {"adjective_checked", 5, "big", 5, true, "bc", "wrong-class"},
    // Nothing careless reached: both copies run the same rules.
    {"noun_unchecked", 5, "house", 1, false, "", ""},
    {"noun_checked", 5, "house", 1, true, "", ""},
};

TEST(CheckedBlocks, EachCopyRunsTheRulesItsCheckCalls) {
  for (const Case& c : kCases) {
    for (bool later : {false, true}) {
      const std::string name = std::string(c.name) + (later ? " (later stage's block)" : "");
      ResetAllState();
      TargetIndex = c.target_index;
      T(c.target_index) = c.word;
      if (c.target_index > 2) T(c.target_index - 2) = "a";
      WordClass = c.word_class;
      g_gate_faults.clear();
      g_check_gates = c.check;
      const std::string ran = later ? LaterBlock() : c.check ? Block<true>() : Block<false>();
      g_check_gates = false;
      EXPECT_EQ(ran, c.ran) << name;
      EXPECT_EQ(g_shut_gates, 0) << name;
      if (*c.fault) {
        ASSERT_EQ(g_gate_faults.size(), 1u) << name;
        EXPECT_EQ(g_gate_faults[0]->name, (later ? "later-" : "") + std::string(c.fault)) << name;
      } else {
        EXPECT_TRUE(g_gate_faults.empty()) << name;
      }
    }
  }
  g_gate_faults.clear();
}

TEST(CheckedBlocks, TheFlagChoosesTheCopy) {
  g_check_gates = true;
  EXPECT_TRUE(RunChecked(CheckedCopy, PlainCopy));
  EXPECT_EQ(g_chosen, 1);
  g_check_gates = false;
  EXPECT_FALSE(RunChecked(CheckedCopy, PlainCopy));
  EXPECT_EQ(g_chosen, 2);
}

TEST(CheckedBlocks, AGateOutsideABlockAsksTheFlag) {
  for (bool check : {false, true}) {
    ResetAllState();
    TargetIndex = 1;
    T(1) = "house";
    g_gate_faults.clear();
    g_check_gates = check;
    const bool ran = OutsideABlock();
    g_check_gates = false;
    EXPECT_EQ(ran, check);
    EXPECT_EQ(g_gate_faults.size(), check ? 1u : 0u);
  }
  g_gate_faults.clear();
}

}  // namespace
}  // namespace parlento::test
