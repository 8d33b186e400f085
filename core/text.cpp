#include "core/text.h"

#include <string_view>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "core/cp1252.h"
#include "core/text_finnish.h"
#include "core/text_index.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace parlento {
namespace {

bool IsAlnum(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  return cp1252::Lower(c) != cp1252::Upper(c) || c == 0xDF || c == 0xAA || c == 0xBA || c == 0xB5;
}

// A count or position from a number, or -1 for a bad one.
long long Count(const Num& n) { return n.bad() ? -1 : n.Int(); }

}  // namespace

namespace core {
namespace {

// n bytes at p and q are the same (a few letters of a word).
[[gnu::always_inline]] inline bool SameBytes(const char* p, const char* q, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (p[k] != q[k]) return false;
  return true;
}

#if defined(__SSE2__)
// ScanProbes over places i to `last`, sixteen or more of them: sixteen
// places are tried at once, three compares and a mask leaving only the
// places where all three bytes stand, which `rest` then checks.
template <class Rest>
[[gnu::always_inline]] inline std::size_t ScanBlocks(const char* s, std::size_t i, std::size_t last, std::size_t m,
                                                     char a, char b, char z, Rest rest) {
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  const __m128i vz = _mm_set1_epi8(z);
  // Bit j: the three bytes stand at place at + j.
  auto block = [&](std::size_t at) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + 1));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + m - 1));
    return static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(y, vb)), _mm_cmpeq_epi8(w, vz))));
  };
  for (;;) {
    // Places i to i + 15, all at or before `last`.
    for (unsigned mask = block(i); mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (rest(at)) return at;
    }
    i += 16;
    if (i > last) return std::string_view::npos;
    if (last - i < 15) {
      // The places left, in one block that ends at `last`: the places
      // before i in it were tried already.
      const std::size_t start = last - 15;
      for (unsigned mask = block(start) >> (i - start) << (i - start); mask != 0; mask &= mask - 1) {
        const std::size_t at = start + static_cast<std::size_t>(__builtin_ctz(mask));
        if (rest(at)) return at;
      }
      return std::string_view::npos;
    }
  }
}
// The same out of line: a search whose texts are mostly words (InStr)
// pays nothing on a word for the registers the blocks take.
template <class Rest>
[[gnu::noinline]] std::size_t ScanBlocksApart(const char* s, std::size_t i, std::size_t last, std::size_t m, char a,
                                              char b, char z, Rest rest) {
  return ScanBlocks(s, i, last, m, a, b, z, rest);
}
#endif

// The first place i in [from, len - m] where s[i] is a, s[i + 1] is b,
// s[i + m - 1] is z and rest(i) holds, or npos; m is at least 2. Fewer
// than sixteen places (a word, a short list) are tried one by one, more
// in blocks of sixteen (ScanBlocks), out of line where `kApart`.
template <bool kApart, class Rest>
[[gnu::always_inline]] inline std::size_t ScanProbes(const char* s, std::size_t len, std::size_t from,
                                                     std::size_t m, char a, char b, char z, Rest rest) {
  if (len < m || from > len - m) return std::string_view::npos;
  const std::size_t last = len - m;  // the last place a match can begin
  std::size_t i = from;
#if defined(__SSE2__)
  if (last - i >= 15) {
    if constexpr (kApart) return ScanBlocksApart(s, i, last, m, a, b, z, rest);
    return ScanBlocks(s, i, last, m, a, b, z, rest);
  }
#endif
  for (; i <= last; ++i)
    if (s[i + 1] == b && s[i] == a && s[i + m - 1] == z && rest(i)) return i;
  return std::string_view::npos;
}

// FindIn and FramedIn, inline in the searches of this file: most of their
// texts are words and short lists, where the call and its registers cost
// as much as the search.
[[gnu::always_inline]] inline std::size_t FindInline(std::string_view hay, std::string_view needle, std::size_t from) {
  if (from > hay.size()) return std::string_view::npos;
  if (needle.size() < 2) return hay.find(needle, from);
  const std::size_t m = needle.size();
  const char* s = hay.data();
  const char* k = needle.data();
  return ScanProbes<true>(s, hay.size(), from, m, k[0], k[1], k[m - 1],
                    [=](std::size_t at) { return m <= 3 || SameBytes(s + at + 2, k + 2, m - 3); });
}

[[gnu::always_inline]] inline bool FramedInline(std::string_view text, char open, std::string_view word, char close) {
  const std::size_t n = word.size();
  const char* s = text.data();
  if (n == 0) {
    return ScanProbes<false>(s, text.size(), 0, 2, open, close, close, [](std::size_t) { return true; }) !=
           std::string_view::npos;
  }
  const char* w = word.data();
  return ScanProbes<false>(s, text.size(), 0, n + 2, open, w[0], close,
                    [&](std::size_t at) { return SameBytes(s + at + 2, w + 1, n - 1); }) != std::string_view::npos;
}

}  // namespace

std::size_t FindIn(std::string_view hay, std::string_view needle, std::size_t from) {
  return FindInline(hay, needle, from);
}

bool FramedIn(std::string_view text, char open, std::string_view word, char close) {
  return FramedInline(text, open, word, close);
}

// Texts up to this long are joined or changed in a buffer on the stack and
// made in one piece: a short text moved from a temporary string is copied
// byte by byte, so building one and moving it in costs more than the bytes.
constexpr std::size_t kShortText = 256;

// Copies n bytes, w <= n <= 2w, as two moves of w bytes that may overlap.
template <class Word>
[[gnu::always_inline]] inline void CopyTwoWords(char* d, const char* s, std::size_t n) {
  Word x;
  Word y;
  std::memcpy(&x, s, sizeof x);
  std::memcpy(&y, s + n - sizeof y, sizeof y);
  std::memcpy(d, &x, sizeof x);
  std::memcpy(d + n - sizeof y, &y, sizeof y);
}

// Copies n bytes: one to sixteen (a word, most joined parts) in a few
// moves without a call, more by memcpy.
[[gnu::always_inline]] inline void CopyBytes(char* d, const char* s, std::size_t n) {
  if (n >= 8 && n <= 16) {
    CopyTwoWords<std::uint64_t>(d, s, n);
  } else if (n >= 4 && n < 8) {
    CopyTwoWords<std::uint32_t>(d, s, n);
  } else if (n > 0 && n < 4) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  } else if (n > 16) {
    std::memcpy(d, s, n);
  }
}

// a + b as one text.
Text Joined(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() + b.size();
  if (n > kShortText) {
    std::string r;
    r.reserve(n);
    r.append(a);
    r.append(b);
    return Text(std::move(r));
  }
  char buf[kShortText];
  CopyBytes(buf, a.data(), a.size());
  CopyBytes(buf + a.size(), b.data(), b.size());
  return Text(std::string_view(buf, n));
}

}  // namespace core

Text operator+(const Text& a, const Text& b) {
  if (a.bad() || b.bad()) return Text::Bad();
  return core::Joined(a.str(), b.str());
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
  return Text(std::string_view(s.str()).substr(0, static_cast<std::size_t>(k)));
}

Text Right(const Text& s, const Num& n) {
  long long k = Count(n);
  if (s.bad() || k < 0) return Text::Bad();
  if (static_cast<std::size_t>(k) >= s.size()) return s;
  return Text(std::string_view(s.str()).substr(s.size() - static_cast<std::size_t>(k)));
}

Text Mid(const Text& s, const Num& start) {
  long long p = Count(start);
  if (s.bad() || p < 1) return Text::Bad();
  if (static_cast<std::size_t>(p) > s.size()) return Text();
  return Text(std::string_view(s.str()).substr(static_cast<std::size_t>(p - 1)));
}

Text Mid(const Text& s, const Num& start, const Num& len) {
  long long p = Count(start);
  long long n = Count(len);
  if (s.bad() || p < 1 || n < 0) return Text::Bad();
  if (static_cast<std::size_t>(p) > s.size()) return Text();
  return Text(std::string_view(s.str()).substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n)));
}

void MidSet(Text& s, const Num& start, const Num& len, const Text& x) {
  long long p = Count(start);
  long long n = Count(len);
  if (s.bad() || x.bad() || p < 1 || n < 0 || static_cast<std::size_t>(p) > s.size()) {
    core::Failed();
    return;
  }
  const std::size_t room = s.size() - static_cast<std::size_t>(p - 1);
  const std::size_t k = std::min({static_cast<std::size_t>(n), x.size(), room});
  if (&x == &s) {
    // The text into itself: from a copy, as the bytes written may be read.
    std::string r = s.str();
    r.replace(static_cast<std::size_t>(p - 1), k, x.str(), 0, k);
    s = Text(std::move(r));
    return;
  }
  // The length stays, so the bytes are written where they stand (the code
  // history and the tags are long texts, two characters of which change):
  // what assigning the changed copy gives, its tag cleared with the change.
  std::string& r = const_cast<std::string&>(s.str());
  if (k > 0) std::memcpy(r.data() + (p - 1), x.str().data(), k);
  s.set_tag(0);
}

void MidSet(Text& s, const Num& start, const Text& x) {
  MidSet(s, start, Num(static_cast<long long>(x.size())), x);
}

Num core::InStrOf(const Num& start, const Text& hay, std::string_view needle) {
  long long p = Count(start);
  if (hay.bad() || p < 1) return Num::Bad();
  if (hay.size() == 0) return 0;
  if (static_cast<std::size_t>(p) > hay.size()) return 0;
  if (needle.size() == 0) return Num(p);
  std::size_t at = core::FindInline(hay.str(), needle, static_cast<std::size_t>(p - 1));
  return at == std::string::npos ? Num(0) : Num(static_cast<long long>(at + 1));
}

Num InStr(const Num& start, const Text& hay, const Text& needle) {
  if (needle.bad()) return Num::Bad();
  return core::InStrOf(start, hay, needle.str());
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
  // Most texts given are words: one that cannot begin a number is 0 at once.
  if (t.empty()) return Num(0);
  const char first = t[0];
  if (!(first >= '0' && first <= '9') && first != ' ' && first != '\t' && first != '-' && first != '+' && first != '.')
    return Num(0);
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
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    // A whole number (an index, a count, a code): its digits written from
    // the last, without the formatting machinery.
    const long long k = static_cast<long long>(v);
    unsigned long long u = k < 0 ? 0ULL - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    char digits[24];
    char* const end = digits + sizeof digits;
    char* p = end;
    do {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (k < 0) *--p = '-';
    return Text(std::string_view(p, static_cast<std::size_t>(end - p)));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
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

namespace {

// The lower case of the long texts lowered last: the word lists that a rule
// lowers for the test of every word (the names) are lowered once, and their
// lower case given again as a copy. A list lowered a second time gets the
// index of long lists at once, and its copies carry its tag there.
constexpr std::size_t kLongLowered = 1024;
struct Lowered {
  std::string from;
  Text lower;
  bool adopted = false;
};

// Lowers `s` in place. Sixteen bytes of small letters, digits and marks
// of ASCII are their own lower case and are passed over a block at a time:
// a long text is mostly such (a slot of words the rules joined, "house
// house ...", lowered by rule after rule for every word).
void LowerInPlace(std::string& s) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= s.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('Z' + 1)));
    // A byte past ASCII has its sign bit set, and is looked up too.
    if (_mm_movemask_epi8(_mm_or_si128(capital, v)) == 0) continue;
    for (std::size_t j = i; j < i + 16; ++j) s[j] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[j])));
  }
#endif
  for (; i < s.size(); ++i) s[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[i])));
}

Text LowerKept(const Text& s) {
  static Lowered kept[8];
  static std::size_t next = 0;
  for (Lowered& k : kept) {
    if (k.from.size() != s.size() || k.from != s.str()) continue;
    // Only a list framed by blanks is searched for words ("InList(w,
    // LCase(names))"); another long text (a slot of joined words) is
    // looked for in a list, if at all, and an index of its words is wasted.
    if (!k.adopted && k.from.front() == ' ' && k.from.back() == ' ') {
      core::AdoptLongList(k.lower);
      k.adopted = true;
    }
    return k.lower;
  }
  Lowered& k = kept[next];
  next = (next + 1) % std::size(kept);
  k.from = s.str();
  std::string r = s.str();
  LowerInPlace(r);
  k.lower = Text(std::move(r));
  k.adopted = false;
  return k.lower;
}

// A copy of s in lower or upper case; a short one made on the stack.
Text CaseCopy(const Text& s, const unsigned char (&to)[256]) {
  const std::string& t = s.str();
  if (t.size() > core::kShortText) {
    std::string r = t;
    for (char& c : r) c = static_cast<char>(to[static_cast<unsigned char>(c)]);
    return Text(std::move(r));
  }
  char buf[core::kShortText];
  // Four letters a turn: a word is a handful of them, and the loop's own
  // steps cost as much as the letters.
#pragma GCC unroll 4
  for (std::size_t i = 0; i < t.size(); ++i) buf[i] = static_cast<char>(to[static_cast<unsigned char>(t[i])]);
  return Text(std::string_view(buf, t.size()));
}

}  // namespace

Text LCase(const Text& s) {
  if (s.bad()) return s;
  if (s.size() >= kLongLowered) return LowerKept(s);
  return CaseCopy(s, cp1252::case_detail::kCase.lower);
}

Text UCase(const Text& s) {
  if (s.bad()) return s;
  return CaseCopy(s, cp1252::case_detail::kCase.upper);
}

Text LTrim(const Text& s) {
  if (s.bad()) return s;
  std::size_t b = s.str().find_first_not_of(' ');
  return b == std::string::npos ? Text() : Text(std::string_view(s.str()).substr(b));
}

Text RTrim(const Text& s) {
  if (s.bad()) return s;
  std::size_t e = s.str().find_last_not_of(' ');
  return e == std::string::npos ? Text() : Text(std::string_view(s.str()).substr(0, e + 1));
}

Text Trim(const Text& s) {
  if (s.bad()) return s;
  const std::string& t = s.str();
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return Text();
  std::size_t e = t.find_last_not_of(' ');
  return Text(std::string_view(t).substr(b, e - b + 1));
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
  s = Text(std::string_view(t).substr(b, e - b + 1));
}

Text Space(const Num& n) {
  long long k = Count(n);
  if (k < 0) return Text::Bad();
  return Text(std::string(static_cast<std::size_t>(k), ' '));
}

Text Replace(const Text& s, const Text& find, const Text& repl) {
  if (find.bad() || repl.bad()) return Text::Bad();
  return core::ReplaceOf(s, find.str(), repl.str());
}

Text core::ReplaceOf(const Text& s, std::string_view find, std::string_view repl) {
  if (s.bad()) return Text::Bad();
  if (find.size() == 0) return s;
  const std::string& t = s.str();
  std::string r;
  std::size_t pos = 0;
  for (;;) {
    std::size_t at = core::FindIn(t, find, pos);
    if (at == std::string::npos) break;
    // Room for the text once, at the first hit: a long text with many hits
    // is not grown again and again.
    if (pos == 0) r.reserve(t.size() + (repl.size() > find.size() ? t.size() / 8 : 0));
    r.append(t, pos, at - pos);
    r += repl;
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
    std::size_t at = core::FindIn(t, find.str(), from);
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

// InStr(hay, needle) > 0, without the number.
bool core::HoldsText(std::string_view hay, std::string_view needle) {
  if (hay.empty()) return false;
  if (needle.size() == 1) return std::memchr(hay.data(), needle[0], hay.size()) != nullptr;
  return core::FindInline(hay, needle, 0) != std::string_view::npos;
}

Tri Contains(const Text& hay, const Text& needle) {
  if (hay.bad() || needle.bad()) return Tri::Fail();
  return Tri(core::HoldsText(hay.str(), needle.str()));
}

Tri InList(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return Tri::Fail();
  // The long lists (names, calendar words, prepositions) are tested for
  // word after word: through an index of their words.
  if (list.size() >= core::kLongList) return core::InLongList(word, list);
  return Tri(core::FramedInline(list.str(), ' ', word.str(), ' '));
}

Tri InStarList(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return Tri::Fail();
  return Tri(core::FramedInline(list.str(), '*', word.str(), '*'));
}

Tri CharIn(const Text& ch, const Text& set) { return Contains(set, ch); }

// The endings of Finnish words (core/text_finnish.h), beside the search they
// run: an ending is looked for in a short list for nearly every word.
bool EndingIn(std::string_view w, int n, std::string_view list) {
  std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  // " " + tail + " " in the list.
  return core::FramedInline(list, ' ', tail, ' ');
}

bool EndingIn(const Text& word, int n, const Text& list) {
  if (word.bad() || list.bad()) return false;
  return EndingIn(std::string_view(word.str()), n, std::string_view(list.str()));
}

namespace {

// CharIn(Left(s, 1), "0123456789") or the same with Right, on the byte
// itself: an empty s passes.
Tri DigitAt(const Text& s, bool last) {
  if (s.bad()) return Tri::Fail();
  if (s.size() == 0) return Tri(true);
  const char c = last ? s.str().back() : s.str().front();
  return Tri(c >= '0' && c <= '9');
}

}  // namespace

Tri FirstIsDigit(const Text& s) { return DigitAt(s, false); }
Tri LastIsDigit(const Text& s) { return DigitAt(s, true); }
Tri HoldsDigit(const Text& s) {
  if (s.bad()) return Tri::Fail();
  const std::string& w = s.str();
  return Tri(std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Left(s, 1) = UCase(Left(s, 1)), on the first byte itself: an empty text
// begins with a capital and with a small letter alike.
Tri BeginsWithCapital(const Text& s) {
  if (s.bad()) return Tri::Fail();
  if (s.size() == 0) return Tri(true);
  const unsigned char first = static_cast<unsigned char>(s.str()[0]);
  return Tri(cp1252::Upper(first) == first);
}

Tri BeginsWithCapitalLetter(const Text& s) {
  if (s.bad()) return Tri::Fail();
  if (s.size() == 0) return Tri(false);
  const unsigned char first = static_cast<unsigned char>(s.str()[0]);
  return Tri(cp1252::Lower(first) != first);
}

Tri BeginsWithSmall(const Text& s) {
  if (s.bad()) return Tri::Fail();
  if (s.size() == 0) return Tri(true);
  const unsigned char first = static_cast<unsigned char>(s.str()[0]);
  return Tri(cp1252::Lower(first) == first);
}

// LCase(a) == LCase(b), byte by byte, lowering nothing into a copy.
namespace {

// Words up to this long are lowered on the stack for LCaseIn.
constexpr std::size_t kLoweredWord = 64;

}  // namespace

bool core::LowerBytesAre(const char* s, const char* lit, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (cp1252::Lower(static_cast<unsigned char>(s[i])) != static_cast<unsigned char>(lit[i])) return false;
  return true;
}

Tri LCaseIs(const Text& word, const Text& lit) {
  if (word.bad() || lit.bad()) return Tri::Fail();
  const std::string& w = word.str();
  const std::string& l = lit.str();
  return Tri(w.size() == l.size() && core::LowerBytesAre(w.data(), l.data(), w.size()));
}

namespace {

// The indexes of the long literal lists, by the list's place: a literal's
// bytes never change. Open addressing over the places; made at a list's
// first search.
struct LiteralIndex {
  const char* list = nullptr;
  std::unique_ptr<KeyIndex> index;
};
constexpr std::size_t kLiteralIndexes = 1024;  // a power of two, more than the program's long lists
LiteralIndex g_literal_indexes[kLiteralIndexes];
std::size_t g_literal_indexes_used = 0;

KeyIndex* IndexOfLiteral(const char* list, std::size_t n) {
  std::size_t i = (reinterpret_cast<std::uintptr_t>(list) >> 3) * 0x9E3779B97F4A7C15ULL >> 54;
  for (;; i = (i + 1) & (kLiteralIndexes - 1)) {
    LiteralIndex& e = g_literal_indexes[i];
    if (e.list == list) return e.index.get();
    if (e.list == nullptr) break;
  }
  // The table full (it never is): no index, the plain search.
  if (g_literal_indexes_used * 2 >= kLiteralIndexes) return nullptr;
  LiteralIndex& e = g_literal_indexes[i];
  e.list = list;
  e.index = std::make_unique<KeyIndex>(' ', ' ');
  e.index->Build(std::string(list, n));
  ++g_literal_indexes_used;
  return e.index.get();
}

}  // namespace

namespace {

// The bytes that begin and end the words of a literal list, by the list's
// place (as the indexes above): a framed word " w " found in the list
// begins with a byte that follows a blank of the list and ends with one
// that stands before a blank, whatever blanks the word holds. A byte stands
// for its bit of 64 (byte & 63): a shared bit only lets a word through to
// the search.
struct LiteralEnds {
  const char* list = nullptr;
  std::uint64_t firsts = 0;
  std::uint64_t lasts = 0;
};
constexpr std::size_t kLiteralEnds = 8192;  // a power of two, more than twice the program's literal lists
LiteralEnds g_literal_ends[kLiteralEnds];
std::size_t g_literal_ends_used = 0;
// Every byte: the table full (it never is), every word is searched.
constexpr LiteralEnds kAnyEnds{nullptr, ~std::uint64_t{0}, ~std::uint64_t{0}};

// A list met the first time: its entry made at the free place `i`.
[[gnu::noinline, gnu::cold]] const LiteralEnds& NewEndsOfLiteral(const char* list, std::size_t n, std::size_t i) {
  if (g_literal_ends_used * 2 >= kLiteralEnds) return kAnyEnds;
  LiteralEnds& e = g_literal_ends[i];
  e.list = list;
  for (std::size_t k = 0; k < n; ++k) {
    if (list[k] != ' ') continue;
    if (k + 1 < n) e.firsts |= std::uint64_t{1} << (static_cast<unsigned char>(list[k + 1]) & 63);
    if (k > 0) e.lasts |= std::uint64_t{1} << (static_cast<unsigned char>(list[k - 1]) & 63);
  }
  ++g_literal_ends_used;
  return e;
}

[[gnu::always_inline]] inline const LiteralEnds& EndsOfLiteral(const char* list, std::size_t n) {
  std::size_t i = (reinterpret_cast<std::uintptr_t>(list) >> 2) * 0x9E3779B97F4A7C15ULL >> 51;
  for (;; i = (i + 1) & (kLiteralEnds - 1)) {
    const LiteralEnds& e = g_literal_ends[i];
    if (e.list == list) return e;
    if (e.list == nullptr) return NewEndsOfLiteral(list, n, i);
  }
}

// The word may stand framed in the list by its first and last bytes.
[[gnu::always_inline]] inline bool EndsMayMatch(const LiteralEnds& e, unsigned char first, unsigned char last) {
  return (e.firsts >> (first & 63) & 1) != 0 && (e.lasts >> (last & 63) & 1) != 0;
}

}  // namespace

bool core::InShortLiteral(const char* list, std::size_t n, std::string_view word) {
  const std::size_t size = word.size();
  if (size + 2 > n) return false;
  if (size != 0 && !EndsMayMatch(EndsOfLiteral(list, n), static_cast<unsigned char>(word.front()),
                                 static_cast<unsigned char>(word.back())))
    return false;
  return core::FramedInline(std::string_view(list, n), ' ', word, ' ');
}

bool core::InIndexedLiteral(const char* list, std::size_t n, std::string_view word) {
  KeyIndex* index = n < 0xFFFFFFF0u ? IndexOfLiteral(list, n) : nullptr;
  if (index == nullptr) return core::FramedInline(std::string_view(list, n), ' ', word, ' ');
  return index->PositionOfAny(word) > 0;
}

namespace {

// LoweredIn for a word longer than the stack's buffer (rare): lowered into
// a text of its own, out of the way of the usual words.
[[gnu::noinline, gnu::cold]] bool LongWordLoweredIn(const char* list, std::size_t n, bool indexed,
                                                     const std::string& w) {
  const std::string lower = LCase(Text(w)).str();
  if (indexed) return core::InIndexedLiteral(list, n, lower);
  return core::FramedInline(std::string_view(list, n), ' ', lower, ' ');
}

}  // namespace

bool core::LoweredIn(const char* list, std::size_t n, bool indexed, const std::string& w) {
  const std::size_t size = w.size();
  if (size > kLoweredWord) [[unlikely]] return LongWordLoweredIn(list, n, indexed, w);
  // " " + word + " " cannot stand in a list shorter than that.
  if (size + 2 > n) return false;
  char buf[kLoweredWord];
  for (std::size_t i = 0; i < size; ++i) buf[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(w[i])));
  const std::string_view lower(buf, size);
  if (indexed) return InIndexedLiteral(list, n, lower);
  return core::FramedInline(std::string_view(list, n), ' ', lower, ' ');
}

bool core::LoweredInLiteral(const char* list, std::size_t n, const std::string& w) {
  const std::size_t size = w.size();
  if (size + 2 > n) return false;
  if (size != 0 && !EndsMayMatch(EndsOfLiteral(list, n), cp1252::Lower(static_cast<unsigned char>(w.front())),
                                 cp1252::Lower(static_cast<unsigned char>(w.back()))))
    return false;
  return LoweredIn(list, n, n >= kLongLiteralList, w);
}

Tri LCaseIn(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return Tri::Fail();
  const std::string& w = word.str();
  if (w.size() > kLoweredWord) return InList(LCase(word), list);
  char buf[kLoweredWord];
  for (std::size_t i = 0; i < w.size(); ++i) buf[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(w[i])));
  const std::string_view lower(buf, w.size());
  // A long list through the index of its words, as InList.
  if (list.size() >= core::kLongList) return core::InLongList(lower, list);
  return Tri(core::FramedInline(list.str(), ' ', lower, ' '));
}

Tri EqualsIgnoringCase(const Text& a, const Text& b) {
  if (a.bad() || b.bad()) return Tri::Fail();
  const std::string& x = a.str();
  const std::string& y = b.str();
  if (x.size() != y.size()) return Tri(false);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (cp1252::Lower(static_cast<unsigned char>(x[i])) != cp1252::Lower(static_cast<unsigned char>(y[i]))) {
      return Tri(false);
    }
  }
  return Tri(true);
}

}  // namespace parlento
