#pragma once
// The fixed expressions against a fixture dictionary: a sentence laid out in
// the source tokens (words at odd slots, single blanks between them), the
// current word at a given slot, and the look-up and the analysis of the
// fixture in place of the real ones.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "rules_fi_en/fixed/fixed.h"
#include "tests/support/fake_lexicon.h"

namespace parlento::test {

using testing_support::FakeLexicon;
using testing_support::U;
using testing_support::W;

// The analysis of the fixture: a few inflected forms with their English
// and the preposition the ending asks for.
struct Analysed {
  std::string english;
  int word_class;
  std::string pending;
};
inline std::map<std::string, Analysed>& AnalysedForms() {
  static std::map<std::string, Analysed> forms;
  return forms;
}
inline void FakeAnalyse() {
  WordHandled = 0;
  auto it = AnalysedForms().find(CurrentWord.str());
  if (it == AnalysedForms().end()) return;
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = Text(it->second.english);
  WordClass = it->second.word_class;
  PendingWord = Text(it->second.pending);
  WordHandled = 1;
}
inline void NoYield() {}
inline std::vector<std::string>& StripCalls() {
  static std::vector<std::string> calls;
  return calls;
}
inline void FakeStrip() {
  StripCalls().push_back(T(TargetIndex).get().str());
  // As the real step does for a leading preposition: it waits in front.
  Num b;
  b = InStr(T(TargetIndex), " ");
  if (b > 0) {
    PendingWord = Left(T(TargetIndex), b - 1);
    T(TargetIndex) = Right(T(TargetIndex), Len(T(TargetIndex)) - b);
  }
}
inline void FakeFinish(Num& done) { done = 0; }

class FixedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    ModeString = "KALVIO_SE";
    PrepositionList = " from on to for in with as at by about into of ";
    saved_ = FixedCalls();
    FixedCalls().look_up_word = &FakeLexicon::LookUp;
    FixedCalls().analyse = &FakeAnalyse;
    FixedCalls().strip_article_and_to_be = &FakeStrip;
    FixedCalls().finish_prepositional_noun = &FakeFinish;
    FixedCalls().yield = &NoYield;
    AnalysedForms().clear();
    StripCalls().clear();
    FakeLexicon::Reset({});
    TargetTags = Text(std::string(2000, ' '));
  }
  void TearDown() override { FixedCalls() = saved_; }

  // The words of a sentence (UTF-8) at odd slots with single blanks between
  // them and ". " after the last; the current word is word number `at`
  // (from 1), with TI at the slot before its own.
  static void Sentence(std::initializer_list<const char*> words, int at = 1) {
    int i = 1;
    for (const char* w : words) {
      S(i) = Text(W(w));
      S(i + 1) = " ";
      i += 2;
    }
    S(i - 1) = ". ";
    S(i) = "";
    SourceTokenCount = i - 1;
    SourceIndex = 2 * at - 1;
    TargetIndex = 2 * at - 2;
    CasedSourceWord = S(SourceIndex);
    TypedSourceWord = CasedSourceWord;
    CurrentWord = LCase(CasedSourceWord);
    WordHandled = 0;
  }
  static std::string Slot(int i) { return U(T(i)); }
  static std::string Current() { return U(T(TargetIndex)); }

 private:
  FixedExpressionCalls saved_;
};

}  // namespace parlento::test
