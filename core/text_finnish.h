#pragma once
// Finnish text in source code. Rule files are written in UTF-8 so that
// endings read as they are spelt ("ksestään"), while the engine works on
// Windows-1252 bytes. The literal suffix _w converts a UTF-8 literal to
// Windows-1252 at compile time:
//
//   if (Last(8, " ksestaan ksestään "_w)) ...   // "ä" is the byte 0xE4
//
#include <cstddef>
#include <string_view>

#include "core/text.h"
#include "core/text_sentence.h"

namespace parlento {

// "päivä"_w: the literal in Windows-1252 bytes (the same conversion as
// "päivä"_cp).
template <cp_detail::Utf8Literal L>
constexpr const char* operator""_w() {
  return cp_detail::Cp1252Of<L>::bytes.data();
}

// The last n characters of `word` with a blank on each side occur in the
// blank-framed `list` (a word shorter than n is taken whole):
// EndingIn("talossa", 3, " ssa ssä ") holds.
bool EndingIn(const Text& word, int n, const Text& list);
bool EndingIn(std::string_view word, int n, std::string_view list);
inline bool EndingIn(const char* word, int n, const char* list) {
  return EndingIn(std::string_view(word), n, std::string_view(list));
}
// The last n characters of `word`, without blanks, occur anywhere in `list`:
// EndingWithin("taa", 2, "aaää") holds, and so does the one-letter "a".
bool EndingWithin(const Text& word, int n, const Text& list);
// The vowel harmony of `word` by its harmony vowel nearest the end: true for
// a, o or u ("kansainväli-" is front, "historialli-" back); a word of e and
// i alone is front ("inhimilli-", "pide-"), as is a bad or empty text.
bool BackHarmony(const Text& word);
// The word ends as the active past participle does: "tullut", "syönyt",
// "menneet", and the endings that take the stem's last consonant, "ollut",
// "purrut", "noussut", with their plurals; `stem` letters at least stand
// before the ending. Letters as they stand, no mark after the word.
bool PastParticipleShape(std::string_view word, std::size_t stem = 0);

}  // namespace parlento
