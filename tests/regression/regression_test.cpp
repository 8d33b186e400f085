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

void CheckCorpus(const std::string& name, const std::string& direction) {
  const std::string dir = std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/";
  const std::string expected_path = dir + name + ".expected";
  std::ifstream probe(expected_path);
  if (!probe) GTEST_SKIP() << "no accepted translations yet: run scripts/accept-regression.sh";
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
  EXPECT_EQ(changed, 0) << name << ": translations changed\n" << diff.str();
}

TEST(Regression, FinnishToEnglish) { CheckCorpus("fi-en", "--fi-en"); }
TEST(Regression, EnglishToFinnish) { CheckCorpus("en-fi", "--en-fi"); }

}  // namespace
