/*
 * Splices the replacement into a copy at the first byte match.
 */
#include "core/text_driver.h"

namespace parlento {

Text ReplaceFirst(const Text& s, const Text& find, const Text& repl) {
  if (s.bad() || find.bad() || repl.bad()) return Text::Bad();
  // An empty find would match at 0 and put repl in front.
  if (find.size() == 0) return s;
  std::size_t at = s.str().find(find.str());
  if (at == std::string::npos) return s;
  std::string r = s.str();
  r.replace(at, find.size(), repl.str());
  return Text(std::move(r));
}

}  // namespace parlento
