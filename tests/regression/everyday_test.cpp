// Everyday English sentences (en-fi-everyday.tsv) with the Finnish a reader
// expects. Many still come out wrong, so the test does not ask for every row:
// it counts the rows that come out as one of their accepted forms, prints the
// rest, and fails only when the count falls below the floor. Raise kFloor
// when a mend makes more rows right.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

// Rows right on the last accepted build.
constexpr int kFloor = 170;

struct EverydayRow {
  std::string english;
  std::vector<std::string> finnish;  // the accepted forms, the aimed one first
};

std::vector<EverydayRow> ReadRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<EverydayRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    EverydayRow row{line.substr(0, tab), {}};
    std::string rest = line.substr(tab + 1);
    for (std::size_t bar; (bar = rest.find(" | ")) != std::string::npos; rest.erase(0, bar + 3))
      row.finnish.push_back(rest.substr(0, bar));
    row.finnish.push_back(rest);
    rows.push_back(row);
  }
  return rows;
}

// How many rows come out as one of their forms; the others in `wrong`.
int CountRight(const std::vector<EverydayRow>& rows, std::string& wrong) {
  int right = 0;
  for (const EverydayRow& row : rows) {
    const std::string out = test_support::ToFinnish(row.english);
    bool ok = false;
    for (const std::string& form : row.finnish) ok = ok || out == form;
    if (ok) {
      ++right;
    } else {
      wrong += row.english + "\n  got:      " + out + "\n  expected: " + row.finnish.front() + "\n";
    }
  }
  return right;
}

class EverydaySentences : public test_support::WithRealData {};

TEST_F(EverydaySentences, RightRowsDoNotFall) {
  const std::vector<EverydayRow> rows =
      ReadRows(std::string(PARLENTO_SOURCE_DIR) + "/tests/regression/en-fi-everyday.tsv");
  ASSERT_FALSE(rows.empty());
  std::string wrong;
  const int right = CountRight(rows, wrong);
  std::cout << "everyday English to Finnish: " << right << " of " << rows.size() << " right\n" << wrong;
  EXPECT_GE(right, kFloor) << "fewer everyday sentences come out right than before";
}

// A row counts when the translation is any of its forms, and only then.
TEST(EverydayRows, AlternativeFormsAreReadFromTheRow) {
  const std::string path = testing::TempDir() + "everyday.tsv";
  std::ofstream(path, std::ios::binary) << "# note\nI know.\tTiedän. | Minä tiedän.\r\nno tab here\n";
  const std::vector<EverydayRow> rows = ReadRows(path);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].english, "I know.");
  EXPECT_EQ(rows[0].finnish, (std::vector<std::string>{"Tiedän.", "Minä tiedän."}));
}

}  // namespace
}  // namespace parlento
