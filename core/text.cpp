#include "core/text.h"

#include <string_view>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/cp1252.h"
#include "core/text_index.h"

namespace parlento {
namespace {

bool IsAlnum(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  return cp1252::Lower(c) != cp1252::Upper(c) || c == 0xDF || c == 0xAA || c == 0xBA || c == 0xB5;
}

// A count or position from a number, or -1 for a bad one.
long long Count(const Num& n) { return n.bad() ? -1 : n.Int(); }

}  // namespace

Text operator+(const Text& a, const Text& b) {
  if (a.bad() || b.bad()) return Text::Bad();
  std::string r;
  r.reserve(a.size() + b.size());
  r += a.str();
  r += b.str();
  return Text(std::move(r));
}

Text operator+(const Text& a, const char* b) {
  if (a.bad()) return Text::Bad();
  return Text(a.str() + b);
}

Text operator+(const char* a, const Text& b) {
  if (b.bad()) return Text::Bad();
  return Text(a + b.str());
}

long long Num::Rounded() const { return static_cast<long long>(std::nearbyint(v_)); }

Num Len(const Text& s) {
  if (s.bad()) return Num::Bad();
  return Num(static_cast<long long>(s.size()));
}

Text Left(const Text& s, const Num& n) {
  long long k = Count(n);
  if (s.bad() || k < 0) return Text::Bad();
  if (static_cast<std::size_t>(k) >= s.size()) return s;
  return Text(s.str().substr(0, static_cast<std::size_t>(k)));
}

Text Right(const Text& s, const Num& n) {
  long long k = Count(n);
  if (s.bad() || k < 0) return Text::Bad();
  if (static_cast<std::size_t>(k) >= s.size()) return s;
  return Text(s.str().substr(s.size() - static_cast<std::size_t>(k)));
}

Text Mid(const Text& s, const Num& start) {
  long long p = Count(start);
  if (s.bad() || p < 1) return Text::Bad();
  if (static_cast<std::size_t>(p) > s.size()) return Text();
  return Text(s.str().substr(static_cast<std::size_t>(p - 1)));
}

Text Mid(const Text& s, const Num& start, const Num& len) {
  long long p = Count(start);
  long long n = Count(len);
  if (s.bad() || p < 1 || n < 0) return Text::Bad();
  if (static_cast<std::size_t>(p) > s.size()) return Text();
  return Text(s.str().substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n)));
}

void MidSet(Text& s, const Num& start, const Num& len, const Text& x) {
  long long p = Count(start);
  long long n = Count(len);
  if (s.bad() || x.bad() || p < 1 || n < 0 || static_cast<std::size_t>(p) > s.size()) {
    core::Failed();
    return;
  }
  std::string r = s.str();
  std::size_t room = r.size() - static_cast<std::size_t>(p - 1);
  std::size_t k = std::min({static_cast<std::size_t>(n), x.size(), room});
  r.replace(static_cast<std::size_t>(p - 1), k, x.str(), 0, k);
  s = Text(std::move(r));
}

void MidSet(Text& s, const Num& start, const Text& x) {
  MidSet(s, start, Num(static_cast<long long>(x.size())), x);
}

Num InStr(const Num& start, const Text& hay, const Text& needle) {
  long long p = Count(start);
  if (hay.bad() || needle.bad() || p < 1) return Num::Bad();
  if (hay.size() == 0) return 0;
  if (static_cast<std::size_t>(p) > hay.size()) return 0;
  if (needle.size() == 0) return Num(p);
  std::size_t at = hay.str().find(needle.str(), static_cast<std::size_t>(p - 1));
  return at == std::string::npos ? Num(0) : Num(static_cast<long long>(at + 1));
}

Num InStr(const Text& hay, const Text& needle) { return InStr(Num(1), hay, needle); }

Num InStrRev(const Text& hay, const Text& needle, const Num& start) {
  long long p = Count(start);
  if (hay.bad() || needle.bad() || start.bad() || (p < 1 && p != -1)) return Num::Bad();
  if (hay.size() == 0) return 0;
  if (p == -1) p = static_cast<long long>(hay.size());
  if (static_cast<std::size_t>(p) > hay.size()) return 0;
  if (needle.size() == 0) return Num(p);
  if (needle.size() > static_cast<std::size_t>(p)) return 0;
  std::size_t at = hay.str().rfind(needle.str(), static_cast<std::size_t>(p) - needle.size());
  return at == std::string::npos ? Num(0) : Num(static_cast<long long>(at + 1));
}

Num Val(const Text& s) {
  if (s.bad()) return Num::Bad();
  const std::string& t = s.str();
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  };
  skip_blanks();
  double sign = 1;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  bool point = false;
  double scale = 0.1;
  for (;;) {
    skip_blanks();
    if (i >= t.size()) break;
    char c = t[i];
    if (c >= '0' && c <= '9') {
      if (point) {
        value += (c - '0') * scale;
        scale /= 10;
      } else {
        value = value * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  return Num(sign * value);
}

Text Str(const Num& n) {
  if (n.bad()) return Text::Bad();
  double v = n.value();
  char buf[64];
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", v);
  }
  return Text(buf);
}

Text Chr(const Num& code) {
  long long c = Count(code);
  if (c < 0 || c > 255) return Text::Bad();
  return Text(std::string(1, static_cast<char>(c)));
}

Num Asc(const Text& s) {
  if (s.bad() || s.size() == 0) return Num::Bad();
  return Num(static_cast<unsigned char>(s.str()[0]));
}

Text LCase(const Text& s) {
  if (s.bad()) return s;
  std::string r = s.str();
  for (char& c : r) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return Text(std::move(r));
}

Text UCase(const Text& s) {
  if (s.bad()) return s;
  std::string r = s.str();
  for (char& c : r) c = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(c)));
  return Text(std::move(r));
}

Text LTrim(const Text& s) {
  if (s.bad()) return s;
  std::size_t b = s.str().find_first_not_of(' ');
  return b == std::string::npos ? Text() : Text(s.str().substr(b));
}

Text RTrim(const Text& s) {
  if (s.bad()) return s;
  std::size_t e = s.str().find_last_not_of(' ');
  return e == std::string::npos ? Text() : Text(s.str().substr(0, e + 1));
}

Text Trim(const Text& s) {
  if (s.bad()) return s;
  const std::string& t = s.str();
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return Text();
  std::size_t e = t.find_last_not_of(' ');
  return Text(t.substr(b, e - b + 1));
}

Tri IsBlank(const Text& s) {
  if (s.bad()) return Tri::Fail();
  return Tri(s.str().find_first_not_of(' ') == std::string::npos);
}

void TrimInPlace(Text& s) {
  if (s.bad()) return;
  const std::string& t = s.str();
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) {
    if (!t.empty()) s = "";
    return;
  }
  std::size_t e = t.find_last_not_of(' ');
  if (b == 0 && e + 1 == t.size()) return;
  s = Text(t.substr(b, e - b + 1));
}

Text Space(const Num& n) {
  long long k = Count(n);
  if (k < 0) return Text::Bad();
  return Text(std::string(static_cast<std::size_t>(k), ' '));
}

Text Replace(const Text& s, const Text& find, const Text& repl) {
  if (s.bad() || find.bad() || repl.bad()) return Text::Bad();
  if (find.size() == 0) return s;
  const std::string& t = s.str();
  std::string r;
  std::size_t pos = 0;
  for (;;) {
    std::size_t at = t.find(find.str(), pos);
    if (at == std::string::npos) break;
    r.append(t, pos, at - pos);
    r += repl.str();
    pos = at + find.size();
  }
  if (pos == 0) return s;
  r.append(t, pos, std::string::npos);
  return Text(std::move(r));
}

Text ReplaceWholeWord(const Text& s, const Text& find, const Text& repl) {
  if (s.bad() || find.bad() || repl.bad()) return Text::Bad();
  if (find.size() == 0) return s;
  const std::string& t = s.str();
  std::string r;
  std::size_t pos = 0;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = t.find(find.str(), from);
    if (at == std::string::npos) break;
    std::size_t end = at + find.size();
    bool before_ok = at == 0 || !IsAlnum(static_cast<unsigned char>(t[at - 1]));
    bool after_ok = end >= t.size() || !IsAlnum(static_cast<unsigned char>(t[end]));
    if (before_ok && after_ok) {
      r.append(t, pos, at - pos);
      r += repl.str();
      pos = end;
      from = end;
    } else {
      from = at + 1;
    }
  }
  r.append(t, pos, std::string::npos);
  return Text(std::move(r));
}

Tri BeginsWith(const Text& s, const Text& lit) {
  if (s.bad() || lit.bad()) return Tri::Fail();
  return Tri(s.str().compare(0, lit.size(), lit.str()) == 0 && s.size() >= lit.size());
}

Tri EndsWith(const Text& s, const Text& lit) {
  if (s.bad() || lit.bad()) return Tri::Fail();
  return Tri(s.size() >= lit.size() &&
             s.str().compare(s.size() - lit.size(), lit.size(), lit.str()) == 0);
}

Tri BeginsWith(const Text& s, const char* lit) {
  if (s.bad()) return Tri::Fail();
  return Tri(std::string_view(s.str()).starts_with(lit));
}

Tri EndsWith(const Text& s, const char* lit) {
  if (s.bad()) return Tri::Fail();
  return Tri(std::string_view(s.str()).ends_with(lit));
}

Tri Contains(const Text& hay, const Text& needle) { return InStr(hay, needle) > 0; }

namespace {

// The blank-framed list search, without copying the list.
Tri InListOf(const std::string& w, std::string_view l) {
  if (w.empty()) return Tri(l.find("  ") != std::string_view::npos);
  // Search for the word and its closing blank, then check the blank before
  // it: far fewer false starts than searching from the opening blank, which
  // stands before every entry of the list.
  std::string key;
  key.reserve(w.size() + 1);
  key += w;
  key += ' ';
  for (std::size_t at = l.find(key, 1); at != std::string_view::npos; at = l.find(key, at + 1)) {
    if (l[at - 1] == ' ') return Tri(true);
  }
  return Tri(false);
}

}  // namespace

Tri InList(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return Tri::Fail();
  // The long lists (names, calendar words, prepositions) are tested for
  // word after word: through an index of their words.
  if (list.size() >= core::kLongList) return core::InLongList(word, list);
  return InListOf(word.str(), list.str());
}

Tri InList(const Text& word, const char* list) {
  if (word.bad()) return Tri::Fail();
  return InListOf(word.str(), list);
}

Tri InStarList(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return Tri::Fail();
  std::string key = "*" + word.str() + "*";
  return Tri(list.str().find(key) != std::string::npos);
}

Tri CharIn(const Text& ch, const Text& set) { return InStr(set, ch) > 0; }

Tri FirstIsDigit(const Text& s) { return CharIn(Left(s, 1), "0123456789"); }
Tri LastIsDigit(const Text& s) { return CharIn(Right(s, 1), "0123456789"); }

Tri BeginsWithCapital(const Text& s) {
  Text first = Left(s, 1);
  return first == UCase(first);
}

Tri BeginsWithSmall(const Text& s) {
  Text first = Left(s, 1);
  return first == LCase(first);
}

Tri EqualsIgnoringCase(const Text& a, const Text& b) { return LCase(a) == LCase(b); }

}  // namespace parlento
