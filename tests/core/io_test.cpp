// The code page conversion and the file layer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/utf16.h"
#include "tests/support/temp_folder.h"

namespace parlento {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  // The two ends of a held character come back held, as one character each;
  // every other byte comes back as itself.
  std::string want;
  for (const char c : all) {
    const bool end = c == cp1252::kHeldOpen || c == cp1252::kHeldClose;
    want += end ? cp1252::Held(cp1252::ToUnicode(static_cast<unsigned char>(c))) : std::string(1, c);
  }
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all)), want);
  EXPECT_EQ(cp1252::ToUtf8(cp1252::FromUtf8(cp1252::ToUtf8(all))), cp1252::ToUtf8(all));
  // Typed, the ends and the digit bytes between them are no held character.
  EXPECT_EQ(cp1252::ToUtf8(cp1252::FromUtf8("\u008F\x16\x1F\u009D")), "\u008F\x16\x1F\u009D");
}

TEST(Cp1252, CurlyQuotesDashesAndLetters) {
  EXPECT_EQ(cp1252::ToUtf8("\x93k\xE4si\x94 \x96 \x80"), "\u201Ck\u00E4si\u201D \u2013 \u20AC");
  EXPECT_EQ(cp1252::FromUtf8("\u2018\u00F6\u2019 \u2014"), "\x91\xF6\x92 \x97");
  // Not in the page: held, and back as itself.
  EXPECT_EQ(cp1252::FromUtf8("\u4E2D"), cp1252::Held(0x4E2D));
  EXPECT_EQ(cp1252::ToUtf8(cp1252::FromUtf8("a \u041A\u043E\U0001F600.")), "a \u041A\u043E\U0001F600.");
  EXPECT_EQ(cp1252::ReleaseHeld(cp1252::Held(0xE4) + cp1252::Held(0x4E2D)), "\xE4" + cp1252::Held(0x4E2D));
  EXPECT_EQ(cp1252::FromUtf8("a\xFF" "b"), "a\xFF" "b");   // a stray byte is kept
}

TEST(Cp1252, EscapeControlsWritesControlBytesAsHex) {
  struct Case {
    std::string in;
    bool literal;
    std::string want;
  };
  const Case cases[] = {
      {"talo", false, "talo"},
      {std::string("a\0b", 3), false, "a\\x00b"},
      {"\x1F\x7F\x20", false, "\\x1F\\x7F "},
      {"\xC3\xA4\\\"", false, "\xC3\xA4\\\""},  // UTF-8 letters and marks stay
      {"\\\"\n", true, "\\x5C\\x22\\x0A"},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1252::EscapeControls(c.in, c.literal), c.want) << c.in;
}

// UTF-16 with its mark, either byte order: characters past the first 64 K
// from their surrogate pairs, a lone surrogate as U+FFFD; an odd number of
// bytes or no mark is no UTF-16 text.
TEST(Cp1252, Utf16WithAMarkBecomesUtf8) {
  const std::string le("\xFF\xFE" "a\0\xE4\0\x2D\x4E\x3D\xD8\x00\xDE\x00\xD8!\0", 16);
  EXPECT_EQ(cp1252::Utf16ToUtf8(le).value(), "a\xC3\xA4\xE4\xB8\xAD\xF0\x9F\x98\x80\xEF\xBF\xBD!");
  const std::string be("\xFE\xFF\0a\0\xE4", 6);
  EXPECT_EQ(cp1252::Utf16ToUtf8(be).value(), "a\xC3\xA4");
  EXPECT_FALSE(cp1252::Utf16ToUtf8(std::string("\xFF\xFE" "a", 3)).has_value());
  EXPECT_FALSE(cp1252::Utf16ToUtf8("ab").has_value());
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = parlento::testing::MakeTempFolder("parlento-files-" + parlento::testing::CurrentTestName());
    files::SetDataFolder(dir_.string());
    files::SetUserFolder("");
  }
  void TearDown() override {
    files::CloseAll();
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::filesystem::path dir_;
};

TEST_F(Files, MissingFileNeverCrashes) {
  EXPECT_FALSE(files::ReadWholeFile("none.db").has_value());
  EXPECT_FALSE(files::ReadLines("none.db").has_value());
  EXPECT_FALSE(files::OpenInput(47, "none.wds"));
  EXPECT_FALSE(files::ReadLineAt(47, 1).has_value());
}

// Only a regular file is read or written: a pipe with no writer or reader
// and a link to an endless device are refused at once, each named by its
// fault, and so is a file of word pairs past its size limit.
TEST_F(Files, SpecialFilesAreRefusedAndNamedByTheirFault) {
  ASSERT_EQ(mkfifo((dir_ / "pipe.oma").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir_ / "zero.db");
  std::filesystem::create_directory(dir_ / "folder.db");
  Write("big.oma", "");
  std::filesystem::resize_file(dir_ / "big.oma", files::kLargestUserDatabase + 1);
  Write("big.db", "");
  std::filesystem::resize_file(dir_ / "big.db", files::kLargestUserDatabase + 1);
  const struct {
    const char* name;
    files::FileFault fault;
  } cases[] = {
      {"pipe.oma", files::FileFault::kNotRegular}, {"zero.db", files::FileFault::kNotRegular},
      {"folder.db", files::FileFault::kFolder},    {"big.oma", files::FileFault::kTooLarge},
      {"none.db", files::FileFault::kMissing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::FaultOf(c.name), c.fault) << c.name;
    EXPECT_FALSE(files::ReadWholeFile(c.name).has_value()) << c.name;
    EXPECT_FALSE(files::ReadFileBytes(c.name).has_value()) << c.name;
    EXPECT_FALSE(files::ReadFileEnd(c.name, 2).has_value()) << c.name;
    EXPECT_FALSE(files::OpenInput(47, c.name)) << c.name;
  }
  EXPECT_FALSE(files::AppendLines("pipe.oma", {"kissa{1}cat"}));
  EXPECT_FALSE(files::WriteWholeFile("pipe.oma", "\r\n"));
  // The limit is for the user's word pairs only.
  EXPECT_EQ(files::FaultOf("big.db"), files::FileFault::kNone);
  EXPECT_EQ(files::ReadWholeFile("big.db").value().size(), files::kLargestUserDatabase + 1);
}

TEST_F(Files, LinesEndAtCrLfCrOrLf) {
  Write("a.txt", "one\r\ntwo\rthree\nfour");
  auto lines = files::ReadLines("a.txt");
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(Files, ReadsTheLineAtAByteOffsetOfANumberedFile) {
  Write("English.wds", "xxxxxxxxxxxxxxxxxxxx\r\nhouse\r\ncat\r\n");
  ASSERT_TRUE(files::OpenInput(47, "English.wds"));
  EXPECT_EQ(files::ReadLineAt(47, 23).value(), "house");
  EXPECT_EQ(files::ReadLineAt(47, 30).value(), "cat");
  EXPECT_FALSE(files::ReadLineAt(47, 999).has_value());
  files::CloseAll();
  EXPECT_FALSE(files::IsOpen(47));
}

TEST_F(Files, PositionCountsFromOne) {
  Write("k.mph", "ab\r\ncd\r\n");
  files::LineReader r;
  ASSERT_TRUE(r.Open("k.mph"));
  std::string line;
  EXPECT_EQ(r.Position(), 1);
  r.ReadLine(line);
  EXPECT_EQ(r.Position(), 5);
}

// A file read by lines holds its bytes as they stand, a zero byte and a
// last line without a break included; an empty file has no line; a file
// changed between two openings is read anew.
TEST_F(Files, LinesReadAsTheFileHoldsThem) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"one line without a break", "talo", {"talo"}},
      {"a zero byte and a high byte", std::string("a\0b\r\n\xE4\r\n", 8), {std::string("a\0b", 3), "\xE4"}},
      {"an empty line between", "a\r\n\r\nb\n", {"a", "", "b"}},
      {"lines about sixteen bytes long, each break",
       std::string(15, 'a') + "\r\n" + std::string(16, 'b') + "\r" + std::string(17, 'c') + "\n" + std::string(31, 'd') +
           "\r\n" + std::string(32, 'e') + "\n\r" + std::string(33, 'f'),
       {std::string(15, 'a'), std::string(16, 'b'), std::string(17, 'c'), std::string(31, 'd'), std::string(32, 'e'), "",
        std::string(33, 'f')}},
      {"a break as the sixteenth and seventeenth byte", std::string(15, 'g') + "\r\n" + std::string(14, 'h') + "\n\n",
       {std::string(15, 'g'), std::string(14, 'h'), ""}},
  };
  for (const Case& c : cases) {
    Write("c.wds", c.content);
    files::LineReader r;
    ASSERT_TRUE(r.Open("c.wds")) << c.name;
    std::vector<std::string> lines;
    std::string line;
    while (r.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_TRUE(r.AtEnd()) << c.name;
    EXPECT_EQ(r.Position(), static_cast<long long>(c.content.size()) + 1) << c.name;
  }
}

TEST_F(Files, UserDatabasesGoToTheUserFolder) {
  auto user = dir_ / "user";
  files::SetUserFolder(user.string());
  ASSERT_TRUE(files::AppendLines("Finnish.oma", {"", "kissa{1}cat"}));
  EXPECT_EQ(files::ReadWholeFile("Finnish.oma").value(), "\r\nkissa{1}cat\r\n");
  EXPECT_TRUE(std::filesystem::exists(user / "Finnish.oma"));
  ASSERT_TRUE(files::WriteWholeFile("English.oma", "\r\n"));
  EXPECT_EQ(files::ReadWholeFile("English.oma").value(), "\r\n");
}

}  // namespace
}  // namespace parlento
