#include "core/text_finnish.h"

namespace parlento {

bool EndingIn(std::string_view w, int n, std::string_view list) {
  std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  // " " + tail + " " in the list, found without building it.
  for (std::size_t at = list.find(tail, 1); at != std::string_view::npos; at = list.find(tail, at + 1)) {
    std::size_t end = at + tail.size();
    if (list[at - 1] == ' ' && end < list.size() && list[end] == ' ') return true;
  }
  return false;
}

bool EndingIn(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  return EndingIn(std::string_view(word.str()), n, std::string_view(list.str()));
}

bool EndingWithin(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string& w = word.str();
  std::string tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  if (list.str().empty()) return false;
  return list.str().find(tail) != std::string::npos;
}

}  // namespace parlento
