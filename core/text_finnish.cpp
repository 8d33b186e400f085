#include "core/text_finnish.h"

namespace parlento {

bool EndingIn(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string& w = word.str();
  std::string tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  return list.str().find(" " + tail + " ") != std::string::npos;
}

bool EndingWithin(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string& w = word.str();
  std::string tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  if (list.str().empty()) return false;
  return list.str().find(tail) != std::string::npos;
}

}  // namespace parlento
