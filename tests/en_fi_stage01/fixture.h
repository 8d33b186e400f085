#pragma once
// The first English-to-Finnish rule stage on a small fixture: the real
// tables of the build (the paradigm builder needs them), the English-source
// word lists, and a sentence laid out by hand: source words at odd slots
// from 1, target slots from 1, the class codes of the words before.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/cp1252.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "rules_en_fi/stage01/stage01.h"

namespace parlento::test {

class EnFiStage01 : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
    ModeString = "KALVIO_ES";
    SetUpWordLists();
    ResetTranslationState();
    ResetSentenceState();
    ResetWordState();
    WordDoneFlag = 0;
    PreviousWordClass = 0;
  }

  // Source words (UTF-8) with single blanks between them; the current word
  // is word number `current` (from 1). The last token is "." when the
  // sentence ends with a full stop.
  void Source(std::initializer_list<const char*> words, int current) {
    int i = 1;
    for (const char* w : words) {
      S(i) = Text(cp1252::FromUtf8(w));
      S(i + 1) = " ";
      i += 2;
    }
    S(i - 1) = ".";
    SourceTokenCount = i - 1;
    SourceIndex = 2 * current - 1;
    CasedSourceWord = S(SourceIndex);
  }
  // Target words at odd slots from 1 (UTF-8), blanks between; TI on the last.
  void Target(std::initializer_list<const char*> words) {
    int i = 1;
    for (const char* w : words) {
      T(i) = Text(cp1252::FromUtf8(w));
      T(i + 1) = " ";
      i += 2;
    }
    TargetIndex = i - 2;
  }
  // The codes of the words before the current one, and the values the
  // stage takes at its start.
  void Codes(const char* codes) {
    ClassHistory = codes;
    ClauseClassSum = enfi01::ClauseSum();
    enfi01::g_call.first_preposition = enfi01::FirstCode("90");
    enfi01::g_call.first_auxiliary = enfi01::FirstCode("95");
  }
  static std::string Slot(const Num& i) { return cp1252::ToUtf8(T(i).get().str()); }
  static std::string Current() { return Slot(TargetIndex); }
  static std::string History() { return ClassHistory.str(); }
  static int Ti() { return static_cast<int>(TargetIndex.value()); }
};

}  // namespace parlento::test
