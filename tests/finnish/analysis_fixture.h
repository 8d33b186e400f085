#pragma once
// A fixture for the analysis stages: a small dictionary in place of the
// look-up, English word forms that mark what they did ("+pp", "+ing", "+s"),
// and recorders in place of the stages after the one under test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"

namespace parlento::testing_analysis {

struct Entry {
  std::string english;
  int word_class;
};

inline std::map<std::string, Entry> g_lexicon;
inline std::vector<std::string> g_looked_up;
inline std::vector<int> g_stages_reached;  // the stages handed the word
inline std::string g_handed_word;           // CurrentWord at the last hand-over

inline std::string SwapHarmony(std::string s) {
  for (char& c : s) {
    switch (static_cast<unsigned char>(c)) {
      case 'a': c = '\xE4'; break;
      case 'o': c = '\xF6'; break;
      case 'u': c = 'y'; break;
      case 0xE4: c = 'a'; break;
      case 0xF6: c = 'o'; break;
      case 'y': c = 'u'; break;
    }
  }
  return s;
}

// The look-up as the analysis relies on it: W without `cut` letters and the
// ending, or the ending in the other vowel harmony.
inline void FakeLookUp(Num& cut, Text& ending) {
  WordHandled = 0;
  const std::string& w = CurrentWord.str();
  if (cut.value() > static_cast<double>(w.size()) || cut.value() < 0) return;
  std::string stem = w.substr(0, w.size() - static_cast<std::size_t>(cut.value()));
  std::string e = ending.str() == "0" ? "" : ending.str();
  for (const std::string& form : {stem + e, stem + SwapHarmony(e)}) {
    g_looked_up.push_back(form);
    auto it = g_lexicon.find(form);
    if (it == g_lexicon.end()) continue;
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = it->second.english;
    WordClass = it->second.word_class;
    WordHandled = 1;
    LookedUpForm = form;
    return;
  }
}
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

}  // namespace parlento::testing_analysis
