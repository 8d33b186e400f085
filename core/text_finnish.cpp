#include "core/text_finnish.h"

namespace parlento {

bool EndingIn(std::string_view w, int n, std::string_view list) {
  std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  // " " + tail + " " in the list.
  return core::FramedIn(list, ' ', tail, ' ');
}

bool EndingIn(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  return EndingIn(std::string_view(word.str()), n, std::string_view(list.str()));
}

bool EndingWithin(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string_view w(word.str());
  const std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  if (list.str().empty()) return false;
  return core::FindIn(list.str(), tail) != std::string_view::npos;
}

}  // namespace parlento
