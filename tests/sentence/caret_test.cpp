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

  // Splits the text of the source box as the driver would and prepares
  // sentence i.
  void Split(const char* text) {
    InputText = text;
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
  Prepare(0);  // at 1, where the caret already is
  EXPECT_EQ(window_.caret_box(), -1);
  EXPECT_EQ(SentenceSearchPos.Int(), 1);

  // Positions are those of the sentence's first character in the text of
  // the box, found through the places the split recorded.
  Prepare(1);
  EXPECT_EQ(window_.caret_box(), 1);
  EXPECT_EQ(window_.caret_position(), 12);
  EXPECT_EQ(SentenceSearchPos.Int(), 12);

  Prepare(2);
  EXPECT_EQ(window_.caret_position(), 24);

  Prepare(1);  // never back
  EXPECT_EQ(window_.caret_position(), 24);
}

TEST_F(CaretTest, ARepeatedSentenceIsFoundAtItsOwnPlace) {
  Split("Joo. Ei. Joo.");
  Prepare(0);
  Prepare(1);
  EXPECT_EQ(window_.caret_position(), 6);
  Prepare(2);  // the second "Joo.", not the first
  EXPECT_EQ(window_.caret_position(), 10);
  EXPECT_EQ(SentenceSearchPos.Int(), 10);
}

TEST_F(CaretTest, AnEmptySentenceLeavesTheCaretAndGivesNoTokens) {
  Split("Yksi.\r\n\r\n");
  Prepare(1);
  EXPECT_EQ(SourceTokenCount.Int(), 0);
  EXPECT_EQ(window_.caret_box(), -1);
}

}  // namespace
}  // namespace parlento
