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

}  // namespace
}  // namespace parlento::sentence
