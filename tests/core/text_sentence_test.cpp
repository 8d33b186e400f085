// The Windows-1252 word literal and the splitting of a text into pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_sentence.h"

namespace parlento {
namespace {

TEST(TextSentence, WordLiteralGivesCodePageBytes) {
  EXPECT_EQ(std::string("jättää"_cp), "j\xE4tt\xE4\xE4");
  EXPECT_EQ(std::string("Öljy"_cp), "\xD6ljy");
  EXPECT_EQ(std::string("–—’“š"_cp), "\x96\x97\x92\x93\x9A");  // dashes, quotes, s caron
  EXPECT_EQ(std::string("plain"_cp), "plain");
  EXPECT_EQ(std::string("\u4E00"_cp), "?");  // no such character in the page
}

std::vector<std::string> Pieces(const Text& s, const Text& sep) {
  std::vector<std::string> out;
  for (const Text& t : Split(s, sep)) out.push_back(t.str());
  return out;
}

TEST(TextSentence, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Pieces("a@@b@@", "@@"), (V{"a", "b", ""}));
  EXPECT_EQ(Pieces("@@", "@@"), (V{"", ""}));
  EXPECT_EQ(Pieces("a@@@b", "@@"), (V{"a", "@b"}));  // no overlap
  EXPECT_EQ(Pieces("one", "@@"), (V{"one"}));
  EXPECT_EQ(Pieces("a  b", " "), (V{"a", "", "b"}));
  EXPECT_EQ(Pieces("", " "), (V{""}));
  EXPECT_TRUE(Split(Text::Bad(), " ").empty());
}

}  // namespace
}  // namespace parlento
