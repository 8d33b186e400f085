#include "engine/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "tests/support/temp_folder.h"

namespace parlento {
namespace {

class DataCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = parlento::testing::MakeTempFolder("parlento_check_" + parlento::testing::CurrentTestName());
    files::SetDataFolder(dir_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    files::SetDataFolder(".");
  }
  // What the check says of the morphology file alone ("" when nothing).
  std::string MorphologyProblem(const std::string& content) {
    std::ofstream(dir_ / "Kalvio.mph", std::ios::binary | std::ios::trunc) << content;
    std::string said;
    for (const DataProblem& p : CheckDataFiles())
      if (p.file == "Kalvio.mph") said += p.message;
    return said;
  }
  std::filesystem::path dir_;
};

// The table section must end with a line that begins "xxxxx", and a line
// that begins "zzzzz" must come after it; a mark inside a line, after a
// lone CR or LF, or cut shorter than five letters is no line of its own.
TEST_F(DataCheckTest, MorphologyFileNeedsTheTablesEndAndThenTheTexts) {
  const std::string kNoEnd = "is cut short: its table section has no end line";
  const std::string kNoTexts = "is cut short: it has no interface texts";
  struct Case {
    const char* what;
    std::string content;
    std::string said;
  };
  const Case cases[] = {
      {"whole", "head\r\nrow\r\nxxxxx end\r\nsyn\r\nzzzzz texts\r\nFile\r\n", ""},
      {"texts line last, without a line break", "row\r\nxxxxx\r\nzzzzz", ""},
      {"both marks first in the file's lines", "xxxxx\r\nzzzzz\r\n", ""},
      {"texts in the middle, more lines after", "xxxxx\r\nzzzzz\r\na\r\nb\r\nc\r\n", ""},
      {"a texts line before the end line as well", "zzzzz\r\nxxxxx\r\nzzzzz\r\n", ""},
      {"empty", "", "is empty"},
      {"a line break only", "\r\n", kNoEnd},
      {"no end line", "row\r\nrow\r\nzzzzz\r\n", kNoEnd},
      {"end line mark inside a line", "row xxxxx\r\nzzzzz\r\n", kNoEnd},
      {"end line mark after a lone LF", "row\nxxxxx\r\nzzzzz\r\n", kNoEnd},
      {"end line mark cut short", "row\r\nxxxx", kNoEnd},
      {"no texts line", "row\r\nxxxxx\r\nsyn\r\n", kNoTexts},
      {"texts line only before the end line", "zzzzz\r\nrow\r\nxxxxx\r\n", kNoTexts},
      {"texts mark inside a line", "xxxxx\r\nsyn zzzzz\r\n", kNoTexts},
      {"texts mark after a lone CR", "xxxxx\r\nsyn\rzzzzz\r\n", kNoTexts},
      {"texts mark after a lone LF", "xxxxx\r\nsyn\nzzzzz\r\n", kNoTexts},
      {"texts mark cut short at the end", "xxxxx\r\nzzzz", kNoTexts},
      {"both marks in one line", "xxxxxzzzzz\r\n", kNoTexts},
  };
  for (const Case& c : cases) EXPECT_EQ(MorphologyProblem(c.content), c.said) << c.what;
}

TEST_F(DataCheckTest, MissingMorphologyFileIsNamed) {
  bool named = false;
  for (const DataProblem& p : CheckDataFiles())
    if (p.file == "Kalvio.mph") named = p.message == "is missing";
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace parlento
