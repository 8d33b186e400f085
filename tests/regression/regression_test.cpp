// The regression corpus: our own sentences in both directions with their
// accepted translations. A change that alters any translation fails here,
// with the lines that changed; scripts/accept-regression.sh accepts the new
// output after review.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string RunRunner(const std::string& direction, const std::string& input) {
  std::string cmd = std::string("\"") + PARLENTO_BIN_DIR + "/parlento-cli\" " + direction +
                    " --data \"" + PARLENTO_DATA_DIR + "\" < \"" + input + "\" 2>/dev/null";
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// Compares the runner's translation of <name>.txt with the accepted one;
// returns the number of changed lines and describes them in `diff`.
int CompareCorpus(const std::string& name, const std::string& direction, const std::string& expected_path,
                  std::string& diff_text) {
  const std::string dir = std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/";
  std::vector<std::string> source = ReadLines(dir + name + ".txt");
  std::vector<std::string> expected = ReadLines(expected_path);
  std::istringstream out(RunRunner(direction, dir + name + ".txt"));
  std::vector<std::string> got;
  for (std::string line; std::getline(out, line);) got.push_back(line);
  std::ostringstream diff;
  int changed = 0;
  for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
    const std::string e = i < expected.size() ? expected[i] : "<missing>";
    const std::string g = i < got.size() ? got[i] : "<missing>";
    if (e == g) continue;
    ++changed;
    diff << "line " << i + 1 << ": " << (i < source.size() ? source[i] : "") << "\n"
         << "  accepted: " << e << "\n"
         << "  now:      " << g << "\n";
  }
  diff_text = diff.str();
  return changed;
}

void CheckCorpus(const std::string& name, const std::string& direction) {
  const std::string dir = std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/";
  const std::string expected_path = dir + name + ".expected";
  std::ifstream probe(expected_path);
  if (!probe) GTEST_SKIP() << "no accepted translations yet: run scripts/accept-regression.sh";
  std::string diff;
  int changed = CompareCorpus(name, direction, expected_path, diff);
  EXPECT_EQ(changed, 0) << name << ": translations changed\n" << diff;
}

TEST(Regression, FinnishToEnglish) { CheckCorpus("fi-en", "--fi-en"); }
TEST(Regression, EnglishToFinnish) { CheckCorpus("en-fi", "--en-fi"); }

TEST(Regression, AChangedTranslationIsReported) {
  const std::string dir = std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/";
  std::vector<std::string> accepted = ReadLines(dir + "fi-en.expected");
  if (accepted.size() < 3) GTEST_SKIP() << "no accepted translations yet";
  // An accepted file with one line altered stands for a change of the engine.
  accepted[2] = "Something else entirely.";
  const std::string altered = testing::TempDir() + "fi-en.altered";
  {
    std::ofstream out(altered, std::ios::binary);
    for (const std::string& line : accepted) out << line << "\n";
  }
  std::string diff;
  EXPECT_EQ(CompareCorpus("fi-en", "--fi-en", altered, diff), 1);
  EXPECT_NE(diff.find("line 3: "), std::string::npos) << diff;
  EXPECT_NE(diff.find("accepted: Something else entirely."), std::string::npos) << diff;
}

// The rule gates skip only rules that would not have fired: with the gates
// checked, every rule runs as if ungated, no gate is named as having stood
// in front of a rule that fired, and the translations are the accepted ones.
void CheckGates(const std::string& name, const std::string& direction) {
  const std::string dir = std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/";
  std::ifstream probe(dir + name + ".expected");
  if (!probe) GTEST_SKIP() << "no accepted translations yet";
  const std::string errors = testing::TempDir() + name + ".gates";
  std::string cmd = std::string("\"") + PARLENTO_BIN_DIR + "/parlento-cli\" " + direction + " --check-gates --data \"" +
                    PARLENTO_DATA_DIR + "\" < \"" + dir + name + ".txt\" 2>\"" + errors + "\"";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  std::ifstream err(errors);
  std::string line, faults;
  while (std::getline(err, line))
    if (line.find("gate shut") != std::string::npos) faults += line + "\n";
  EXPECT_EQ(faults, "") << name;
  std::vector<std::string> expected = ReadLines(dir + name + ".expected");
  std::istringstream got(out);
  std::size_t i = 0;
  for (std::string g; std::getline(got, g); ++i) {
    ASSERT_LT(i, expected.size()) << name;
    EXPECT_EQ(g, expected[i]) << name << " line " << i + 1;
  }
  EXPECT_EQ(i, expected.size()) << name;
}

TEST(Regression, GatesSkipOnlyRulesThatWouldNotFire) {
  CheckGates("fi-en", "--fi-en");
  CheckGates("en-fi", "--en-fi");
}

}  // namespace
