// The sub-stage's frame: the negation slot is the first whole "78", a
// word no rule ends comes back to stage 10 with the done flag as it was,
// a finished word sets it, a word a rule leaves does not, and a flag set
// before the call stays set.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Runs the whole sub-stage on the case with the flag as given.
int RunSubStage(const Case& c, int flag_before = 0) {
  LayOut(c);
  WordDoneFlag = flag_before;
  ApplyFiEnParticipleAndComparativeRules(WordDoneFlag);
  return static_cast<int>(WordDoneFlag.value());
}

TEST(SubStageFrame, NegationSlotIsTheFirstWholeNegationCode) {
  ClassHistory = "0178";
  EXPECT_EQ(WholeCodeAt("78").value(), 3);
  ClassHistory = "8788";  // "78" across two codes is no negation
  EXPECT_EQ(WholeCodeAt("78").value(), 0);
  ClassHistory = "";
  EXPECT_EQ(WholeCodeAt("78").value(), 0);
}

TEST(SubStageFrame, AWordNoRuleEndsComesBackUnchanged) {
  Case plain{.name = "a noun after a noun and a verb", .source = {"talo", " ", "n\xE4kee", " ", "kissan"},
             .target = {"house", " ", "sees", " ", "cat"}, .history = "0103"};
  EXPECT_EQ(RunSubStage(plain), 0);
  EXPECT_EQ(ClassHistory.str(), "0103");
  EXPECT_EQ(Slot(5), "cat");
  EXPECT_EQ(TargetIndex.Int(), 5);
}

TEST(SubStageFrame, FinishSetsTheFlagLeaveDoesNot) {
  Case to_infinitive{.name = "a verb with to pending", .source = {"menn\xE4"}, .target = {"go"}, .word_class = 3,
                     .pending = "to"};
  EXPECT_EQ(RunSubStage(to_infinitive), 1);
  EXPECT_EQ(Slot(1), "to go");
  EXPECT_EQ(ClassHistory.str(), "03");
  Case belongs{.name = "belongs is left to stage 10 without a code", .source = {"kuuluu"}, .target = {"belongs"},
               .word_class = 3};
  EXPECT_EQ(RunSubStage(belongs), 0);
  EXPECT_EQ(Slot(1), "belongs to");
  EXPECT_EQ(ClassHistory.str(), "");
}

TEST(SubStageFrame, AFlagSetBeforeTheCallStaysSet) {
  Case plain{.name = "a noun", .source = {"talo", " ", "n\xE4kee", " ", "kissan"},
             .target = {"house", " ", "sees", " ", "cat"}, .history = "0103"};
  EXPECT_EQ(RunSubStage(plain, 1), 1);
}

}  // namespace
}  // namespace parlento::test
