/*
 * Judges Finnish words by their last Windows-1252 bytes, answering plain bools, so a bad text
 * gives false here and not a failed test.
 */
#include "core/text_finnish.h"

#include "core/word_list.h"

namespace parlento {

// EndingIn is in core/text.cpp, beside the search it runs.

bool EndingWithin(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string_view w(word.str());
  // "taa" with n 2 leaves "aa"; an empty word is found in any non-empty list.
  const std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  if (list.str().empty()) return false;
  return core::FindIn(list.str(), tail) != std::string_view::npos;
}

bool BackHarmony(const Text& word) {
  if (word.bad()) return false;
  const std::string_view w(word.str());
  // The last harmony vowel decides: "historialli" passes i, l, l and stops at a.
  for (std::size_t i = w.size(); i > 0; --i) {
    switch (static_cast<unsigned char>(w[i - 1])) {
      case 'a': case 'o': case 'u': case 'A': case 'O': case 'U':
        return true;
      case 0xE4: case 0xF6: case 'y': case 0xC4: case 0xD6: case 'Y':  // ä ö y Ä Ö Y
        return false;
      default:
        break;
    }
  }
  return false;
}

bool PastParticipleShape(std::string_view word, std::size_t stem) {
  for (std::string_view end : WORDS("nut", "nyt", "neet", "lut", "lyt", "leet", "rut", "ryt", "reet", "sut", "syt", "seet")) {
    // With stem 2, "tullut" needs 3 + 2 bytes for "lut" and has 6.
    if (word.size() >= end.size() + stem && word.ends_with(end)) return true;
  }
  return false;
}

}  // namespace parlento
