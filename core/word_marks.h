// Words that are no words: what the rules must pass through as it is.
#pragma once

#include "core/cp1252.h"
#include "core/text.h"

namespace parlento {

// A word no Finnish ending can follow: it holds a tab or another control
// byte, a character held aside (another script, an emoji) or a mark of an
// address, a code or a sum ("www.example.com", "100%", "a@b", "€15").
inline bool HoldsNonWordMark(const Text& word) {
  static const Text kMarks = Text(".@/%#&+=_~\\<>|[]{}^*$\x80") + Text(std::string(1, cp1252::kHeldOpen)) +
                             Text(std::string(1, cp1252::kHeldClose));
  for (Num at = 1; (at <= Len(word)).is_true(); at = at + 1) {
    const Text ch = Mid(word, at, 1);
    if ((Asc(ch) < 32).is_true() || CharIn(ch, kMarks).is_true()) return true;
  }
  return false;
}

}  // namespace parlento
