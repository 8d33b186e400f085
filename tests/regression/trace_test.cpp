// The runner's trace names, for each source word, the rules that fired on it
// in order. Checked by hand on a short sentence: "Kissat" is recognised as a
// plural by the analysis (the "-t" rule) and made "cats" by the -s form;
// "nukkuvat" after a plural subject at the second word is the simple present
// "sleep" (English says "are sleeping" only of the moment).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

std::string RunWithTrace(const std::string& text) {
  const std::filesystem::path folder = parlento::testing::MakeTempFolder("parlento-trace");
  const std::filesystem::path input = folder / "input.txt";
  std::ofstream(input, std::ios::binary) << text;
  std::string cmd = std::string("\"") + PARLENTO_BIN_DIR + "/parlento-cli\" --fi-en --trace --data \"" +
                    PARLENTO_DATA_DIR + "\" < \"" + input.string() + "\" 2>&1";
  std::string out;
  if (std::FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  std::filesystem::remove_all(folder);
  return out;
}

// The lines appear in this order (others may stand between them).
void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << line << "\n" << text;
    at = found + line.size();
  }
}

TEST(Trace, NamesTheRulesThatFiredOnEachWord) {
  if (!std::filesystem::exists(std::string(PARLENTO_DATA_DIR) + "/Finnish.db")) GTEST_SKIP();
  const std::string trace = RunWithTrace("Kissat nukkuvat.");
  ExpectInOrder(trace, {
                           "word 1 \"Kissat\"",
                           "rule fi.analysis.entry A8",
                           "rule fi-en.stage02.names 13",
                           "rule forms.s.",
                           "after:  [Cats][ ]",
                           "word 3 \"nukkuvat\"",
                           "rule fi-en.stage01.A 68",
                           "rule fi-en.stage01.A 68g",
                           "after:  [Cats][ ][sleep][.]",
                           "Cats sleep.",
                       });
}

}  // namespace
