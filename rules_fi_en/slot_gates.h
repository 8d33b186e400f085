#pragma once
// Gate words of the rule dispatch (core/dispatch.h) over the target slots
// around the current word and the texts of the word itself, for the tests
// that the general gate words do not cover. Each opens by itself where
// what it reads cannot be read or is bad, so that a test that fails there
// still runs its block.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/state.h"
#include "rules_en_fi/gates.h"

namespace parlento::fi_en {

// The target slot k places from TargetIndex begins with `begin` and ends
// with `end` (`BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ed")`).
[[gnu::always_inline]] inline bool SlotBeginsEnds(int k, const char* begin, const char* end) {
  const std::string* t = enfi::TargetAt(k);
  return !t || (core::BeginsWithText(*t, begin) && core::EndsWithText(*t, end));
}

// The target slot k places on ends with `part` (`Right(Tr(-2), 5) == "
// part"`).
[[gnu::always_inline]] inline bool SlotEnds(int k, const char* part) {
  const std::string* t = enfi::TargetAt(k);
  return !t || core::EndsWithText(*t, part);
}

// The target slot k places on holds `part` (`Contains(Tr(-2), " and ")`,
// and `Trim(Tr(-1)) == ")"`, which needs the mark too).
[[gnu::always_inline]] inline bool SlotHolds(int k, std::string_view part) {
  const std::string* t = enfi::TargetAt(k);
  return !t || std::string_view(*t).find(part) != std::string_view::npos;
}

// The source word Sr(0) and the current target word Tr(0) are of one
// length, or one of them cannot be read: where it is shut,
// `EqualsIgnoringCase(Sr(0), Tr(0))` is false.
[[gnu::always_inline]] inline bool SourceAndWordOfOneLength() {
  const std::string* t = core::CurrentTarget();
  if (!t || core::SourceMisses(0)) return true;
  return SourceTokens.items()[static_cast<std::size_t>(SourceIndex.Int())].str().size() == t->size();
}

// The target slot k places on, in lower case, can be in a literal list of
// the given lower-case words (`LCaseIn(Tr(-2), " last next ")`): it
// is one of them whatever its case, or holds a blank (and so may span two).
// (The lists these stand for hold no double blank, so the empty word is in
// none of them.)
inline bool SlotInFoldedList(int k, std::initializer_list<std::string_view> words) {
  const std::string* t = enfi::TargetAt(k);
  if (!t || t->find(' ') != std::string::npos) return true;
  for (std::string_view w : words) {
    if (w.size() != t->size()) continue;
    std::size_t i = 0;
    while (i < w.size() && cp1252::Lower(static_cast<unsigned char>((*t)[i])) == static_cast<unsigned char>(w[i])) ++i;
    if (i == w.size()) return true;
  }
  return false;
}

// A text of the shared state holds the character `c`, or is bad
// (`Contains(CasedSourceWord, "-")`).
[[gnu::always_inline]] inline bool TextHoldsChar(const Text& x, char c) {
  return x.bad() || x.str().find(c) != std::string::npos;
}

// A text of the shared state begins with a character upper case leaves as
// it is (a capital, a digit, a sign), is empty, or is bad: where it is
// shut, `BeginsWithCapital(x)` is false.
[[gnu::always_inline]] inline bool TextMayBeginWithCapital(const Text& x) {
  if (x.bad() || x.str().empty()) return true;
  const auto first = static_cast<unsigned char>(x.str()[0]);
  return cp1252::Upper(first) == first;
}

// The current target word ends in a digit or is empty, or cannot be read:
// where it is shut, `EndsInDigit(Tr(0))` is false.
[[gnu::always_inline]] inline bool WordMayEndInDigit() {
  const std::string* t = core::CurrentTarget();
  return !t || t->empty() || (t->back() >= '0' && t->back() <= '9');
}

// The last n characters of a text of the shared state begin with `part`,
// or the text is bad: where it is shut, the n-letter endings that begin
// so (`EndsInOneOf(x, " misesta misella ", 7)`) are none of its own. A
// text shorter than n is its own ending, and holds none of them either.
[[gnu::always_inline]] inline bool TextEndingBegins(const Text& x, std::size_t n, std::string_view part) {
  if (x.bad()) return true;
  const std::string_view s(x.str());
  return s.size() >= n && s.substr(s.size() - n).starts_with(part);
}

// Some source slot from SourceIndex + lo to SourceIndex + hi (lo <= hi) may
// be missing: the gate of a run of rules whose gates open on
// `SourceMisses(k)` for several k in that range.
[[gnu::always_inline]] inline bool SourceMissesFrom(int lo, int hi) {
  return SourceIndex.value() + lo < 1 || SourceIndex.value() + hi > SourceTokens.Upper() - 1;
}

// (TargetIndex and SourceIndex are never bad: core/dispatch.h.)
// The range tests of the gates, `Misses(k)`, `SourceMisses(k)` and
// `SourceMissesFrom(lo, hi)`, and the gates on the current target word
// (`WordIs`, `WordIn`, `WordBegins`, `WordEnds`, `WordHolds`), with the
// slot arrays' bounds taken once. The arrays are made once a translation
// and no rule resizes them, so a block takes their bounds on entry and each
// of its gates then compares only the index (a block's rules test a slot's
// range or the current word a few hundred times a word):
//
//   bool RunBlockB() {
//     const SlotBounds slots;
//     if (GATED(slots.Misses(0) || slots.WordIs("rise"), "52", Tr(0) == "rise" && ...)) ...
class SlotBounds {
 public:
  SlotBounds()
      : target_last_(TargetTokens.Upper() - 1),
        source_last_(SourceTokens.Upper() - 1),
        targets_(std::as_const(TargetTokens).items().data()),
        target_count_(std::as_const(TargetTokens).items().size()) {}
  // The current target word T(TargetIndex), or null where TargetIndex lies
  // outside the slots (core::CurrentTarget).
  [[gnu::always_inline]] const std::string* Word() const {
    // One compare for both ends: a negative index is a huge unsigned one.
    const auto k = static_cast<unsigned long long>(TargetIndex.Int());
    return k < target_count_ ? &targets_[k].str() : nullptr;
  }
  // The current target word is the word, one of the words, begins, ends
  // with or holds the part, or cannot be read (core's gate words of the
  // same names).
  [[gnu::always_inline]] bool WordIs(const char* w) const {
    return WordOr([w](const std::string& t) __attribute__((always_inline)) { return core::SameText(t, w); });
  }
  [[gnu::always_inline]] bool WordIs(std::string_view w) const {
    return WordOr([w](const std::string& t) __attribute__((always_inline)) { return std::string_view(t) == w; });
  }
  [[gnu::always_inline]] bool WordIn(std::initializer_list<const char*> words) const {
    return WordOr([words](const std::string& t) __attribute__((always_inline)) {
      for (const char* w : words)
        if (core::SameText(t, w)) return true;
      return false;
    });
  }
  [[gnu::always_inline]] bool WordBegins(const char* part) const {
    return WordOr([part](const std::string& t) __attribute__((always_inline)) { return core::BeginsWithText(t, part); });
  }
  [[gnu::always_inline]] bool WordEnds(const char* part) const {
    return WordOr([part](const std::string& t) __attribute__((always_inline)) { return core::EndsWithText(t, part); });
  }
  [[gnu::always_inline]] bool WordHolds(std::string_view part) const {
    return WordOr([part](const std::string& t) __attribute__((always_inline)) {
      return std::string_view(t).find(part) != std::string_view::npos;
    });
  }
  // InStr(Tr(0), " "): the place of the current word's first blank from 1,
  // 0 where it holds none, bad where the word cannot be read.
  [[gnu::always_inline]] Num WordBlank() const {
    const std::string* t = Word();
    if (!t) return Num::Bad();
    const std::size_t at = t->find(' ');
    return at == std::string::npos ? Num(0) : Num(static_cast<long long>(at + 1));
  }
  // The target slot k places from TargetIndex cannot be read.
  [[gnu::always_inline]] bool Misses(int k) const {
    const double i = core::Moved(TargetIndex.value(), k);
    return i < 1 || i > target_last_;
  }
  // The source slot k places from SourceIndex cannot be read.
  [[gnu::always_inline]] bool SourceMisses(int k) const {
    const double i = core::Moved(SourceIndex.value(), k);
    return i < 1 || i > source_last_;
  }
  // Some source slot from SourceIndex + lo to SourceIndex + hi may be
  // missing.
  [[gnu::always_inline]] bool SourceMissesFrom(int lo, int hi) const {
    return SourceIndex.value() + lo < 1 || SourceIndex.value() + hi > source_last_;
  }

 private:
  // test(T(TargetIndex)), or true where TargetIndex lies outside the slots.
  template <class Test>
  [[gnu::always_inline]] bool WordOr(Test test) const {
    const auto k = static_cast<unsigned long long>(TargetIndex.Int());
    if (k >= target_count_) return true;
    return test(targets_[k].str());
  }
  double target_last_;  // the last slot a rule may read: Upper() - 1
  double source_last_;
  const Text* targets_;
  std::size_t target_count_;
};

// TargetIndex is even (it is never bad: core/dispatch.h): where it is shut, `!IsOdd(TI)` is false.
[[gnu::always_inline]] inline bool IndexEven() { return TargetIndex.Int() % 2 == 0; }

}  // namespace parlento::fi_en
