#include "core/text_finnish.h"

#include <gtest/gtest.h>

namespace parlento {
namespace {

TEST(FinnishLiteral, ConvertsUtf8ToCodePageBytes) {
  EXPECT_STREQ("ksestään"_w, "ksest\xE4\xE4n");
  EXPECT_STREQ("Šö€"_w, "\x8A\xF6\x80");
  EXPECT_STREQ("plain"_w, "plain");
}

TEST(FinnishEndings, LastLettersInAList) {
  struct Case {
    const char* word;
    int n;
    const char* list;
    bool in;
    bool within;
  } cases[] = {
      {"talossa", 3, " ssa ssä ", true, true},
      {"talossa", 2, " ssa ssä ", false, true},  // "sa" occurs inside "ssa"
      {"sa", 3, " ssa ", false, true},           // a short word is taken whole
      {"ssa", 5, " ssa ", true, true},
      {"taa", 2, "aaää", false, true},
      {"a", 2, "aaää", false, true},
      {"", 2, " nneet  ", true, true},  // a double blank holds the empty word
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndingIn(c.word, c.n, c.list), c.in) << c.word << " " << c.list;
    EXPECT_EQ(EndingWithin(c.word, c.n, c.list), c.within) << c.word << " " << c.list;
  }
  EXPECT_FALSE(EndingIn(Text::Bad(), 2, " aa "));
}

TEST(FinnishHarmony, TheHarmonyVowelNearestTheEndDecides) {
  struct Case {
    const char* word;
    bool back;
  } cases[] = {
      {"kaupalli", true},
      {"täydelli"_w, false},     // "ä" and "y" stand before the neutral "e", "i"
      {"kansainväli"_w, false},  // the last part of a compound decides
      {"historialli", true},
      {"inhimilli", false},      // e and i alone are front
      {"pide", false},
      {"KOULU", true},           // capitals
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(BackHarmony(c.word), c.back) << c.word;
  EXPECT_FALSE(BackHarmony(Text::Bad()));
}

TEST(FinnishParticiple, TheActivePastParticiplesEndings) {
  struct Case {
    const char* word;
    std::size_t stem;
    bool participle;
  } cases[] = {
      {"tullut", 0, true},      {"syönyt"_w, 0, true},  {"menneet", 0, true},
      {"ollut", 0, true},       {"purrut", 0, true},   {"noussut", 0, true},
      {"tulleet", 0, true},     {"talo", 0, false},    {"tullut.", 0, false},  // a mark after the word
      {"Tullut", 3, true},      {"nyt", 0, true},      {"nyt", 3, false},      // "nyt" (now) has no stem
      {"ollut", 3, false},      {"laittanut", 3, true}, {"", 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PastParticipleShape(c.word, c.stem), c.participle) << c.word << " " << c.stem;
}

}  // namespace
}  // namespace parlento
