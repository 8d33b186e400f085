// The translation driver: one call of TranslateText is one run. It sets the
// run up, splits the text into sentences, translates them one by one and
// leaves the translations in TargetSentences for WriteTranslation.
#include "engine/driver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/held_apart.h"
#include "core/files.h"
#include "core/window.h"
#include "core/word_list.h"
#include "core/word_marks.h"
#include "engine/post_edit.h"
#include "engine/procedures.h"
#include "engine/sentence_state.h"
#include "engine/stop_abbreviations.h"

namespace parlento {

namespace {

// The number of the run's target-word file.
constexpr int kTargetWordFile = 47;

bool g_run_in_progress = false;

// Clears the run's own guard however the run ends.
class RunGuard {
 public:
  RunGuard() { g_run_in_progress = true; }
  ~RunGuard() { g_run_in_progress = false; }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
};

// The per-run state. The translation group is reset whole; the sentence
// arrays and their count are kept, since a look-up run leaves them as the
// last translation made them (a translation replaces them by its split).
void ResetRunValues() {
  TextArray kept_sources = SourceSentences;
  TextArray kept_targets = TargetSentences;
  Num kept_count;
  kept_count = SentenceCount;
  ResetTranslationState();
  SourceSentences = kept_sources;
  TargetSentences = kept_targets;
  SentenceCount = kept_count;
  TargetIndex = 0;
  PluralNounIndex = 0;
  InterruptFlag = 0;
  RunningFlag = 1;
}

// The per-sentence state: the sentence group, except the values that a
// sentence carries over from the one before.
void ResetSentenceValues() {
  sentence::OpeningMarks = "";
  sentence::ShoutedSentence = 0;
  Num previous_tense, source_index, capitalised, clause_sum, dash_index;
  Text previous_form, result;
  previous_tense = PreviousTense;
  dash_index = DashTokenIndex;
  result = SentenceResult;
  source_index = SourceIndex;
  capitalised = CapitalisedInSentence;
  clause_sum = ClauseClassSum;
  previous_form = PreviousLookedUpForm;
  ResetSentenceState();
  PreviousTense = previous_tense;
  SourceIndex = source_index;
  CapitalisedInSentence = capitalised;
  ClauseClassSum = clause_sum;
  PreviousLookedUpForm = previous_form;
  DashTokenIndex = dash_index;
  SentenceResult = result;
  LookUpResultLine = "";
  PreferNounSense = 0;
  PreferVerbSense = 0;
}

// A sentence without a single letter or digit: nothing in it to translate
// (a run of held characters of other scripts counts as words).
bool NothingToTranslate(const Text& sentence) {
  return !sentence.bad() && !cp1252::HasWordCharacter(sentence.str());
}

}  // namespace

bool RunInProgress() { return g_run_in_progress; }

namespace {

bool Digit(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// A held character (another script, a control byte) ends at s[last].
bool HeldEndsAt(const std::string& s, std::size_t last) {
  if (s[last] != cp1252::kHeldClose) return false;
  for (std::size_t len = 3; len <= 10 && len <= last + 1; ++len) {
    char32_t cp = 0;
    if (cp1252::HeldAt(s, last + 1 - len, cp) == len) return true;
  }
  return false;
}

// A last word whose inner full stops are part of it: one between two
// digits ("2.0", "1.5.2020"), one with two letters or digits on either
// side ("example.com", "page.html"), or one beside a held character
// ("ab\0.x" lost its stop); not those of "t.v." or "e.g".
}  // namespace

bool KeepsInnerStops(const Text& word) {
  if (word.bad()) return false;
  const std::string& s = word.str();
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] != '.') continue;
    if (Digit(s, i - 1) && Digit(s, i + 1)) return true;
    char32_t cp = 0;
    if (HeldEndsAt(s, i - 1) || cp1252::HeldAt(s, i + 1, cp) > 0) return true;
    const auto letter = [&](std::size_t k) { return k < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[k])); };
    if (i >= 2 && letter(i - 1) && letter(i - 2) && letter(i + 1) && letter(i + 2)) return true;
    // Only letters standing one by one between the stops make a dotted
    // abbreviation ("t.v.", "e.g"): a stop beside a longer part, or beside
    // a digit, is the user's ("x.an" gave "Xa", "v.1990" "v1990").
    if (letter(i - 1) && letter(i + 1) && (Digit(s, i - 1) || Digit(s, i + 1) || (i >= 2 && letter(i - 2)) || letter(i + 2))) {
      return true;
    }
  }
  return false;
}

// A last word with a full stop glued before a bracket, a double quote or a
// hyphen ("x.[n", "a.-b", "a.\x94b"): no stop of an abbreviation ("t.v."),
// but one the user typed, which stays ("x.[n" gave "X[n", "a.-b" was read
// as "ab").
bool StopBeforeMark(const Text& word) {
  if (word.bad()) return false;
  const std::string& s = word.str();
  for (std::size_t at = s.find('.'); at != std::string::npos && at + 1 < s.size(); at = s.find('.', at + 1)) {
    if (at > 0 && std::string_view("()[]{}\"\x93\x94\xAB\xBB\x84-\x96\x97").find(s[at + 1]) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

bool IsClockTimeStop(const std::string& s, std::size_t i) {
  // The minutes: two digits, then no digit and no further ".5" or ":5".
  if (!Digit(s, i + 1) || !Digit(s, i + 2) || Digit(s, i + 3)) return false;
  if (i + 4 < s.size() && (s[i + 3] == '.' || s[i + 3] == ':' || s[i + 3] == ',') && Digit(s, i + 4)) return false;
  // The hour: one or two digits, not part of a longer number, a date or a
  // version ("1.12.30", "v2.10.15").
  if (i == 0 || !Digit(s, i - 1)) return false;
  std::size_t start = i - 1;
  if (start > 0 && Digit(s, start - 1)) --start;
  if (start > 0) {
    const char before = s[start - 1];
    if (Digit(s, start - 1) || before == '.' || before == ':' || before == ',') return false;
  }
  // A sum of money is no clock time: "$12.50", or 12.50 with the euro, pound
  // or yen sign before or after it.
  const std::string_view currency = "$\200\243\245";
  if (start > 0 && currency.find(s[start - 1]) != std::string_view::npos) return false;
  std::size_t after = i + 3;
  if (after < s.size() && s[after] == ' ') ++after;
  if (after < s.size() && currency.find(s[after]) != std::string_view::npos) return false;
  const int hour = std::stoi(s.substr(start, i - start));
  const int minutes = (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
  return hour <= 24 && minutes <= 59;
}

Text ClockTimesWithPoint(const Text& word) {
  if (word.bad() || word.str().find(':') == std::string::npos) return word;
  std::string s = word.str();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && IsClockTimeStop(s, i)) s[i] = '.';
  }
  return Text(std::move(s));
}

namespace {

bool AsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool AsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A word that is an address or a name of a file, passed over whole: one
// with "://", one beginning "www.", an e-mail address, and "example.com",
// "page.html", "file2.txt" (a dot between two letters-or-digits each side,
// a letter among them, the end in small letters or digits).
// Every word IsCode takes holds one of these bytes ("www." and "://" a
// ".", paths a "/", addresses an "@", key combinations a "+"): a word
// without any is passed over without the test.
constexpr std::string_view kCodeBytes = "./@+";
// A test of a byte made a table by byte, for the walks over the whole text.
template <class Test>
constexpr std::array<bool, 256> ByteTable(Test test) {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = test(static_cast<unsigned char>(c));
  return table;
}
// The same as a table by byte, asked once for every byte of the text.
constexpr auto kIsCodeByte =
    ByteTable([](unsigned char c) { return kCodeBytes.find(static_cast<char>(c)) != std::string_view::npos; });

bool IsCode(std::string_view w) {
  if (IsWebOrMailAddress(w)) return true;
  // A path from the home folder or the current one: "~/koti", "./run.sh",
  // "../data".
  for (const std::string_view start : WORDS("~/", "./", "../")) {
    if (w.size() > start.size() && w.substr(0, start.size()) == start) return true;
  }
  // A number written with a leading point (".5", ".25"): the split took the
  // point for a sentence's mark and the blank before it was lost ("on5").
  if (w.size() >= 2 && w[0] == '.' &&
      std::all_of(w.begin() + 1, w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  // A key combination: a modifier key, a "+" and a key ("Ctrl+C",
  // "Alt+F4", "Ctrl+Shift+T").
  if (const std::size_t plus = w.find('+'); plus != std::string_view::npos && plus + 1 < w.size()) {
    std::string modifier(w.substr(0, plus));
    for (char& c : modifier) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    for (const std::string_view key : WORDS("ctrl", "alt", "shift", "cmd", "fn", "win", "meta", "super", "option")) {
      if (modifier == key) return true;
    }
  }
  for (std::size_t i = 2; i + 2 < w.size() + 1 && i < w.size(); ++i) {
    if (w[i] != '.' || !AsciiAlnum(w[i - 1]) || !AsciiAlnum(w[i - 2])) continue;
    std::size_t end = i + 1;
    bool letter = AsciiLetter(w[i - 1]) || AsciiLetter(w[i - 2]);
    while (end < w.size() && ((w[end] >= 'a' && w[end] <= 'z') || (w[end] >= '0' && w[end] <= '9'))) {
      letter = letter || AsciiLetter(w[end]);
      ++end;
    }
    const bool ends = end == w.size() || w[end] == '/' || w[end] == '?' || w[end] == '#' || w[end] == ':' ||
                      w[end] == '.' || w[end] == '@';
    if (end - i - 1 >= 2 && letter && ends) return true;
    // A file name whose extension is in capitals ("kuva.JPG", "IMG_01.PNG").
    std::size_t caps = i + 1;
    while (caps < w.size() && ((w[caps] >= 'A' && w[caps] <= 'Z') || (w[caps] >= '0' && w[caps] <= '9'))) ++caps;
    if (caps == w.size() && caps - i - 1 >= 2 && caps - i - 1 <= 4 && AsciiLetter(w[i + 1]) &&
        ((w[i - 1] >= 'a' && w[i - 1] <= 'z') || AsciiDigit(w[i - 1]))) {
      return true;
    }
  }
  return false;
}

}  // namespace
namespace lexicon {
bool FormPresent(std::string_view form);  // lexicon/lexicon.h, whose file numbers clash with this file's
}  // namespace lexicon
namespace {

// "v2.0.1 on uusi." gives "v2.0.1 is new.", not "V2.0.1" (post_edit.h).
bool OpensWithTypedCodeOf(const Text& result, const Text& source) {
  if (result.bad() || source.bad()) return false;
  const std::string& r = result.str();
  const std::size_t end = r.find(' ');
  const std::string_view word = std::string_view(r).substr(0, end);
  if (word.empty() || !std::any_of(word.begin(), word.end(), [](char c) { return AsciiDigit(c); }) ||
      !std::any_of(word.begin(), word.end(), [](char c) { return AsciiLetter(c); })) {
    return false;
  }
  const std::string_view typed(source.str());
  return typed.starts_with(word) && (typed.size() == word.size() || !AsciiAlnum(typed[word.size()]));
}

// Three letters or more glued to a number, the letters no word the
// dictionary holds (in English three letters always): a code ("abc123",
// "xyz99"), where "sivu3" and "klo12" are a word and a number that the
// sentence's clean-up sets apart.
bool LettersGluedToANumber(std::string_view w) {
  std::size_t letters = 0;
  while (letters < w.size() && AsciiLetter(w[letters])) ++letters;
  if (letters < 3 || letters == w.size()) return false;
  if (!std::all_of(w.begin() + static_cast<std::ptrdiff_t>(letters), w.end(), [](char c) { return AsciiDigit(c); })) return false;
  // (Three letters are a word only in Finnish: "klo12" is "klo 12".)
  const bool from_finnish = !ModeString.bad() && !ModeString.str().empty() && ModeString.str().back() == 'E';
  if (letters == 3 && !from_finnish) return true;
  std::string word(w.substr(0, letters));
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return !lexicon::FormPresent(word);
}

// A word whose shape makes it a name or a code the user typed as it must
// stay, held whole like an address: a hexadecimal literal ("0xFF"), a word
// with a capital after a small letter ("iPhone", "eBay", "myVar",
// "McDonald's"), a Roman numeral ("XIV"), a part of letters and digits mixed more than once
// ("a1b2c3d", the groups of "550e8400-e29b-41d4-..."), and a version with
// a tag ("10.4.3-beta"). ASCII only: a Finnish word is none of these.
bool IsShapeCode(std::string_view w) {
  if (w.size() < 2 || !AsciiAlnum(w[0])) return false;
  // Every shape below needs an ASCII capital or a digit (the hexadecimal
  // "0x", the Roman numeral's capitals, the capital of "iPhone", the
  // digits of a mixed part or of a number glued on): most words, in small
  // letters only, are passed over in one look at their bytes.
  if (std::none_of(w.begin(), w.end(), [](char c) { return AsciiDigit(c) || (c >= 'A' && c <= 'Z'); })) return false;
  if (w.size() >= 3 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X')) {
    if (std::all_of(w.begin() + 2, w.end(), [](char c) {
          return AsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        })) {
      return true;
    }
  }
  // A Roman numeral in capitals ("XIV", "II"): its letters are no word.
  if (std::all_of(w.begin(), w.end(), [](char c) { return std::string_view("IVXLCDM").find(c) != std::string_view::npos; })) {
    return true;
  }
  bool camel = false;
  int changes = 0;      // letter-to-digit changes inside the current part
  bool mixed = false;   // a part that changed twice or more
  for (std::size_t k = 0; k < w.size(); ++k) {
    const char c = w[k];
    if (c == '-') {
      changes = 0;
      continue;
    }
    if (c == '\'' && k > 0 && k + 1 < w.size()) continue;
    if (!AsciiAlnum(c)) return false;
    if (k == 0 || !AsciiAlnum(w[k - 1])) continue;
    const char b = w[k - 1];
    // A capital after a small letter and before two more ("iPhone",
    // "eBay"): "tH" or "sKe" is a slip of the shift key, not a name.
    if (b >= 'a' && b <= 'z' && c >= 'A' && c <= 'Z' && k + 2 < w.size() && w[k + 1] >= 'a' && w[k + 1] <= 'z' &&
        w[k + 2] >= 'a' && w[k + 2] <= 'z') {
      camel = true;
    }
    if (AsciiDigit(b) != AsciiDigit(c) && ++changes >= 2) mixed = true;
  }
  return camel || mixed || LettersGluedToANumber(w);
}

// A word of marks the user typed as a mark of their own, held whole: a run
// of hyphens ("--"), an ellipsis sign, a doubled comma
// or semicolon. The split read "--" as one hyphen, "…" as a stop.
bool IsMarkRun(std::string_view w) {
  if (w.empty()) return false;
  if (w == std::string_view("\x85")) return true;
  if (w.size() < 2) return false;
  const char c = w[0];
  if (c != '-' && c != ',' && c != ';' && c != '\x85') return false;
  return std::all_of(w.begin(), w.end(), [c](char d) { return d == c; });
}

// The length of a run of marks (IsMarkRun) that opens `w`, where the rest
// of it is the sentence's own marks ("--.", ",,!", ";;?"), or 0: the run is
// the user's mark, held whole, and the marks after it the sentence's. (The
// whole word is no run, and the split kept one hyphen of "--.".)
std::size_t MarkRunBeforeStops(std::string_view w) {
  if (w.size() < 3) return 0;
  const char c = w[0];
  if (c != '-' && c != ',' && c != ';') return 0;
  std::size_t run = 0;
  while (run < w.size() && w[run] == c) ++run;
  if (run < 2 || run == w.size()) return 0;
  static constexpr std::string_view kStops(".!?,;:");
  const bool stops = std::all_of(w.begin() + static_cast<std::ptrdiff_t>(run), w.end(),
                                 [c](char d) { return d != c && kStops.find(d) != std::string_view::npos; });
  return stops ? run : 0;
}

// An empty pair of quotes standing as a word ("\"\"", "\x94\x94", "\xAB\xBB"):
// a mark of the user's, held whole; the split set its two quotes apart
// ("Talo \x94\x94 on iso." gave "House \x94 \x94 is big.").
bool IsEmptyQuotes(std::string_view w) {
  constexpr std::string_view kQuotes("\"'\x84\x8B\x91\x92\x93\x94\x9B\xAB\xBB");
  return w.size() == 2 && kQuotes.find(w[0]) != std::string_view::npos && kQuotes.find(w[1]) != std::string_view::npos;
}

// "10.4.3-beta", "2.0.1+build5": digits and points, then a tag.
bool IsTaggedVersion(std::string_view w) {
  std::size_t k = 0;
  int points = 0;
  while (k < w.size() && (AsciiDigit(w[k]) || (w[k] == '.' && k > 0 && AsciiDigit(w[k - 1])))) points += w[k++] == '.';
  if (points == 0 || k == 0 || !AsciiDigit(w[k - 1]) || k + 1 >= w.size() || (w[k] != '-' && w[k] != '+')) return false;
  return std::all_of(w.begin() + static_cast<std::ptrdiff_t>(k) + 1, w.end(),
                     [](char c) { return AsciiAlnum(c) || c == '.' || c == '-'; });
}

// The end of a tag of bracket markup at text[at] ("[i]", "[/b]",
// "[url=x]", "[quote]"): "[", perhaps "/", one to six small letters,
// perhaps "=" and a value without blanks, "]"; 0 when none is there.
std::size_t BracketTagEnd(std::string_view text, std::size_t at) {
  std::size_t k = at + 1;
  if (k < text.size() && text[k] == '/') ++k;
  const std::size_t letters = k;
  while (k < text.size() && text[k] >= 'a' && text[k] <= 'z' && k - letters < 7) ++k;
  if (k == letters || k - letters > 6 || k >= text.size()) return 0;
  if (text[k] == '=') {
    while (k < text.size() && text[k] != ']' && text[k] != ' ' && text[k] != '\r' && text[k] != '\n') ++k;
  }
  if (k >= text.size() || text[k] != ']') return 0;
  // A tag opens or closes markup: one glued to a word or another tag, or
  // one that closes; a bracketed letter between blanks ("kohta [a]") is a
  // note of the text.
  const bool closing = text[at + 1] == '/';
  const bool glued = k + 1 < text.size() && text[k + 1] != ' ' && text[k + 1] != '\r' && text[k + 1] != '\n';
  return closing || glued ? k + 1 : 0;
}

// The end of a stretch of code that starts at text[at]: a backquote up to
// the next one on its line ("`ls -la`"), or a markup tag ("<b>", "</b>",
// "<a href=x>": a letter after "<" or "</", no other "<" before its ">").
// 0 when none starts there.
constexpr bool WordEnd(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The end of an empty pair of brackets at text[at], blanks inside and all
// ("[ ]", "( )", "{}"), or 0: a mark of the user's (a box to tick), held
// whole; the split took its closing bracket for the next word's ("[ ]
// talo" gave "[ House").
std::size_t EmptyBracketsEnd(std::string_view text, std::size_t at) {
  const char c = text[at];
  const char close = c == '[' ? ']' : c == '(' ? ')' : '}';
  std::size_t k = at + 1;
  while (k < text.size() && text[k] == ' ') ++k;
  if (k >= text.size() || text[k] != close) return 0;
  // Glued to a word ("f()", "()x") it is the word's.
  if ((at > 0 && !WordEnd(text[at - 1])) || (k + 1 < text.size() && cp1252::IsWordByte(static_cast<unsigned char>(text[k + 1])))) {
    return 0;
  }
  return k + 1;
}

std::size_t CodeSpanEnd(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '(' || c == '{') return EmptyBracketsEnd(text, at);
  if (c == '[') {
    if (const std::size_t end = EmptyBracketsEnd(text, at)) return end;
    return BracketTagEnd(text, at);
  }
  if (c != '`' && c != '<') return 0;
  // "</b>", and "<?xml ...?>", "<!-- ... -->", "<!DOCTYPE ...>".
  const bool marked = at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '?' || text[at + 1] == '!');
  const std::size_t letter = at + (marked ? 2 : 1);
  if (c == '<' && (letter >= text.size() || !(AsciiLetter(text[letter]) || text[letter] == '-'))) return 0;
  for (std::size_t k = at + 1; k < text.size(); ++k) {
    const char e = text[k];
    if (e == '\r' || e == '\n' || (c == '<' && e == '<')) return 0;
    if ((c == '`' && e == '`' && k > at + 1) || (c == '<' && e == '>')) return k + 1;
  }
  return 0;
}

constexpr auto kOpensBracket = ByteTable([](unsigned char c) { return c == '(' || c == '[' || c == '{'; });
constexpr auto kAnyBracket =
    ByteTable([](unsigned char c) { return std::string_view("()[]{}").find(static_cast<char>(c)) != std::string_view::npos; });

// A word with a bracket opening inside it, after a letter or digit
// ("f(x)", "arr[0]", "auto(t)", "a{b", "a]n"): a code or a notation the rules
// cannot read, held whole up to the brackets that close inside the word;
// read as a word, its bracket was dropped and the rest looked up ("a(n"
// gave "Ouch", "nak{uu" "Bung"). `first` and `last` bound the word within
// its marks (CodeBounds); the end of the held part, or 0 when none is
// there.
std::size_t BracketInsideWordEnd(std::string_view w, std::size_t first, std::size_t last) {
  std::size_t k = first + 1;
  // (A tag of bracket markup glued to its word, "iso[/i]", is markup.) A
  // closing bracket between two letters or digits ("a]n") is inside too.
  const auto word_byte = [&](std::size_t j) { return j < w.size() && cp1252::IsWordByte(static_cast<unsigned char>(w[j])); };
  const auto closes_inside = [&](std::size_t j) {
    return (w[j] == ')' || w[j] == ']' || w[j] == '}') && word_byte(j + 1);
  };
  while (k < last && !((kOpensBracket[static_cast<unsigned char>(w[k])] || closes_inside(k)) && word_byte(k - 1) &&
                       BracketTagEnd(w, k) == 0)) {
    ++k;
  }
  if (k >= last) return 0;
  // The brackets CodeBounds left outside that close one opened inside.
  int open = 0;
  for (std::size_t j = first; j < last; ++j) {
    if (kOpensBracket[static_cast<unsigned char>(w[j])]) ++open;
    if (w[j] == ')' || w[j] == ']' || w[j] == '}') --open;
  }
  while (open > 0 && last < w.size() && (w[last] == ')' || w[last] == ']' || w[last] == '}')) {
    ++last;
    --open;
  }
  return last;
}

// Where the code inside a blank-delimited word lies: marks around it
// (brackets, quotes, a full stop or comma after it) stay outside.
void CodeBounds(std::string_view w, std::size_t& first, std::size_t& last) {
  first = 0;
  last = w.size();
  while (first < last && std::string_view("(\"'[<\x91\x92\x93\x94\xAB\xBB").find(w[first]) != std::string_view::npos) ++first;
  while (last > first && std::string_view(".,;:!?)\"']>\x91\x92\x93\x94\xAB\xBB").find(w[last - 1]) != std::string_view::npos) --last;
}


constexpr unsigned char kEnDashByte = 0x96;
constexpr unsigned char kSoftHyphenByte = 0xAD;
constexpr unsigned char kEmDashByte = 0x97;
constexpr unsigned char kEllipsisByte = 0x85;

// A control character other than a line break or a tab (NUL, a bell, DEL,
// the page's undefined bytes): nothing to translate, so it is held like a
// character of another script; bare, the rules split words at it ("Talo\0on
// iso." came out "Talo\0o's big.").
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x90;
}

// A byte HoldEngineMarks copies as it is wherever it stands: printable
// ASCII other than the engine's own marks ("@", "*", "^", and "|", which the split
// reads as a sentence end or a colon) and the slash,
// and the letters and signs of the upper half other than 0xFB and 0xFF
// and 0xDB, the capital of 0xFB: lowered in a word, a typed "\xDB" became
// the range mark, which the rules write as a hyphen ("\xDC\xDB\xDB\xD3"
// gave "\xDC-\xD3").
// (Held bytes, the controls, the tab and the dashes all lie outside.)
constexpr unsigned char kRangeMarkCapitalByte = 0xDB;
constexpr bool PlainByteUncached(unsigned char c) {
  if (c >= 0x20 && c < 0x7F) return c != '@' && c != '*' && c != '^' && c != '/' && c != '|';
  return c >= 0xA0 && c != 0xFB && c != 0xFF && c != kRangeMarkCapitalByte && c != kSoftHyphenByte;
}
constexpr auto kPlainBytes = ByteTable(PlainByteUncached);
inline bool PlainByte(unsigned char c) { return kPlainBytes[c]; }

// WordEnd and PlainByte (without a backquote or "<", which may open code)
// as tables by byte, for the walk over the whole text.
constexpr auto kEndsWord = ByteTable([](unsigned char c) { return WordEnd(static_cast<char>(c)); });
constexpr auto kPlainGoesOn =
    ByteTable([](unsigned char c) { return PlainByteUncached(c) && c != '`' && c != '<' && c != '[' && c != '(' && c != '{'; });

}  // namespace

std::string HoldEngineMarks(const std::string& text) {
  const auto* const t = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  // Holds text[from, to) whole; a character already held (another script)
  // stays one held character.
  // A word of two letters or digits or more begins at text[k] (forwards)
  // or ends at text[k] (backwards).
  const auto word_at = [&](std::size_t k) { return k < n && cp1252::IsWordByte(t[k]); };
  const auto word_after = [&](std::size_t k) { return word_at(k) && word_at(k + 1); };
  const auto word_before = [&](std::size_t k) { return k >= 2 && word_at(k - 1) && word_at(k - 2); };
  // The marks closing a word end at text[k]: "huomenna..." before an emoji
  // glued to it. Left glued, the stops were read inside the word, which was
  // copied untranslated ("N\xE4hd\xE4\xE4n huomenna...\U0001F60A" gave
  // "Let's see huomenna.\U0001F60A").
  const auto closing_marks_before = [&](std::size_t k) {
    std::size_t j = k;
    while (j > 0 && (t[j - 1] == '.' || t[j - 1] == ',' || t[j - 1] == ';' || t[j - 1] == ':' || t[j - 1] == kEllipsisByte)) --j;
    return j < k && word_before(j);
  };
  // Holds text[from, to) whole; a character already held (another script)
  // stays one held character. With `apart`, the span is set apart from a
  // word glued to it ("<b>Talo", "iso</b>"), so that the word is read and
  // translated as a word of its own; the release takes the blanks away.
  const auto hold_span = [&](std::size_t from, std::size_t to, bool apart = false) {
    const std::string_view span(text.data(), to);
    // (A tag is set apart from a mark glued to it too: "pieni.</p>".)
    const bool before = apart && from > 0 && !WordEnd(text[from - 1]) && (word_before(from) || text[from - 1] != '>');
    const bool after = apart && to < n && !WordEnd(text[to]) && (word_after(to) || text[to] != '<');
    for (std::size_t k = from; k < to;) {
      char32_t cp = 0;
      std::size_t len = cp1252::HeldAt(span, k, cp);
      if (len == 0) {
        cp = cp1252::ToUnicode(static_cast<unsigned char>(span[k]));
        len = 1;
      }
      const bool first = k == from;
      const bool last = k + len == to;
      if ((before && first) || (after && last)) {
        out += cp1252::HeldApart(cp, before && first, after && last);
      } else if (len > 1) {
        out.append(span.substr(k, len));
      } else {
        out += cp1252::Held(cp);
      }
      k += len;
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    // A tab with blanks or tabs beside it ("\t \tx", "  \t", an
    // indentation) is one held mark with them, set apart as a whole: set
    // apart alone, each tab took blanks of the engine's own beside it, which
    // the sentence made single with the user's ("\t \tx" came back
    // "\t\tX") or put back elsewhere as a run of its own ("\t~\t iso." gave
    // "\t ~\tbig.").
    if (text[i] == ' ' || text[i] == '\t') {
      std::size_t end = i;
      bool tab = false;
      for (; end < n && (text[end] == ' ' || text[end] == '\t'); ++end) tab = tab || text[end] == '\t';
      if (tab && end > i + 1) {
        out += cp1252::HeldApart(static_cast<unsigned char>(text[i]), true, false);
        for (++i; i + 1 < end; ++i) out += cp1252::Held(static_cast<unsigned char>(text[i]));
        out += cp1252::HeldApart(static_cast<unsigned char>(text[i]), false, true);
        i = end;
        continue;
      }
    }
    // Code in backquotes ("`ls -la`") and a markup tag ("<b>", "</a>") are
    // held whole, blanks and all.
    if (const std::size_t end = CodeSpanEnd(text, i)) {
      hold_span(i, end, text[i] != '`');
      i = end;
      continue;
    }
    // An address or a file name is held whole.
    if (i == 0 || WordEnd(text[i - 1])) {
      std::size_t end = i;
      bool may_be_code = false;
      bool bracket = false;
      for (; end < n && !kEndsWord[t[end]]; ++end) {
        may_be_code = may_be_code || kIsCodeByte[t[end]];
        bracket = bracket || kAnyBracket[t[end]];
      }
      const std::string_view word(text.data() + i, end - i);
      std::size_t first = 0, last = 0;
      CodeBounds(word, first, last);
      const std::string_view inner = word.substr(first, last - first);
      if (bracket && last > first) {
        if (const std::size_t code_end = BracketInsideWordEnd(word, first, last)) {
          out.append(word.substr(0, first));
          hold_span(i + first, i + code_end);
          i += code_end;
          continue;
        }
      }
      if (IsMarkRun(word) || IsEmptyQuotes(word)) {
        hold_span(i, end);
        i = end;
        continue;
      }
      if (const std::size_t run = MarkRunBeforeStops(word)) {
        hold_span(i, i + run);
        i += run;
        continue;
      }
      // Hyphens standing apart, one blank between them ("- - -"): a mark of
      // the user's, held whole with its blanks (the split made the first
      // two "-." and " -").
      if (word.size() == 1 && word[0] == '-') {
        std::size_t run_end = end;
        while (run_end + 1 < n && text[run_end] == ' ' && text[run_end + 1] == '-' &&
               (run_end + 2 == n || kEndsWord[t[run_end + 2]])) {
          run_end += 2;
        }
        if (run_end > end) {
          hold_span(i, run_end);
          i = run_end;
          continue;
        }
      }
      if (last > first && ((may_be_code && (IsCode(inner) || IsTaggedVersion(inner))) || IsShapeCode(inner))) {
        out.append(word.substr(0, first));
        hold_span(i + first, i + last);
        i += last;
        continue;
      }
    }
    // Most bytes are letters, digits, blanks and common marks, which
    // nothing below holds: they are copied as they are, up to a byte that
    // starts a word or may open code, in one piece.
    if (PlainByte(static_cast<unsigned char>(text[i]))) {
      std::size_t j = i + 1;
      // (Not a blank that a tab follows: it is part of the tab's mark.)
      while (j < n && !kEndsWord[t[j - 1]] && kPlainGoesOn[t[j]] &&
             (t[j] != ' ' || j + 1 == n || (t[j + 1] != ' ' && t[j + 1] != '\t'))) {
        ++j;
      }
      out.append(text, i, j - i);
      i = j;
      continue;
    }
    char32_t cp = 0;
    if (const std::size_t len = cp1252::HeldAt(text, i, cp)) {
      // A character of another script glued to a word ("日Kissa") sets it
      // apart, as a control character does: the rules cut the word at it.
      // A line or paragraph separator (U+2028, U+2029, U+0085) ends a word
      // as a tab does, whatever stands beside it ("iso.\u2028Kissa" ends
      // the sentence "iso.").
      const bool separator = cp == U'\u2028' || cp == U'\u2029' || cp == U'\u0085';
      const bool before = separator || word_before(i) || closing_marks_before(i);
      const bool after = separator || word_after(i + len);
      if ((before || after) && cp != U'\t' && cp1252::HeldApartSides(text, i, len) == 0) {
        out += cp1252::HeldApart(cp, before, after);
      } else {
        out.append(text, i, len);
      }
      i += len;
      continue;
    }
    // A dash standing as a word of its own ("It is – or was – big.",
    // a line that opens with one) is held: the split would drop it or end a
    // sentence at it; so is one beside another mark ("ran –=home"), which
    // the split would make a hyphen. A dash inside a word
    // ("Helsinki–Tampere") is not. A slash between blanks ("30 / month") is
    // held too: the token rules made it part of the separator before it and
    // lost the blank after it ("30 /kuukausi").
    const auto mark_at = [&](std::size_t k) {
      return k < text.size() && !WordEnd(text[k]) && !cp1252::IsWordByte(static_cast<unsigned char>(text[k]));
    };
    const bool apart = (i == 0 || WordEnd(text[i - 1])) && (i + 1 == text.size() || WordEnd(text[i + 1]));
    // A dash with a blank on one side only ("3– 10", "talo –kissa") is the
    // user's too: the run input took an en dash before a blank away, and
    // the words on either side ran together ("4€3– 10" gave "4€310").
    const bool one_side = i == 0 || WordEnd(text[i - 1]) || i + 1 == text.size() || WordEnd(text[i + 1]);
    const bool dash_apart = apart || one_side || (i > 0 && mark_at(i - 1)) || mark_at(i + 1);
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    // A soft hyphen inside a word is no character of the text, only a place
    // the word may be broken at: the word is read without it ("ho\xADme"
    // was "ho" and "me").
    // Elsewhere it is held as a control character is, and comes back as
    // typed (the rules read it as a hyphen, which a reader sees).
    if (c == kSoftHyphenByte && i >= 2 && word_at(i - 2) && word_at(i)) continue;
    // A control character glued to a word of two letters or digits or more
    // separates it from the character ("Talo\0on" is "Talo", "\0", "on"),
    // as a tab does always; a single letter stays with it ("ab\x01n"). The
    // release takes the blanks put in away again.
    const bool control = IsControl(c) || cp1252::IsHeldByte(c) || c == kSoftHyphenByte;
    const bool glued_before = word_before(i - 1) || (control && closing_marks_before(i - 1));
    const bool glued_after = word_after(i);
    // A bar glued to anything is set apart from it, as a table's bar
    // between blanks is ("talo |\x93kissa" lost the letters after the quote).
    const bool bar_glued = c == '|' && ((i >= 2 && !WordEnd(text[i - 2])) || (i < n && !WordEnd(text[i])));
    if (c == '\t') {
      out += cp1252::HeldApart(c, true, true);
    } else if (bar_glued) {
      out += cp1252::HeldApart(c, i >= 2 && !WordEnd(text[i - 2]), i < n && !WordEnd(text[i]));
    } else if (c == kEllipsisByte && glued_after) {
      // An ellipsis with a word glued after it ("talo…kissa", "…talo") is
      // set apart from it: read inside the word it cut the word ("In the
      // talo…k"). One glued only to the word before it ("talo… kissa") is
      // that word's closing mark, which the token's clean-up moves off it.
      out += cp1252::HeldApart(cp1252::ToUnicode(c), glued_before, true);
    } else if (control && (glued_before || glued_after)) {
      out += cp1252::HeldApart(cp1252::ToUnicode(c), glued_before, glued_after);
    } else if (c == '@' || c == '*' || c == '^' || c == '|' || c == 0xFB || c == 0xFF || c == kRangeMarkCapitalByte || control ||
               (dash_apart && (c == kEnDashByte || c == kEmDashByte)) || (apart && c == '/')) {
      out += cp1252::Held(cp1252::ToUnicode(c));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

namespace {
// The kinds of the user's double quotes in the text of the run, in their
// order ('"', the typographic ones and the guillemets).
std::string g_quote_kinds;
}  // namespace

namespace {
std::size_t HeldLengthAt(const std::string& text, std::size_t at) {
  char32_t cp = 0;
  return cp1252::HeldAt(text, at, cp);
}

// The blanks put in around the held character that ends at text[end - 1]
// (as HeldApartSides), 0 when none ends there.
int HeldApartSidesEndingAt(const std::string& text, std::size_t end) {
  const std::size_t open = text.rfind(cp1252::kHeldOpen, end - 1);
  if (open == std::string::npos || HeldLengthAt(text, open) != end - open) return 0;
  return cp1252::HeldApartSides(text, open, end - open);
}
}  // namespace

std::string CleanUpCommandText(const std::string& text) {
  // The runs of blanks stay as typed (an indentation, the blanks that end
  // a line or follow a sentence's mark, and those inside a sentence, which
  // is read with one blank while the placement puts the run back), but for
  // the blanks that set two held characters apart: one blank for two there.
  // The blanks of held code ("`ls  -la`") are held with it. No blank goes
  // in after an opening bracket: the working copy of each sentence took it
  // out again, but a bracket opening a sentence kept it ("Hei. (Talo on
  // iso.)" gave "Hi. ( House is big.)"). The comma after a closing bracket
  // stays: "Kissa (iso), koira." is the user's own text.
  if (text.find("  ") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' || i + 1 >= text.size() || text[i + 1] != ' ') {
      out += text[i];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == ' ') ++end;
    // (Only a run between two held characters set apart towards it: a
    // blank the user typed beside one stays, "\r\n \t iso" lost the blank
    // of its indentation and "  \u2014talo" one of two.)
    const bool held = i > 0 && text[i - 1] == cp1252::kHeldClose && (HeldApartSidesEndingAt(text, i) & 2) != 0 &&
                      end < text.size() && text[end] == cp1252::kHeldOpen &&
                      (cp1252::HeldApartSides(text, end, HeldLengthAt(text, end)) & 1) != 0;
    if (!held) {
      out.append(text, i, end - i);
    } else {
      // As the replacement of two blanks by one did: a run of n blanks
      // gives n - n / 2.
      out.append(end - i - (end - i) / 2, ' ');
    }
    i = end - 1;
  }
  return out;
}

std::string ReadQuotesAsStraight(const std::string& held) {
  g_quote_kinds.clear();
  std::string straight = held;
  for (char& c : straight) {
    if (c == '"' || c == '\x93' || c == '\x94' || c == '\xAB' || c == '\xBB' || c == '\x84') {
      g_quote_kinds += c;
      c = '"';
    }
  }
  return straight;
}

const std::string& UserQuoteKinds() { return g_quote_kinds; }

std::string ReleaseEngineMarks(const std::string& text) {
  // The blanks that set a tab or a control character apart go, where the
  // translation kept them. A blank between two held characters stays (and
  // is not taken again as the blank before the second): the words that
  // stood between them were dropped with one of the blanks around them, and
  // the one left may be the user's ("\0The\0house" in English gives
  // "\0 \0talo", "\0 The\0h" in Finnish "\0 \0h", not "\0\0h", a run
  // the text never held). A tab is set apart on both sides whatever stands
  // there, and the user's blanks beside it are held in its mark: a blank
  // beside a tab's mark goes ("\t\tx" came back as "\t \tx").
  // A text without a held character (nearly every one) is as it stands.
  if (text.find(cp1252::kHeldOpen) == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  const auto blank_after_held = [&out] {
    return out.size() > 1 && out.back() == ' ' && out[out.size() - 2] == cp1252::kHeldClose;
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(text, i, cp);
    if (len == 0) {
      // Up to the next byte that may open a held character, in one piece.
      std::size_t next = text.find(cp1252::kHeldOpen, i + 1);
      if (next == std::string::npos) next = text.size();
      out.append(text, i, next - i);
      i = next;
      continue;
    }
    const int sides = cp1252::HeldApartSides(text, i, len);
    // (The blank before a tab's mark is the engine's, wherever it stands:
    // "\0\tx" came back "\0 \tx".)
    if ((sides & 1) != 0 && !out.empty() && out.back() == ' ' && (cp1252::HeldLayout(cp) || !blank_after_held())) {
      out.pop_back();
    }
    out += cp1252::Held(cp);
    i += len;
    if ((sides & 2) != 0 && i < text.size() && text[i] == ' ') {
      ++i;
      char32_t next = 0;
      if (!cp1252::HeldLayout(cp) && cp1252::HeldAt(text, i, next) > 0 && !cp1252::HeldLayout(next)) out += ' ';
    }
  }
  return cp1252::ReleaseHeld(out);
}

void CompactClosingMarkStore() {
  // The sentence end takes a leading double quote, blank or line break off
  // the store and reads its first two characters; nothing behind the first
  // other character is ever read, so the rest of the text can go once the
  // store has grown. A short sentinel keeps its length above 3.
  constexpr std::size_t kLongStore = 256;
  SlotRef<Text> store = SentenceBuffer(1);
  const std::string& s = store.get().str();
  if (store.get().bad() || s.size() <= kLongStore) return;
  std::size_t k = 0;
  while (k < s.size()) {
    if (s[k] == '"' || s[k] == ' ') {
      ++k;
    } else if (s.compare(k, 2, "\r\n") == 0) {
      k += 2;
    } else {
      break;
    }
  }
  if (k + 4 >= s.size()) return;
  store = Text(s.substr(0, k + 2) + "@@");
}

namespace {

// The beginnings of the Finnish words that make "12.30" in their sentence a
// clock time: the hour itself, a start, an end, a departure or an arrival,
// a limit, a part of the day, a day. Elsewhere a Finnish number keeps its
// point ("Maito maksaa 1.29 euroa.", "Python 3.12", "versio 2.30").
constexpr std::string_view kFinnishTimeWords[] = {
    "klo",       "kello",     "alka",      "alko",       "p\344\344tty", "loppu",     "l\344hte",    "l\344hd",
    "l\344hti", "saapu",     "asti",      "saakka",     "menness\344", "aamu",      "ilta",       "y\366ll\344",
    "y\366st\344", "p\344iv\344ll\344", "t\344n\344\344n", "huomenna", "eilen", "maanantai", "tiistai", "keskiviikko",
    "torstai",   "perjantai", "lauantai",  "sunnuntai",  "kokous",     "tapaami",   "aukea",      "avataan",
    "sulje",     "suljet",    "auki",      "minuutti",   "aika",
};

bool SentenceEndAt(const std::string& s, std::size_t k) {
  if (s[k] == '\r' || s[k] == '\n') return true;
  return (s[k] == '.' || s[k] == '!' || s[k] == '?') && (k + 1 >= s.size() || s[k + 1] == ' ' || s[k + 1] == '\r');
}

// Whether the sentence around s[at] holds a word of kFinnishTimeWords.
bool InFinnishTimeSentence(const std::string& s, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0 && !SentenceEndAt(s, begin - 1)) --begin;
  std::size_t end = at + 1;
  while (end < s.size() && !SentenceEndAt(s, end)) ++end;
  for (std::size_t k = begin; k < end;) {
    while (k < end && !cp1252::IsWordByte(static_cast<unsigned char>(s[k]))) ++k;
    std::string word;
    while (k < end && cp1252::IsWordByte(static_cast<unsigned char>(s[k]))) {
      word += static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[k])));
      ++k;
    }
    for (const std::string_view start : kFinnishTimeWords) {
      if (word.starts_with(start)) return true;
    }
  }
  return false;
}

}  // namespace

Text NormaliseRunInput(const Text& input) {
  std::string s = input.str();
  // "12.30" is a clock time: its full stop becomes a colon. Other numbers
  // ("2.0", "3.14159", the date "1.5.2020") keep theirs, and so does a
  // Finnish one in a sentence that says nothing of a time.
  const bool finnish = (Mid(ModeString, 8, 2) == "SE").is_true();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '.' && finnish && IsClockTimeStop(s, i) && InFinnishTimeSentence(s, i)) s[i] = ':';
  }
  Text t(s);
  t = Replace(t, "p\344ivitetty", " p\344ivitetty");
  t = t + SentenceMark;
  // An en dash between blanks ends a sentence with a full stop, as a bar
  // between blanks does (as a colon it would now end it with the colon).
  t = Replace(t, " \226 ", " | ");
  t = Replace(t, "\226 ", "");
  t = Replace(t, "@@@@", "@@");
  return t;
}

// The length of the text the sentence split left in SentenceBuffer(1), in
// front of which the preparation hands the driver the closing marks it
// took off the words; npos where the run split none.
std::size_t g_split_text_length = std::string::npos;

namespace {

// 17t: a noun the article rules met with "a" counts as known (no "a"
// again, or "the") for the next few sentences only. Over a whole text a
// noun met long before is no longer the one meant: a list of sentences gave
// "I take the cup of coffee." because an earlier line had "a cup of tea",
// and "Turn off a light!" for a lamp of another line. Within a short
// stretch the known noun stays known: "Ostin eilen auton. Se on punainen.
// Pesin auton." gives "I washed the car". The three memories of the
// translation (the English nouns given "a", the nouns mentioned, the
// Finnish base forms seen) are kept alike.
constexpr long long kSentencesANounStaysKnown = 3;

class RecentNouns {
 public:
  // A list of entries each followed by `mark`, after a leading `mark` where
  // `leading` ("*house*car*"; "talo auto ").
  RecentNouns(Text& list, char mark, bool leading) : list_(list), mark_(mark), leading_(leading) {}

  // Tags what the last sentence added with that sentence and keeps only the
  // entries of the last few sentences.
  void ForgetLongAgo(long long sentence) {
    if (list_.bad()) return;
    const std::string& list = list_.str();
    const std::size_t start = leading_ ? 1 : 0;
    if (list.size() > recorded_ && recorded_ >= start && list.compare(0, recorded_, kept_) == 0) {
      for (std::size_t at = recorded_; at < list.size();) {
        const std::size_t end = list.find(mark_, at);
        if (end == std::string::npos) break;
        if (end > at) entries_.push_back({sentence - 1, list.substr(at, end - at)});
        at = end + 1;
      }
    } else if (list.size() != recorded_ || list != kept_) {
      // Changed other than by appending (a new translation): start afresh.
      entries_.clear();
      for (std::size_t at = start; at < list.size();) {
        const std::size_t end = list.find(mark_, at);
        if (end == std::string::npos) break;
        if (end > at) entries_.push_back({sentence - 1, list.substr(at, end - at)});
        at = end + 1;
      }
    }
    std::erase_if(entries_, [&](const Entry& e) { return e.sentence < sentence - kSentencesANounStaysKnown; });
    std::string rebuilt = leading_ ? std::string(1, mark_) : std::string();
    for (const Entry& e : entries_) rebuilt += e.phrase + mark_;
    if (rebuilt != list) list_ = Text(rebuilt);
    kept_ = list_.str();
    recorded_ = kept_.size();
  }

 private:
  struct Entry {
    long long sentence;
    std::string phrase;
  };
  Text& list_;
  char mark_;
  bool leading_;
  std::vector<Entry> entries_;
  std::string kept_;
  std::size_t recorded_ = 0;
};

}  // namespace

void TranslateText() {
  // One run at a time: a command that arrives through a yield of a run in
  // progress starts nothing.
  if (g_run_in_progress) return;
  RunGuard guard;
  WindowPort& window = Window();

  files::CloseAll();
  SentenceBuffer.Allocate(kSentenceBufferSlots);
  ResetRunValues();
  // Three postpositions the morphology file lacks, added once: the list is
  // the same at every translation, however many runs went before.
  for (const char* word : {"sis\344\344n", "puolesta", "rinnalle"}) {
    if (!InList(word, " " + PostpositionList).is_true()) PostpositionList = PostpositionList + word + " ";
  }
  window.ClearUnknownWords();
  window.ClearUserDatabaseWords();
  SentenceBuffer(1) = InputText;
  // The direction is set before the marks are held: holding a code asks
  // the source dictionary whether its letters are a word ("sivu3").
  if (WindowLookupMode == 0) {
    ModeString = SourceMenuEnglishToFinnish > 0 ? "KALVIO_ES" : "KALVIO_SE";
  }
  if (WindowLookupMode == 0 && !InputText.bad()) {
    SentenceBuffer(1) = Text(ReadQuotesAsStraight(CleanUpCommandText(HoldEngineMarks(InputText.str()))));
  }
  window.Yield();
  UserDatabaseFileName = UCase(Mid(ModeString, 8, 1)) == "E" ? "English.oma" : "Finnish.oma";
  // The user's database is read whole. A file of four characters or fewer
  // holds no entry and is not used; it is left in place (a failed read must
  // never cost the user words).
  SentenceBuffer(2) = "";
  if (auto content = files::ReadWholeFile(UserDatabaseFileName.str())) {
    if (content->size() > 4) SentenceBuffer(2) = Text(*content);
  }
  SetUpWordLists();
  files::OpenInput(kTargetWordFile, Mid(ModeString, 9, 1) == "E" ? "English.wds" : "finnish.wds");
  AuxiliaryList = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
  SentenceBuffer(1) = NormaliseRunInput(SentenceBuffer(1).get());
  SourceTokenCount = 0;
  EmptyTokenArrays();
  g_split_text_length = std::string::npos;
  if (WindowLookupMode == 0) {
    SplitSourceIntoSentences();
    CompactClosingMarkStore();
    if (!SentenceBuffer(1).get().bad()) g_split_text_length = SentenceBuffer(1).get().str().size();
  }
  SentenceSearchPos = 1;
  IntroducedNouns = "*";
  SubjectPossessive = "its";

  // The sentence loop.
  RecentNouns introduced(IntroducedNouns, '*', true);
  RecentNouns mentioned(MentionedNouns, '*', true);
  RecentNouns seen(SeenWords, ' ', false);
  for (;;) {
    ResetSentenceValues();
    SentenceIndex = SentenceIndex + 1;
    // A sentence opens with no first mention: the flag the last noun of the
    // sentence before left set gave the next sentence's first object "a"
    // ("Ruoka on valmis." then "Sammuta valo!" gave "Turn off a light!").
    FirstMention = 0;
    if (!SentenceIndex.bad()) {
      introduced.ForgetLongAgo(SentenceIndex.Int());
      mentioned.ForgetLongAgo(SentenceIndex.Int());
      seen.ForgetLongAgo(SentenceIndex.Int());
    }
    if (WindowLookupMode == 0 && NothingToTranslate(SourceSentences(SentenceIndex).get())) {
      // "?!" or "?????" alone: a sentence of marks only stays as it is (its
      // target is its own text), and no word loop reads the slots earlier
      // sentences left.
      window.Yield();
      if (InterruptFlag > 0 || SentenceIndex + 1 >= SentenceCount) break;
      continue;
    }
    if (WindowLookupMode == 0) {
      PrepareSentenceTokens();
    } else {
      SourceTokenCount = 1;
      S(1) = InputText;
    }
    if (!CleanUpSentenceTokens()) break;
    if (RunWordLoop() == WordLoopEnd::kEndOfRun) {
      RunningFlag = 0;
      return;
    }
    FinishSentence();
    if (IsBlank(SentenceBuffer(1)) || InterruptFlag > 0 || SentenceIndex + 1 >= SentenceCount) break;
  }

  // The end of the run.
  if (!window.UnknownWords().empty()) window.SelectFirstUnknownWord();
  window.Yield();
  RunningFlag = 0;
}

namespace {

// A final separator of closing single quotes or brackets, then the double
// quotes and the stop ("'\".", ")\".", "))\"\"\".").
bool EndsWithClosingQuote(const Text& separator) {
  if (separator.bad()) return false;
  const std::string& s = separator.str();
  if (s.size() < 3 || !s.ends_with("\".")) return false;
  const std::size_t quotes = s.find_last_not_of('"', s.size() - 2);
  return quotes == std::string::npos || s.find_first_not_of("')]}") == quotes + 1;
}

// Closing brackets, then the sentence's mark: "))." or "]).". (Closing
// double quotes among the brackets too, "\")." : the slot added after such
// a separator came out as a colon, "Talo on iso\")" gave "The house is
// big\"):".)
bool ClosingBracketsAndMark(const Text& separator) {
  if (separator.bad()) return false;
  const std::string& s = separator.str();
  if (s.size() < 3 || std::string_view(".!?").find(s.back()) == std::string_view::npos) return false;
  return std::all_of(s.begin(), s.end() - 1, [](char c) { return c == ')' || c == ']' || c == '}' || c == '"'; });
}

}  // namespace

bool CleanUpSentenceTokens() {
  Num& N = SourceTokenCount;
  // "James' car": a closing apostrophe joins its English word as a
  // genitive. In Finnish it closes a quote and stays a mark ("'lainattu'
  // tässä" lost it with the word's analysis).
  const bool finnish_source = (Mid(ModeString, 8, 2) == "SE").is_true();
  // The same before a mark ("the boys'." has the separator "'."). An
  // apostrophe that closes a quotation the sentence opened stays a mark
  // ("She said 'I am here.'" lost it, and the stop after it, with the word).
  bool quoting = Contains(sentence::OpeningMarks, "'").is_true();
  for (long long i = 2; !finnish_source && i <= N.Int() && i <= kTokenSlots; i += 2) {
    // Most separators hold no apostrophe at their start: only the last test
    // can hold for them.
    if (const SlotRef<Text> sep = S(i); sep.ok() && !sep.get().bad() && !sep.get().str().starts_with('\'')) {
      if (sep.get().str().ends_with(" '")) quoting = true;
      continue;
    }
    if ((S(i) == "' " || (Left(S(i), 1) == "'" && CharIn(Mid(S(i), 2, 1), ".,;:?!)"))).is_true()) {
      if (quoting) {
        quoting = false;
        continue;
      }
      S(i) = Mid(S(i), 2);
      S(i - 1) = S(i - 1) + "'";
    }
    if (EndsWith(S(i), " '").is_true()) quoting = true;
  }
  // "t.v." is "tv"; a number or a name with a dot inside ("3.14159",
  // "page.html") keeps its dots, and so does a listed abbreviation ("at 5
  // p.m." gave "pm:llä").
  if (!KeepsInnerStops(S(N - 1).get()) && !IsDottedAbbreviation(S(N - 1).get()) && !StopBeforeMark(S(N - 1).get())) {
    S(N - 1) = Replace(S(N - 1), ".", "");
  }
  if (Len(S(N)) > 3) {
    N = N + 1;
    S(N) = ".";
  }
  Window().Yield();
  if (InterruptFlag > 0) return false;
  if (Left(S(1), 1) == "'") S(1) = Mid(S(1), 2);
  if (Trim(S(N)) == "." && N > 2 && Trim(S(N - 1)) == ".") N = N - 1;
  if (N == 2 && Trim(S(2)) == "") N = 1;
  if (Len(SentenceBuffer(1)) < 3) SentenceBuffer(1) = "";
  if (N > 2 && Trim(S(N - 1)) == "?") N = N - 1;
  if (Left(S(1), 1) == "\"") S(1) = Mid(S(1), 2);
  // The last separator is trimmed, but for the blank before an opening
  // bracket or a dash that ends the sentence ("Talo (" gives "House (",
  // not "House(").
  const bool blank_before_opening = (Left(S(N), 1) == " " && CharIn(Left(Trim(S(N)), 1), "([{-")).is_true();
  S(N) = Trim(S(N));
  if (blank_before_opening) S(N) = " " + S(N);
  // (Not after closing marks and the quote that end the sentence as typed,
  // "'ei'\".": the slot added comes out as a colon, "'no'\":".)
  // Nor after closing brackets and the sentence's mark ("kissa)).").
  if (Len(Trim(S(N))) > 2 && !EndsWithClosingQuote(S(N).get()) && !ClosingBracketsAndMark(S(N).get())) {
    N = N + 1;
    S(N) = " ";
  }
  if (Left(S(1), 1) == "'") S(1) = Mid(S(1), 2);
  if (WindowLookupMode > 0) N = 1;
  if (S(N) == "") S(N) = ".";
  if (Trim(S(N)) == "") S(N) = ":";
  DashTokenIndex = 0;
  PluralSubjectMark = 0;
  return true;
}

namespace {

// The sentence goes on after a quoted "!" or "?" ("\"Seis!\" hän sanoi."):
// it opened with the closing quote and a blank, and its words begin with a
// small letter.
bool GoesOnAfterQuotedSpeech() {
  if (sentence::OpeningMarks.str() != "\" " || sentence::ShoutedSentence > 0) return false;
  const std::string& source = SourceSentences(SentenceIndex).get().str();
  if (source.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(source[0]);
  return cp1252::Lower(first) == first && cp1252::Upper(first) != first;
}

}  // namespace

void FinishSentence() {
  Text& R = SentenceResult;
  SlotRef<Text> rest = SentenceBuffer(1);
  // Nothing handed in front of the text since the split: its first
  // character is the text's own, no closing mark of this sentence (a text
  // opening with a quote, a blank or a line break whose sentence ends in
  // ":" took them for its own: "\"Talo on iso :" gave "\"The house is
  // big::").
  const bool marks_handed = rest.get().bad() || rest.get().str().size() != g_split_text_length;
  if (T(1) == "," && T(2) == " ") T(1) = "-";
  if (EnglishToFinnish()) PlaceAdverbAfterVerb();
  Window().Yield();
  AssembleSentence();
  Window().Yield();
  if (Left(R, 1) == "\n") R = Mid(R, 2);
  R = Trim(R);
  if (LCaseIs(Left(R, 8), "the the ")) R = Mid(R, 5);
  if (marks_handed && Left(rest, 1) == "\"") {
    rest = Mid(rest, 2);
    R = R + "\"";
  }
  if (EndsWith(R, " of")) R = Left(R, Len(R) - 3);
  Text target;
  target = Mid(ModeString, 9, 1);
  if (target == "E") FinaliseOutputSentence();
  if (target == "S") {
    CorrectFinnishOutput();
    // The negation after the English copula of a noun subject: "My mother
    // was not at home." gave "\xC4itini oli ei kotona." (the rewrites
    // below made "was" "oli" after the negation's were done).
    RewriteResult(" was ei ", " ei ollut ");
    RewriteResult(" were ei ", " eiv\344t olleet ");
    RewriteResult(" ovat ei ", " eiv\344t ole ");
    RewriteResult(" are ei ", " eiv\344t ole ");
    RewriteResult(" oli ei ", " ei oli ");
    // The past of the negation is "ei ollut": "There were no people in the
    // street." gives "Kadulla ei ollut ihmisi\xE4." (was "ei oli").
    RewriteResult(" ei oli ", " ei ollut ");
    RewriteResult(" his ", " h\344nen ");
    RewriteResult(" was ", " oli ");
    RewriteResult(" were ", " olivat ");
    RewriteResult(" being ", " olla ");
    RewriteResult(" jotkutin ", " jonkun ");
  }
  if (marks_handed) {
    if (Left(rest, 1) == " ") {
      R = R + " ";
      rest = Mid(rest, 2);
    }
    TrimInPlace(rest);
    if (Left(rest, 2) == "\r\n") {
      R = RTrim(R) + "\r\n";
      rest = Trim(Mid(rest, 3));
    }
  }
  RewriteResult("nenn ", "nen ");
  if (GoesOnAfterQuotedSpeech()) {
    // "\"Seis!\" hän sanoi." gives "\"Stop!\" he said.": the words after
    // the quote keep the small letter they have in the source.
    if (Left(R, 2) != "I " && Left(R, 2) != "I'") R = LCase(Left(R, 1)) + Mid(R, 2);
  } else if (Len(R) > 1 && !OpensWithTypedCode(R)) {
    R = UCase(Left(R, 1)) + Mid(R, 2);
  }
  // A sentence typed in capitals is written in capitals ("DON'T TOUCH"),
  // the engine's own marks (the range mark, "\377") left as they are.
  if (sentence::ShoutedSentence > 0 && !R.bad()) {
    std::string shouted = R.str();
    for (char& ch : shouted) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c != 0xFB && c != 0xFF) ch = static_cast<char>(cp1252::Upper(c));
    }
    R = Text(std::move(shouted));
  }
  TargetSentences(SentenceIndex) = R;
}

bool OpensWithTypedCode(const Text& r) { return OpensWithTypedCodeOf(r, SourceSentences(SentenceIndex)); }

}  // namespace parlento
