#pragma once
// Finnish text in source code. Rule files are written in UTF-8 so that
// endings read as they are spelt ("ksestään"), while the engine works on
// Windows-1252 bytes. The literal suffix _w converts a UTF-8 literal to
// Windows-1252 at compile time:
//
//   if (Last(8, " ksestaan ksestään "_w)) ...   // "ä" is the byte 0xE4
//
// Only characters that the code page holds are accepted; anything else is a
// compile error.
#include <cstddef>

#include "core/text.h"

namespace parlento {

namespace text_detail {

// The Windows-1252 byte of a code point, or -1 (usable at compile time).
constexpr int Cp1252Byte(unsigned cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  switch (cp) {
    case 0x20AC: return 0x80;  // euro sign
    case 0x201A: return 0x82;
    case 0x0192: return 0x83;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2020: return 0x86;
    case 0x2021: return 0x87;
    case 0x02C6: return 0x88;
    case 0x2030: return 0x89;
    case 0x0160: return 0x8A;  // Š
    case 0x2039: return 0x8B;
    case 0x0152: return 0x8C;
    case 0x017D: return 0x8E;  // Ž
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x02DC: return 0x98;
    case 0x2122: return 0x99;
    case 0x0161: return 0x9A;  // š
    case 0x203A: return 0x9B;
    case 0x0153: return 0x9C;
    case 0x017E: return 0x9E;  // ž
    case 0x0178: return 0x9F;
    default: return -1;
  }
}

template <std::size_t N>
struct Cp1252Literal {
  char text[N] = {};
  consteval Cp1252Literal(const char (&s)[N]) {  // NOLINT: a literal converts
    std::size_t out = 0;
    for (std::size_t i = 0; i + 1 < N;) {
      unsigned c = static_cast<unsigned char>(s[i]);
      unsigned cp = 0;
      int extra = 0;
      if (c < 0x80) {
        cp = c;
      } else if ((c & 0xE0) == 0xC0) {
        cp = c & 0x1F;
        extra = 1;
      } else if ((c & 0xF0) == 0xE0) {
        cp = c & 0x0F;
        extra = 2;
      } else {
        throw "not a character of Windows-1252";
      }
      for (int k = 1; k <= extra; ++k) {
        unsigned d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) throw "malformed UTF-8";
        cp = (cp << 6) | (d & 0x3F);
      }
      int b = Cp1252Byte(cp);
      if (b < 0) throw "not a character of Windows-1252";
      text[out++] = static_cast<char>(b);
      i += 1 + extra;
    }
  }
};

}  // namespace text_detail

// "päivä"_w: the literal in Windows-1252 bytes.
template <text_detail::Cp1252Literal L>
constexpr const char* operator""_w() {
  return L.text;
}

// The last n characters of `word` with a blank on each side occur in the
// blank-framed `list` (a word shorter than n is taken whole):
// EndingIn("talossa", 3, " ssa ssä ") holds.
bool EndingIn(const Text& word, int n, const Text& list);
// The last n characters of `word`, without blanks, occur anywhere in `list`:
// EndingWithin("taa", 2, "aaää") holds, and so does the one-letter "a".
bool EndingWithin(const Text& word, int n, const Text& list);

}  // namespace parlento
