#pragma once
// A fixture for the analysis stages: a small dictionary in place of the
// look-up (the shared tests/support/fake_lexicon.h), English word forms
// that mark what they did ("+pp", "+ing", "+s"), and recorders in place of
// the stages after the one under test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "tests/support/fake_lexicon.h"

namespace parlento::testing_analysis {

// The look-up: the shared fixture lexicon. Its table and the forms it tried,
// under the names the analysis tests use.
using testing_support::FakeLexicon;
using Entry = testing_support::Word;
inline std::map<std::string, Entry>& g_lexicon = FakeLexicon::Words();
inline std::vector<std::string>& g_looked_up = FakeLexicon::LookedUp();
inline std::vector<int> g_stages_reached;  // the stages handed the word
inline std::string g_handed_word;           // CurrentWord at the last hand-over

inline void FakeLookUp(Num& cut, Text& ending) { FakeLexicon::LookUp(cut, ending); }
// The verb rebuild: the form (cut, ending) looked up as a verb only.
inline void FakeRebuildVerb(Num&, Num& cut, Text& ending) {
  Text saved = CurrentWord;
  Num c = cut;
  Text e = ending;
  FakeLookUp(c, e);
  if (WordHandled.value() > 0 && WordClass.value() != 3) {
    WordHandled = 0;
    TargetIndex = TargetIndex - 1;
  }
  CurrentWord = saved;
}
inline void FakeRebuildNoun(Num&, Num&, Text&) {}
inline void FakeCaseForm(Num&, Text&) { WordHandled = 0; }
inline void FakeNothing() {}
inline void FakePast() { T(TargetIndex) = T(TargetIndex) + (Tense == 1 ? "+past" : "+pp"); }
inline void FakeIng() { T(TargetIndex) = T(TargetIndex) + "+ing"; }
inline void FakeS() { T(TargetIndex) = T(TargetIndex) + "+s"; }

template <int N>
void Reached() {
  g_stages_reached.push_back(N);
  g_handed_word = CurrentWord.str();
}

class AnalysisFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    saved_ = g_analysis_calls;
    g_analysis_calls.look_up_word = &FakeLookUp;
    g_analysis_calls.rebuild_verb_base_form = &FakeRebuildVerb;
    g_analysis_calls.rebuild_noun_base_form = &FakeRebuildNoun;
    g_analysis_calls.analyse_case_form = &FakeCaseForm;
    g_analysis_calls.analyse_comparison = &FakeNothing;
    g_analysis_calls.make_past_form = &FakePast;
    g_analysis_calls.make_ing_form = &FakeIng;
    g_analysis_calls.make_s_form = &FakeS;
    g_analysis_calls.stage[3] = &Reached<3>;
    g_analysis_calls.stage[4] = &Reached<4>;
    g_analysis_calls.stage[5] = &Reached<5>;
    g_analysis_calls.stage[6] = &Reached<6>;
    g_lexicon.clear();
    g_looked_up.clear();
    g_stages_reached.clear();
    g_handed_word.clear();
  }
  void TearDown() override {
    g_analysis_calls = saved_;
    core::g_trace.on = false;
  }

  // The state of a word about to be analysed at the given target slot: the
  // separator slot before its own.
  void Prepare(const std::string& word, int target_index = 0) {
    CurrentWord = word;
    AnalysisWord = word;
    TargetIndex = target_index;
    WordHandled = 0;
  }
  std::string Target() { return Text(T(TargetIndex)).str(); }
  // The names of the rules that fired since the trace began.
 public:
  static std::string Fired() {
    std::string fired;
    for (const core::RuleSite* s : core::g_trace.fired) fired += std::string(s->name) + " ";
    return fired;
  }
  static void Trace() {
    core::g_trace.fired.clear();
    core::g_trace.on = true;
  }

  AnalysisCalls saved_;
};

// What a recognised word must leave.
struct Expected {
  const char* word;
  const char* target;
  const char* pending;
  int tense;
  int word_class;
  int plural;
  int genitive;
};

// The word just analysed was recognised in target slot `slot` and left
// what `e` names.
inline void ExpectRecognised(const Expected& e, int slot) {
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), slot);
  EXPECT_EQ(Text(T(TargetIndex)).str(), e.target);
  EXPECT_EQ(PendingWord.str(), e.pending);
  EXPECT_EQ(Tense.value(), e.tense);
  EXPECT_EQ(WordClass.value(), e.word_class);
  EXPECT_EQ(PluralFlag.value(), e.plural);
  EXPECT_EQ(Num(GenitiveFlags(slot)).value(), e.genitive);
}

// Each case analysed from a fresh state by `analyse`: the word recognised
// in target slot `slot` with what the case names, and no later stage
// handed it.
template <std::size_t N, class Analyse>
void CheckRecognised(const Expected (&cases)[N], Analyse analyse, int slot) {
  for (const Expected& c : cases) {
    ResetAllState();
    g_stages_reached.clear();
    analyse(c.word);
    SCOPED_TRACE(std::string(c.word) + ": " + AnalysisFixture::Fired());
    ExpectRecognised(c, slot);
    EXPECT_TRUE(g_stages_reached.empty());
  }
}

}  // namespace parlento::testing_analysis
