#pragma once
// The final English-to-Finnish stage run on one word laid out by hand: the
// source sentence, the target slots up to the current word, the class
// history and the word's state, with the real paradigm tables of the build
// (the rules inflect with them).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/rules.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "lexicon/lexicon.h"

namespace parlento::test {

// One word through the stage. Texts are UTF-8 and "|"-separated: the
// source tokens from slot 1 (words at odd slots, separators between), the
// target slots from slot 1 up to the current word (TI is the last).
struct StageCase {
  const char* shows;
  const char* source;
  int si;  // the current source slot
  const char* target;
  const char* codes;  // ClassHistory at entry
  int word_class = 1;
  int tense = 0;
  int plural = 0;
  std::function<void()> extra = {};  // further state at entry
  const char* want_target = "";      // slots 1..TI after the stage
  const char* want_codes = "";       // ClassHistory after the stage
};

inline std::vector<std::string> SplitBars(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '|') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

class FinalStage : public testing::Test {
 protected:
  static void SetUpTestSuite() { data_missing_ = !LoadTranslationData(PARLENTO_DATA_DIR).empty(); }
  void SetUp() override {
    if (data_missing_) GTEST_SKIP() << "the data folder is not built";
    ModeString = "KALVIO_ES";
    SetUpWordLists();
    files::OpenInput(kTargetWordFile, "finnish.wds");
    ResetTranslationState();
    ResetSentenceState();
    ResetWordState();
    PreviousEnFiClass = 0;
  }

  // Lays the case out and runs the stage.
  void Run(const StageCase& c) {
    SetUp();
    std::vector<std::string> source = SplitBars(c.source);
    for (std::size_t i = 0; i < source.size(); ++i) S(static_cast<int>(i) + 1) = Text(cp1252::FromUtf8(source[i]));
    SourceTokenCount = static_cast<int>(source.size());
    std::vector<std::string> target = SplitBars(c.target);
    for (std::size_t i = 0; i < target.size(); ++i) T(static_cast<int>(i) + 1) = Text(cp1252::FromUtf8(target[i]));
    TargetIndex = static_cast<int>(target.size());
    SourceIndex = c.si;
    ClassHistory = c.codes;
    CurrentWord = LCase(S(c.si));
    CasedSourceWord = S(c.si);
    TypedSourceWord = S(c.si);
    LookedUpForm = LCase(S(c.si));
    WordClass = c.word_class;
    Tense = c.tense;
    PluralFlag = c.plural;
    if (c.extra) c.extra();
    core::g_trace.fired.clear();
    core::g_trace.on = std::getenv("STAGE_TRACE") != nullptr;
    ApplyEnFiRulesStage02();
    if (core::g_trace.on) {
      std::printf("%s:", c.shows);
      for (const core::RuleSite* site : core::g_trace.fired) std::printf(" %s/%s", site->group + 14, site->name);
      std::printf("\n");
      core::g_trace.on = false;
    }
  }

  // Slots 1..TI joined with "|", in UTF-8.
  static std::string Slots() {
    std::string out;
    for (int i = 1; i <= TargetIndex.Int(); ++i) {
      if (i > 1) out += "|";
      out += cp1252::ToUtf8(T(i).get().str());
    }
    return out;
  }

  void Check(const StageCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      Run(cases[i]);
      if (std::getenv("STAGE_DUMP")) std::printf("%s => \"%s\", \"%s\"\n", cases[i].shows, Slots().c_str(), ClassHistory.str().c_str());
      EXPECT_EQ(Slots(), cases[i].want_target) << cases[i].shows;
      EXPECT_EQ(ClassHistory.str(), cases[i].want_codes) << cases[i].shows;
    }
  }

  static std::string Tag(int i) { return Mid(TargetTags, i, 2).str(); }

  static inline bool data_missing_ = false;
};

}  // namespace parlento::test
