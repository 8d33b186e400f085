#include "core/text_per_word.h"

#include <string_view>

#include "core/cp1252.h"

namespace parlento {

Text Cp(const char* utf8) { return Text(cp1252::FromUtf8(utf8)); }

Tri CapitalAt(const Text& s, const Num& pos) {
  Text ch = Mid(s, pos, 1);
  return ch == UCase(ch);
}

Tri EndsWithCapital(const Text& s) {
  Text last = Right(s, 1);
  return last == UCase(last);
}

Text PadTime(const Text& t) {
  if (t.bad()) return t;
  if (t.size() == 1) return "0" + t + ":00";
  if (t.size() == 2) return t + ":00";
  return t;
}

Text FirstWordOrAll(const Text& s) {
  Num p = InStr(s, " ");
  if (p.bad()) return Text::Bad();
  if (p.value() == 0) return s;
  return Left(s, p - 1);
}

}  // namespace parlento
