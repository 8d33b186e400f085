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

}  // namespace
}  // namespace parlento
