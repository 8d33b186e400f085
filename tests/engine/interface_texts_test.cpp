/*
 * Checks how LoadInterfaceTexts cuts one text file into four blocks: English and Finnish interface
 * lines, then English and Finnish help. Each test writes its own file into a temporary data
 * folder, loads it with the language flag, and reads the results from the global MessageTable and
 * help texts. Because those are shared state, the fixture resets them before each test.
 */
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "tests/support/temp_folder.h"

namespace parlento {
namespace {

class InterfaceTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    dir_ = parlento::testing::MakeTempFolder("parlento_texts_" + parlento::testing::CurrentTestName());
    files::SetDataFolder(dir_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    // The data folder setting outlives the fixture, so it must not keep pointing at the deleted
    // folder.
    files::SetDataFolder(".");
  }
  void Write(const std::string& content) {
    // Binary mode keeps each \r\n as written, and the temporary stream closes at the end of the
    // statement, so the content is on disk before a load.
    std::ofstream(dir_ / "Kalvio.mph", std::ios::binary) << content;
  }
  std::filesystem::path dir_;
};

// Tables, synonyms, then the four text blocks; the Finnish help has no end
// line, as the last thing in the file.
const char* const kFile =
    "TABLE ROW\r\nxxxxx end of tables\r\nhouse (home)\r\nzzzzz texts\r\n"
    "File\r\nEdit\r\nxxxxx\r\n"
    "Tiedosto\r\nMuokkaa\r\nK\xE4\xE4nn\xE4\r\nxxxxx\r\n"
    "Help line 1\r\n\r\nHelp line 3\r\nxxxxx\r\n"
    "Ohje 1\r\nOhje 2";

TEST_F(InterfaceTextsTest, ReadsTheBlockOfTheInterfaceLanguageSlotBySlot) {
  Write(kFile);
  LoadInterfaceTexts(true);
  EXPECT_EQ(MessageTable(0).get().str(), "");
  EXPECT_EQ(MessageTable(1).get().str(), "File");
  EXPECT_EQ(MessageTable(2).get().str(), "Edit");
  EXPECT_EQ(MessageTable(3).get().str(), "xxxxx");  // the end line stands in its slot
  EXPECT_EQ(MessageTable(4).get().str(), "");

  LoadInterfaceTexts(false);
  EXPECT_EQ(MessageTable(1).get().str(), "Tiedosto");
  EXPECT_EQ(MessageTable(3).get().str(), "K\xE4\xE4nn\xE4");
  // The Finnish block has three entries, so its end line lands in slot 4, which the English load
  // left empty.
  EXPECT_EQ(MessageTable(4).get().str(), "xxxxx");
}

TEST_F(InterfaceTextsTest, BuildsBothHelpTextsWhateverTheLanguage) {
  Write(kFile);
  for (bool english : {true, false}) {
    LoadInterfaceTexts(english);
    EXPECT_EQ(EnglishHelpText.str(), "Help line 1\r\n\r\nHelp line 3\r\n");
    // The last line gains a \r\n that the file lacks.
    EXPECT_EQ(FinnishHelpText.str(), "Ohje 1\r\nOhje 2\r\n");
  }
}

TEST_F(InterfaceTextsTest, MissingFileOrMarkersLeaveEmptyTexts) {
  MessageTable(5) = "stale";
  EnglishHelpText = "stale";
  LoadInterfaceTexts(true);  // no file at all
  EXPECT_EQ(MessageTable(5).get().str(), "");
  EXPECT_EQ(EnglishHelpText.str(), "");

  Write("TABLE ROW\r\nhouse (home)\r\nFile\r\n");  // no "zzzzz" line
  LoadInterfaceTexts(true);
  EXPECT_EQ(MessageTable(1).get().str(), "");
  EXPECT_EQ(FinnishHelpText.str(), "");
}

TEST_F(InterfaceTextsTest, OnlyTheFirstFiveCharactersMarkABlock) {
  // "Xxxxx" is text (the markers are case-sensitive); "xxxxx-more" ends.
  Write("zzzzz\r\nXxxxx text\r\nxxxxx-more\r\nFi\r\nxxxxx\r\nhelp\r\nxxxxx\r\n");
  LoadInterfaceTexts(true);
  EXPECT_EQ(MessageTable(1).get().str(), "Xxxxx text");
  EXPECT_EQ(MessageTable(2).get().str(), "xxxxx-more");
  // Had "xxxxx-more" not ended the first block, "help" would have been read as Finnish interface
  // text.
  EXPECT_EQ(EnglishHelpText.str(), "help\r\n");
}

TEST_F(InterfaceTextsTest, AnOverlongBlockFillsTheTableAndNoMore) {
  std::string content = "zzzzz\r\n";
  for (int i = 1; i <= 1600; ++i) content += "m" + std::to_string(i) + "\r\n";
  content += "xxxxx\r\nxxxxx\r\nhelp\r\nxxxxx\r\n";
  Write(content);
  LoadInterfaceTexts(true);
  EXPECT_EQ(MessageTable(1500).get().str(), "m1500");
  // The 100 surplus lines must be skipped up to the end line, or the help block would be
  // miscounted.
  EXPECT_EQ(EnglishHelpText.str(), "help\r\n");
}

}  // namespace
}  // namespace parlento
