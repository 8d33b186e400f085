// The caret of the source box follows the sentence in hand, only forwards.
#include <gtest/gtest.h>

#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

class CaretTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    SetWindow(&window_);
    SourceBox = 1;
  }
  void TearDown() override { SetWindow(nullptr); }

  // Splits the text as the driver would and prepares sentence i.
  void Split(const char* text) {
    SentenceBuffer(1) = Text(std::string(text) + "@@");
    SplitSourceIntoSentences();
  }
  void Prepare(int i) {
    SentenceIndex = i;
    PrepareSentenceTokens();
  }

  HeadlessWindow window_;
};

TEST_F(CaretTest, MovesToEachLaterSentenceAndNeverBack) {
  Split("Eka lause. Toka lause. Kolmas.");
  Prepare(0);  // found at 1, where the caret already is
  EXPECT_EQ(window_.caret_box(), -1);
  EXPECT_EQ(SentenceSearchPos.Int(), 1);

  // Positions are those of SentenceBuffer(1), in front of which every
  // sentence has put its closing mark: ".Eka lause.@@ Toka lause.@@ ...".
  Prepare(1);
  EXPECT_EQ(window_.caret_box(), 1);
  EXPECT_EQ(window_.caret_position(), 15);
  EXPECT_EQ(SentenceSearchPos.Int(), 15);

  Prepare(2);  // "..Eka lause.@@ Toka lause.@@ Kolmas.@@"
  EXPECT_EQ(window_.caret_position(), 30);
}

TEST_F(CaretTest, ARepeatedSentenceIsFoundAtItsFirstPlaceAndLeavesTheCaret) {
  Split("Joo. Ei. Joo.");
  Prepare(0);
  Prepare(1);  // ".Joo.@@ Ei.@@ Joo.@@"
  EXPECT_EQ(window_.caret_position(), 9);
  Prepare(2);  // "Joo." occurs first at 2
  EXPECT_EQ(window_.caret_position(), 9);
  EXPECT_EQ(SentenceSearchPos.Int(), 9);
}

TEST_F(CaretTest, AnEmptySentenceLeavesTheCaretAndGivesNoTokens) {
  Split("Yksi.\r\n\r\n");
  Prepare(1);
  EXPECT_EQ(SourceTokenCount.Int(), 0);
  EXPECT_EQ(window_.caret_box(), -1);
}

}  // namespace
}  // namespace parlento
