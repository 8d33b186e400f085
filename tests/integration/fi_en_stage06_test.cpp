// Finnish sentences through the engine on the real data, with the sixth
// Finnish-to-English rule stage at work: a modifier joined to its noun, a
// possessive, "tuo" as "bring" and a noun put before a prepositional noun.
// Each row names the rule of the stage that must have fired for it.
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
  std::string out = cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), Direction::kFinnishToEnglish).text);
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

class FiEnStage06RealData : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kRows[] = {
    {"a modifier and its noun in one slot", "Globaali kriisi on käsillä.", "Global crisis on at hand.",
     "fi-en.stage06.noun_phrases", "3"},
    {"a noun after a modifier at the clause end joins it", "Kukkulan takana on kaunis laakso.",
     "Behind the hill, on beautiful valley.", "fi-en.stage06.prepositions", "9"},
    {"a possessive pronoun is finished as one", "Englanti ei ole hänen ensikielensä.",
     "English is not his first language.", "fi-en.stage06.noun_merges", "24"},
    {"'tuo' after a noun is the verb 'bring'", "Tomin kaltainen hyvä oppilas tuo luokallemme kunniaa.",
     "Tom's like good pupil is bringing honor to our class.", "fi-en.stage06.prepositional_nouns", "3"},
    {"a noun goes before the prepositional noun it follows", "Tomin kaltainen hyvä oppilas tuo luokallemme kunniaa.",
     "Tom's like good pupil is bringing honor to our class.", "fi-en.stage06.last_fixes", "16"},
};

TEST_F(FiEnStage06RealData, Sentences) {
  for (const Row& r : kRows) {
    core::ClearRuleHits();
    EXPECT_EQ(Translate(r.source), r.target) << r.shows;
#ifndef PARLENTO_NO_RULE_COUNTS
    EXPECT_GT(Hits(r.group, r.rule), 0u) << r.shows;
#endif
  }
}

}  // namespace
}  // namespace parlento
