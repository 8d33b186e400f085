// The text functions the per-word step adds to the core.
#include <gtest/gtest.h>

#include "core/text_per_word.h"

namespace parlento {
namespace {

// A bad text prints as "<bad>", so a failed value cannot pass for an empty string in the
// comparisons below.
std::string Show(const Text& t) { return t.bad() ? "<bad>" : t.str(); }

TEST(TextPerWord, LiteralsBecomeWindows1252Bytes) {
  EXPECT_EQ(std::string("vät"_cp), "v\xE4t");
  // The curly quote is not in Latin-1; Windows-1252 has it at 0x91.
  EXPECT_EQ(std::string("‘"_cp), "\x91");
  // "\x65" is the letter "e", escaped because a hex escape takes in every hex digit after it:
  // "\xE4e" would be read as one number.
  EXPECT_EQ(Cp("Työväenpuolue").str(), "Ty\xF6v\xE4\x65npuolue");
  EXPECT_EQ(std::string("plain"_cp), "plain");
}

TEST(TextPerWord, CapitalsAtAPositionAndAtTheEnd) {
  struct Case {
    const char* what;
    Tri result;
    Tri expected;
  };
  // The expected values fit a comparison of the character with its own upper case: a sign, a digit
  // or the empty text has no other form and counts as a capital. In the 2.5 row, rounding to 2
  // finds "B"; rounding to 3 would find "c" and give false.
  const Case cases[] = {
      {"a capital", CapitalAt("EU:ssa", 2), true},
      {"a sign", CapitalAt("x:n", 2), true},
      {"a small letter", CapitalAt("talo", 2), false},
      {"past the end: the empty text", CapitalAt("x", 2), true},
      {"a small ä", CapitalAt("\xE4\xE4", 1), false},
      {"position 0 fails", CapitalAt("abc", 0), Tri::Fail()},
      {"a bad position fails", CapitalAt("abc", Num::Bad()), Tri::Fail()},
      {"a bad text fails", CapitalAt(Text::Bad(), 1), Tri::Fail()},
      {"a half position rounds to even", CapitalAt("aBc", 2.5), true},
      {"the last position", CapitalAt("abC", 3), true},
      {"ends in a digit", EndsWithCapital("iPhone15"), true},
      {"ends in a capital", EndsWithCapital("McD"), true},
      {"ends in a small letter", EndsWithCapital("talo"), false},
      {"an empty text", EndsWithCapital(""), true},
      {"a bad text fails", EndsWithCapital(Text::Bad()), Tri::Fail()},
      {"ends in a capital A with umlaut", EndsWithCapital("ALV\xC4"), true},
      {"ends in a small y with umlaut, whose capital is 0x9F", EndsWithCapital("ab\xFF"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.result.value(), c.expected.value());
  }
}

// A bare hour is completed: "9" gets a leading zero and ":00". "12.30" already has its minutes and
// comes back unchanged.
TEST(TextPerWord, ClockTimesAndFirstWords) {
  EXPECT_EQ(Show(PadTime("9")), "09:00");
  EXPECT_EQ(Show(PadTime("14")), "14:00");
  EXPECT_EQ(Show(PadTime("12.30")), "12.30");
  EXPECT_EQ(Show(PadTime("")), "");
  EXPECT_EQ(Show(PadTime(Text::Bad())), "<bad>");
  EXPECT_EQ(Show(FirstWordOrAll("the house")), "the");
  EXPECT_EQ(Show(FirstWordOrAll("house")), "house");
  EXPECT_EQ(Show(FirstWordOrAll("")), "");
}

}  // namespace
}  // namespace parlento
