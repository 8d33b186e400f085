/*
 * Searches again from the end of the last separator found and copies out each stretch between.
 */
#include "core/text_sentence.h"

#include <string>

namespace parlento {

std::vector<Text> Split(const Text& s, const Text& sep) {
  std::vector<Text> pieces;
  if (s.bad() || sep.bad()) return pieces;
  const std::string& text = s.str();
  const std::string& mark = sep.str();
  // An empty mark would match at `from` again and again without moving it, so the loop below would
  // never end.
  if (mark.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(mark, from);
    if (at == std::string::npos) break;
    pieces.emplace_back(text.substr(from, at - from));
    from = at + mark.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace parlento
