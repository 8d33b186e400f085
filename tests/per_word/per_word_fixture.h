#pragma once
// A prepared engine for the per-word step: a sentence in the source
// tokens, the driver's per-word preparation, and fakes in the step's call
// table that record every call and find words in a small dictionary.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"
#include "core/text_per_word.h"
#include "engine/per_word_calls.h"

namespace parlento::testing {

// Windows-1252 text shown as UTF-8, "<bad>" for a bad value.
inline std::string U(const Text& t) { return t.bad() ? "<bad>" : cp1252::ToUtf8(t.str()); }

struct Entry {
  std::string target;  // UTF-8
  int word_class;
  std::string base = "";  // the form the look-up reports; the form looked up when empty
};

// The recorder and the dictionary the fakes use.
struct FakeWorld {
  std::vector<std::string> calls;
  std::map<std::string, Entry> dict;  // UTF-8 form (lower case) -> entry
  // What the other fakes do: a function run instead of recording only.
  std::map<std::string, void (*)()> actions;
};
inline FakeWorld g_world;

inline void Record(const std::string& call) { g_world.calls.push_back(call); }
inline void Act(const std::string& name) {
  auto it = g_world.actions.find(name);
  if (it != g_world.actions.end()) it->second();
}

// Writes a found word as the look-ups do.
inline void Hit(const std::string& form, const Entry& e) {
  TargetIndex = TargetIndex + 1;
  TargetTokens(TargetIndex) = Cp(e.target.c_str());
  WordClass = e.word_class;
  SavedWordClass = e.word_class;
  WordHandled = 1;
  LookedUpForm = Cp(e.base.empty() ? form.c_str() : e.base.c_str());
}

// LookUpWord: the form is CurrentWord cut and given the ending; for
// Finnish source the ending of the other vowel harmony is tried too.
inline void FakeLookUpWord(Num& cut, Text& ending) {
  WordHandled = 0;
  std::string word = cp1252::ToUtf8(CurrentWord.str());
  std::string end = cp1252::ToUtf8(ending.str());
  Record("LookUpWord(" + std::to_string(cut.Int()) + ",\"" + end + "\") " + word);
  std::string raw = CurrentWord.str();
  long long n = cut.Int();
  if (n < 0 || n > static_cast<long long>(raw.size())) return;
  std::string stem = cp1252::ToUtf8(raw.substr(0, raw.size() - static_cast<std::size_t>(n)));
  std::vector<std::string> forms{stem + end};
  if (FinnishToEnglish()) {
    std::string front = end;
    for (auto [back, fr] : {std::pair<std::string, std::string>{"a", "ä"}, {"o", "ö"}, {"u", "y"}}) {
      std::string out;
      for (std::size_t i = 0; i < front.size(); ++i) out += front.compare(i, back.size(), back) == 0 ? fr : front.substr(i, 1);
      front = out;
    }
    forms.push_back(stem + front);
  }
  for (const auto& form : forms) {
    auto it = g_world.dict.find(form);
    if (it != g_world.dict.end()) {
      Hit(form, it->second);
      return;
    }
  }
}

// LookUpEnglishWord: the sense is the dictionary entry "word:marker".
inline void FakeLookUpEnglishWord(Text& marker, Num&, Text&) {
  WordHandled = 0;
  std::string word = cp1252::ToUtf8(CurrentWord.str());
  Record("LookUpEnglishWord(" + marker.str() + ") " + word);
  auto it = g_world.dict.find(word + marker.str());
  if (it != g_world.dict.end()) Hit(word, it->second);
}

inline void FakeMultiWord(Num& done) {
  Record("LookUpMultiWordPhrase");
  done = 0;
  WordHandled = 0;
  CurrentWord = LCase(SourceTokens(SourceIndex));
  Act("LookUpMultiWordPhrase");
}

// The phrase look-up keeps the word and always leaves done at 1.
inline void FakeNounPhrase(Num& done) {
  Record("LookUpPhraseFromFoundWord " + U(CurrentWord));
  done = 1;
  Act("LookUpPhraseFromFoundWord");
}

#define PARLENTO_FAKE0(Name) \
  [] {                       \
    Record(#Name);           \
    Act(#Name);              \
  }
#define PARLENTO_FAKE1(Name) \
  [](Num&) {                 \
    Record(#Name);           \
    Act(#Name);              \
  }

inline void InstallFakes() {
  PerWordCallTable& c = PerWordCalls;
  c.LookUpWord = FakeLookUpWord;
  c.LookUpEnglishWord = FakeLookUpEnglishWord;
  c.LookUpMultiWordPhrase = FakeMultiWord;
  c.LookUpPhraseFromFoundWord = FakeNounPhrase;
  c.AnalyseInflectedFinnishWord = [] {
    WordHandled = 0;
    Record("AnalyseInflectedFinnishWord");
    Act("AnalyseInflectedFinnishWord");
  };
  c.TranslateEnglishWord = PARLENTO_FAKE1(TranslateEnglishWord);
  c.StripAffixesOfUnknownWord = PARLENTO_FAKE0(StripAffixesOfUnknownWord);
  c.ExpandFinnishAbbreviation = PARLENTO_FAKE0(ExpandFinnishAbbreviation);
  c.TranslateFinnishHyphenCompound = PARLENTO_FAKE0(TranslateFinnishHyphenCompound);
  c.TranslateFinnishSpecialWords = PARLENTO_FAKE0(TranslateFinnishSpecialWords);
  c.TranslateFinnishAbessive = PARLENTO_FAKE1(TranslateFinnishAbessive);
  c.ApplyFinnishWordSpecials = PARLENTO_FAKE1(ApplyFinnishWordSpecials);
  c.ApplyFinnishIdioms = PARLENTO_FAKE1(ApplyFinnishIdioms);
  c.TranslateFinnishClockTime = PARLENTO_FAKE0(TranslateFinnishClockTime);
  c.TranslateEnglishNounGroup = [](Num& done) {
    Record("TranslateEnglishNounGroup");
    WordHandled = 0;
    done = 0;
    Act("TranslateEnglishNounGroup");
  };
  c.TranslateEnglishHyphenCompound = PARLENTO_FAKE0(TranslateEnglishHyphenCompound);
  c.TranslateEnglishPronoun = PARLENTO_FAKE1(TranslateEnglishPronoun);
  c.MakePastForm = [] {
    Record("MakePastForm");
    TargetTokens(TargetIndex) = TargetTokens(TargetIndex) + "ed";
  };
}

// A fresh engine with a sentence in it. Words and separators alternate from
// slot 1: {"he", " ", "menevät", "."}; UTF-8 in, Windows-1252 stored.
class PerWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    g_world = FakeWorld{};
    InstallFakes();
    FinnishSource();
  }
  void TearDown() override { PerWordCalls = PerWordCallTable{}; }

  static void FinnishSource() { ModeString = "Kalvio_SE"; }
  static void EnglishSource() { ModeString = "Kalvio_ES"; }

  static void Sentence(const std::vector<const char*>& tokens) {
    int i = 1;
    for (const char* t : tokens) SourceTokens(i++) = Cp(t);
    SourceTokenCount = i - 1;
  }
  static void Dict(const std::string& form, const std::string& target, int word_class, const std::string& base = "") {
    g_world.dict[form] = Entry{target, word_class, base};
  }
  // The driver's preparation of the word at slot si, with target index ti
  // on the separator slot before the word's own slot.
  static void Prepare(int si, int ti) {
    SourceIndex = si;
    TargetIndex = ti;
    WordHandled = 0;
    Tense = 0;
    WordClass = 0;
    PluralFlag = 0;
    IngFormFlag = 0;
    PreferNounSense = 0;
    PreferVerbSense = 0;
    PendingWord = "";
    LookedUpForm = "";
    GenitiveFlags(ti + 1) = 0;
    TypedSourceWord = SourceTokens(si);
    CurrentWord = LCase(SourceTokens(si));
  }
  static std::string Target() { return U(TargetTokens(TargetIndex)); }
  static std::vector<std::string>& Calls() { return g_world.calls; }
};

}  // namespace parlento::testing
