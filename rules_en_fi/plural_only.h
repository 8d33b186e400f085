#pragma once
// Nouns that Finnish has only in the plural ("tikapuut", "housut").

#include <cstring>

#include "core/text.h"

namespace parlento::enfi {

// The nominative plural and the stem whose plural forms it is.
inline constexpr const char* kPluralOnlyNouns[][2] = {
    {"tikapuut", "tikapuu"},     {"tikkaat", "tikas"},       {"housut", "housu"},     {"farkut", "farkku"},
    {"silm\xE4lasit", "silm\xE4lasi"}, {"kasvot", "kasvo"},       {"aivot", "aivo"},       {"portaat", "porras"},
    {"pihdit", "pihti"},         {"shortsit", "shortsi"},    {"sortsit", "sortsi"},   {"alushousut", "alushousu"},
    {"uimahousut", "uimahousu"}, {"kiikarit", "kiikari"},     {"juhlat", "juhla"},
};

// The stem of a noun Finnish has only in the plural, or nullptr.
inline const char* StemOfPluralOnlyNoun(const Text& word) {
  if (word.bad()) return nullptr;
  for (const auto& row : kPluralOnlyNouns) {
    if (word.str() == row[0]) return row[1];
  }
  return nullptr;
}

// The word is the stem of such a noun ("tikapuu"): its plural flag stands
// whatever the English number.
inline bool IsStemOfPluralOnlyNoun(const Text& word) {
  if (word.bad()) return false;
  for (const auto& row : kPluralOnlyNouns) {
    if (word.str() == row[1]) return true;
  }
  return false;
}

}  // namespace parlento::enfi
