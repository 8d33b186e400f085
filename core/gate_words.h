#pragma once
// The gate words of the rule dispatch, for a rule stage to take all at once:
// `using namespace core::gate_words;` (docs/rule-dispatch.md). They are the
// gate words of core/dispatch.h and these over the texts and numbers of the
// shared state.
#include "core/dispatch.h"
#include "core/state.h"

namespace parlento::core {

// A text of the shared state is the literal, begins or ends with it, or is
// not it; a number is below or above n. A bad text or number opens the gate
// (its test fails there).
[[gnu::always_inline]] inline bool TextIs(const Text& x, const char* w) { return x.bad() || SameText(x.str(), w); }
[[gnu::always_inline]] inline bool TextIsNot(const Text& x, const char* w) { return x.bad() || !SameText(x.str(), w); }
[[gnu::always_inline]] inline bool TextBegins(const Text& x, const char* w) {
  return x.bad() || BeginsWithText(x.str(), w);
}
[[gnu::always_inline]] inline bool TextEnds(const Text& x, const char* w) { return x.bad() || EndsWithText(x.str(), w); }
[[gnu::always_inline]] inline bool NumBelow(const Num& x, int n) { return x.bad() || x.value() < n; }
[[gnu::always_inline]] inline bool NumAbove(const Num& x, int n) { return x.bad() || x.value() > n; }

namespace gate_words {
using core::ClassAbove;
using core::ClassBelow;
using core::ClassIn;
using core::ClassIs;
using core::CodesEnd;
using core::Misses;
using core::NumAbove;
using core::NumBelow;
using core::NumIs;
using core::PendingIs;
using core::SourceIs;
using core::SourceMisses;
using core::TextBegins;
using core::TextEnds;
using core::TextIs;
using core::TextIsNot;
using core::WordBegins;
using core::WordEnds;
using core::WordHolds;
using core::WordIn;
using core::WordIs;
}  // namespace gate_words

}  // namespace parlento::core
