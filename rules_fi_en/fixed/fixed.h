#pragma once
// The Finnish fixed expressions: words with a fixed English target that
// the look-up and the suffix analysis would get wrong (abbreviations with
// a colon ending, names, clock times, hyphenated and numeric compounds,
// idioms, the abessive and the necessive), called by the per-word step;
// and the postposition phrases and verbs of appearance, called by the
// rule chain.
//
// The procedures reach their neighbours through FixedCalls(), so that
// tests can put a fixture dictionary and analysis in place.
#include <cstddef>
#include <string_view>

#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/text_sentence.h"
#include "engine/per_word_calls.h"
#include "engine/procedures.h"
#include "english/finishing.h"
#include "rules_fi_en/word_tests.h"

// The rule site of one row of a rule table, in the file's rule group.
#ifndef RULE_ROW
#define RULE_ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }
#endif

namespace parlento {

// A Finnish postposition's gloss after a noun as an English prepositional
// phrase, class 81 ("talon takana" glossed "back" gives "behind").
void TranslatePostpositionPhrases();
// The Finnish necessive: "on tehtävä" gives "must do"; done 1 when the
// word was produced.
void TranslateFinnishNecessive(Num& done);

struct FixedExpressionCalls {
  void (*look_up_word)(Num& cut, Text& ending) = &LookUpWord;
  void (*analyse)() = &AnalyseInflectedFinnishWord;
  void (*strip_article_and_to_be)() = &StripArticleAndToBe;
  void (*finish_prepositional_noun)(Num& done) = &FinishPrepositionalNoun;
  void (*hyphen_compound)() = nullptr;  // TranslateFinnishHyphenCompound
  void (*yield)() = nullptr;            // the window's event loop
};
FixedExpressionCalls& FixedCalls();

namespace fixed {

// The compound translator's own memory: the word it last began to work on
// (its source slot is CompoundDoneIndex, shared with the handler of
// unrecognised words).
inline Text CompoundEntryWord;

// Look-ups through the call table; cut and ending as LookUpWord takes them.
inline void LookUp(Num cut, Text ending) { FixedCalls().look_up_word(cut, ending); }
inline void Analyse() { FixedCalls().analyse(); }
inline Tri Found() { return WordHandled > 0; }

// A new target slot: TI one on, the word in it with its class, and the word
// counted as handled.
inline void Emit(const Text& word, const Num& word_class) {
  TargetIndex = TargetIndex + 1;
  TargetTokens(TargetIndex) = word;
  WordClass = word_class;
  WordHandled = 1;
}

// Emit w, class c, then return from the procedure.
inline bool EmitWord(const Text& w, const Num& c) {
  Emit(w, c);
  return true;
}
// The word is skipped: the next source word becomes the current one.
inline void SkipWord() {
  SourceIndex = SourceIndex + 2;
  CurrentWord = LCase(S(SourceIndex));
}

// The character at `pos` of s is one of `set`; false where s has no
// character there. It is read in place, as `ch = Mid(s, pos, 1)` takes it:
// that statement fails for a bad s or a pos below 1 and leaves ch empty,
// so the test is false there too.
inline Tri CharAtIn(const Text& s, const Num& pos, const char* set) {
  const long long p = (s.bad() || pos.bad()) ? 0 : pos.Int();
  if (p < 1) {
    core::Failed();
    return false;
  }
  if (static_cast<std::size_t>(p) > s.size()) return false;
  return std::string_view(set).find(s.str()[static_cast<std::size_t>(p - 1)]) != std::string_view::npos;
}
// Gates of the rule dispatch (core/dispatch.h) for tests on a word's last
// letters; both open for a bad word, whose test fails.
// `InList(Right(word, n), list)` can hold: the last n letters (all of a
// shorter word) stand in the blank-framed list.
inline bool TailMayBeIn(const Text& word, int n, const char* list) {
  if (word.bad()) return true;
  const std::string_view w(word.str());
  return core::FramedIn(list, ' ', w.substr(w.size() > static_cast<std::size_t>(n) ? w.size() - n : 0), ' ');
}
// `Right(word, Len(ending)) == ending` can hold: the word ends so.
inline bool TailMayBe(const Text& word, const char* ending) {
  return word.bad() || core::EndsWithText(word.str(), ending);
}
// `Left(word, Len(opening)) == opening` can hold: the word begins so.
inline bool HeadMayBe(const Text& word, const char* opening) {
  return word.bad() || core::BeginsWithText(word.str(), opening);
}
// `Contains(text, Right(word, n))` can hold: the last n letters (all of a
// shorter word) stand somewhere in the literal text.
inline bool TailMayBeWithin(const Text& word, int n, const char* text) {
  if (word.bad()) return true;
  const std::string_view w(word.str());
  return std::string_view(text).find(w.substr(w.size() > static_cast<std::size_t>(n) ? w.size() - n : 0)) !=
         std::string_view::npos;
}
// `InList(word, list)` over a literal list of words made of `letters` can
// hold: every character of the word is one of them or a blank (an empty
// word too), or the word is bad.
inline bool OnlyOf(const Text& word, const char* letters) {
  if (word.bad()) return true;
  for (char c : word.str())
    if (c != ' ' && !__builtin_strchr(letters, c)) return false;
  return true;
}
// The source slot k places from the word is `word`, or cannot be read: the
// slot read in place once SourceMisses has found it inside the array.
[[gnu::always_inline]] inline bool SourceMayBe(int k, const char* word) {
  if (core::SourceMisses(k)) return true;
  return core::SameText(SourceTokens.items()[static_cast<std::size_t>(SourceIndex.Int() + k)].str(), word);
}
inline Tri LastIsDigitStrict(const Text& s) { return CharAtIn(s, Len(s), "0123456789"); }
inline Tri FirstIsDigitStrict(const Text& s) { return CharAtIn(s, 1, "0123456789"); }
// The first character is unchanged by upper-casing (an empty text too).
inline Tri CapitalFirst(const Text& s) { return UCase(Left(s, 1)) == Left(s, 1); }

// The names, abbreviations and month words of the fixed expressions (read
// from data/fixed/*.inc).
struct NameRow {
  const char* typed;   // the word as typed (UTF-8 in the sources)
  const char* output;  // the English target
};

}  // namespace fixed
}  // namespace parlento
