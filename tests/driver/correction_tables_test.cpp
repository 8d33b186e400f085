// The compiled correction lists against the list tables: no row lost,
// added, moved or mistyped.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/post_edit.h"
#include "expected_corrections.h"

namespace parlento {
namespace {

std::string Show(const CorrectionRow& r) { return std::string("\"") + r.find + "\" -> \"" + r.replacement + "\""; }

TEST(CorrectionTables, SizesAreThoseOfTheLists) {
  EXPECT_EQ(EnglishCorrectionsFirstBlock().size(), 757u);
  EXPECT_EQ(EnglishCorrectionsSecondBlock().size(), 841u);
  EXPECT_EQ(EnglishFinalCorrections().size(), 84u);
  EXPECT_EQ(FinnishCorrections().size(), 216u);
}

TEST(CorrectionTables, FirstBlockHoldsEveryFindInOrderBetweenItsNameRows) {
  auto rows = EnglishCorrectionsFirstBlock();
  std::size_t k = 0, names = 0;
  for (const CorrectionRow& row : rows) {
    if (k < std::size(expected::kFirstBlockFinds) && std::string(row.find) == expected::kFirstBlockFinds[k]) {
      ++k;
    } else {
      ++names;
    }
  }
  EXPECT_EQ(k, std::size(expected::kFirstBlockFinds)) << "first find not in place: " << expected::kFirstBlockFinds[k];
  EXPECT_EQ(names, 126u);
}

TEST(CorrectionTables, FirstBlockHasEveryGivenReplacement) {
  std::multiset<std::pair<std::string, std::string>> compiled;
  for (const CorrectionRow& row : EnglishCorrectionsFirstBlock()) compiled.emplace(row.find, row.replacement);
  for (const expected::Row& row : expected::kFirstBlockGiven) {
    auto it = compiled.find({row.find, row.replacement});
    ASSERT_NE(it, compiled.end()) << "missing: " << Show({row.find, row.replacement});
    compiled.erase(it);
  }
}

TEST(CorrectionTables, SecondBlockFindsStandAtTheirRows) {
  auto rows = EnglishCorrectionsSecondBlock();
  ASSERT_EQ(rows.size(), std::size(expected::kSecondBlockFinds));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (*expected::kSecondBlockFinds[i] == '\0') continue;
    EXPECT_STREQ(rows[i].find, expected::kSecondBlockFinds[i]) << "row " << i + 1;
  }
  std::multiset<std::pair<std::string, std::string>> compiled;
  for (const CorrectionRow& row : rows) compiled.emplace(row.find, row.replacement);
  for (const expected::Row& row : expected::kSecondBlockGiven) {
    EXPECT_TRUE(compiled.count({row.find, row.replacement})) << "missing: " << Show({row.find, row.replacement});
  }
}

TEST(CorrectionTables, FinalAndFinnishListsMatchRowForRow) {
  struct List {
    std::span<const CorrectionRow> compiled;
    std::span<const expected::Row> given;
  };
  for (const List& list : {List{EnglishFinalCorrections(), expected::kFinalRows},
                           List{FinnishCorrections(), expected::kFinnishRows}}) {
    ASSERT_EQ(list.compiled.size(), list.given.size());
    for (std::size_t i = 0; i < list.given.size(); ++i) {
      if (*list.given[i].find == '\0') continue;  // a name row of our own
      EXPECT_STREQ(list.compiled[i].find, list.given[i].find) << "row " << i + 1;
      EXPECT_STREQ(list.compiled[i].replacement, list.given[i].replacement) << "row " << i + 1;
    }
  }
}

// A row applied alone to its own find, between a letter and a stop, gives its
// replacement, and no row of a list is empty or a no-op.
TEST(CorrectionTables, EveryRowRewritesItsFind) {
  for (auto rows : {EnglishCorrectionsFirstBlock(), EnglishCorrectionsSecondBlock(), EnglishFinalCorrections(),
                    FinnishCorrections()}) {
    for (const CorrectionRow& row : rows) {
      ASSERT_NE(*row.find, '\0');
      Text s = std::string("x") + row.find + ".";
      ApplyCorrectionRows(s, std::span<const CorrectionRow>(&row, 1));
      EXPECT_EQ(s.str(), std::string("x") + row.replacement + ".") << Show(row);
    }
  }
}

// A row of a translation writes no blank where one stands already, nor
// one opening or closing the sentence: "Tvo " gives " TVO ", but "Tvo x"
// "TVO x" (an indentation never typed), and after a stop no run of two.
// The source's working copy keeps every blank its rows write.
TEST(CorrectionTables, ARowWritesNoBlankBesideABlankOrAnEdge) {
  const CorrectionRow rows[] = {{"Tvo ", " TVO "}, {"n't", " not"}, {"koska", " because "}};
  const struct {
    std::string_view text;
    std::size_t row;
    std::string_view gives;
    RowsMend mends = RowsMend::kTranslation;
  } cases[] = {
      {"Tvo x", 0, "TVO x"},
      {"Talo. Tvo x", 0, "Talo. TVO x"},
      {"xTvo x", 0, "x TVO x"},
      {"x koska y", 2, "x because y"},
      {"x koska", 2, "x because"},
      {"xkoskay", 2, "x because y"},
      {"koska", 2, "because"},
      {"I don't", 1, "I do not"},
      {"Tvo x", 0, " TVO x", RowsMend::kWorkingCopy},
      {"x koska", 2, "x  because ", RowsMend::kWorkingCopy},
  };
  for (const auto& c : cases) {
    Text s{std::string(c.text)};
    ApplyCorrectionRows(s, std::span<const CorrectionRow>(&rows[c.row], 1), {}, c.mends);
    EXPECT_EQ(s.str(), c.gives) << c.text;
  }
}

}  // namespace
}  // namespace parlento
