#pragma once
// The one fixture lexicon of the rule and analysis tests: the look-up and
// the stem rebuilds as the rules rely on them, over a small table of
// Finnish forms. A look-up tries the word less its cut with the ending,
// then with the ending in the other vowel harmony, and records each form
// it tried.
//
//   FakeLexicon::Reset({{"talo", {"house", 1}}, {"kauppa", {"shop", 1}}});
//   FakeLexicon::Rebuild('n', 5, "kirjoja", {"book", 1, "kirja"});   // noun row 5
//   FakeLexicon::Words()["tehd\xE4"] = {"make", 3};   // a Windows-1252 form
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::testing_support {

struct Word {
  std::string english;
  int word_class;
  std::string base = "";  // the base form found ("": the form itself)
};

class FakeLexicon {
 public:
  // Forms are UTF-8 in tests.
  static void Reset(std::initializer_list<std::pair<const char*, Word>> words) {
    words_.clear();
    rebuilds_.clear();
    looked_up_.clear();
    for (const auto& [form, word] : words) words_[cp1252::FromUtf8(form)] = Convert(word);
  }
  static void Add(const char* form, Word word) { words_[cp1252::FromUtf8(form)] = Convert(word); }
  // A rebuild (kind 'n' noun, 'v' verb) of `row` reaching `form` (the word
  // less its cut plus the ending) finds `word`.
  static void Rebuild(char kind, int row, const char* form, Word word) {
    rebuilds_[{kind, row, cp1252::FromUtf8(form)}] = Convert(word);
  }
  // The table itself, keyed by Windows-1252 forms.
  static std::map<std::string, Word>& Words() { return words_; }
  // Every form the look-up tried, in order.
  static std::vector<std::string>& LookedUp() { return looked_up_; }

  static std::string SwapHarmony(std::string s) {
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

  static std::string Form(const Num& cut, const Text& ending, bool* ok) {
    const std::string& w = CurrentWord.str();
    *ok = cut.value() >= 0 && cut.value() <= static_cast<double>(w.size());
    if (!*ok) return {};
    return w.substr(0, w.size() - static_cast<std::size_t>(cut.value())) +
           (ending.str() == "0" ? std::string() : ending.str());
  }

  static void Hit(const Word& word, const std::string& form) {
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = word.english;
    WordClass = word.word_class;
    WordHandled = 1;
    LookedUpForm = word.base.empty() ? form : word.base;
    LookUpResultLine = LookedUpForm + "{" + std::to_string(word.word_class) + "}" + word.english;
  }

  static void LookUp(Num& cut, Text& ending) {
    WordHandled = 0;
    LookUpResultLine = "";
    bool ok = false;
    std::string form = Form(cut, ending, &ok);
    if (!ok || form.empty()) return;
    // The ending "0" stands for none.
    const std::string e = ending.str() == "0" ? std::string() : ending.str();
    const std::string stem = form.substr(0, form.size() - e.size());
    for (const std::string& f : {form, stem + SwapHarmony(e)}) {
      looked_up_.push_back(f);
      auto it = words_.find(f);
      if (it == words_.end()) continue;
      Hit(it->second, f);
      return;
    }
  }

  static void RebuildNoun(Num& row, Num& cut, Text& ending) { Rebuild('n', row, cut, ending); }
  static void RebuildVerb(Num& row, Num& cut, Text& ending) { Rebuild('v', row, cut, ending); }

 private:
  static Word Convert(Word w) {
    w.base = cp1252::FromUtf8(w.base);
    return w;
  }
  static void Rebuild(char kind, Num& row, Num& cut, Text& ending) {
    WordHandled = 0;
    bool ok = false;
    std::string form = Form(cut, ending, &ok);
    if (!ok) return;
    auto it = rebuilds_.find({kind, static_cast<int>(row.value()), form});
    if (it == rebuilds_.end()) return;
    Hit(it->second, form);
    if (!it->second.base.empty()) CurrentWord = it->second.base;
  }

  static inline std::map<std::string, Word> words_;
  static inline std::map<std::tuple<char, int, std::string>, Word> rebuilds_;
  static inline std::vector<std::string> looked_up_;
};

// Windows-1252 text of a UTF-8 literal, for comparisons.
inline std::string W(const char* utf8) { return cp1252::FromUtf8(utf8); }
inline std::string U(const Text& t) { return cp1252::ToUtf8(t.str()); }

}  // namespace parlento::testing_support
