// Kalvio.mph as the build writes it, read back the way the program reads it:
// every table must hold exactly what the sources under data/morph say.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lexicon/morphology_format.h"
#include "morph_reader.h"

using morphtest::W;

namespace {

// The tests compare this compiled file with the sources in the folder below, whose path ends in a
// slash so that a file name can be appended directly.
const std::string kFile = std::string(PARLENTO_DATA_DIR) + "/Kalvio.mph";
const std::string kSources = std::string(PARLENTO_SOURCE_DIR) + "/data/morph/";

// Lines of a table source, comments dropped, split at tabs, in Windows-1252.
std::vector<std::vector<std::string>> SourceRows(const std::string& name) {
  std::ifstream in(kSources + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Only a "#" in the first column makes a comment; paradigm cells further along a line use the
    // same character as a separator.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream ss(W(line));
    std::string f;
    while (std::getline(ss, f, '\t')) fields.push_back(f);
    // getline yields no field after a final tab, so "a", tab, "b", tab would give two fields. The
    // added empty one makes three and keeps r[2] valid for rows whose last column is empty.
    if (!line.empty() && line.back() == '\t') fields.push_back("");
    rows.push_back(fields);
  }
  return rows;
}

// The file is read and decoded once for the whole suite and shared through static members, so a
// test must not change them.
class MorphFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bytes_ = morphtest::ReadFileBytes(kFile);
    tables_ = morphtest::ReadTables(bytes_);
  }
  static std::string bytes_;
  static morphtest::MorphTables tables_;
};
std::string MorphFile::bytes_;
morphtest::MorphTables MorphFile::tables_;

TEST_F(MorphFile, IsCrLfTextWithItsMarkers) {
  ASSERT_FALSE(bytes_.empty()) << kFile;
  // Both directions are needed: each LF must follow a CR, and each CR must be followed by an LF.
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (bytes_[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes_[i - 1] == '\r') << "bare LF at " << i;
    }
    if (bytes_[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes_.size() && bytes_[i + 1] == '\n') << "bare CR at " << i;
    }
  }
  EXPECT_TRUE(tables_.tableEndSeen);
  EXPECT_EQ(bytes_.compare(bytes_.size() - 2, 2, "\r\n"), 0);
  // Only the text-blocks mark begins with "zzzzz", and only after the tables.
  std::size_t mark = bytes_.find("\r\nzzzzz");
  ASSERT_NE(mark, std::string::npos);
  EXPECT_EQ(bytes_.find("\r\nzzzzz", mark + 1), std::string::npos);
  EXPECT_GT(mark, tables_.synonymStart);
  // The searches above include the line break before the mark, so they cannot see one on the very
  // first line; this covers it.
  EXPECT_NE(bytes_.compare(0, 5, "zzzzz"), 0);
}

TEST_F(MorphFile, TableSectionIsScrambledWithOneRunningCounter) {
  // The first header line is stored with each character raised by 1, 2, ...
  std::ifstream in(kSources + "header.txt");
  std::string header;
  std::getline(in, header);
  ASSERT_GT(header.size(), 8u);
  for (std::size_t i = 0; i < header.size(); ++i) {
    // Index 0 is raised by 1, index 1 by 2 and so on, until the counter has reached kScrambleCycle
    // and starts again at 1.
    int raise = static_cast<int>(i % parlento::kScrambleCycle) + 1;
    ASSERT_EQ(static_cast<unsigned char>(bytes_[i]), static_cast<unsigned char>(header[i]) + raise) << i;
  }
  // The second line goes on from the counter the first line left.
  std::string second;
  std::getline(in, second);
  std::size_t start = header.size() + 2;
  // Only the header's characters move the counter on. The CR LF is skipped when finding the start
  // of the second line but not counted, so a header of n characters leaves the next raise at n %
  // kScrambleCycle + 1.
  int raise = static_cast<int>(header.size() % parlento::kScrambleCycle) + 1;
  EXPECT_EQ(static_cast<unsigned char>(bytes_[start]), static_cast<unsigned char>(second[0]) + raise);
}

TEST_F(MorphFile, EndingCellsStandWhereTheProgramsOwnRowsExpectThem) {
  const std::string& e = tables_.endings;
  // Cells take five characters, a slash and four more: 1715 cells make 8575, and the closing slash
  // makes 8576. The last 20 characters before that slash are the cells 1712 to 1715 checked below.
  ASSERT_EQ(e.size(), 8556u + 20u);
  // Cells are numbered from 1, so cell 1 starts at byte 0 and cell 1277 at byte 6380.
  auto cell = [&e](int k) { return e.substr(5 * (k - 1), 5); };
  EXPECT_EQ(cell(1277), "/ines");
  EXPECT_EQ(cell(1431), "/lupa");
  EXPECT_EQ(cell(1712), "/unta");
  EXPECT_EQ(cell(1713), "/uste");
  EXPECT_EQ(cell(1714), "/unti");
  EXPECT_EQ(cell(1715), "/ulli");
  EXPECT_EQ(e.back(), '/');
}

TEST_F(MorphFile, NounRowsAndCellsRoundTrip) {
  auto rows = SourceRows("noun_paradigms.tsv");
  ASSERT_GT(rows.size(), 1500u);
  for (const auto& r : rows) {
    // One number serves two tables: the ending cell and the row of the same number come from the
    // same source line.
    int k = std::stoi(r[0]);
    ASSERT_EQ(tables_.endings.substr(5 * (k - 1), 5), "/" + r[1]) << "cell " << k;
    ASSERT_EQ(tables_.nounRows[k], r[2]) << "row " << k;
  }
  auto longRows = SourceRows("noun_paradigms_long.tsv");
  ASSERT_GT(longRows.size(), 100u);
  for (const auto& r : longRows) {
    int k = std::stoi(r[0]);
    // Long cells have six characters, a slash and five more. Their rows follow the ordinary ones
    // in the same array from 1951 on, so long row 1 is nounRows[1951].
    ASSERT_EQ(tables_.longEndings.substr(6 * (k - 1), 6), "/" + r[1]) << "long cell " << k;
    ASSERT_EQ(tables_.nounRows[1950 + k], r[2]) << "long row " << k;
  }
}

TEST_F(MorphFile, VerbRecordsIrregularVerbsAndPostpositionsRoundTrip) {
  for (const auto& r : SourceRows("verb_paradigms.tsv")) {
    std::string record = "/" + r[0] + "#";
    // Fields a, b and c become "/a#b#c#", so the search finds the record only if its fields stand
    // together and in order.
    for (std::size_t k = 1; k < r.size(); ++k) record += r[k] + "#";
    ASSERT_NE(tables_.verbParadigms.find(record), std::string::npos) << record;
  }
  std::string irregular;
  for (const auto& r : SourceRows("irregular_verbs.tsv")) irregular += "*" + r[0] + "#" + r[1] + "," + r[2] + "%";
  // rfind with position 0 tests whether the table starts with the text; records may follow after
  // it.
  EXPECT_EQ(tables_.irregularVerbs.rfind(irregular, 0), 0u) << "the file's records come first, in order";
  std::string postpositions;
  for (const auto& r : SourceRows("postpositions.txt")) postpositions += " " + r[0] + " ";
  EXPECT_EQ(tables_.postpositions.rfind(postpositions, 0), 0u);
}

TEST_F(MorphFile, StemRulesFollowTheProgramsOwnRulesInTheirRows) {
  for (const auto& [name, rows] : {std::pair{"noun_stem_rules.tsv", &tables_.nounStemRules},
                                   std::pair{"verb_stem_rules.tsv", &tables_.verbStemRules}}) {
    for (const auto& r : SourceRows(name)) {
      int row = std::stoi(r[0]);
      std::string rule = "/" + r[1] + "#" + r[2] + "/";
      // A rule is searched for with a slash on both sides, so a longer tail or replacement that
      // merely contains it does not count.
      ASSERT_NE((*rows)[row].find(rule), std::string::npos) << name << " row " << row << " " << rule;
    }
  }
  // Every tail of the file lies within the lengths the rebuild tries for
  // its row, or the rule could never be reached.
  const int nounRange[11][2] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5}, {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 5}};
  // Rows count from 1, so index 0 is a filler. The pair {1, 4} at index 1 lets verb row 1 have
  // tails of one to four characters.
  const int verbRange[7][2] = {{0, 0}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}};
  for (const auto& r : SourceRows("noun_stem_rules.tsv")) {
    int row = std::stoi(r[0]);
    // The rows are already in Windows-1252, so size() counts characters; in UTF-8 an "ä" would
    // count as two.
    EXPECT_GE(static_cast<int>(r[1].size()), nounRange[row][0]) << "noun row " << row << " " << r[1];
    EXPECT_LE(static_cast<int>(r[1].size()), nounRange[row][1]) << "noun row " << row << " " << r[1];
  }
  for (const auto& r : SourceRows("verb_stem_rules.tsv")) {
    int row = std::stoi(r[0]);
    EXPECT_GE(static_cast<int>(r[1].size()), verbRange[row][0]) << "verb row " << row << " " << r[1];
    EXPECT_LE(static_cast<int>(r[1].size()), verbRange[row][1]) << "verb row " << row << " " << r[1];
  }
  // The last built-in rule of a row is closed by the file's first slash.
  EXPECT_NE(tables_.nounStemRules[1].find(W("/ärjin#ärki/")), std::string::npos);
  EXPECT_NE(tables_.verbStemRules[6].find("/dettiin#taa/"), std::string::npos);
}

TEST_F(MorphFile, SynonymSectionStartsRightAfterTheTables) {
  std::ifstream in(kSources + "synonyms.txt");
  std::string first;
  std::getline(in, first);
  ASSERT_FALSE(first.empty());
  ASSERT_LE(tables_.synonymStart, bytes_.size());
  // The compared length comes from the UTF-8 source line, so it fits the converted text only if
  // the first synonym line is plain ASCII.
  EXPECT_EQ(bytes_.compare(tables_.synonymStart - 1, first.size() + 2, W(first) + "\r\n"), 0);
  // The line before is the stored-plain end line of the tables.
  std::size_t previous = bytes_.rfind("\r\n", tables_.synonymStart - 4);
  // The search starts at synonymStart - 4, one byte before the CR that ends the mark's own line.
  // It therefore finds the line break before that line, and the mark begins two bytes after it.
  ASSERT_NE(previous, std::string::npos);
  EXPECT_EQ(bytes_.compare(previous + 2, 5, parlento::kTableSectionEndMark), 0);
}

}  // namespace
