// A list of words written where a rule asks for it, kept in the program's
// constant data: WORDS("is", "are", "was").
//
// A braced list of literals is built anew on the stack at every call (three
// instructions and some twenty bytes of code a word), and a loop over one
// measures each literal again; the post-edits ask for hundreds of such
// lists for every sentence. A list made so is made once, its words measured
// when the program is compiled, with the lengths its words have and the
// letters they begin with, so that a word of another length or first letter
// is passed by in a few instructions without a look at the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace parlento::core {

struct WordList {
  std::span<const std::string_view> words;
  std::uint64_t lengths = 0;                // bit n: a word of n letters (63: 63 or more)
  std::array<std::uint64_t, 4> firsts{};    // bit c: a word beginning with byte c
  bool empty_word = false;                  // the list holds ""

  static constexpr std::uint64_t LengthBit(std::size_t n) { return std::uint64_t{1} << (n < 63 ? n : 63); }

  static constexpr WordList Of(std::span<const std::string_view> words) {
    WordList list;
    list.words = words;
    for (std::string_view w : words) {
      list.lengths |= LengthBit(w.size());
      if (w.empty()) {
        list.empty_word = true;
      } else {
        const unsigned char c = static_cast<unsigned char>(w[0]);
        list.firsts[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
    }
    return list;
  }

  // Some word of the list may be of n letters (exact below 63).
  constexpr bool MayHoldLength(std::size_t n) const { return (lengths & LengthBit(n)) != 0; }
  // Some word of the list may begin with the byte.
  constexpr bool MayBeginWith(char first) const {
    const unsigned char c = static_cast<unsigned char>(first);
    return (firsts[c >> 6] >> (c & 63) & 1) != 0;
  }

  // The word is one of the list's, byte for byte.
  constexpr bool Holds(std::string_view word) const {
    const std::size_t n = word.size();
    if (n == 0) return empty_word;
    if (!MayHoldLength(n) || !MayBeginWith(word[0])) return false;
    for (std::string_view w : words) {
      if (w.size() == n && w[0] == word[0] && w == word) return true;
    }
    return false;
  }

  constexpr const std::string_view* begin() const { return words.data(); }
  constexpr const std::string_view* end() const { return words.data() + words.size(); }
};

}  // namespace parlento::core

// The list, made once for the place it is written at.
#define WORDS(...)                                                                           \
  ([]() -> const ::parlento::core::WordList& {                                                       \
    static constexpr ::std::string_view kWordListWords[] = {__VA_ARGS__};                             \
    static constexpr ::parlento::core::WordList kWordList = ::parlento::core::WordList::Of(kWordListWords); \
    return kWordList;                                                                                  \
  }())
