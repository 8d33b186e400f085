/*
 * Checks that ReplaceFirst changes the leftmost match alone, leaves the text as it is when the
 * piece is missing or empty, and hands a bad Text on as bad.
 */
#include "core/text_driver.h"

#include <gtest/gtest.h>

namespace parlento {
namespace {

TEST(ReplaceFirst, ReplacesOnlyTheFirstOccurrence) {
  struct Case {
    const char* s;
    const char* find;
    const char* repl;
    const char* want;
  };
  // "aaa" with "aa" to "a" gives "aa": the result is not searched again.
  const Case cases[] = {
      {"a b a b", "a", "x", "x b a b"},
      {"a b", "c", "x", "a b"},
      {"abc", "", "x", "abc"},
      {"", "a", "x", ""},
      {"aaa", "aa", "a", "aa"},
      {"Hi.\r\nHi.", "Hi.\r", "Moi.\r", "Moi.\r\nHi."},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceFirst(c.s, c.find, c.repl).str(), c.want) << c.s;
}

TEST(ReplaceFirst, BadInputGivesBad) { EXPECT_TRUE(ReplaceFirst(Text::Bad(), "a", "b").bad()); }

}  // namespace
}  // namespace parlento
