#pragma once
// Gate words of the English-to-Finnish rules (core/dispatch.h has the
// general ones): tests that cannot fail, over the slots relative to the
// current word. Each opens by itself where the slot it reads cannot be
// read, as `core::WordIs` does; joined to another gate word by &&, it no
// longer does, so put `Misses(k) ||` or `SourceMisses(k) ||` in front then.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/gate_words.h"
#include "core/state.h"
#include "core/text.h"

namespace parlento::enfi {

// The general gate words (core/gate_words.h), so that a stage takes every
// gate word with `using namespace enfi;`.
using namespace core::gate_words;

// The source slot k places from SourceIndex is `word`, or cannot be read.
[[gnu::always_inline]] inline bool SourceSlotIs(int k, std::string_view word) {
  if (core::SourceMisses(k)) return true;
  return SourceTokens.items()[static_cast<std::size_t>((SourceIndex + k).Int())].str() == word;
}
// The current target word can be in a literal list of the given words
// (`InList(Tr(0), " ja tai ")`): it is one of them, holds a blank, or
// cannot be read. (The lists these stand for hold no double blank, so the
// empty word is in none of them.)
// (The word is read once; a word is short, so its blank is looked for byte
// by byte, and a word of the list is compared only where its length and
// first letter are the word's.)
[[gnu::always_inline]] inline bool WordInList(std::initializer_list<std::string_view> words) {
  const std::string* t = core::CurrentTarget();
  if (!t) return true;
  const std::string_view w(*t);
  for (const char c : w)
    if (c == ' ') return true;
  if (w.empty()) {
#pragma GCC unroll 32
    for (std::string_view x : words)
      if (x.empty()) return true;
    return false;
  }
  // (Unrolled, so that the words are constants in the code, not a list
  // built on the stack at every call.)
#pragma GCC unroll 32
  for (std::string_view x : words)
    if (x.size() == w.size() && x[0] == w[0] && x == w) return true;
  return false;
}

// The source slot SourceTokenCount (the sentence's last token, read by
// absolute place) cannot be read.
[[gnu::always_inline]] inline bool LastSourceMisses() {
  if (SourceTokenCount.bad()) return true;
  const long long k = SourceTokenCount.Int();
  return k < 0 || k > SourceTokens.Upper();
}
// The source slot k places from SourceIndex begins with a capital, or
// cannot be read.
[[gnu::always_inline]] inline bool SourceCapital(int k) {
  if (core::SourceMisses(k)) return true;
  return BeginsWithCapital(SourceTokens.items()[static_cast<std::size_t>((SourceIndex + k).Int())]).is_true();
}
// The current target word holds a digit (so Val can be more than 0), or
// cannot be read.
[[gnu::always_inline]] inline bool WordHoldsDigit() {
  const std::string* t = core::CurrentTarget();
  return !t || t->find_first_of("0123456789") != std::string::npos;
}
// The current target holds a character the engine held aside (a code held
// whole, "f(x)", another script), or cannot be read.
[[gnu::always_inline]] inline bool WordHoldsHeld() {
  const std::string* t = core::CurrentTarget();
  return !t || t->find(cp1252::kHeldOpen) != std::string::npos;
}
// The genitive flag of the current target slot is above 0, or cannot be
// read (TargetIndex outside the flags, a bad flag): `gen(TI) > 0` can hold.
[[gnu::always_inline]] inline bool GenitiveFlagSet() {
  const Num* g = GenitiveFlags(TargetIndex).ptr();
  return !g || g->bad() || g->value() > 0;
}
// The target slot k places from TargetIndex, or null where `Misses(k)`.
[[gnu::always_inline]] inline const std::string* TargetAt(int k) {
  if (core::Misses(k)) return nullptr;
  return &TargetTokens.items()[static_cast<std::size_t>((TargetIndex + k).Int())].str();
}
// The target slot k places from TargetIndex is `word`, or cannot be read.
[[gnu::always_inline]] inline bool SlotIs(int k, std::string_view word) {
  const std::string* t = TargetAt(k);
  return !t || *t == word;
}
// The target slot k places from TargetIndex can be in a literal list of the
// given words (as `WordInList`), or cannot be read.
[[gnu::always_inline]] inline bool SlotInList(int k, std::initializer_list<std::string_view> words) {
  const std::string* t = TargetAt(k);
  if (!t || t->find(' ') != std::string::npos) return true;
#pragma GCC unroll 32
  for (std::string_view w : words)
    if (*t == w) return true;
  return false;
}
// The source slot k places from SourceIndex ends with `part`, or cannot be
// read.
[[gnu::always_inline]] inline bool SourceSlotEnds(int k, std::string_view part) {
  if (core::SourceMisses(k)) return true;
  return std::string_view(SourceTokens.items()[static_cast<std::size_t>((SourceIndex + k).Int())].str()).ends_with(part);
}

}  // namespace parlento::enfi
