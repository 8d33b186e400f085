// The gate words of the English-to-Finnish rules (rules_en_fi/gates.h): a
// rule behind them fires exactly where its ungated form fires, also where
// the slot its test reads lies outside the arrays and the failed test runs
// the block.
#include <gtest/gtest.h>

#include <string>

#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "rules_en_fi/gates.h"

#define PARLENTO_RULE_GROUP "test.enfi-gates"

namespace parlento {
namespace {

using namespace core;
using namespace enfi;

SlotRef<Text> Tr(int k) { return T(TargetIndex + k); }
SlotRef<Text> Sr(int k) { return S(SourceIndex + k); }

// The same rules, ungated and gated; each returns which blocks ran.
std::string Ungated() {
  std::string ran;
  // 1: "talk about": the next source word.
  if (RULE("u1", Sr(2) == "about")) ran += "1";
  // 2: "those kuka": a list test two slots back.
  if (RULE("u2", InList(Tr(-2), " these those ") && Tr(0) == "kuka")) ran += "2";
  // 3: "12" is a numeral.
  if (RULE("u3", Val(Tr(0)) > 0)) ran += "3";
  // 4: "milloin" in a statement: the sentence's last token.
  if (RULE("u4", S(SourceTokenCount) != "?" && Tr(0) == "milloin")) ran += "4";
  // 5: "Paris": a capitalised next word.
  if (RULE("u5", BeginsWithCapital(Sr(2)) && WordClass < 3)) ran += "5";
  // 6: "John's": the source word's ending.
  if (RULE("u6", EndsWith(Sr(0), "'s"))) ran += "6";
  // 7: "talon": a genitive flagged on the current slot.
  if (RULE("u7", gen(TargetIndex) > 0)) ran += "7";
  return ran;
}

std::string Gated() {
  std::string ran;
  if (GATED(SourceSlotIs(2, "about"), "g1", Sr(2) == "about")) ran += "1";
  if (GATED(Misses(-2) || Misses(0) || (WordIs("kuka") && SlotInList(-2, {"these", "those"})), "g2",
            InList(Tr(-2), " these those ") && Tr(0) == "kuka")) {
    ran += "2";
  }
  if (GATED(WordHoldsDigit(), "g3", Val(Tr(0)) > 0)) ran += "3";
  if (GATED(LastSourceMisses() || WordIs("milloin"), "g4", S(SourceTokenCount) != "?" && Tr(0) == "milloin")) {
    ran += "4";
  }
  if (GATED(SourceMisses(2) || (ClassBelow(3) && SourceCapital(2)), "g5", BeginsWithCapital(Sr(2)) && WordClass < 3)) {
    ran += "5";
  }
  if (GATED(SourceSlotEnds(0, "'s"), "g6", EndsWith(Sr(0), "'s"))) ran += "6";
  if (GATED(GenitiveFlagSet(), "g7", gen(TargetIndex) > 0)) ran += "7";
  return ran;
}

struct Case {
  const char* name;
  int target_index;
  const char* word;
  const char* before;  // the target word two slots back
  int source_index;
  const char* source;  // the source word
  const char* next;    // the source word two slots on
  int token_count;     // SourceTokenCount
  const char* last;    // the source token there
  int word_class;
  double genitive;  // the genitive flag of the current slot
  const char* ran;  // the blocks that run, gated or not
};

constexpr int kPastTheSource = 100000;

const Case kCases[] = {
    {"talk_about", 5, "puhua", "minä", 3, "talk", "about", 7, ".", 3, 0, "1"},
    {"those_kuka", 5, "kuka", "those", 3, "who", "is", 7, ".", 8, 0, "2"},
    // InList holds for a slot that holds a blank: "these those" is in the list.
    {"these_those_kuka", 5, "kuka", "these those", 3, "who", "is", 7, ".", 8, 0, "2"},
    {"a_number", 5, " 12", "a", 3, "12", "x", 7, ".", 5, 0, "3"},
    {"milloin_in_a_statement", 5, "milloin", "x", 3, "when", "x", 7, ".", 8, 0, "4"},
    {"milloin_in_a_question", 5, "milloin", "x", 3, "when", "x", 7, "?", 8, 0, ""},
    {"before_a_capital", 5, "talo", "x", 3, "house", "Paris", 7, ".", 1, 0, "5"},
    // An empty next slot begins with a capital, as BeginsWithCapital has it.
    {"before_an_empty_slot", 5, "talo", "x", 3, "house", "", 7, ".", 1, 0, "5"},
    {"a_genitive", 5, "Johnin", "x", 3, "John's", "x", 7, ".", 5, 0, "6"},
    {"none_holds", 5, "talo", "x", 3, "house", "big", 7, ".", 5, 0, ""},
    {"a_genitive_flag", 5, "talon", "x", 3, "house", "x", 7, ".", 1, 1, "7"},
    // A flag below 1 is still above 0.
    {"a_fraction_of_a_flag", 5, "talon", "x", 3, "house", "x", 7, ".", 1, 0.5, "7"},
    // At the first word the slot two back cannot be read: rule 2 runs.
    {"first_word", 1, "talo", "", 3, "house", "big", 7, ".", 5, 0, "2"},
    // Past the source arrays no source word can be read: rules 1, 5 and 6
    // run; the last token cannot be read either: rule 4 runs.
    {"source_index_past_the_arrays", 5, "talo", "x", kPastTheSource, "", "", kPastTheSource, "", 5, 0, "1456"},
    // Past the target arrays no target word, nor its genitive flag, can be
    // read: the rules that read them run.
    {"target_index_past_the_arrays", kPastTheSource, "", "", 3, "house", "big", 7, ".", 5, 0, "2347"},
};

void Prepare(const Case& c) {
  ResetAllState();
  TargetIndex = c.target_index;
  if (c.target_index < kPastTheSource) {
    T(c.target_index) = c.word;
    if (c.target_index >= 2) T(c.target_index - 2) = c.before;
  }
  SourceIndex = c.source_index;
  SourceTokenCount = c.token_count;
  if (c.source_index < kPastTheSource) {
    S(c.source_index) = c.source;
    S(c.source_index + 2) = c.next;
  }
  if (c.token_count < kPastTheSource) S(c.token_count) = c.last;
  WordClass = c.word_class;
  if (c.target_index < kPastTheSource) gen(c.target_index) = Num(c.genitive);
}

TEST(EnFiGates, AGatedRuleFiresExactlyWhereItsUngatedFormFires) {
  for (const Case& c : kCases) {
    Prepare(c);
    const std::string plain = Ungated();
    Prepare(c);
    const std::string gated = Gated();
    EXPECT_EQ(plain, c.ran) << c.name;
    EXPECT_EQ(gated, plain) << c.name;
  }
}

TEST(EnFiGates, NoGateIsShutWhereItsRuleRuns) {
  g_gate_faults.clear();
  g_check_gates = true;
  for (const Case& c : kCases) {
    Prepare(c);
    Gated();
  }
  g_check_gates = false;
  EXPECT_TRUE(g_gate_faults.empty());
  g_gate_faults.clear();
}

}  // namespace
}  // namespace parlento
