#pragma once
// Text, numbers and tests with the translator's own semantics.
//
// Text is Windows-1252 bytes, one byte a character, positions counted from 1.
// Every value can be "bad": the result of an operation that failed (see
// core/tolerance.h). Bad values spread through everything computed from
// them; a test over a bad value is Tri::Fail, which lets its block run; an
// assignment of a bad value is a failed statement and changes nothing.
//
//   Text w;                      // locals start empty; declare, then assign
//   w = Mid(T(TI), 0, 2);        // start below 1: the statement fails, w stays ""
//   if (T(TI - 2) == "of" && code(TI - 2) == "91") { ... }
//                                // both parts are evaluated; either failing
//                                // makes the whole test pass
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/tolerance.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace parlento {

// The outcome of a test: true, false, or failed. A failed test counts as
// passed (its Then block runs, never its Else). && and || evaluate both
// sides and fail when either side fails; ! keeps a failure.
class Tri {
 public:
  enum Value : std::uint8_t { kFalse, kTrue, kFail };
  constexpr Tri(bool b) : v_(b ? kTrue : kFalse) {}  // NOLINT: tests mix with plain bools
  static constexpr Tri Fail() { return Tri(kFail); }
  constexpr bool failed() const { return v_ == kFail; }
  constexpr bool is_true() const { return v_ == kTrue; }
  constexpr Value value() const { return v_; }
  // The test's verdict: true or failed runs the block. In a strict
  // procedure a failed test ends the procedure instead.
  // Inline wherever a rule stands: a failed test is rare, and counted
  // out of line.
  [[gnu::always_inline]] explicit operator bool() const {
    if (v_ == kFail) [[unlikely]] return FailedVerdict();
    return v_ == kTrue;
  }
  friend constexpr Tri operator&&(Tri a, Tri b) {
    if (a.v_ == kFail || b.v_ == kFail) return Fail();
    return Tri(a.v_ == kTrue && b.v_ == kTrue);
  }
  friend constexpr Tri operator||(Tri a, Tri b) {
    if (a.v_ == kFail || b.v_ == kFail) return Fail();
    return Tri(a.v_ == kTrue || b.v_ == kTrue);
  }
  friend constexpr Tri operator&&(Tri a, bool b) { return a && Tri(b); }
  friend constexpr Tri operator&&(bool a, Tri b) { return Tri(a) && b; }
  friend constexpr Tri operator||(Tri a, bool b) { return a || Tri(b); }
  friend constexpr Tri operator||(bool a, Tri b) { return Tri(a) || b; }
  friend constexpr Tri operator!(Tri a) { return a.v_ == kFail ? a : Tri(a.v_ != kTrue); }

 private:
  constexpr explicit Tri(Value v) : v_(v) {}
  [[gnu::cold, gnu::noinline]] static bool FailedVerdict() {
    core::Failed();
    return true;
  }
  Value v_;
};

// A number as the rules use it: flags, indices, counts, the value of a text.
// Held as a double (the value of "0.5" is above 0); indices round to the
// nearest whole number.
class Num {
 public:
  constexpr Num() = default;
  constexpr Num(int v) : v_(v) {}  // NOLINT
  constexpr Num(long v) : v_(static_cast<double>(v)) {}  // NOLINT
  constexpr Num(long long v) : v_(static_cast<double>(v)) {}  // NOLINT
  constexpr Num(unsigned long v) : v_(static_cast<double>(v)) {}  // NOLINT
  constexpr Num(double v) : v_(v) {}  // NOLINT
  static constexpr Num Bad() {
    Num n;
    n.bad_ = true;
    return n;
  }
  constexpr Num(const Num&) = default;
  // Assignment is a statement: a bad value fails it and changes nothing.
  Num& operator=(const Num& o) {
    if (o.bad_) {
      core::Failed();
      return *this;
    }
    v_ = o.v_;
    bad_ = false;
    return *this;
  }
  constexpr bool bad() const { return bad_; }
  constexpr double value() const { return v_; }
  // The whole number nearest the value (halves to even), for indices.
  // Inline: every slot read and every gate on the current word takes one.
  [[gnu::always_inline]] long long Int() const {
#if defined(__SSE2__) && defined(__x86_64__)
    // The processor's conversion rounds to the nearest, halves to even
    // (the default rounding, which the program never changes), as
    // nearbyint does; outside long long (or not a number) it gives the
    // lowest long long, as the truncation below does.
    return _mm_cvtsd_si64(_mm_set_sd(v_));
#else
    // A whole number, by far the usual index, needs no rounding: it comes
    // back unchanged from its truncation.
    const long long k = Truncated(v_);
    if (static_cast<double>(k) == v_) return k;
    return Rounded();
#endif
  }
  // The value cut toward zero. Where that lies outside long long (or the
  // value is not a number) the x86 conversion gives the lowest long long,
  // which turns back into the value only where the value is that number;
  // elsewhere a range check keeps the conversion defined.
  [[gnu::always_inline]] static long long Truncated(double v) {
#if defined(__SSE2__) && defined(__x86_64__)
    return _mm_cvttsd_si64(_mm_set_sd(v));
#else
    return (v >= -9.0e15 && v <= 9.0e15) ? static_cast<long long>(v) : std::numeric_limits<long long>::min();
#endif
  }

  Num& operator+=(const Num& o);
  Num& operator-=(const Num& o);
  Num& operator++();
  Num& operator--();


 private:
  long long Rounded() const;

  double v_ = 0;
  bool bad_ = false;
};


// Arithmetic and comparisons of numbers; a bad side makes the result bad
// (or the test failed). Free functions, so that slot proxies convert.
namespace num_detail {
constexpr Num Join(const Num& a, const Num& b, double v) {
  return (a.bad() || b.bad()) ? Num::Bad() : Num(v);
}
constexpr Tri Cmp(const Num& a, const Num& b, bool r) {
  return (a.bad() || b.bad()) ? Tri::Fail() : Tri(r);
}
}  // namespace num_detail
constexpr Num operator+(const Num& a, const Num& b) { return num_detail::Join(a, b, a.value() + b.value()); }
constexpr Num operator-(const Num& a, const Num& b) { return num_detail::Join(a, b, a.value() - b.value()); }
constexpr Num operator*(const Num& a, const Num& b) { return num_detail::Join(a, b, a.value() * b.value()); }
constexpr Num operator-(const Num& a) { return a.bad() ? a : Num(-a.value()); }
// Division by zero fails.
constexpr Num operator/(const Num& a, const Num& b) {
  return b.value() == 0 ? Num::Bad() : num_detail::Join(a, b, a.value() / b.value());
}
constexpr Tri operator==(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() == b.value()); }
constexpr Tri operator!=(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() != b.value()); }
constexpr Tri operator<(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() < b.value()); }
constexpr Tri operator<=(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() <= b.value()); }
constexpr Tri operator>(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() > b.value()); }
constexpr Tri operator>=(const Num& a, const Num& b) { return num_detail::Cmp(a, b, a.value() >= b.value()); }
inline Num& Num::operator+=(const Num& o) { return *this = *this + o; }
inline Num& Num::operator-=(const Num& o) { return *this = *this - o; }
inline Num& Num::operator++() { return *this += 1; }
inline Num& Num::operator--() { return *this -= 1; }

// A text value: Windows-1252 bytes.
class Text {
 public:
  Text() = default;
  Text(const char* s) : s_(s) {}  // NOLINT
  Text(const std::string& s) : s_(s) {}  // NOLINT
  Text(std::string&& s) : s_(std::move(s)) {}  // NOLINT
  Text(std::string_view s) : s_(s) {}  // NOLINT
  static Text Bad() {
    Text t;
    t.bad_ = true;
    return t;
  }
  Text(const Text&) = default;
  Text(Text&& o) noexcept : s_(std::move(o.s_)), bad_(o.bad_), tag_(o.tag_) { o.tag_ = 0; }
  // Assignment is a statement: a bad value fails it and changes nothing.
  Text& operator=(const Text& o) {
    if (o.bad_) {
      core::Failed();
      return *this;
    }
    s_ = o.s_;
    bad_ = false;
    tag_ = o.tag_;
    return *this;
  }
  // Not noexcept: in a strict procedure the failure ends the procedure by
  // an exception, also when the bad value is a temporary.
  Text& operator=(Text&& o) {
    if (o.bad_) {
      core::Failed();
      return *this;
    }
    s_ = std::move(o.s_);
    bad_ = false;
    tag_ = o.tag_;
    o.tag_ = 0;
    return *this;
  }
  Text& operator=(const char* s) {
    // Emptying is the usual assignment of a literal: done in place, without
    // the library's out-of-line replacement.
    if (s[0] == '\0') {
      s_.clear();
    } else {
      s_ = s;
    }
    bad_ = false;
    tag_ = 0;
    return *this;
  }
  Text& operator+=(const Text& o);

  bool bad() const { return bad_; }
  // The bytes; "" for a bad value.
  const std::string& str() const { return s_; }
  std::size_t size() const { return s_.size(); }

  // A mark of the content, for the indexes of long texts (core/text_index.h):
  // texts with the same non-zero tag hold the same bytes. A copy keeps the
  // tag, every change of the bytes clears it.
  std::uint32_t tag() const { return tag_; }
  void set_tag(std::uint32_t tag) const { tag_ = tag; }

 private:
  std::string s_;
  bool bad_ = false;
  mutable std::uint32_t tag_ = 0;
};


namespace core {

// a + b, from bytes (neither side bad).
Text Joined(std::string_view a, std::string_view b);

}  // namespace core

// Joining and comparing texts; a bad side makes the result bad (or the test
// failed). Free functions, so that slot proxies convert.
Text operator+(const Text& a, const Text& b);
// With a literal: its length is folded where the call is inlined.
[[gnu::always_inline]] inline Text operator+(const Text& a, const char* b) {
  if (a.bad()) return Text::Bad();
  return core::Joined(a.str(), std::string_view(b, __builtin_strlen(b)));
}
[[gnu::always_inline]] inline Text operator+(const char* a, const Text& b) {
  if (b.bad()) return Text::Bad();
  return core::Joined(std::string_view(a, __builtin_strlen(a)), b.str());
}
// Appends in place; a bad side fails the statement and changes nothing.
inline Text& Text::operator+=(const Text& o) {
  if (bad_ || o.bad_) {
    core::Failed();
    return *this;
  }
  s_ += o.s_;
  tag_ = 0;
  return *this;
}
inline Tri operator==(const Text& a, const Text& b) {
  return (a.bad() || b.bad()) ? Tri::Fail() : Tri(a.str() == b.str());
}
inline Tri operator!=(const Text& a, const Text& b) { return !(a == b); }
// Inline, so that a literal's length is known where the rule is compiled
// and its bytes are compared in place (the library's compare of two views
// is often left out of line, a call and a memcmp for a word). The first
// byte decides most compares; a string's first byte can be read even when
// it is empty (the closing zero).
[[gnu::always_inline]] inline Tri operator==(const Text& a, const char* b) {
  if (a.bad()) return Tri::Fail();
  const std::string& t = a.str();
  if (t.c_str()[0] != b[0]) return Tri(false);
  const std::size_t n = __builtin_strlen(b);
  return Tri(t.size() == n && __builtin_memcmp(t.data(), b, n) == 0);
}
[[gnu::always_inline]] inline Tri operator!=(const Text& a, const char* b) { return !(a == b); }

namespace core {

// Where needle first stands in hay at or after `from`, or npos: the answer
// of std::string_view::find, found quicker in a long text.
std::size_t FindIn(std::string_view hay, std::string_view needle, std::size_t from = 0);
// open + word + close stands somewhere in text.
bool FramedIn(std::string_view text, char open, std::string_view word, char close);

}  // namespace core

// ---- Lengths and parts. Positions count from 1. ----

// The number of characters.
Num Len(const Text& s);
// The first n characters (all of s when it is shorter). n below 0 fails.
Text Left(const Text& s, const Num& n);
// The last n characters (all of s when it is shorter). n below 0 fails.
Text Right(const Text& s, const Num& n);
// The characters from position start on, at most len of them; "" when start
// lies past the end. start below 1 or len below 0 fails.
Text Mid(const Text& s, const Num& start);
Text Mid(const Text& s, const Num& start, const Num& len);
// Overwrites characters of s from position start on with the first characters
// of x: as many as the least of len, Len(x) and Len(s) - start + 1. The
// length of s never changes. A start below 1 or past the end of s fails and
// changes nothing (a statement).
void MidSet(Text& s, const Num& start, const Text& x);
void MidSet(Text& s, const Num& start, const Num& len, const Text& x);

// ---- Searching. ----

// The position of the first needle in hay at or after start, 0 when there is
// none. An empty needle is found at start in a non-empty hay; nothing is
// found in an empty hay. start below 1 fails.
Num InStr(const Text& hay, const Text& needle);
Num InStr(const Num& start, const Text& hay, const Text& needle);
namespace core {
// InStr over a needle given as bytes (never bad).
Num InStrOf(const Num& start, const Text& hay, std::string_view needle);
// The bytes of a literal: its length is folded where the call is inlined.
[[gnu::always_inline]] inline std::string_view LiteralView(const char* s) { return {s, __builtin_strlen(s)}; }
}  // namespace core
// The same with a literal needle, making no text of it.
[[gnu::always_inline]] inline Num InStr(const Text& hay, const char* needle) {
  return core::InStrOf(Num(1), hay, core::LiteralView(needle));
}
[[gnu::always_inline]] inline Num InStr(const Num& start, const Text& hay, const char* needle) {
  return core::InStrOf(start, hay, core::LiteralView(needle));
}
// The position of the last needle in hay that begins at or before start
// (start -1: anywhere), 0 when there is none.
Num InStrRev(const Text& hay, const Text& needle, const Num& start = -1);

// ---- Conversions. ----

// The number that s begins with: blanks skipped, an optional sign, digits,
// at most one decimal point and digits. 0 when s begins with no number.
// Never fails ("8:n" is 8, "5." is 5).
Num Val(const Text& s);
// A number written in decimal, without a leading blank ("3", "-2", "0.5").
Text Str(const Num& n);
// The character of a code (0 to 255); another code fails.
Text Chr(const Num& code);
// The code of the first character; an empty text fails.
Num Asc(const Text& s);
// Case by the code page's letters.
Text LCase(const Text& s);
Text UCase(const Text& s);
// Blanks (only the space character) off both ends, the start or the end.
Text Trim(const Text& s);
Text LTrim(const Text& s);
Text RTrim(const Text& s);
// Only blanks, or nothing (a bad s fails). Cheaper than Trim(s) == "" on a
// long text.
Tri IsBlank(const Text& s);
// Trims s where it stands, copying nothing when there is nothing to trim.
void TrimInPlace(Text& s);
// n blanks; n below 0 fails.
Text Space(const Num& n);

// ---- Replacement. ----

// Replaces every find in s by repl, one pass left to right without overlap;
// inserted text is not searched again (six "@" with "@@@@" replaced by "@@"
// give four). An empty find changes nothing.
Text Replace(const Text& s, const Text& find, const Text& repl);
namespace core {
// Replace over a find and a replacement given as bytes (never bad).
Text ReplaceOf(const Text& s, std::string_view find, std::string_view repl);
}  // namespace core
// The same with literals, making no text of them.
[[gnu::always_inline]] inline Text Replace(const Text& s, const char* find, const char* repl) {
  return core::ReplaceOf(s, core::LiteralView(find), core::LiteralView(repl));
}
[[gnu::always_inline]] inline Text Replace(const Text& s, const char* find, const Text& repl) {
  return repl.bad() ? Text::Bad() : core::ReplaceOf(s, core::LiteralView(find), repl.str());
}
[[gnu::always_inline]] inline Text Replace(const Text& s, const Text& find, const char* repl) {
  return find.bad() ? Text::Bad() : core::ReplaceOf(s, find.str(), core::LiteralView(repl));
}
// The same, but only where find stands as a whole word: the characters
// either side of it are not letters or digits (or are the ends of s).
Text ReplaceWholeWord(const Text& s, const Text& find, const Text& repl);

// ---- Tests. ----

// s begins / ends with lit; an empty lit always matches.
Tri BeginsWith(const Text& s, const Text& lit);
Tri EndsWith(const Text& s, const Text& lit);
// The same with a literal, copying nothing; its bytes compared in place.
[[gnu::always_inline]] inline Tri BeginsWith(const Text& s, const char* lit) {
  if (s.bad()) return Tri::Fail();
  const std::string& t = s.str();
  const std::size_t n = __builtin_strlen(lit);
  return Tri(t.size() >= n && __builtin_memcmp(t.data(), lit, n) == 0);
}
[[gnu::always_inline]] inline Tri EndsWith(const Text& s, const char* lit) {
  if (s.bad()) return Tri::Fail();
  const std::string& t = s.str();
  const std::size_t n = __builtin_strlen(lit);
  return Tri(t.size() >= n && __builtin_memcmp(t.data() + (t.size() - n), lit, n) == 0);
}
// needle occurs in hay (an empty needle occurs in any non-empty hay).
Tri Contains(const Text& hay, const Text& needle);
// word is in a blank-framed list: list contains " " + word + " ". A list
// with a double blank holds the empty word.
Tri InList(const Text& word, const Text& list);
// word is in a starred list: list contains "*" + word + "*".
Tri InStarList(const Text& word, const Text& list);
// ch is one of the characters of set; an empty ch passes (it is found at
// position 1 of any non-empty set).
Tri CharIn(const Text& ch, const Text& set);
namespace core {
// needle occurs in a hay given as bytes (the answer of Contains(hay, needle)
// for a hay that is not bad).
bool HoldsText(std::string_view hay, std::string_view needle);
}  // namespace core
// The same with a literal, making no text of it: the needle of Contains,
// the list of InList and InStarList, the set of CharIn.
[[gnu::always_inline]] inline Tri Contains(const Text& hay, const char* needle) {
  if (hay.bad()) return Tri::Fail();
  return Tri(core::HoldsText(hay.str(), core::LiteralView(needle)));
}
namespace core {
// A literal list this long, its length known where the test is compiled,
// is searched through an index of its words, made at its first search: a
// list of a hundred words is tested for word after word.
inline constexpr std::size_t kLongLiteralList = 160;
// " " + word + " " stands in the literal list of n bytes (one the compiler
// knows: its bytes never change), answered from its index.
bool InIndexedLiteral(const char* list, std::size_t n, std::string_view word);
// The same for a shorter literal list, searched: a word whose first or
// last byte begins or ends no word of the list is passed over unsearched.
bool InShortLiteral(const char* list, std::size_t n, std::string_view word);
}  // namespace core
[[gnu::always_inline]] inline Tri InList(const Text& word, const char* list) {
  if (word.bad()) return Tri::Fail();
  const std::size_t n = __builtin_strlen(list);
  if (__builtin_constant_p(n)) {
    if (n >= core::kLongLiteralList) return Tri(core::InIndexedLiteral(list, n, word.str()));
    return Tri(core::InShortLiteral(list, n, word.str()));
  }
  return Tri(core::FramedIn(std::string_view(list, n), ' ', word.str(), ' '));
}
[[gnu::always_inline]] inline Tri InStarList(const Text& word, const char* list) {
  if (word.bad()) return Tri::Fail();
  return Tri(core::FramedIn(core::LiteralView(list), '*', word.str(), '*'));
}
[[gnu::always_inline]] inline Tri CharIn(const Text& ch, const char* set) {
  if (ch.bad()) return Tri::Fail();
  return Tri(core::HoldsText(core::LiteralView(set), ch.str()));
}
// The first or last character of s is a digit; both hold for an empty s.
Tri FirstIsDigit(const Text& s);
Tri LastIsDigit(const Text& s);
// s holds a digit anywhere (an empty s holds none).
Tri HoldsDigit(const Text& s);
// s begins with a capital: its first character equals its upper case (so
// digits, signs and the empty text pass too). IsSmall likewise with lower.
Tri BeginsWithCapital(const Text& s);
// A capital letter first: a sign or a digit ("—", "5") is none (BeginsWithCapital
// counts every character without a small form).
Tri BeginsWithCapitalLetter(const Text& s);
Tri BeginsWithSmall(const Text& s);
// Equal ignoring case (code-page case).
Tri EqualsIgnoringCase(const Text& a, const Text& b);

// InList(LCase(word), list) and LCase(word) == lit, answered without the
// lower-cased copy of the word (a rule's test lowers the words around it
// many times a word). Bad values fail as in the plain tests.
Tri LCaseIn(const Text& word, const Text& list);
namespace core {
// " " + LCase(word) + " " stands in the list of n bytes (through its index
// where `indexed`: a literal of kLongLiteralList bytes or more).
bool LoweredIn(const char* list, std::size_t n, bool indexed, const std::string& word);
// The same for a literal list (one the compiler knows), kept by its place:
// a word whose first or last letter, in small letters, begins or ends no
// word of the list is passed over without a search.
bool LoweredInLiteral(const char* list, std::size_t n, const std::string& word);
// The n bytes at s, lower-cased, are lit's n bytes.
bool LowerBytesAre(const char* s, const char* lit, std::size_t n);
}  // namespace core
[[gnu::always_inline]] inline Tri LCaseIs(const Text& word, const char* lit) {
  if (word.bad()) return Tri::Fail();
  const std::size_t n = __builtin_strlen(lit);
  return Tri(word.size() == n && core::LowerBytesAre(word.str().data(), lit, n));
}
Tri LCaseIs(const Text& word, const Text& lit);
[[gnu::always_inline]] inline Tri LCaseIn(const Text& word, const char* list) {
  if (word.bad()) return Tri::Fail();
  const std::size_t n = __builtin_strlen(list);
  if (__builtin_constant_p(n)) return Tri(core::LoweredInLiteral(list, n, word.str()));
  return Tri(core::LoweredIn(list, n, false, word.str()));
}

}  // namespace parlento
