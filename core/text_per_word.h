#pragma once
// Text functions the per-word step needs beyond core/text.h.
#include <cstddef>

#include "core/text.h"
#include "core/text_sentence.h"  // "vät"_cp: UTF-8 literals as Windows-1252

namespace parlento {

// A UTF-8 string held in a table, as Windows-1252 bytes.
Text Cp(const char* utf8);

// The character at pos equals its upper case: holds for a capital, a digit,
// a sign, and for a position past the end (the empty text). pos below 1 fails.
Tri CapitalAt(const Text& s, const Num& pos);
// The last character equals its upper case (also for an empty s).
Tri EndsWithCapital(const Text& s);
// A clock time of one or two characters made whole: "9" gives "09:00",
// "14" gives "14:00"; any other text stays as it is ("12.30").
Text PadTime(const Text& t);
// The text before the first blank, or the whole text when it has none.
Text FirstWordOrAll(const Text& s);

}  // namespace parlento
