// Words that are no words: what the rules must pass through as it is.
#pragma once

#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/text.h"

namespace parlento {

// A word no Finnish ending can follow: it holds a tab or another control
// byte, a character held aside (another script, an emoji) or a mark of an
// address, a code or a sum ("www.example.com", "100%", "a@b", "€15").
namespace word_marks_detail {
// The bytes that make a word no word, by byte: the controls, the marks of
// an address, a code or a sum, and the held character's two marks.
struct NonWordBytes {
  bool is[256] = {};
  constexpr NonWordBytes() {
    for (int c = 0; c < 32; ++c) is[c] = true;
    constexpr std::string_view kMarks(".@/%#&+=_~\\<>|[]{}^*$\x80");
    for (const char c : kMarks) is[static_cast<unsigned char>(c)] = true;
    is[static_cast<unsigned char>(cp1252::kHeldOpen)] = true;
    is[static_cast<unsigned char>(cp1252::kHeldClose)] = true;
  }
};
inline constexpr NonWordBytes kNonWordBytes{};
}  // namespace word_marks_detail
inline bool HoldsNonWordMark(const Text& word) {
  // One pass over the bytes (a bad word holds none).
  for (const char c : word.str()) {
    if (word_marks_detail::kNonWordBytes.is[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

// A token of held tabs only (with the blanks held between them, "\t \t"):
// the layout of a line (a table's cell edge) that the engine holds aside
// as a word of its own. It is no word of the sentence: no article or
// preposition reads it as their noun.
inline bool TabsOnly(std::string_view token) {
  if (token.empty()) return false;
  for (std::size_t at = 0; at < token.size();) {
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(token, at, cp);
    if (len == 0 || (cp != U'\t' && cp != U' ')) return false;
    at += len;
  }
  return true;
}
inline bool TabsOnly(const Text& token) { return !token.bad() && TabsOnly(std::string_view(token.str())); }

// A slot that opens with a held tab (a tab's mark alone, or one a rule
// joined the next word to: "\t doZ").
inline bool OpensWithTab(const Text& token) {
  if (token.bad()) return false;
  char32_t cp = 0;
  return cp1252::HeldAt(token.str(), 0, cp) > 0 && (cp == U'\t' || cp == U' ');
}

// The word without its `mark`s, but for those standing between two held
// characters (a run of them too): they keep the two held runs apart, and
// taken out they joined them into one ("\"\0\"\0" lost its inner quote
// and read as one run of two NULs).
inline Text WithoutMarksApartFromHeld(const Text& word, char mark) {
  if (word.bad()) return word;
  const std::string& s = word.str();
  if (s.find(mark) == std::string::npos) return word;
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != mark) {
      out += s[i++];
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && s[end] == mark) ++end;
    if (i > 0 && s[i - 1] == cp1252::kHeldClose && end < s.size() && s[end] == cp1252::kHeldOpen) {
      out.append(s, i, end - i);
    }
    i = end;
  }
  return Text(out);
}

// A number with the per cent sign typed after it ("10%", "2.5%"): the
// sign stays as typed and an ending follows it after a colon ("10%:sta").
inline bool PercentOfNumber(const Text& word) {
  if (word.bad()) return false;
  const std::string& s = word.str();
  return s.size() >= 2 && s.back() == '%' && s[0] >= '0' && s[0] <= '9' && s[s.size() - 2] >= '0' && s[s.size() - 2] <= '9';
}

// The word ends in its own capital ("EU", "A4": a capital, a digit or a
// sign, as BeginsWithCapital(Right(word, 1)) reads it); a character held
// aside at the end (a control byte, another script: "Taloж") is none, and
// a digit or a sign after a small letter is none either: the code is
// written as typed ("v2.0.1" stays in small letters).
inline Tri EndsInOwnCapital(const Text& word) {
  if (word.bad()) return Tri::Fail();
  const std::string& s = word.str();
  if (!s.empty() && s.back() == cp1252::kHeldClose) return false;
  const auto letter = [](unsigned char c) { return cp1252::Upper(c) != cp1252::Lower(c); };
  if (!s.empty() && !letter(static_cast<unsigned char>(s.back()))) {
    for (const char ch : s) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (cp1252::Upper(c) != c) return false;
    }
  }
  return BeginsWithCapital(Right(word, 1));
}

// The word begins with a symbol held aside (a mark of the engine's own
// such as "-" or "@", a dash or a quote of the general marks, an arrow, a
// dingbat such as a heart, an emoji), which is no letter and no capital,
// unlike a held letter of another script.
inline bool BeginsWithHeldSymbol(const Text& word) {
  if (word.bad() || word.str().empty() || word.str()[0] != cp1252::kHeldOpen) return false;
  char32_t cp = 0;
  if (cp1252::HeldAt(word.str(), 0, cp) == 0) return false;
  if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'));
  return (cp >= 0x2000 && cp < 0x2C00) || cp >= 0x1F000;
}

// An English article with an apostrophe typed after it ("a'", "The'"): the
// user's word as typed, no owner's genitive and no noun of its own.
inline bool ArticleWithApostrophe(const Text& token) {
  if (token.bad() || !token.str().ends_with('\'')) return false;
  std::string word = token.str().substr(0, token.str().size() - 1);
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return word == "a" || word == "an" || word == "the";
}

// A web or e-mail address: "https://...", "www.example.com",
// "anna@example.com" (a letter or digit on both sides of the "@" and a
// stop after it).
inline bool IsWebOrMailAddress(std::string_view w) {
  if (w.find("://") != std::string_view::npos || w.substr(0, 4) == std::string_view("www.") || w.substr(0, 4) == std::string_view("WWW.")) return true;
  const auto alnum = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  const std::size_t at = w.find('@');
  return at != std::string_view::npos && at > 0 && w.find('.', at) != std::string_view::npos && alnum(w[at - 1]) &&
         at + 1 < w.size() && alnum(w[at + 1]);
}

// An abbreviation in capitals ("USA", "EU", "BBC"): no small letter, and
// it ends in a letter.
inline bool AbbreviationInCapitals(const Text& word) {
  if (word.bad() || word.str().empty()) return false;
  for (const char ch : word.str()) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (cp1252::Upper(c) != c) return false;
  }
  const unsigned char last = static_cast<unsigned char>(word.str().back());
  return cp1252::Lower(last) != last;
}

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A pair of round brackets holding only a blank, as typed ("( )", a box to
// tick): no word inside to take the blanks off, and without its blank the
// pair came out "()" (glued to a word, "( )a", it is not held whole).
inline bool HoldsBlankBrackets(std::string_view sentence) { return sentence.find("( )") != std::string_view::npos; }

// A number typed as a whole: digits, with points or commas between them
// ("5", "12.5", "1,5"); no letter, no other mark ("1.klo" is none).
inline bool IsWholeNumber(const Text& word) {
  if (word.bad() || word.str().empty() || !IsAsciiDigit(word.str().front()) || !IsAsciiDigit(word.str().back())) return false;
  for (const char c : word.str()) {
    if (!IsAsciiDigit(c) && c != '.' && c != ',') return false;
  }
  return true;
}

// A code of letters and digits that ends in a digit ("B12", "A5", "mp3"):
// ASCII letters and digits only, a letter among them.
inline bool CodeEndingInDigits(const Text& word) {
  if (word.bad() || word.str().empty() || !IsAsciiDigit(word.str().back())) return false;
  bool letter = false;
  for (const char c : word.str()) {
    const bool is_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!is_letter && !IsAsciiDigit(c)) return false;
    letter = letter || is_letter;
  }
  return letter;
}

// Whether a number read aloud ends in a word of front vowels: "yksi",
// "neljä", "viisi", "seitsemän", "yhdeksän", "kymmentä" ("90"); not
// "kaksi", "kolme", "kuusi", "kahdeksan", "nolla", "-toista" ("12"),
// "sata", "tuhat" ("100", "2000").
inline bool NumeralTakesFrontVowels(const Text& number) {
  if (number.bad()) return false;
  const std::string& s = number.str();
  if (s.empty()) return false;
  const char last = s.back();
  const char tens = s.size() >= 2 ? s[s.size() - 2] : ' ';
  if (last == '0') return s.size() >= 2 && tens >= '1' && tens <= '9';
  if (tens == '1') return false;
  return last == '1' || last == '4' || last == '5' || last == '7' || last == '9';
}

// Whether an abbreviation read letter by letter ends in a name of front
// vowels: "BBC" ("cee"), "UN" ("än"); not "USA" ("aa"), "EU" ("uu"), "YK"
// ("koo").
inline bool LetterNameTakesFrontVowels(const Text& abbreviation) {
  return std::string_view("AHKOQU\xC5").find(abbreviation.str().back()) == std::string_view::npos;
}

// The separator a hyphen taken off the start of the word after it goes
// into, the separator's own marks kept before it: " " gives " -", ") "
// gives ") -" ("talo) -"), " (" gives " (-" ("talo (-x"). A separator of
// blanks or none gives " -".
inline Text HyphenAfterSeparator(const Text& separator) {
  if (separator.bad()) return Text(" -");
  const std::string& s = separator.str();
  const std::size_t last = s.find_last_not_of(' ');
  if (last == std::string::npos) return Text(" -");
  if (last + 1 < s.size()) return Text(s.substr(0, last + 1) + " -");
  return Text(s + "-");
}

// What goes between two words a rule joins into one slot: a blank, or the
// separator between them where it holds a backslash word the split left
// there ("*1\\1 /", "2ep\\2 Tj"): the user's, which no rule translates.
inline Text JoiningBlank(const Text& separator) {
  const bool backslash_word = !separator.bad() && separator.str().find('\\') != std::string::npos;
  return backslash_word ? separator : Text(" ");
}

}  // namespace parlento
