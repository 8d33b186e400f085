#pragma once
// Sentences through the engine on the data the build made: the translation
// of a UTF-8 text without its closing line end, a fixture that skips its
// tests when the data folder has not been built, the hits of a named rule,
// and one runner for a table of sentences with the rule each must fire.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/cp1252.h"
#include "core/rules.h"
#include "engine/translate_api.h"

namespace parlento::test_support {

// The translation of a UTF-8 text, in UTF-8, its closing line ends cut.
inline std::string TranslateUtf8(const std::string& utf8, Direction direction) {
  std::string out = cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), direction).text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}
inline std::string ToEnglish(const std::string& utf8) { return TranslateUtf8(utf8, Direction::kFinnishToEnglish); }
inline std::string ToFinnish(const std::string& utf8) { return TranslateUtf8(utf8, Direction::kEnglishToFinnish); }

// Loads the built data; without it the test is skipped, not failed.
class WithRealData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

// How often the rule `group` `rule` fired since core::ClearRuleHits(), over
// every site registered under that name. A name no site has fails the test.
inline std::uint64_t RuleHits(const char* group, const char* rule) {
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

// A sentence, its translation and the rule that must fire on the way
// (group "fi-en.stage03.infinitives", rule "23"; none when group is null).
struct SentenceRow {
  const char* shows;             // what the row shows, printed when it fails
  const char* source;            // UTF-8
  const char* target;            // UTF-8: the whole translation, or the part it must hold
  const char* group = nullptr;   // rule that must fire, or null
  const char* rule = nullptr;
};

enum class Expect { kWhole, kPart };

// Translates each row on its own (rule hits cleared before it) and checks
// the translation, whole or as a part of it, and that the row's rule fired.
// The caller's fixture loads the data (WithRealData).
inline void ExpectSentences(std::span<const SentenceRow> rows,
                            Direction direction = Direction::kFinnishToEnglish, Expect expect = Expect::kWhole) {
  for (const SentenceRow& r : rows) {
    core::ClearRuleHits();
    const std::string out = TranslateUtf8(r.source, direction);
    if (expect == Expect::kWhole) {
      EXPECT_EQ(out, r.target) << r.shows;
    } else {
      EXPECT_NE(out.find(r.target), std::string::npos) << r.shows << ": \"" << out << "\" lacks \"" << r.target << '"';
    }
#ifndef PARLENTO_NO_RULE_COUNTS
    if (r.group != nullptr) {
      EXPECT_GT(RuleHits(r.group, r.rule), 0u) << r.shows;
    }
#endif
  }
}

}  // namespace parlento::test_support
