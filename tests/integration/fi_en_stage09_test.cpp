// Finnish sentences through the engine on the real data, with the ninth
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it; the last row shows a rule as its list
// writes it, with a plainly wrong result ("meni" is a headword glossed
// "went", taken for a verb in its dictionary form and made progressive).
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

class FiEnStage09RealData : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kRows[] = {
    {"a pending possessive already standing before the noun is dropped", "Teidän veneenne ei ole iso.",
     "Your boat is not big.", "fi-en.stage09.negation", "11"},
    {"'hänen' makes the subject's possessive 'his'", "Englanti ei ole hänen ensikielensä.",
     "English is not his first language.", "fi-en.stage09.verbs", "16"},
    {"an adjective with nothing pending is closed as it is", "Lohikäärmeet ovat kuvitteellisia eläimiä.",
     "Dragons are fanciful animals.", "fi-en.stage09.adjectives", "1"},
    {"'also' goes in front of the verb before it", "Tom osaa myös puhua vähän ranskaa.",
     "Tom also knows how to speak a little french.", "fi-en.stage09.future", "30"},
    {"'syö' glossed 'eat' is 'is eating'", "Hän syö kahden edestä.", "He is eating in the two front.",
     "fi-en.stage09.modals", "35"},
    {"a verb the dictionary holds as typed takes the progressive, as the rule list writes it, also when the "
     "headword is a past ('meni': 'went')",
     "Tom ei katsonut minne meni.", "Tom has not looked where is wenting.", "fi-en.stage09.verbs", "25"},
};

TEST_F(FiEnStage09RealData, Sentences) {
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
