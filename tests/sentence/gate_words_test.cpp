// The gates in front of token rules: a word set and a list shape may open
// for a word the rules do not ask for, but must never shut for one they do.
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/text_sentence.h"
#include "engine/sentence_rule_tables.h"
#include "engine/sentence_state.h"

namespace parlento::sentence {
namespace {

constexpr WordSet kSet("ei|päästä|on|it's|YH"_cp);
constexpr ListShape kList(" pääse päästä can "_cp);

TEST(TokenGates, WordSetHoldsItsWordsInEitherCase) {
  struct Case {
    const char* word;
    bool may_hold;
  };
  const Case cases[] = {
      {"ei", true},     {"Ei", true},    {"EI", true},  {"PÄÄSTÄ", true}, {"päästä", true},
      {"it's", true},   {"yh", true},    {"YH", true},  {"on", true},
      {"eilen", false}, {"päästää", false}, {"kissa", false}, {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kSet.MayHold(Text(cp1252::FromUtf8(c.word))), c.may_hold) << c.word;
  EXPECT_TRUE(kSet.MayHold(Text::Bad()));  // a word that cannot be read opens
}

TEST(TokenGates, ListShapeOpensForItsWordsAndForPhrases) {
  struct Case {
    const char* word;
    bool lower;
    bool admits;
  };
  const Case cases[] = {
      {"päästä", kExact, true}, {"Pääse", kLower, true}, {"Pääse", kExact, false},
      {"can", kExact, true},    {"cat", kExact, true},   // same length and first letter: may be
      {"dog", kExact, false},   {"pääse päästä", kExact, true},  // a phrase may span two words
      {"", kExact, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kList.Admits(Text(cp1252::FromUtf8(c.word)), c.lower), c.admits) << c.word;
  EXPECT_TRUE(kList.Admits(Text::Bad(), kExact));
}

// A run's gate: a plain word of letters opens it only when its lower case
// is one of the run's words (made from a rule group's set, a list and
// loose words); a blank, an empty word or one of the run's marks always
// opens it.
TEST(TokenGates, RunGateOpensForItsWordsAndMarks) {
  constexpr WordSet kGroup("ei|päästä"_cp);
  constexpr ListShape kAsti(" asti.  it's ");  // the empty word between the blanks adds nothing
  static const RunWords kWords = RunWordsOf(kGroup, kAsti, "YH"_cp);
  constexpr CharSet kMarks("'0123456789");
  struct Case {
    const char* word;
    bool opens;
  };
  const Case cases[] = {
      {"ei", true},       {"EI", true},        {"Päästä", true},  {"asti.", true},   {"yh", true},
      {"it's", true},     {"kissa's", true},   {"10", true},      {"ei ole", true},  {"", true},
      {"eilen", false},   {"päästää", false},  {"asti", false},   {"kissa.", false}, {"ie", false},
  };
  for (const Case& c : cases) {
    ResetAllState();
    SourceTokenCount = 1;
    S(1) = Text(cp1252::FromUtf8(c.word));
    EXPECT_EQ(CurMayMatter(kWords, kMarks), c.opens) << c.word;
  }
  ResetAllState();
  SourceTokenCount = -5;  // the current slot cannot be read
  EXPECT_TRUE(CurMayMatter(kWords, kMarks));
}

}  // namespace
}  // namespace parlento::sentence
