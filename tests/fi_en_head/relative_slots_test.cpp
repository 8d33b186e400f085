// The shortcuts of the Finnish-to-English stages (rules_fi_en/relative_slots.h)
// give what the plain forms they stand for give: InText as InStr over a
// literal, ReplaceInWord as the replace written back into the word.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "core/tolerance.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento {
namespace {

using fi_en::InText;
using fi_en::ReplaceInWord;
using fi_en::Tr;

TEST(RelativeSlots, InTextIsInStrOverTheLiteral) {
  struct Case {
    const char* name;
    Text hay;
    const char* lit;
  };
  const Case cases[] = {
      {"a_blank_inside", Text("talo ja"), " "},
      {"at_the_start", Text("0105"), "01"},
      {"at_the_end", Text("0105"), "05"},
      // "0105" holds "10" across two codes: a plain text search finds it.
      {"across_two_codes", Text("0105"), "10"},
      {"the_first_of_two", Text("7878"), "78"},
      {"missing", Text("0105"), "78"},
      {"longer_than_the_text", Text("01"), "0105"},
      {"empty_text", Text(""), "01"},
      {"bad_text", Text::Bad(), "01"},
  };
  for (const Case& c : cases) {
    const Num got = InText(c.hay, c.lit);
    const Num want = InStr(c.hay, Text(c.lit));
    EXPECT_EQ(got.bad(), want.bad()) << c.name;
    if (!want.bad()) {
      EXPECT_EQ(got.value(), want.value()) << c.name;
    }
  }
}

TEST(RelativeSlots, ReplaceInWordLeavesTheWordAsThePlainReplaceDoes) {
  struct Case {
    const char* name;
    int target_index;  // 0: outside the slots
    const char* word;
    const char* find;
    const char* repl;
  };
  const Case cases[] = {
      {"in_his_house", 3, "in his house", " his ", " the "},
      {"twice", 3, "his and his", "his", "the"},
      {"without_it", 3, "in the house", " his ", " the "},
      {"the_whole_word", 3, "his", "his", ""},
      {"an_empty_word", 3, "", " his ", " the "},
      {"outside_the_slots", 0, "his", "his", "the"},
  };
  for (const Case& c : cases) {
    std::string plain;
    std::string gated;
    for (int pass = 0; pass < 2; ++pass) {
      ResetAllState();
      core::Tolerant tolerant;
      T(3) = c.word;
      TargetIndex = c.target_index == 0 ? Num(TargetTokens.Upper() + 5) : Num(c.target_index);
      if (pass == 0) {
        Tr(0) = Replace(Tr(0), c.find, c.repl);
      } else {
        ReplaceInWord(c.find, c.repl);
      }
      (pass == 0 ? plain : gated) = T(3).get().str();
    }
    EXPECT_EQ(gated, plain) << c.name;
  }
  ResetAllState();
}

}  // namespace
}  // namespace parlento
