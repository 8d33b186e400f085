// The runner as a user runs it: UTF-8 in, UTF-8 out, layout kept, clear
// failures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace parlento {
namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::MakeDataFolder("runner");
    work_ = std::filesystem::path(folder_) / "work";
    std::filesystem::create_directories(work_);
  }
  RunResult Run(const std::string& args, const std::string& input) {
    std::ofstream(work_ / "in.txt", std::ios::binary) << input;
    std::string cmd = std::string(PARLENTO_BIN_DIR) + "/parlento-cli " + args + " < " + (work_ / "in.txt").string() +
                      " > " + (work_ / "out.txt").string() + " 2> " + (work_ / "err.txt").string();
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(work_ / "out.txt"), ReadFile(work_ / "err.txt")};
  }
  std::string Data() const { return "--data " + folder_; }
  std::string folder_;
  std::filesystem::path work_;
};

TEST_F(Runner, TranslatesFinnishToEnglishKeepingTheLayout) {
  RunResult r = Run(Data(), "Kissa on iso. Koira juoksee!\nTalo on hyvä.\n\nMies ja koira.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "The cat is big. The dog is running!\nThe house is good.\n\nThe man and dog.\n");
  EXPECT_EQ(Run("--fi-en " + Data(), "Talo on hyvä.").out, "The house is good.");
}

TEST_F(Runner, TranslatesEnglishToFinnish) {
  RunResult r = Run("--en-fi " + Data(), "The house is good.\n\nA cat and a dog.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // "is" is a verb in this dictionary: the adjective after it takes the
  // object case of the chain.
  EXPECT_EQ(r.out, "Talo on hyvä.\n\nKissa ja koira.\n");
}

TEST_F(Runner, ListsUnknownWordsOnRequest) {
  RunResult r = Run("--unknown " + Data(), "Kissa xyzzyplugh on.\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "xyzzyplugh\n");
  EXPECT_EQ(Run(Data(), "Kissa xyzzyplugh on.\n").err, "");
  // A short word passed through as a name is listed too, once.
  EXPECT_EQ(Run("--unknown " + Data(), "Kissa xyzzy on. Xyzzy.\n").err, "xyzzy\n");
}

TEST_F(Runner, MissingDataFileIsNamed) {
  std::filesystem::remove(std::filesystem::path(folder_) / "English.wds");
  RunResult r = Run(Data(), "Kissa.\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("English.wds"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(Runner, TraceAndRuleReport) {
  auto report = work_ / "rules.tsv";
  RunResult r = Run("--trace --rule-report " + report.string() + " " + Data(), "Terve Matti.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("word 1 \"Terve\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("rule driver.prepass 18"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("[Dear]"), std::string::npos) << r.err;
  std::string rules = ReadFile(report);
  EXPECT_NE(rules.find("driver.prepass\t18\t"), std::string::npos);
  EXPECT_NE(rules.find("driver.prepass\t18\t"), rules.find("driver.prepass\t27\t"));
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// --lemmas: one line a word, in text order, in place of the translation; a
// word nothing recognised has an empty headword, a word with a trace still
// gets its lines.
TEST_F(Runner, LemmasListEveryWordWithItsHeadword) {
  RunResult r = Run("--lemmas " + Data(), "Kissan talo on iso, xyzzyplugh.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Word and headword of each line; the class and codes of the genitive
  // (what later stages make of the other words' classes is theirs).
  std::vector<std::string> heads;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    ASSERT_EQ(Count(line, "\t"), 3u) << line;
    heads.push_back(line.substr(0, line.find('\t', line.find('\t') + 1)));
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"Kissan\tkissa", "talo\ttalo", "on\ton", "iso\tiso", "xyzzyplugh\t"}));
  EXPECT_EQ(r.out.rfind("Kissan\tkissa\t1\t01 gen\n", 0), 0u) << r.out;
  RunResult traced = Run("--lemmas --trace " + Data(), "Kissan talo on iso, xyzzyplugh.\n");
  EXPECT_EQ(traced.out, r.out);
  EXPECT_NE(traced.err.find("word 1 \"Kissan\""), std::string::npos) << traced.err;
}

// What the user typed comes through once: a one-word sentence keeps its own
// mark, and a byte-order mark before the text is dropped, not translated.
TEST_F(Runner, WhatTheUserTypedComesThroughOnce) {
  struct Case {
    const char* text;
    std::vector<std::pair<const char*, std::size_t>> counts;  // piece, times in the output
  };
  const Case cases[] = {
      {"Hei! Mit\xC3\xA4? Kyll\xC3\xA4. Ei.\n", {{"!", 1}, {"?", 1}, {".", 2}, {":", 0}}},
      {"Talo!\n", {{"!", 1}, {":", 0}}},
      {"\xEF\xBB\xBFKissa on iso.\n", {{"\xEF\xBB\xBF", 0}, {"The cat", 1}, {".", 1}}},
  };
  for (const Case& c : cases) {
    RunResult r = Run(Data(), c.text);
    EXPECT_EQ(r.status, 0) << c.text;
    for (const auto& [piece, times] : c.counts) {
      EXPECT_EQ(Count(r.out, piece), times) << "\"" << piece << "\" in \"" << c.text << "\" gives \"" << r.out << "\"";
    }
  }
  EXPECT_EQ(Run(Data(), "\xEF\xBB\xBFKissa on iso.\n").out, Run(Data(), "Kissa on iso.\n").out);
}

// A folder or a closed standard input is named as an error, not taken for an
// empty text.
TEST_F(Runner, UnreadableInputFailsLoudly) {
  for (const std::string& from : {"< " + folder_, std::string("<&-")}) {
    const std::string cmd = std::string(PARLENTO_BIN_DIR) + "/parlento-cli " + Data() + " " + from + " > " +
                            (work_ / "out.txt").string() + " 2> " + (work_ / "err.txt").string();
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << from;
    EXPECT_NE(ReadFile(work_ / "err.txt").find("cannot read the text from standard input"), std::string::npos) << from;
  }
}

TEST_F(Runner, RejectsUnknownOptions) { EXPECT_EQ(Run("--frobnicate " + Data(), "").status, 2); }

}  // namespace
}  // namespace parlento
