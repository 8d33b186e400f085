#pragma once
// Windows-1252: the engine's one-byte-a-character text. Conversion to and
// from UTF-8 happens only at the window and the runner.
#include <cstddef>
#include <string>
#include <string_view>

namespace parlento::cp1252 {

// The Unicode code point of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same number, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the page has none.
int FromUnicode(char32_t code_point);

// A character the page lacks (Cyrillic, CJK, an emoji), or one the engine
// keeps for a mark of its own, travels through the engine as a held
// character: kHeldOpen, its code point in hexadecimal with the bytes 0x10
// to 0x1F as the digits, kHeldClose. The engine takes it for part of a word
// with no letters, looks nothing up for it and passes it over; ToUtf8 and
// ReleaseHeld put the character back.
constexpr char kHeldOpen = '\x8F';
constexpr char kHeldClose = '\x9D';

// A byte that could be read as part of a held character (the digits and
// the two ends), which the text itself must therefore not hold bare.
bool IsHeldByte(unsigned char c);

// The held form of one code point.
std::string Held(char32_t code_point);

// The length of a well-formed held character at text[at] (0 when there is
// none there); `code_point` receives its character.
std::size_t HeldAt(std::string_view text, std::size_t at, char32_t& code_point);

// Windows-1252 text with every held character whose code point the page has
// put back as its byte; the others (and the bytes a held character is
// written with) stay held.
std::string ReleaseHeld(std::string_view text);

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// Converts Windows-1252 text to UTF-8; held characters come back as
// themselves.
std::string ToUtf8(std::string_view text);

// The length of the well-formed UTF-8 character at text[at] (0 when the
// bytes there are not one); `code_point` receives its character.
std::size_t Utf8CharAt(std::string_view text, std::size_t at, char32_t& code_point);

// Converts UTF-8 text to Windows-1252. A character the page lacks becomes a
// held character; a byte that is not valid UTF-8 is taken as a
// Windows-1252 byte of its own, so that text in the wrong encoding is not
// lost.
std::string FromUtf8(std::string_view text);

// A letter or digit of the page (a-z, à-þ except ÷, š ž œ ÿ ...), or a held
// character outside the page's first 256 code points: something a sentence
// can hold a word of.
bool IsWordByte(unsigned char c);
bool HasWordCharacter(std::string_view text);

// Upper and lower case of one byte by the code page's own letters (a-z,
// à-þ except ÷, š ž œ ÿ), never by the C++ locale. Table look-ups: case is
// taken of every character of many texts.
namespace case_detail {
constexpr unsigned char LowerOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}
constexpr unsigned char UpperOf(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}
struct CaseTable {
  unsigned char lower[256];
  unsigned char upper[256];
};
constexpr CaseTable MakeCaseTable() {
  CaseTable t{};
  for (int c = 0; c < 256; ++c) {
    t.lower[c] = LowerOf(static_cast<unsigned char>(c));
    t.upper[c] = UpperOf(static_cast<unsigned char>(c));
  }
  return t;
}
inline constexpr CaseTable kCase = MakeCaseTable();
}  // namespace case_detail

// UTF-8 text with its control bytes (below 0x20, and 0x7F) written as
// "\xNN", for a trace or a log line; `for_literal` escapes the backslash and
// the double quote too, so that the text can be pasted into a C string.
std::string EscapeControls(std::string_view utf8, bool for_literal = false);

inline unsigned char Lower(unsigned char c) { return case_detail::kCase.lower[c]; }
inline unsigned char Upper(unsigned char c) { return case_detail::kCase.upper[c]; }
// A small letter of the code page, as Upper changes it: "a", "\xE4", not "A" or "1".
inline bool IsSmallLetter(char c) { return Upper(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c); }

// The text in small letters, byte by byte as Lower.
inline std::string LowerWord(std::string w) {
  for (char& c : w) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return w;
}

}  // namespace parlento::cp1252
