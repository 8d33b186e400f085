// The verb-particle idiom table answers its three questions.
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "engine/sentence_state.h"

namespace parlento::sentence {
namespace {

Text W(std::string_view utf8) { return Text(cp1252::FromUtf8(utf8)); }

TEST(IdiomTable, VerbsParticlesAndPairs) {
  struct Case {
    const char* verb;
    const char* particle;
    bool pairs;
  };
  const Case cases[] = {
      {"otti", "kiinni", true},       {"ottaa", "huomioon", true}, {"pyysi", "anteeksi", true},
      {"mennä", "yhdexxä", true},     {"ei", "enää", true},        {"miten", "käy", true},
      {"käy", "kimppuun", true},      {"otti", "huomioon", false}, {"ottivat", "kiinni", false},
      {"käy", "käy", false},          {"on", "", false},           {"", "", false},
      // A particle is a whole word of its verb's rows: neither a part of
      // one nor two of them.
      {"otti", "haltuunsa", true},    {"otti", "haltuu", false},   {"otti", "iinni", false},
      {"ottaa", "mukaan", true},      {"otti", "kiinni vastaan", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.particle);
    EXPECT_EQ(IdiomPairs(W(c.verb), W(c.particle)), c.pairs);
  }
  EXPECT_TRUE(IsIdiomVerb("on"));          // a verb with no particle
  EXPECT_TRUE(IsIdiomVerb(W("täxllä")));   // kept as spelt
  EXPECT_FALSE(IsIdiomVerb("Otti"));       // callers lower-case the verb
  EXPECT_TRUE(IsIdiomParticle(W("käy")));  // both a verb and a particle
  EXPECT_TRUE(IsIdiomVerb(W("käy")));
  EXPECT_FALSE(IsIdiomParticle("Kiinni"));  // a particle is compared as written
  EXPECT_FALSE(IsIdiomParticle(""));
  EXPECT_FALSE(IsIdiomVerb(""));
}

// The idiom rules' gate: with no verb pending, a word whose lower case is a
// verb of the table; with one pending, a particle as written; a slot that
// cannot be read always opens it.
TEST(IdiomTable, GateOpensForVerbsOrPendingParticles) {
  struct Case {
    const char* word;
    int pending;
    bool opens;
  };
  const Case cases[] = {
      {"otti", 0, true},    {"Otti", 0, true},     {"OTTAA", 0, true},  {"kiinni", 0, false},
      {"ottivat", 0, false}, {"Kissa", 0, false},  {"kiinni", 1, true}, {"Kiinni", 1, false},
      {"otti", 1, false},   {"kiinni", -1, false}, {"", 0, false},
  };
  for (const Case& c : cases) {
    ResetAllState();
    SourceTokenCount = 3;
    S(3) = W(c.word);
    IdiomVerbIndex = c.pending;
    EXPECT_EQ(IdiomMayTouchCur(), c.opens) << c.word << " " << c.pending;
  }
  ResetAllState();
  SourceTokenCount = -1;
  EXPECT_TRUE(IdiomMayTouchCur());
}

}  // namespace
}  // namespace parlento::sentence
