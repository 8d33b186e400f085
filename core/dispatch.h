#pragma once
// Rule dispatch: a word meets only the rules that can apply to it.
//
// A stage holds hundreds of rules; a word can meet only a few of them. A
// *gate* is a plain C++ test in front of a rule, or of a run of rules, over
// values that cannot fail (the word's class, the current target word, the
// source word, the end of the code history, the pending word). When the
// gate is shut, the rules behind it are not evaluated at all; when it is
// open, they run exactly as written. A gate is decided from the word as it
// stands when the rule is reached, so a rule that changes the word (or the
// class) is seen by the gates after it.
//
// A gate must be implied by its rule's test: when the gate is shut, the
// test must be false, never failed. So gate only on a part of the test
// that is joined to the rest with && and whose other parts cannot fail
// either (they read state, never a slot that may lie outside the arrays,
// never a number that may be bad). A read that can fail (T(TI - 2) at the
// first word, Val of a bad text) stays inside the test and never goes into
// a gate. The gate words below open themselves where their own read would
// fail (`WordIs` at a TargetIndex outside the slots), so that case is left
// to the rule.
//
// Three forms:
//
//   // 12: "would wants": "would want".
//   if (GATED(WordIs("wants"), "12", Tr(0) == "wants" && PendingWord == "would")) Tr(0) = "want";
//
//   GATE(ClassIs(3)) {           // a run of rules that all ask for a verb
//     if (RULE("4", WordClass == 3 && ...)) ...
//     if (RULE("5", WordClass == 3 && ...)) ...
//   }
//
//   for (PairRow& r : kPairRows)  // rows of a table
//     if (core::FireGated(r.site, WordIs(r.gloss), [&] { return Tr(0) == r.gloss && ...; })) ...
//
// Rows that compare the current word with a literal are bucketed by that
// word (`WordBuckets` below): a row is reached only when the word is its
// word.
//
// The rule report and the trace are the same as without gates: a shut
// gate only skips rules whose block would not have run.
//
// Checking: with `g_check_gates` on, every gate opens, every rule runs as
// if ungated, and a rule whose block runs behind a gate that would have
// been shut is recorded in `g_gate_faults`. The regression corpus runs
// with the check on (tests/regression), and `parlento-cli --check-gates`
// reports the faults of any text.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/rules.h"
#include "core/state.h"

namespace parlento::core {

// A run of rules behind one gate: GATE(test) { ... }. Without checking it
// is the plain test; with checking it always opens and remembers that it
// would have been shut.
class Gate {
 public:
  [[gnu::always_inline]] explicit Gate(bool open) : open_(open), counted_(!open && g_check_gates) {
    if (counted_) [[unlikely]] ++g_shut_gates;
  }
  [[gnu::always_inline]] ~Gate() {
    if (counted_) [[unlikely]] --g_shut_gates;
  }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  [[gnu::always_inline]] explicit operator bool() const { return open_ || counted_; }

 private:
  bool open_;
  bool counted_;
};

// A rule's verdict behind its own gate; the test is evaluated only when the
// gate is open (or gates are checked).
template <class Test>
[[gnu::always_inline]] inline bool FireGated(RuleSite& site, bool open, Test&& test) {
  if (open) return Fire(site, Tri(test()));
  if (!g_check_gates) [[likely]] return false;
  const Tri t = test();
  RecordGateFault(site, t);
  return Fire(site, t);
}

// ---- Gate words: tests that cannot fail ----

// The word's class is n, or one of several, or below / above n.
// A number is the whole number n, for n written in the gate: where n is
// not 0 that is the number's bits being n's (no other value equals n), one
// integer compare instead of a compare of doubles and its test for a value
// that is not a number.
[[gnu::always_inline]] inline bool NumberIs(const Num& x, int n) {
  if (n == 0) return x.value() == 0;
  return __builtin_bit_cast(std::uint64_t, x.value()) == __builtin_bit_cast(std::uint64_t, static_cast<double>(n));
}
[[gnu::always_inline]] inline bool ClassIs(int n) { return NumberIs(WordClass, n); }
[[gnu::always_inline]] inline bool ClassIn(std::initializer_list<int> ns) {
  for (int n : ns)
    if (NumberIs(WordClass, n)) return true;
  return false;
}
[[gnu::always_inline]] inline bool ClassBelow(int n) { return WordClass.value() < n; }
[[gnu::always_inline]] inline bool ClassAbove(int n) { return WordClass.value() > n; }

// A number of the shared state (Tense, PluralFlag ...) is n. State numbers
// are never bad: an assignment of a bad value fails and changes nothing.
[[gnu::always_inline]] inline bool NumIs(const Num& x, int n) { return NumberIs(x, n); }

// The text `t` is the literal `w`. A gate word is evaluated for every
// rule a word meets, so the first byte decides most compares and the
// literal's length is folded where the gate is written with a literal.
[[gnu::always_inline]] inline bool SameText(std::string_view t, const char* w) {
  if (t.empty()) return w[0] == '\0';
  if (t[0] != w[0]) return false;
  const std::size_t n = __builtin_strlen(w);
  return t.size() == n && __builtin_memcmp(t.data(), w, n) == 0;
}
// The same for a text held in a string: its first byte can be read even
// when it is empty (the closing zero), so the first compare needs no test
// of the length.
[[gnu::always_inline]] inline bool SameText(const std::string& t, const char* w) {
  // An empty literal ("" for no pending word) asks only for the length.
  if (__builtin_constant_p(w[0]) && w[0] == '\0') return t.empty();
  if (t.c_str()[0] != w[0]) return false;
  const std::size_t n = __builtin_strlen(w);
  return t.size() == n && __builtin_memcmp(t.data(), w, n) == 0;
}
// `t` ends with the literal `w`.
[[gnu::always_inline]] inline bool EndsWithText(std::string_view t, const char* w) {
  const std::size_t n = __builtin_strlen(w);
  return t.size() >= n && __builtin_memcmp(t.data() + (t.size() - n), w, n) == 0;
}
// `t` begins with the literal `w`.
[[gnu::always_inline]] inline bool BeginsWithText(std::string_view t, const char* w) {
  const std::size_t n = __builtin_strlen(w);
  return t.size() >= n && __builtin_memcmp(t.data(), w, n) == 0;
}

// TargetIndex and SourceIndex are numbers of the shared state, which are
// never bad (an assignment of a bad value fails and leaves the number as
// it was, and every other change is such an assignment): the gates on
// them test only their range.

// The current target slot T(TargetIndex), or null when TargetIndex lies
// outside the slots (a read there fails, so the gates built on it open).
[[gnu::always_inline]] inline const std::string* CurrentTarget() {
  const auto& items = std::as_const(TargetTokens).items();
  // One compare for both ends: a negative index is a huge unsigned one.
  const auto k = static_cast<unsigned long long>(TargetIndex.Int());
  if (k >= items.size()) return nullptr;
  return &items[k].str();
}
// test(T(TargetIndex)), or true when TargetIndex lies outside the slots:
// the gates on the current word, without asking again whether the slot
// they were given is there.
template <class Test>
[[gnu::always_inline]] inline bool CurrentTargetOr(Test test) {
  const auto& items = std::as_const(TargetTokens).items();
  const auto k = static_cast<unsigned long long>(TargetIndex.Int());
  if (k >= items.size()) return true;
  return test(items[k].str());
}
// The current target word is `word` (or cannot be read).
[[gnu::always_inline]] inline bool WordIs(std::string_view word) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) { return std::string_view(t) == word; });
}
[[gnu::always_inline]] inline bool WordIs(const char* word) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) { return SameText(t, word); });
}
// The current target word is one of `words` (or cannot be read).
[[gnu::always_inline]] inline bool WordIn(std::initializer_list<const char*> words) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) {
    for (const char* w : words)
      if (SameText(t, w)) return true;
    return false;
  });
}
[[gnu::always_inline]] inline bool WordIn(std::initializer_list<std::string_view> words) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) {
    for (std::string_view w : words)
      if (std::string_view(t) == w) return true;
    return false;
  });
}
// The current target word begins / ends with `part` (or cannot be read).
[[gnu::always_inline]] inline bool WordBegins(const char* part) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) { return BeginsWithText(t, part); });
}
[[gnu::always_inline]] inline bool WordEnds(const char* part) {
  return CurrentTargetOr([&](const std::string& t) __attribute__((always_inline)) { return EndsWithText(t, part); });
}
// The current target word holds `part` (or cannot be read).
[[gnu::always_inline]] inline bool WordHolds(std::string_view part) {
  return CurrentTargetOr(
      [&](const std::string& t) __attribute__((always_inline)) { return std::string_view(t).find(part) != std::string_view::npos; });
}
// An index moved k places: `value + k`, which for k = 0 is the value
// itself (the sum differs only for -0, which every range test takes as 0),
// so that the gates on the current slot add nothing.
[[gnu::always_inline]] inline double Moved(double value, int k) { return k == 0 ? value : value + k; }
// The slot k places from TargetIndex (or its code, tag or genitive flag)
// cannot be read: it lies before the first slot or past the last. A rule
// that reads Tr(-2) may be gated with `Misses(-2) || WordIs(...)`: at the
// first word its test fails and its block runs, so its gate opens there.
[[gnu::always_inline]] inline bool Misses(int k) {
  const double i = Moved(TargetIndex.value(), k);
  return i < 1 || i > TargetTokens.Upper() - 1;
}
// The same for the source slot k places from SourceIndex.
[[gnu::always_inline]] inline bool SourceMisses(int k) {
  const double i = Moved(SourceIndex.value(), k);
  return i < 1 || i > SourceTokens.Upper() - 1;
}
// The source word as typed (CasedSourceWord) is `word`.
[[gnu::always_inline]] inline bool SourceIs(const char* word) { return SameText(CasedSourceWord.str(), word); }
// The code history ends with `codes`.
[[gnu::always_inline]] inline bool CodesEnd(const char* codes) { return EndsWithText(ClassHistory.str(), codes); }
// The pending word is `word` ("" for none).
[[gnu::always_inline]] inline bool PendingIs(const char* word) { return SameText(PendingWord.str(), word); }

// ---- Rows bucketed by their word ----

// The rows of a table that compare the current word (or any one text) with
// a literal, indexed by that literal: `For(word)` gives, in table order,
// the rows whose literal is `word` and the rows without one (null: they
// are in every bucket).
class WordBuckets {
 public:
  template <class Row, std::size_t N, class KeyOf>
  WordBuckets(const Row (&rows)[N], KeyOf key_of) {
    for (std::size_t i = 0; i < N; ++i) {
      const char* k = key_of(rows[i]);
      if (k) buckets_.try_emplace(k);
    }
    for (std::size_t i = 0; i < N; ++i) {
      const char* k = key_of(rows[i]);
      if (k) {
        buckets_[k].push_back(static_cast<std::uint32_t>(i));
      } else {
        rest_.push_back(static_cast<std::uint32_t>(i));
        for (auto& [word, rows_of] : buckets_) rows_of.push_back(static_cast<std::uint32_t>(i));
      }
      all_.push_back(static_cast<std::uint32_t>(i));
    }
  }
  // The rows that can apply to `word`, in table order.
  std::span<const std::uint32_t> For(std::string_view word) const {
    auto it = buckets_.find(word);
    return it == buckets_.end() ? std::span<const std::uint32_t>(rest_) : std::span<const std::uint32_t>(it->second);
  }
  // The rows that can apply to the current target word: all of them when
  // it cannot be read.
  std::span<const std::uint32_t> ForCurrentWord() const {
    const std::string* t = CurrentTarget();
    return t ? For(*t) : std::span<const std::uint32_t>(all_);
  }

 private:
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> buckets_;
  std::vector<std::uint32_t> rest_;
  std::vector<std::uint32_t> all_;
};

// What running one row of a bucketed table gave.
enum class RowVerdict { kNoHit, kHit, kStop };

// Runs the rows of `buckets` that can apply to the word `rows_for()`
// gives, in table order: `row(i)` runs row i. After a row's block ran
// (kHit) the word is read again, so a row that changes the word is
// followed by the rows of its new word; kStop ends the run (a row that
// left the stage). Returns true when a row stopped the run.
template <class RowsFor, class RowFn>
bool RunBucketed(RowsFor&& rows_for, RowFn&& row) {
  std::size_t next = 0;
  for (;;) {
    const std::span<const std::uint32_t> rows = rows_for();
    std::size_t j = 0;
    while (j < rows.size() && rows[j] < next) ++j;
    bool hit = false;
    for (; j < rows.size() && !hit; ++j) {
      const RowVerdict v = row(static_cast<std::size_t>(rows[j]));
      if (v == RowVerdict::kStop) return true;
      if (v == RowVerdict::kHit) {
        next = rows[j] + 1;
        hit = true;
      }
    }
    if (!hit) return false;
  }
}

}  // namespace parlento::core

// A run of rules behind one gate: GATE(ClassIs(3)) { ... }.
#define PARLENTO_GATE_CAT2(a, b) a##b
#define PARLENTO_GATE_CAT(a, b) PARLENTO_GATE_CAT2(a, b)
#define GATE(...) \
  if (::parlento::core::Gate PARLENTO_GATE_CAT(gate_, __LINE__){(__VA_ARGS__)}; PARLENTO_GATE_CAT(gate_, __LINE__))
// A rule behind its own gate: GATED(WordIs("wants"), "12", test).
#define GATED(gate, name, ...) \
  ::parlento::core::FireGated(PARLENTO_SITE(name), (gate), [&]() -> ::parlento::Tri { return (__VA_ARGS__); })
