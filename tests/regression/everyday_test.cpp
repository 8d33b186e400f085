// Everyday sentences with the translation a reader expects: every suite
// file tests/regression/<direction>-<topic>.tsv ("fi-en-verbs.tsv",
// "en-fi-everyday.tsv"). Many rows still come out wrong, so the test does not
// ask for every row: it counts the rows that come out as one of their
// accepted forms, prints the rest, and fails only when the count falls below
// the floor the file states in a line "# floor: N". Raise the floor when a
// mend makes more rows right; never lower it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

struct EverydayRow {
  std::string source;
  std::vector<std::string> target;  // the accepted forms, the aimed one first
};

struct Suite {
  std::string name;  // the file name without ".tsv"
  Direction direction = Direction::kEnglishToFinnish;
  int floor = 0;  // rows right on the last accepted build
  std::vector<EverydayRow> rows;
};

constexpr std::string_view kFloorLine = "# floor:";

std::vector<EverydayRow> ReadRows(const std::string& path, int* floor = nullptr) {
  std::ifstream in(path, std::ios::binary);
  std::vector<EverydayRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (floor != nullptr && line.starts_with(kFloorLine)) *floor = std::atoi(line.c_str() + kFloorLine.size());
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    EverydayRow row{line.substr(0, tab), {}};
    std::string rest = line.substr(tab + 1);
    for (std::size_t bar; (bar = rest.find(" | ")) != std::string::npos; rest.erase(0, bar + 3))
        row.target.push_back(rest.substr(0, bar));
    row.target.push_back(rest);
    rows.push_back(row);
  }
  return rows;
}

// Every suite file of the folder, in name order.
std::vector<Suite> ReadSuites(const std::string& folder) {
  std::vector<Suite> suites;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() != ".tsv") continue;
    Suite suite;
    suite.name = entry.path().stem().string();
    if (file.starts_with("fi-en-")) {
      suite.direction = Direction::kFinnishToEnglish;
    } else if (!file.starts_with("en-fi-")) {
      ADD_FAILURE() << file << ": a suite's name opens with its direction (fi-en- or en-fi-)";
      continue;
    }
    suite.rows = ReadRows(entry.path().string(), &suite.floor);
    suites.push_back(std::move(suite));
  }
  std::sort(suites.begin(), suites.end(), [](const Suite& a, const Suite& b) { return a.name < b.name; });
  return suites;
}

// How many rows come out as one of their forms; the others in `wrong`.
int CountRight(const Suite& suite, std::string& wrong) {
  int right = 0;
  for (const EverydayRow& row : suite.rows) {
    const std::string out = test_support::TranslateUtf8(row.source, suite.direction);
    if (std::find(row.target.begin(), row.target.end(), out) != row.target.end()) {
      ++right;
    } else {
      wrong += row.source + "\n  got:      " + out + "\n  expected: " + row.target.front() + "\n";
    }
  }
  return right;
}

class EverydaySentences : public test_support::WithRealData {};

TEST_F(EverydaySentences, RightRowsDoNotFall) {
  const std::vector<Suite> suites = ReadSuites(std::string(PARLENTO_SOURCE_DIR) + "/tests/regression");
  ASSERT_FALSE(suites.empty());
  for (const Suite& suite : suites) {
    ASSERT_FALSE(suite.rows.empty()) << suite.name;
    std::string wrong;
    const int right = CountRight(suite, wrong);
    std::cout << suite.name << ": " << right << " of " << suite.rows.size() << " right (floor " << suite.floor
              << ")\n"
              << wrong;
    EXPECT_GE(right, suite.floor) << suite.name << ": fewer everyday sentences come out right than before";
  }
}

// A row counts when the translation is any of its forms, and only then.
TEST(EverydayRows, AlternativeFormsAreReadFromTheRow) {
  const std::string path = testing::TempDir() + "everyday.tsv";
  std::ofstream(path, std::ios::binary) << "# note\n# floor: 7\nI know.\tTiedän. | Minä tiedän.\r\nno tab here\n";
  int floor = 0;
  const std::vector<EverydayRow> rows = ReadRows(path, &floor);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(floor, 7);
  EXPECT_EQ(rows[0].source, "I know.");
  EXPECT_EQ(rows[0].target, (std::vector<std::string>{"Tiedän.", "Minä tiedän."}));
}

}  // namespace
}  // namespace parlento
