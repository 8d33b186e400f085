// The twelfth stage as a whole: a word no rule finishes goes on to the
// thirteenth stage exactly once, a finished word ends the chain; and the
// stage's own replacement, whole-word at the edges that hold a blank.
#include "core/rules.h"
#include "engine/procedures.h"
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// The rule groups that fired while the stage ran on the case.
std::vector<std::string> GroupsFired(const Case& c) {
  LayOut(c);
  core::g_trace.fired.clear();
  core::g_trace.on = true;
  ApplyFiEnRulesStage12();
  core::g_trace.on = false;
  std::vector<std::string> groups;
  for (const core::RuleSite* s : core::g_trace.fired) groups.emplace_back(s->group);
  return groups;
}

int Count(const std::vector<std::string>& groups, const std::string& prefix) {
  int n = 0;
  for (const std::string& g : groups) n += g.rfind(prefix, 0) == 0;
  return n;
}

TEST(StageTwelveFrame, AnUnfinishedWordGoesOnOnce) {
  // "kyllä" after a noun: no rule of the stage finishes it; the chain end
  // appends exactly one code for it.
  const auto groups = GroupsFired({.source = {"talo", " ", "kyll\xE4"}, .target = {"house", " ", "yes"},
                                   .history = "01", .word_class = 8});
  EXPECT_EQ(Count(groups, "fi-en.stage12.names-postpositions"), 1);  // only the restoring steps
  EXPECT_EQ(ClassHistory.str(), "0108");
  EXPECT_EQ(Slot(3), "yes");
}

TEST(StageTwelveFrame, AFinishedWordEndsTheChain) {
  // "Kannattaa" opening a sentence is finished by the first block.
  const auto groups = GroupsFired({.source = {"Kannattaa"}, .target = {"pays"}, .word_class = 3});
  EXPECT_GT(Count(groups, "fi-en.stage12.verb-forms"), 0);
  EXPECT_EQ(Count(groups, "fi-en.stage12.genitive-phrases"), 0);
  EXPECT_EQ(Count(groups, "fi-en.chain-end"), 0);
  EXPECT_EQ(ClassHistory.str(), "88");
  EXPECT_EQ(Slot(1), "worth");
}

TEST(StageTwelveReplace, BlanksMakeAnEdgeWholeWord) {
  struct Row {
    const char* x;
    const char* find;
    const char* with;
    const char* gives;
  };
  const Row rows[] = {
      {"this is good", "is ", "are ", "this are good"},          // "is " inside "this " is no word
      {"wait for form", " for", "", "wait form"},                // " for" before "m" stays
      {"bathe the cat", "the ", "", "bathe cat"},                // "the " ending "bathe " stays
      {"He his His", " his", " her", "He her His"},              // capitals count
      {"p\xE4is on", "is ", "", "p\xE4is on"},                   // a Finnish letter is a letter
      {"do.is it", "is ", "was ", "do.was it"},                  // after a mark it is a word
      {"Matti's boss's", "'s", "", "Matti boss"},                // no blank: replaced anywhere
      {"x", "", "y", "x"},                                       // nothing to find
  };
  for (const Row& r : rows) {
    EXPECT_EQ(stage12::ReplaceWords(r.x, r.find, r.with).str(), r.gives) << r.x << " / " << r.find;
  }
  EXPECT_TRUE(stage12::ReplaceWords(Text::Bad(), "a ", "b").bad());
}

}  // namespace
}  // namespace parlento::test
