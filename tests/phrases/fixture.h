#pragma once
// English-to-Finnish phrase procedures on the real data of the build: the
// Finnish paradigm tables, the dictionaries and the English word lists are
// loaded once; every test starts from a fresh sentence with the target
// slots and codes it sets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/cp1252.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"

namespace parlento::testing_phrases {

// UTF-8 in, Windows-1252 out, and back.
inline Text W(const std::string& utf8) { return Text(cp1252::FromUtf8(utf8)); }
inline std::string U(const Text& t) { return cp1252::ToUtf8(t.str()); }

class PhrasesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loaded_ = LoadTranslationData(PARLENTO_DATA_DIR).empty(); }
  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "the data folder is not built";
    ModeString = "Kalvio_ES";
    SetUpWordLists();
    ResetTranslationState();
    ResetSentenceState();
    ResetWordState();
  }
  // Target words at slots 1, 3, 5 ... with " " between; TI at the last.
  void Target(std::initializer_list<const char*> words, const char* codes = "") {
    int i = 1;
    for (const char* w : words) {
      TargetTokens(i) = W(w);
      TargetTokens(i + 1) = " ";
      i += 2;
    }
    TargetIndex = i - 2;
    ClassHistory = codes;
  }
  // Source words at slots 1, 3, 5 ... with " " between, the last followed
  // by "."; SI at `current` (a word number from 1).
  void Source(std::initializer_list<const char*> words, int current) {
    int i = 1;
    for (const char* w : words) {
      SourceTokens(i) = W(w);
      SourceTokens(i + 1) = " ";
      i += 2;
    }
    SourceTokens(i - 1) = ".";
    SourceTokenCount = i - 1;
    SourceIndex = 2 * current - 1;
  }
  // Slot i of the target, as UTF-8.
  static std::string Tg(int i) { return U(TargetTokens(i)); }
  static std::string Codes() { return ClassHistory.str(); }

 private:
  static inline bool loaded_ = false;
};

}  // namespace parlento::testing_phrases
