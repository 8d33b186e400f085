#pragma once
// The shape of a set of words, for the gates of the rule dispatch
// (core/dispatch.h): a word is kept by its length and its first and last
// letters, so that a word whose shape none of the set's words has is known
// at once to be none of them. A word the set does not hold may still share
// a shape with one of its words, never the other way round.
//
//   constexpr core::WordShape kModals = core::WordShape::Of({"can", "should", "must"});
//   if (kModals.MayBe(word)) ... the word may be one of them ...
//
// Folded shapes take the letters in lower case (code-page case), for words
// compared in lower case: a word that lower-cased is one of the set's words
// has the folded shape of that word.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/cp1252.h"

namespace parlento::core {

// Whether a word's letters are taken as they stand or in lower case.
enum class LetterCase : bool { kExact, kFolded };

// The table of a set's shapes, `Bits` long: a set of many words (a list of
// names) takes a longer table, so that its shapes do not fill it.
template <std::size_t Bits>
class ShapeTable {
 public:
  static_assert(Bits >= 64 && (Bits & (Bits - 1)) == 0, "a power of two");
  constexpr ShapeTable() = default;
  constexpr explicit ShapeTable(LetterCase c) : folded_(c == LetterCase::kFolded) {}
  static constexpr ShapeTable Of(std::initializer_list<std::string_view> words, LetterCase c = LetterCase::kExact) {
    ShapeTable s(c);
    for (std::string_view w : words) s.Add(w);
    return s;
  }

  // Takes a word into the set.
  constexpr void Add(std::string_view w) {
    const std::size_t k = KeyOf(w);
    bits_[k >> 6] |= std::uint64_t{1} << (k & 63);
  }
  // Takes every word between blanks of a blank-framed list (" can must "),
  // the empty word between a double blank included.
  constexpr void AddFramed(std::string_view list) {
    std::size_t open = list.find(' ');
    while (open != std::string_view::npos) {
      const std::size_t close = list.find(' ', open + 1);
      if (close == std::string_view::npos) break;
      Add(list.substr(open + 1, close - open - 1));
      open = close;
    }
  }
  // `w` may be one of the set's words: some word of the set has its shape.
  [[gnu::always_inline]] constexpr bool MayBe(std::string_view w) const {
    const std::size_t k = KeyOf(w);
    return (bits_[k >> 6] >> (k & 63)) & 1;
  }
  // The same for a set of letters taken as they stand (kExact), without
  // asking the set how it takes them.
  [[gnu::always_inline]] constexpr bool MayBeAsTyped(std::string_view w) const {
    if (w.empty()) return bits_[0] & 1;
    const std::size_t n = w.size() < 63 ? w.size() : 63;
    const std::size_t k = (n * 97 + static_cast<unsigned char>(w.front()) * 31u + static_cast<unsigned char>(w.back())) & (Bits - 1);
    return (bits_[k >> 6] >> (k & 63)) & 1;
  }
  // Forgets every word.
  constexpr void Clear() {
    for (std::uint64_t& b : bits_) b = 0;
  }

 private:
  constexpr unsigned char Letter(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return folded_ ? cp1252::case_detail::kCase.lower[b] : b;
  }
  // Length (63 for any longer), first and last letter, spread over the
  // table's bits.
  constexpr std::size_t KeyOf(std::string_view w) const {
    if (w.empty()) return 0;
    const std::size_t n = w.size() < 63 ? w.size() : 63;
    return (n * 97 + Letter(w.front()) * 31u + Letter(w.back())) & (Bits - 1);
  }
  std::uint64_t bits_[Bits / 64] = {};
  bool folded_ = false;
};

// The shapes of the few words a rule or a table compares.
using WordShape = ShapeTable<1024>;

}  // namespace parlento::core
