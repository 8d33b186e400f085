#pragma once
// Windows-1252: the engine's one-byte-a-character text. Conversion to and
// from UTF-8 happens only at the window and the runner.
#include <string>
#include <string_view>

namespace parlento::cp1252 {

// The Unicode code point of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same number, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the page has none.
int FromUnicode(char32_t code_point);

// Converts Windows-1252 text to UTF-8.
std::string ToUtf8(std::string_view text);

// Converts UTF-8 text to Windows-1252. A character the page lacks becomes
// "?"; a byte that is not valid UTF-8 is taken as a Windows-1252 byte of its
// own, so that text in the wrong encoding is not lost.
std::string FromUtf8(std::string_view text);

// Upper and lower case of one byte by the code page's own letters (a-z,
// à-þ except ÷, š ž œ ÿ), never by the C++ locale.
unsigned char Lower(unsigned char c);
unsigned char Upper(unsigned char c);

}  // namespace parlento::cp1252
