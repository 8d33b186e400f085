/*
 * Turns marked UTF-16 into UTF-8: the mark settles the byte order, then two-byte units are read in
 * turn and surrogate pairs joined into one code point.
 */
#include "core/utf16.h"

#include "core/cp1252.h"

namespace parlento::cp1252 {

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes) {
  if (!HasUtf16Mark(bytes) || bytes.size() % 2 != 0) return std::nullopt;
  const bool little = bytes[0] == '\xFF';
  const auto unit = [&](std::size_t at) {
    const auto lo = static_cast<unsigned char>(bytes[at + (little ? 0 : 1)]);
    const auto hi = static_cast<unsigned char>(bytes[at + (little ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t at = 2; at < bytes.size(); at += 2) {
    const char32_t u = unit(at);
    // at + 3 keeps both bytes of the second unit inside the text; a high half at the very end
    // falls through to U+FFFD.
    if (u >= 0xD800 && u < 0xDC00 && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step then passes the low
        // half.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
        continue;
      }
    }
    AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? char32_t{0xFFFD} : u);
  }
  return out;
}

}  // namespace parlento::cp1252
