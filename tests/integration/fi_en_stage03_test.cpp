// Finnish sentences through the engine on the real data, with the third
// Finnish-to-English rule stage at work: infinitives with "to", a
// postposition after a genitive put in front of its noun, with a comma
// after the phrase but the question mark kept at the sentence's end. Each
// row names the rule of the stage that must have fired for it. The later
// blocks: gloss repairs, nouns coordinated with "ja" and "tai", partitives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/cp1252.h"
#include "core/rules.h"
#include "engine/translate_api.h"

namespace parlento {
namespace {

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8
  const char* group;   // rule that must fire
  const char* rule;
};

std::string Translate(const char* utf8) {
  std::string out =
      cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), Direction::kFinnishToEnglish).text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::uint64_t Hits(const char* group, const char* rule) {
  std::uint64_t hits = 0;
  bool found = false;
  for (const core::RuleSite* site : core::AllRules()) {
    if (std::strcmp(site->group, group) == 0 && std::strcmp(site->name, rule) == 0) {
      hits += site->hits;
      found = true;
    }
  }
  if (!found) ADD_FAILURE() << "no rule " << group << " " << rule;
  return hits;
}

class FiEnStage03RealData : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kFirstBlocks[] = {
    {"a verb after a verb takes 'to'", "Haluan syödä.", "I want to eat.", "fi-en.stage03.infinitives", "23"},
    {"'to' before each verb of a chain", "Älä unohda käydä ottamassa rokotetta.",
     "Don't forget to go taking a vaccine.", "fi-en.stage03.infinitives", "23"},
    {"a postposition after a genitive goes in front of its noun, a comma after it",
     "Kukkulan takana on kaunis laakso.", "Behind the hill, on beautiful valley.", "fi-en.stage03.genitives", "25"},
    {"the question mark closing the sentence stays after such a phrase", "Voisinko saada kuvan takaisin?",
     "Would I can get behind the picture?", "fi-en.stage03.genitives", "25"},
};

TEST_F(FiEnStage03RealData, FirstBlocks) {
  for (const Row& r : kFirstBlocks) {
    core::ClearRuleHits();
    EXPECT_EQ(Translate(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

// (The fourth stage gives a noun after a verb at the end of the sentence
// "the": its last block, rule 10.)
const Row kLaterBlocks[] = {
    // (The seventh stage's side block now takes "palaa" with the noun
    // before it, before the third stage's rule 11 sees it.)
    {"'palaa' after a noun is burning", "Vihreä valo palaa.", "Green light is burning.",
     "fi-en.stage07.side.agreement", "63"},
    {"a noun after 'tai' joins the noun before", "Minulla on kissa tai koira.", "I have the cat or dog.",
     "fi-en.stage03.negation", "9a"},
    {"the coordination procedure puts the two nouns in one slot", "Minulla on kissa tai koira.",
     "I have the cat or dog.", "fi-en.stage03.coordination", "4"},
    {"a singular partitive stays singular", "Hyvää yötä, Dan.", "Good night, Dan.", "fi-en.stage03.agreement",
     "7"},
};

TEST_F(FiEnStage03RealData, LaterBlocks) {
  for (const Row& r : kLaterBlocks) {
    core::ClearRuleHits();
    EXPECT_EQ(Translate(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
