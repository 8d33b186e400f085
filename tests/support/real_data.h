#pragma once
// Sentences through the engine on the data the build made: the translation
// of a UTF-8 text without its closing line end, and a fixture that skips
// its tests when the data folder has not been built.
#include <gtest/gtest.h>

#include <string>

#include "core/cp1252.h"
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

}  // namespace parlento::test_support
