#pragma once
// The names of the special-word rules (data/fixed/names.inc): family and
// given names that are also Finnish common words, by the rule that keeps
// them as names.
#include "core/text.h"

namespace parlento::fixed {

// The English target of `word` under `rule`, or nullptr when the rule's
// list does not hold it.
const Text* NameFor(const char* rule, const Text& word);
// The rule's list holds the word (a bad word fails the test).
Tri NameListHolds(const char* rule, const Text& word);
// A gate of the rule dispatch (core/dispatch.h) for NameListHolds (`rule`
// a literal: its address is kept with the rule's shapes): one of
// the rule's names has the word's length and first and last letters, or
// the word is bad (and the test fails).
bool NameMayBe(const char* rule, const Text& word);

}  // namespace parlento::fixed
