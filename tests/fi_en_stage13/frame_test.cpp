// The thirteenth stage's frame: a word no rule finishes goes on to the
// fourteenth stage, and from there down the chain, which finishes it once.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

TEST(StageThirteenFrame, AWordNoRuleFinishesIsHandedOnOnce) {
  LayOut({.source = {"talo", " ", "kyll\xE4"}, .target = {"house", " ", "yes"}, .history = "01", .word_class = 8});
  ApplyFiEnRulesStage13();
  EXPECT_EQ(Slot(3), "yes");
  EXPECT_EQ(ClassHistory.str().size(), 4u);
  EXPECT_EQ(TargetIndex.Int(), 3);
}

TEST(StageThirteenFrame, AFinishedWordGetsOneCodeAndGoesNoFurther) {
  // "is not worth" is finished "88" by the first block; the chain end would
  // add a second code.
  LayOut({.source = {"se", " ", "ei"}, .target = {"it", " ", "is not worth"}, .history = "29", .word_class = 8});
  ApplyFiEnRulesStage13();
  EXPECT_EQ(ClassHistory.str(), "2988");
}

TEST(StageThirteenFrame, CarriedStateIsClearedForEachSentenceAndTranslation) {
  NumeralSourceIndex = 7;
  ResetSentenceState();
  EXPECT_EQ(NumeralSourceIndex.value(), 0);
  CurrentGenitiveFlag = 1;
  ResetTranslationState();
  EXPECT_EQ(CurrentGenitiveFlag.value(), 0);
}

}  // namespace
}  // namespace parlento::test
