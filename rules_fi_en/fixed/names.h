#pragma once
// The names of the special-word rules (data/fixed/names.inc): family and
// given names that are also Finnish common words, by the rule that keeps
// them as names.
#include "core/text.h"
#include "core/word_shape.h"

namespace parlento::fixed {

namespace names_detail {
// The shapes of every rule's names (length, first and last letter): a
// word whose shape none of them has is no rule's name. Made at the first
// call; `all_shapes` points to them from then on, so that the tests below
// ask for them without a call.
const core::ShapeTable<1024>& MakeAllShapes();
inline const core::ShapeTable<1024>* all_shapes = nullptr;
[[gnu::always_inline]] inline bool MayBeAName(const std::string& word) {
  const core::ShapeTable<1024>* shapes = all_shapes ? all_shapes : &MakeAllShapes();
  return shapes->MayBeAsTyped(word);
}
const Text* NameOf(const char* rule, const Text& word);
bool RuleMayHold(const char* rule, const Text& word);
}  // namespace names_detail

// The English target of `word` under `rule`, or nullptr when the rule's
// list does not hold it.
[[gnu::always_inline]] inline const Text* NameFor(const char* rule, const Text& word) {
  if (word.bad() || !names_detail::MayBeAName(word.str())) return nullptr;
  return names_detail::NameOf(rule, word);
}
// The rule's list holds the word (a bad word fails the test).
Tri NameListHolds(const char* rule, const Text& word);
// A gate of the rule dispatch (core/dispatch.h) for NameListHolds (`rule`
// a literal: its address is kept with the rule's shapes): one of
// the rule's names has the word's length and first and last letters, or
// the word is bad (and the test fails).
[[gnu::always_inline]] inline bool NameMayBe(const char* rule, const Text& word) {
  return word.bad() || (names_detail::MayBeAName(word.str()) && names_detail::RuleMayHold(rule, word));
}

}  // namespace parlento::fixed
