#pragma once
// Abbreviations written with a full stop (data/fixed/stop_abbreviations.inc),
// read by the sentence split, the token rules and the special-token pass.
#include <string_view>

#include "core/text.h"

namespace parlento {

// When the stop of an abbreviation written with one is no sentence end:
// `word` is its lower case without the last stop ("p.m", "esim"); 'T' a
// title before a name, never; '0' the others, before a small letter or a
// digit; 0 when it is no such word.
char StopAbbreviationKind(std::string_view word);

// `word` (as typed, with its last stop) is an abbreviation of the kind '0'
// ("p.m.", "Jan.", "esim.") or an initial ("F."): its stop belongs to it.
bool KeepsAbbreviationStop(const Text& word);

// `word` (as typed, without its last stop) is an abbreviation of the kind
// '0' with a stop inside ("p.m", "e.g"): at a sentence's end, where the
// last stop is the sentence's own, it is still the abbreviation.
bool IsDottedAbbreviation(const Text& word);

}  // namespace parlento
