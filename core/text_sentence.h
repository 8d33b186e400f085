#pragma once
// Text helpers the sentence splitter and the sentence preparation need
// beyond core/text.h.
//
//   "jättää"_cp      the Windows-1252 bytes of a word written in UTF-8 in
//                    the source file ("j\xE4tt\xE4\xE4"), made at compile
//                    time, so rules can spell Finnish words as they read
//   Split(s, "@@")   s cut at every separator, as a list of pieces
#include <array>
#include <cstddef>
#include <vector>

#include "core/text.h"

namespace parlento {

namespace cp_detail {

// A string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  constexpr Utf8Literal(const char (&s)[N]) {  // NOLINT: literal operator template
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  char text[N];
};

// The Windows-1252 byte of a code point; '?' when the page has none.
constexpr char ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

template <Utf8Literal L>
struct Cp1252Of {
  static constexpr std::size_t kIn = sizeof(L.text);
  static constexpr auto bytes = [] {
    std::array<char, kIn> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < kIn;) {
      const auto b = static_cast<unsigned char>(L.text[i]);
      char32_t c = b;
      int extra = 0;
      if (b >= 0xF0) {
        c = b & 0x07;
        extra = 3;
      } else if (b >= 0xE0) {
        c = b & 0x0F;
        extra = 2;
      } else if (b >= 0xC0) {
        c = b & 0x1F;
        extra = 1;
      }
      ++i;
      for (int k = 0; k < extra && i + 1 < kIn; ++k, ++i) {
        c = (c << 6) | (static_cast<unsigned char>(L.text[i]) & 0x3F);
      }
      out[o++] = ByteOf(c);
    }
    out[o] = '\0';
    return out;
  }();
};

}  // namespace cp_detail

// "päästä"_cp: the word in Windows-1252 bytes.
template <cp_detail::Utf8Literal L>
constexpr const char* operator""_cp() {
  return cp_detail::Cp1252Of<L>::bytes.data();
}

// s cut at every occurrence of sep (exact, left to right, no overlap), as
// the pieces between them: "a@@b@@" gives "a", "b", "". A text without sep
// is one piece; an empty sep gives s whole. A bad s gives no pieces.
std::vector<Text> Split(const Text& s, const Text& sep);

}  // namespace parlento
