// Small text functions of the later rule blocks of the third stage.
#include "rules_fi_en/stage03/stage03.h"

namespace parlento::stage03 {

Text SheForHe(const Text& s) {
  if (s.bad()) return s;
  const std::string& in = s.str();
  std::string out;
  out.reserve(in.size() + 4);
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in.compare(i, 3, "he ") == 0 && (i == 0 || in[i - 1] == ' ')) {
      out += "she ";
      i += 2;
      continue;
    }
    out += in[i];
  }
  return Text(std::move(out));
}

}  // namespace parlento::stage03
