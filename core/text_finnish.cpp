#include "core/text_finnish.h"

namespace parlento {

// EndingIn is in core/text.cpp, beside the search it runs.

bool EndingWithin(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  const std::string_view w(word.str());
  const std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  if (list.str().empty()) return false;
  return core::FindIn(list.str(), tail) != std::string_view::npos;
}

}  // namespace parlento
