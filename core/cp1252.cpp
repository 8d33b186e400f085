/*
 * Converts between UTF-8 and the one-byte Windows-1252 text of the engine, and writes, finds and
 * undoes held characters, the byte runs that stand for code points the page cannot carry. FromUtf8
 * decodes with Utf8CharAt, looks for a page byte with FromUnicode and falls back on Held; ToUtf8
 * goes the other way through HeldAt, ToUnicode and AppendUtf8. HeldAt alone decides what counts as
 * a held character, so the functions that scan engine text ask it at each position before they
 * take a byte for itself. The functions share no changing state, only the constant table and digit
 * range below.
 */
#include "core/cp1252.h"
#include "core/held_apart.h"

#include <cstring>

namespace parlento::cp1252 {
namespace {

// Code points of bytes 0x80 to 0x9F.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bytes of a held character's digits.
constexpr unsigned char kFirstDigit = 0x10;
constexpr unsigned char kLastDigit = 0x1F;

// A byte that could be read as part of a held character.
bool HeldByte(unsigned char c) {
  return (c >= kFirstDigit && c <= kLastDigit) || c == static_cast<unsigned char>(kHeldOpen) ||
         c == static_cast<unsigned char>(kHeldClose);
}

}  // namespace

// The range of the code point picks one to four bytes: the lead byte takes the top bits, each
// later byte six more. U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsHeldByte(unsigned char c) { return HeldByte(c); }

// The digits come out lowest first, so they are collected in a buffer and appended backwards:
// U+0416 becomes 8F 14 11 16 9D. The do loop runs at least once, which gives U+0000 its single
// digit.
std::string Held(char32_t cp) {
  std::string out(1, kHeldOpen);
  char digits[8];
  int n = 0;
  do {
    digits[n++] = static_cast<char>(kFirstDigit + (cp & 0xF));
    cp >>= 4;
  } while (cp != 0 && n < 8);
  while (n > 0) out += digits[--n];
  out += kHeldClose;
  return out;
}

// On failure the result is 0 and `cp` keeps its old value.
std::size_t HeldAt(std::string_view text, std::size_t at, char32_t& cp) {
  if (at >= text.size() || text[at] != kHeldOpen) return 0;
  char32_t value = 0;
  std::size_t k = at + 1;
  // At most seven digits are read, 28 bits, so the shift cannot overflow `value`.
  for (; k < text.size() && k - at <= 7; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c < kFirstDigit || c > kLastDigit) break;
    value = (value << 4) | (c - kFirstDigit);
  }
  // Refused: no digit at all, text that ends before the closing byte, another byte in its place,
  // or a value past the last Unicode code point.
  if (k == at + 1 || k >= text.size() || text[k] != kHeldClose || value > 0x10FFFF) return 0;
  cp = value;
  return k - at + 1;
}

// The blanks added are recorded in the held character itself as extra leading zero digits: one for
// a blank before, two for a blank after, three for both. HeldAt still reads the same code point,
// and HeldApartSides gets the number back. U+0416 with a blank after becomes 8F 10 10 14 11 16 9D
// and a space. When the zeros do not fit, as with U+1F600 and both sides (5 + 3 digits), neither
// zeros nor blanks are added.
std::string HeldApart(char32_t cp, bool blank_before, bool blank_after) {
  const int sides = (blank_before ? 1 : 0) + (blank_after ? 2 : 0);
  std::string held = Held(cp);
  // A held character has at most seven digits (U+10FFFF takes six).
  if (held.size() - 2 + static_cast<std::size_t>(sides) > 7) return held;
  held.insert(1, static_cast<std::size_t>(sides), static_cast<char>(kFirstDigit));
  return (blank_before ? " " : "") + held + (blank_after ? " " : "");
}

// The held character must fill exactly `len` bytes. The result is the count of surplus digits:
// five digits for U+0416, which needs three, give 2, a blank after.
int HeldApartSides(std::string_view text, std::size_t at, std::size_t len) {
  char32_t cp = 0;
  if (len < 3 || HeldAt(text, at, cp) != len) return 0;
  // Held writes no leading zero digit beyond the one of U+0000.
  const std::size_t digits = len - 2;
  const std::size_t own = Held(cp).size() - 2;
  return digits > own ? static_cast<int>(digits - own) : 0;
}

std::string ReleaseHeld(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // The bytes up to the next opening of a held character stay as they
    // are: copied in one piece.
    if (text[i] != kHeldOpen) {
      const void* open = std::memchr(text.data() + i, kHeldOpen, text.size() - i);
      const std::size_t end = open ? static_cast<std::size_t>(static_cast<const char*>(open) - text.data()) : text.size();
      out.append(text.data() + i, end - i);
      i = end;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = HeldAt(text, i, cp);
    const int byte = len > 0 ? FromUnicode(cp) : -1;
    // A character whose byte is itself a held byte stays held; bare, it could join its neighbours
    // into a held character.
    if (byte >= 0 && !HeldByte(static_cast<unsigned char>(byte))) {
      out += static_cast<char>(byte);
      i += len;
    } else {
      // An opening byte that starts no held character is copied alone, and the scan goes on right
      // behind it.
      const std::size_t keep = len > 0 ? len : 1;
      out.append(text.substr(i, keep));
      i += keep;
    }
  }
  return out;
}

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

// U+0080 to U+009F pass the first test only by way of the table, which holds just five of them;
// U+0085, for one, gives -1.
int FromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    if (const std::size_t len = HeldAt(text, i, cp)) {
      AppendUtf8(out, cp);
      i += len;
    } else {
      AppendUtf8(out, ToUnicode(static_cast<unsigned char>(text[i])));
      ++i;
    }
  }
  return out;
}

std::size_t Utf8CharAt(std::string_view text, std::size_t at, char32_t& code_point) {
  if (at >= text.size()) return 0;
  const unsigned char c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) {
    code_point = c;
    return 1;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  }
  // The length is checked before the loop reads on. Continuation bytes and bytes from F8 up match
  // no lead pattern and leave `len` at 0.
  if (len == 0 || at + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(text[at + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // C0 AF, for example, would decode to U+002F, which needs only one byte.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0;  // overlong
  code_point = cp;
  return len;
}

std::string FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      // A stretch of ASCII goes over as it is, in one append.
      std::size_t end = i + 1;
      while (end < n && static_cast<unsigned char>(text[end]) < 0x80) ++end;
      out.append(text.data() + i, end - i);
      i = end;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = Utf8CharAt(text, i, cp);
    if (len == 0) {
      // A stray byte: kept as a byte of the page (held when it is one the
      // held characters are written with).
      out += HeldByte(c) ? Held(ToUnicode(c)) : std::string(1, static_cast<char>(c));
      // Only one byte is passed, so the bytes after it get their own chance: in E4 61 the E4 stays
      // as a page byte and the 61 is then read as "a".
      ++i;
      continue;
    }
    const int b = FromUnicode(cp);
    // The two ends of a held character (U+008F, U+009D) are held too: bare,
    // they and the control characters after them ("\u008F\x16\x1F\u009D")
    // read as a held character the user never typed ("o").
    if (b < 0 || HeldByte(static_cast<unsigned char>(b))) {
      out += Held(cp);
    } else {
      out += static_cast<char>(b);
    }
    i += len;
  }
  return out;
}

bool IsWordByte(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: case 0xAA: case 0xB5:
    case 0xBA:
      return true;
    default:
      return false;
  }
}

bool HasWordCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    if (const std::size_t len = HeldAt(text, i, cp)) {
      // A held character the page has a byte for, such as a held euro sign, does not count and is
      // passed over whole; one the page lacks counts, even an emoji.
      if (cp >= 0x100 && FromUnicode(cp) < 0) return true;
      i += len;
      continue;
    }
    if (IsWordByte(static_cast<unsigned char>(text[i]))) return true;
    ++i;
  }
  return false;
}

std::string EscapeControls(std::string_view utf8, bool for_literal) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size());
  // Bytes are taken unsigned, so those of a multi-byte character, 0x80 and up, are not mistaken
  // for controls and go over unchanged. A line feed becomes \x0A.
  for (const unsigned char c : utf8) {
    if (c < 0x20 || c == 0x7F || (for_literal && (c == '\\' || c == '"'))) {
      out += "\\x";
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace parlento::cp1252
