#pragma once
// English nouns that name a mass, a substance, a language or a game: in a
// general sense they take no article ("juon kahvia" gives "I drink coffee",
// "pelaavat jalkapalloa" "are playing football"), and never "a" or "an".
#include "core/text.h"

namespace parlento {

inline constexpr const char* kMassNouns =
    " water coffee tea milk juice beer wine bread butter cheese meat rice sugar salt pepper flour honey jam "
    "porridge pasta soup cream chocolate ice cream money music weather information news advice homework "
    "furniture luggage snow rain ice air sand oil petrol electricity fun luck health traffic knowledge "
    "time work football soccer tennis golf hockey basketball volleyball ";

// Whether the phrase, lower-cased, is one of the mass nouns.
inline Tri IsMassNoun(const Text& word) { return InList(LCase(word), kMassNouns); }

}  // namespace parlento
