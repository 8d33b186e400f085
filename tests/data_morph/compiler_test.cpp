// parlento-mphc on small changes of the real sources: it must refuse what the
// program could not read back, with a message naming the fault, and leave no
// output behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "morph_reader.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own copy of the real morphology sources, so a test can damage one file with
// Append or Replace and run the compiler on the result. The unchanged copy must compile, which the
// first test proves; a refusal in the others then comes from their one change. Output and error
// text lie beside the src folder, not in it, so the compiler never finds them among its sources.
class Compiler : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = parlento::testing::MakeTempFolder("parlento-mphc-" + parlento::testing::CurrentTestName());
    fs::create_directories(dir_ / "src");
    for (const auto& entry : fs::directory_iterator(fs::path(PARLENTO_SOURCE_DIR) / "data" / "morph")) {
      auto name = entry.path().filename().string();
      if (name == "synonyms.txt") continue;  // large; a short one is written below
      if (name.ends_with(".tsv") || name.ends_with(".txt")) fs::copy(entry.path(), dir_ / "src" / name);
    }
    Write("synonyms.txt", "happy (glad; antonyms: unhappy)\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "src" / name, std::ios::binary) << text;
  }
  void Append(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "src" / name, std::ios::binary | std::ios::app) << text;
  }
  // Changes the first occurrence only. The text must be present, or the test would run on
  // unchanged sources and prove nothing.
  void Replace(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = morphtest::ReadFileBytes((dir_ / "src" / name).string());
    auto pos = text.find(from);
    ASSERT_NE(pos, std::string::npos) << from;
    Write(name, text.replace(pos, from.size(), to));
  }

  // Runs the compiler; returns its exit status, stderr in `errors_`.
  int Run() {
    std::string command = "\"" + std::string(PARLENTO_BIN_DIR) + "/parlento-mphc\" \"" + (dir_ / "src").string() +
                          "\" \"" + Output().string() + "\" 2> \"" + (dir_ / "errors.txt").string() + "\"";
    int status = std::system(command.c_str());
    errors_ = morphtest::ReadFileBytes((dir_ / "errors.txt").string());
    // This is the raw status from std::system, fit only for comparison with zero.
    return status;
  }
  fs::path Output() const { return dir_ / "Kalvio.mph"; }

  void ExpectRefused(const std::string& mention) {
    EXPECT_NE(Run(), 0);
    EXPECT_NE(errors_.find(mention), std::string::npos) << errors_;
    EXPECT_FALSE(fs::exists(Output()));
  }

  fs::path dir_;
  std::string errors_;
};

TEST_F(Compiler, WritesAReadableFileFromTheSources) {
  ASSERT_EQ(Run(), 0) << errors_;
  auto bytes = morphtest::ReadFileBytes(Output().string());
  auto tables = morphtest::ReadTables(bytes);
  EXPECT_TRUE(tables.tableEndSeen);
  // synonymStart counts bytes from 1, hence the minus one. The length 33 is the 31 characters of
  // the line plus CR LF.
  EXPECT_EQ(bytes.compare(tables.synonymStart - 1, 33, "happy (glad; antonyms: unhappy)\r\n"), 0);
  auto blocks = morphtest::ReadTextBlocks(bytes);
  EXPECT_EQ(blocks.english[1], "File");
}

TEST_F(Compiler, RefusesAMessageLineThatWouldEndItsBlock) {
  Append("messages_en.tsv", "500\txxxxx marks the end\n");
  ExpectRefused("messages_en.tsv:");
}

TEST_F(Compiler, RefusesASynonymLineThatWouldOpenTheTextBlocks) {
  Append("synonyms.txt", "zzzzz (sleep)\n");
  ExpectRefused("synonyms.txt:2");
}

TEST_F(Compiler, RefusesATableLineWhoseScrambledTextWouldBeAMarker) {
  // "wvuts" raised by 1, 2, 3, 4, 5 is stored as "xxxxx".
  Replace("header.txt", "Parlento", "wvuts");
  // The raises 1 to 5 apply only to the first five characters of the table section, so this
  // depends on "Parlento" opening the first header line.
  ExpectRefused("header.txt:1");
}

TEST_F(Compiler, RefusesACodeThatScramblingWouldLiftAbove255) {
  // The smallest raise is 1 and 255 + 1 no longer fits a byte, so the character is refused
  // wherever the counter stands.
  Append("postpositions.txt", "\xC3\xBF\n");  // U+00FF, code 255
  ExpectRefused("8-bit");
}

TEST_F(Compiler, RefusesALineThatWouldBeStoredWithALineBreakByte) {
  // Code 12 raised by 1 becomes 13, a CR.
  Replace("header.txt", "Parlento", "\x0CParlento");
  ExpectRefused("CR or LF");
}

TEST_F(Compiler, RefusesEndingCellsThatWouldShiftTheProgramsOwnCells) {
  // Cells are found by position, a slash and four characters each. With a cell of three, the next
  // one would start at byte 4 instead of 5, and all later cells would move with it.
  Append("noun_paradigms.tsv", "1\tabc\t#a#b#c#d#e#f#g#h#i#\n");
  ExpectRefused("must be 4 characters");
}

TEST_F(Compiler, RefusesAnotherEndingInTheCellOfLupa) {
  // The new ending is also four characters long, so the length rule cannot catch it; only the
  // check of the cell's content can.
  Replace("noun_paradigms.tsv", "1431\tlupa\t", "1431\tkupa\t");
  ExpectRefused("cell 1431 must hold \"lupa\"");
}

TEST_F(Compiler, RefusesACharacterOutsideTheCodePage) {
  Append("help_fi.txt", "Nuoli \xE2\x86\x92 oikealle\n");  // U+2192
  ExpectRefused("U+2192");
}

}  // namespace
