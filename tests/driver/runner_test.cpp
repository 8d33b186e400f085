// The runner as a user runs it: UTF-8 in, UTF-8 out, layout kept, clear
// failures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
  // The user's own folder is one of the test's: the tester's own word pairs
  // must not change a translation.
  RunResult Run(const std::string& args, const std::string& input, const std::string& env = "") {
    std::ofstream(work_ / "in.txt", std::ios::binary) << input;
    std::string cmd = (env.empty() ? "XDG_DATA_HOME=" + (work_ / "home").string() : env) + " " +
                      std::string(PARLENTO_BIN_DIR) + "/parlento-cli " + args + " < " + (work_ / "in.txt").string() +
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
  EXPECT_EQ(r.out, "The cat is big. The dog runs!\nThe house is good.\n\nThe man and dog.\n");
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

// A rule acted when it changed the state; one whose test held and that
// changed nothing only held. The full trace marks each, the short one shows
// only the rules that acted with what they changed, and the report counts
// both: no rule acts more often than it holds, and some act.
TEST_F(Runner, ActedRulesAreToldFromHeldOnes) {
  auto report = work_ / "rules.tsv";
  const std::string text = "Kissa nukkuu talossa.\n";
  RunResult full = Run("--trace --rule-report " + report.string() + " " + Data(), text);
  ASSERT_EQ(full.status, 0) << full.err;
  EXPECT_NE(full.err.find(" acted\n"), std::string::npos) << full.err;
  EXPECT_NE(full.err.find(" held\n"), std::string::npos) << full.err;

  RunResult changes = Run("--trace=changes " + Data(), text);
  ASSERT_EQ(changes.status, 0) << changes.err;
  EXPECT_EQ(changes.out, full.out);
  EXPECT_NE(changes.err.find(" \"nukkuu\"\n"), std::string::npos) << changes.err;
  EXPECT_EQ(changes.err.find("before:"), std::string::npos) << changes.err;
  // Every rule line of the short form names what changed, before and after.
  std::istringstream lines(changes.err);
  std::size_t rule_lines = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("word ", 0) == 0) continue;
    ++rule_lines;
    EXPECT_NE(line.find("\" -> \""), std::string::npos) << line;
  }
  EXPECT_GT(rule_lines, 0u);

  std::istringstream rows(ReadFile(report));
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "group\trule\tline\theld\tacted\tchecks");
  std::uint64_t acted_all = 0;
  while (std::getline(rows, row)) {
    std::istringstream fields(row);
    std::string group, rule, line;
    std::uint64_t held = 0, acted = 0, checks = 0;
    std::getline(fields, group, '\t');
    std::getline(fields, rule, '\t');
    std::getline(fields, line, '\t');
    fields >> held >> acted >> checks;
    EXPECT_LE(acted, held) << row;
    acted_all += acted;
  }
  EXPECT_GT(acted_all, 0u);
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

// The line ends come back as typed (CR LF, a lone CR, LF), a text of
// blanks only as it is, and a text with a UTF-16 mark is read as UTF-16:
// the same translation as of its UTF-8, never its bytes as Windows-1252.
TEST_F(Runner, LineEndsBlanksAndUtf16ComeThroughAsTyped) {
  const std::string utf8 = Run(Data(), "Kissa on iso.\nTalo on hyv\xC3\xA4.\n").out;
  ASSERT_EQ(utf8, "The cat is big.\nThe house is good.\n");
  EXPECT_EQ(Run(Data(), "Kissa on iso.\r\nTalo on hyv\xC3\xA4.\r\n").out, "The cat is big.\r\nThe house is good.\r\n");
  EXPECT_EQ(Run(Data(), "Kissa on iso.\rTalo on hyv\xC3\xA4.\r").out, "The cat is big.\rThe house is good.\r");
  EXPECT_EQ(Run(Data(), "   ").out, "   ");
  const auto utf16 = [](const std::string& ascii, bool little) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
      const std::string unit = c == '\x01' ? std::string("\xE4\x00", 2) : std::string{c, '\0'};  // \x01 stands for "ä"
      bytes += little ? unit : std::string{unit[1], unit[0]};
    }
    return bytes;
  };
  for (const bool little : {true, false}) {
    RunResult r = Run(Data(), utf16("Kissa on iso.\nTalo on hyv\x01.\n", little));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, utf8) << (little ? "little-endian" : "big-endian");
  }
  RunResult cut = Run(Data(), std::string("\xFF\xFEK\0i", 5));
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("UTF-16"), std::string::npos) << cut.err;
  EXPECT_EQ(cut.out, "");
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

// The help names every option and the default direction; a missing value or
// a file named on the command line is told as what it is.
TEST_F(Runner, HelpAndArgumentMistakes) {
  RunResult help = Run("--help", "");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--fi-en", "--en-fi", "--data DIR", "--user-folder DIR", "--no-user-pairs", "--unknown",
                             "--trace", "--lemmas", "--rule-report FILE", "--check-gates", "--version", "--help"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.out.find("Finnish to English unless"), std::string::npos) << help.out;

  const struct {
    std::string args;
    std::string message;
  } mistakes[] = {
      {"--rule-report", "--rule-report needs the name of the file"},
      {"--data", "--data needs the name of a data folder"},
      {"--user-folder", "--user-folder needs the name of the folder"},
      {"text.fi", "'text.fi' is not an option: the text is read from standard input"},
      {"--frobnicate", "unknown option '--frobnicate'"},
  };
  for (const auto& m : mistakes) {
    RunResult r = Run(Data() + " " + m.args, "Kissa.\n");
    EXPECT_EQ(r.status, 2) << m.args;
    EXPECT_NE(r.err.find(m.message), std::string::npos) << m.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << m.args;
  }
}

// The pairs the window saved are read from the window's user folder, as the
// window reads them; --no-user-pairs or another folder translates without.
TEST_F(Runner, ReadsTheUsersOwnWordPairsFromTheWindowsFolder) {
  const std::filesystem::path home = work_ / "home";
  const std::filesystem::path own = home / "Parlento" / "Parlento";
  std::filesystem::create_directories(own);
  std::ofstream(own / "Finnish.oma", std::ios::binary) << "\r\nxyzzyplugh{1}wizard\r\n";
  std::filesystem::create_directories(work_ / "empty");
  const struct {
    std::string args;
    std::string env;
    bool own_pair;
  } cases[] = {
      {Data(), "", true},
      {Data(), "env -u XDG_DATA_HOME HOME=" + (work_ / "user").string(), false},
      {Data() + " --no-user-pairs", "", false},
      {Data() + " --user-folder " + (work_ / "empty").string(), "", false},
      {Data() + " --user-folder " + own.string(), "XDG_DATA_HOME=" + (work_ / "empty").string(), true},
  };
  std::filesystem::create_directories(work_ / "user" / ".local" / "share" / "Parlento" / "Parlento");
  for (const auto& c : cases) {
    RunResult r = Run(c.args, "Kissa ja xyzzyplugh.\n", c.env);
    EXPECT_EQ(r.status, 0) << c.args << " " << c.env << ": " << r.err;
    EXPECT_EQ(r.out.find("wizard") != std::string::npos, c.own_pair) << c.args << " " << c.env << ": " << r.out;
    EXPECT_EQ(r.out.find("xyzzyplugh") == std::string::npos, c.own_pair) << c.args << " " << c.env << ": " << r.out;
  }
  // Under HOME when XDG_DATA_HOME is not set.
  const std::filesystem::path under_home = work_ / "user" / ".local" / "share" / "Parlento" / "Parlento";
  std::filesystem::copy_file(own / "Finnish.oma", under_home / "Finnish.oma");
  EXPECT_NE(Run(Data(), "Kissa ja xyzzyplugh.\n", "env -u XDG_DATA_HOME HOME=" + (work_ / "user").string())
                .out.find("wizard"),
            std::string::npos);
  // A damaged file of the user's own is named, as a data file is.
  std::ofstream(own / "Finnish.oma", std::ios::binary) << "\r\nnot a pair\r\n";
  RunResult damaged = Run(Data(), "Kissa.\n");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find((own / "Finnish.oma").string()), std::string::npos) << damaged.err;
  EXPECT_EQ(Run(Data() + " --no-user-pairs", "Kissa.\n").status, 0);
}

// Bytes that are not UTF-8 are read as Windows-1252 characters, and each
// line that holds them is named once.
TEST_F(Runner, InvalidUtf8IsReadAsWindows1252AndNamedByLine) {
  RunResult r = Run(Data(), "Kissa on iso.\nKissa ja qx\xE4\xE4q.\nKoira \xC3\xA4.\n\xFFkissa \xC3.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "parlento-cli: line 2 is not valid UTF-8: its stray bytes are read as Windows-1252\n"
            "parlento-cli: line 4 is not valid UTF-8: its stray bytes are read as Windows-1252\n");
  // "\xE4\xE4" is "ää", read as Windows-1252 and written as UTF-8.
  EXPECT_NE(r.out.find("qx\xC3\xA4\xC3\xA4q"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\xE4"), std::string::npos) << r.out;

  // A whole file in the old code page: the first lines are named, then a count.
  std::string latin;
  for (int i = 0; i < 25; ++i) latin += "\xC4iti.\n";
  RunResult many = Run(Data(), latin);
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(Count(many.err, "is not valid UTF-8:"), 10u) << many.err;
  EXPECT_NE(many.err.find("line 10 is not"), std::string::npos);
  EXPECT_EQ(many.err.find("line 11 is not"), std::string::npos);
  EXPECT_NE(many.err.find("and 15 more lines that are not valid UTF-8"), std::string::npos) << many.err;
}

// --lemmas shows what the analysis decided for each word, a sentence at a
// time: a singular verb is no plural, a word after a genitive no genitive.
TEST_F(Runner, LemmaCodesAreTheWordsOwnAndSentencesStandApart) {
  RunResult r = Run("--lemmas " + Data(), "Mies menee kotiin. Kissan talossa on hiiri. Koirat nukkuvat.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> codes;
  std::vector<std::string> words;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      words.push_back("|");
      continue;
    }
    const std::string word = line.substr(0, line.find('\t'));
    words.push_back(word);
    codes[word] = line.substr(line.rfind('\t') + 1);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"Mies", "menee", "kotiin", "|", "Kissan", "talossa", "on", "hiiri", "|",
                                             "Koirat", "nukkuvat"}));
  const auto has = [&codes](const std::string& word, const std::string& code) {
    std::istringstream in(codes[word]);
    for (std::string c; in >> c;) {
      if (c == code) return true;
    }
    return false;
  };
  EXPECT_FALSE(has("menee", "pl")) << codes["menee"];
  EXPECT_TRUE(has("Kissan", "gen")) << codes["Kissan"];
  EXPECT_FALSE(has("talossa", "gen")) << codes["talossa"];
  EXPECT_TRUE(has("Koirat", "pl")) << codes["Koirat"];
  EXPECT_FALSE(has("Mies", "pl")) << codes["Mies"];
}

}  // namespace
}  // namespace parlento
