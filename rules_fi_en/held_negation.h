#pragma once
// A form of the negation verb and its verb looked up as one word ("en
// ollut": "was not", "emme voi": "cannot"). Such a word is looked up as
// typed, as a base-form verb is, yet it is finite: the rules that put "to"
// before a base-form verb after an absorbed word must pass it by ("Eilen en
// ollut kotona." gave "Yesterday to was not at home").
#include <string>

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::fi_en {

inline bool HeldNegatedVerb() {
  if (CasedSourceWord.bad()) return false;
  const std::string& typed = CasedSourceWord.str();
  const std::size_t blank = typed.find(' ');
  if (blank == std::string::npos) return false;
  std::string first = typed.substr(0, blank);
  for (char& c : first) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return first == "en" || first == "et" || first == "ei" || first == "emme" || first == "ette" || first == "eiv\xE4t";
}

}  // namespace parlento::fi_en
