#pragma once
// Text in UTF-16 with a byte-order mark, as the runner may be given it.
#include <optional>
#include <string>
#include <string_view>

namespace parlento::cp1252 {

// Text that opens with a UTF-16 byte-order mark (FF FE little-endian, FE FF
// big-endian), as UTF-8 without the mark; a lone surrogate becomes U+FFFD.
// Nothing when the bytes are not UTF-16 with a mark, or when their number
// is odd (the text was cut inside a character).
bool HasUtf16Mark(std::string_view bytes);
std::optional<std::string> Utf16ToUtf8(std::string_view bytes);

}  // namespace parlento::cp1252
