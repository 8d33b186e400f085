#include <gtest/gtest.h>

#include "core/text_head.h"
#include "core/text_sentence.h"

namespace parlento {
namespace {

TEST(TextHead, FirstWordAndTheRest) {
  const struct {
    const char* text;
    const char* first;
    const char* rest;
  } cases[] = {
      {"in the house", "in", "the house"},
      {"house", "", "house"},
      {" house", "", "house"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstWordOf(c.text).str(), c.first) << c.text;
    EXPECT_EQ(AfterFirstBlank(c.text).str(), c.rest) << c.text;
  }
  EXPECT_TRUE(FirstWordOf(Text::Bad()).bad());
}

TEST(TextHead, CapitalLetters) {
  EXPECT_TRUE(IsCapitalLetter("H").is_true());
  EXPECT_TRUE(IsCapitalLetter("Ä"_cp).is_true());
  EXPECT_FALSE(IsCapitalLetter("h").is_true());
  EXPECT_FALSE(IsCapitalLetter("7").is_true());
  EXPECT_FALSE(IsCapitalLetter("").is_true());
  EXPECT_TRUE(IsCapitalLetter(Text::Bad()).failed());
}

TEST(TextHead, CapitaliseOneCharacterOfASlot) {
  ResetAllState();
  T(3) = "in the house";
  CapitaliseSlotAt(3, 1);
  CapitaliseSlotAt(3, 8);
  EXPECT_EQ(T(3).get().str(), "In the House");
  CapitaliseSlotAt(3, 13);  // past the end: nothing
  CapitaliseSlotAt(3, 0);
  EXPECT_EQ(T(3).get().str(), "In the House");
  T(5) = "äiti"_cp;
  CapitaliseSlotAt(5, 1);
  EXPECT_EQ(T(5).get().str(), std::string("Äiti"_cp));
  CapitaliseSlotAt(2001, 1);  // outside the array: a failed statement
}

TEST(TextHead, DropOnlyALeadingPrefix) {
  ResetAllState();
  T(1) = "a formula for a";
  DropPrefix(1, "a ");
  EXPECT_EQ(T(1).get().str(), "formula for a");
  DropPrefix(1, "a ");
  EXPECT_EQ(T(1).get().str(), "formula for a");
}

TEST(TextHead, OddIndices) {
  EXPECT_TRUE(IsOdd(3).is_true());
  EXPECT_FALSE(IsOdd(4).is_true());
  EXPECT_TRUE(IsOdd(Num::Bad()).failed());
}

// AssignLowered gives what `to = LCase(from)` gives: the lower case, no
// tag, and a bad `from` fails the statement and leaves `to` alone.
TEST(TextHead, AssignLoweredActsAsTheAssignment) {
  struct Case {
    const char* to;
    const char* from;
    const char* after;
  } cases[] = {
      {"talo", "Talo", "talo"},        // already the lower case: kept
      {"tal\xE4", "TAL\xC4", "tal\xE4"},  // the code page's letters
      {"talo", "Tala", "tala"},        // one letter differs
      {"talo", "Talot", "talot"},      // another length
      {"", "", ""},
      {"Talo", "talo", "talo"},        // the capital in `to` goes
  };
  for (const Case& c : cases) {
    Text to = c.to;
    to.set_tag(9);
    AssignLowered(to, Text(c.from));
    EXPECT_EQ(to.str(), c.after) << c.from;
    EXPECT_EQ(to.tag(), 0u) << c.from;
  }
  Text to = "talo";
  const unsigned long failures = core::g_failures;
  AssignLowered(to, Text::Bad());
  EXPECT_EQ(to.str(), "talo");
  EXPECT_FALSE(to.bad());
  EXPECT_EQ(core::g_failures, failures + 1);
  Text self = "TaLo";
  AssignLowered(self, self);
  EXPECT_EQ(self.str(), "talo");
}

// LowerSlot is `slot = LCase(slot)`: a word lowered where it stands, one in
// small letters kept, and a slot outside its array fails the statement.
TEST(TextHead, LowerSlotActsAsTheAssignment) {
  TextArray slots(2);
  slots(1) = "Talo";
  slots(2) = "talo";
  LowerSlot(slots(1));
  LowerSlot(slots(2));
  EXPECT_EQ(slots(1).get().str(), "talo");
  EXPECT_EQ(slots(2).get().str(), "talo");
  const unsigned long failures = core::g_failures;
  LowerSlot(slots(3));
  EXPECT_EQ(core::g_failures, failures + 1);
}

}  // namespace
}  // namespace parlento
