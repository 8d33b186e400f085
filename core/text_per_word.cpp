#include "core/text_per_word.h"

#include <string_view>

#include "core/cp1252.h"

namespace parlento {

Text Cp(const char* utf8) { return Text(cp1252::FromUtf8(utf8)); }

namespace {
// The byte equals its upper case.
bool OwnCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  return cp1252::Upper(b) == b;
}
}  // namespace

// Read in place: the letter Mid(s, pos, 1) would give, without the texts.
Tri CapitalAt(const Text& s, const Num& pos) {
  const long long p = pos.bad() ? -1 : pos.Int();
  if (s.bad() || p < 1) return Tri::Fail();
  if (static_cast<unsigned long long>(p) > s.size()) return true;
  return OwnCapital(s.str()[static_cast<std::size_t>(p - 1)]);
}

Tri EndsWithCapital(const Text& s) {
  if (s.bad()) return Tri::Fail();
  return s.size() == 0 || OwnCapital(s.str().back());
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
