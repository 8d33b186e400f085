// Splitting the whole source text into sentences, once per translation.
//
// The driver leaves the text in SentenceBuffer(1), ending with the sentence
// mark "@@". One fixed sequence of passes normalises dashes, abbreviation
// dots, initials, colons and a few phrases, turns a hyphen between digits
// into the range mark (so "10-20" stays one word), keeps a layout copy in
// SentenceBuffer(4) for the output placement, marks every sentence end with
// "@@" and cuts the text there into SourceSentences and TargetSentences:
//
//   "Why? Because.@@"  gives  "Why?", " Because." and ""   (SentenceCount 2)
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/held_apart.h"
#include "core/state.h"
#include "core/text_sentence.h"
#include "core/window.h"
#include "engine/driver.h"
#include "engine/procedures.h"
#include "engine/stop_abbreviations.h"

namespace parlento {
namespace {

SentenceLayout g_layout;
const ResetHook kLayoutReset([] { g_layout = SentenceLayout{}; });

}  // namespace

std::size_t AfterIndentation(std::string_view text, std::size_t at) {
  for (char32_t cp = 0; at < text.size();) {
    const std::size_t len = cp1252::HeldAt(text, at, cp);
    if (text[at] == ' ') {
      ++at;
    } else if (len > 0 && (cp == U'\t' || cp == U' ')) {
      // (A held blank stands between two tabs.)
      at += len;
    } else {
      break;
    }
  }
  return at;
}

namespace {

// Characters of the layout copy that the sentence marks take away between
// two sentences: line breaks, and a blank between two marks.
bool BetweenSentences(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '@'; }

// Whether `piece` is the layout text at `at`, as the sentence marks left it:
// asterisks back as full stops, carets as hyphens, ". )" as ")". On a match
// `end` is where the piece ends in the layout.
bool PieceAt(const std::string& layout, std::size_t at, const std::string& piece, std::size_t& end) {
  std::size_t k = at;
  for (std::size_t j = 0; j < piece.size(); ++j) {
    if (k >= layout.size()) return false;
    const char want = piece[j];
    const char have = layout[k];
    if (want == ' ' && j > 0 && piece[j - 1] != ' ' && j + 1 < piece.size() && (have == ' ' || have == '\r')) {
      // A single line break inside the piece (a wrapped line) is a blank
      // of it, with the blanks around it. (Not among the blanks opening a
      // piece: "Talo. \r\n  Kissa." lost its line break to "  Kissa.".)
      std::size_t run = k;
      int line_breaks = 0;
      while (run < layout.size() && (layout[run] == ' ' || layout[run] == '\r' || layout[run] == '\n')) {
        line_breaks += layout[run] == '\r';
        ++run;
        // (With the next line's indentation, tabs and all.)
        if (layout[run - 1] == '\n') run = AfterIndentation(layout, run);
      }
      k = line_breaks == 1 ? run : k + 1;
    } else if (want == have || (want == '.' && have == '*') || (want == '-' && have == '^')) {
      ++k;
    } else if (want == ')' && layout.compare(k, 3, ". )") == 0) {
      k += 3;
    } else {
      return false;
    }
  }
  end = k;
  return true;
}

// Lines every piece up with the layout copy, in order, from where the piece
// before it ended: a piece starts after the line breaks and blanks the
// marks took away. A piece that does not line up there is looked for a
// little further on; one not found at all stays unplaced (the placement
// then leaves its source text where it stands).
void RecordLayoutSpans(const std::string& layout, const std::vector<Text>& pieces) {
  g_layout = SentenceLayout{};
  g_layout.layout_size = layout.size();
  g_layout.spans.resize(pieces.size());
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i].str();
    SentenceSpan& span = g_layout.spans[i];
    if (piece.empty()) {
      span = {cursor, cursor, true};
      continue;
    }
    for (std::size_t at = cursor; at <= layout.size(); ++at) {
      std::size_t end = 0;
      if (PieceAt(layout, at, piece, end)) {
        span = {at, end, true};
        break;
      }
      if (at == layout.size()) break;
      // (The tabs opening a sentence are layout before it, as its blanks.)
      char32_t cp = 0;
      if (const std::size_t len = cp1252::HeldAt(layout, at, cp); len > 0 && cp1252::HeldLayout(cp)) {
        at += len - 1;
        continue;
      }
      if (!BetweenSentences(layout[at])) break;
    }
    if (!span.placed) {
      // Within a short reach only, so that a text of many such pieces is
      // not searched whole for each.
      const std::size_t reach = piece.size() * 3 + 256;
      const std::string_view near = std::string_view(layout).substr(cursor, reach);
      const std::size_t found = near.find(piece);
      if (found != std::string_view::npos) span = {cursor + found, cursor + found + piece.size(), true};
    }
    if (span.placed) cursor = span.end;
  }
}

// The piece without the tabs that open it (and the blanks beside them):
// they are the line's layout, as its blanks are, and stay in the layout
// copy before the sentence. Read with them, the tab took the sentence's
// first slot, and the rules that read a sentence from its first word
// never saw it there ("\tDo you have a dog?" gave "\tTee sinulla on
// koira?").
Text WithoutOpeningTabs(const Text& piece) {
  if (piece.bad()) return piece;
  const std::string& s = piece.str();
  std::size_t at = 0, words = 0;
  for (char32_t cp = 0; at < s.size();) {
    if (s[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t len = cp1252::HeldAt(s, at, cp);
    if (len == 0 || !cp1252::HeldLayout(cp)) break;
    at += len;
    words = at;
  }
  if (words == 0) return piece;
  while (words < s.size() && s[words] == ' ') ++words;
  return Text(s.substr(words));
}

// A sentence of more words than the token slots hold is translated in
// pieces of whole words, each a sentence of its own, so that no word of it
// is lost.
constexpr std::size_t kWordsPerPiece = 900;

std::vector<Text> SplitOverlongSentences(std::vector<Text> pieces) {
  std::vector<Text> out;
  out.reserve(pieces.size());
  for (Text& piece : pieces) {
    const std::string& s = piece.str();
    std::size_t blanks = 0;
    for (char c : s) blanks += (c == ' ');
    if (blanks < kWordsPerPiece) {
      out.push_back(std::move(piece));
      continue;
    }
    std::size_t start = 0;
    std::size_t words = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != ' ') continue;
      if (++words < kWordsPerPiece) continue;
      out.emplace_back(s.substr(start, i - start));
      start = i + 1;
      words = 0;
    }
    out.emplace_back(s.substr(start));
  }
  return out;
}

constexpr const char* kSmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr const char* kDigits = "0123456789";
const Text kEnDash = "\x96";
const Text kEmDash = "\x97";
const Text kSoftHyphen = "\xAD";

// The fixed replacements between the quote step and the number ranges, in
// their order: a hyphen between blanks is held as a mark of its own, as a
// dash is (made a comma, it changed the user's mark: "Talo - kissa." gave
// "House, cat."), an en dash between blanks (once a hyphen) a sentence end. A colon before a blank ends its
// sentence too, but as a colon: the user's mark stays ("Hän sanoi:" gives
// "He said:"); the rows that made it a full stop (2 and 18) are gone, and
// the colon is a sentence mark below.
struct Replacement {
  Text find;
  Text repl;
};
const Replacement kFixedReplacements[] = {
    {" - ", Text(" " + cp1252::Held(U'-') + " ")},
    {". p", " p"},
    {kEmDash + " ", ""},
    {" " + kEmDash, ".."},
    {" | ", ". "},
    {kEnDash, "-"},
    {" - ", ". "},
    {"ym.", "ym"},
    {kSoftHyphen, "-"},
    {". päivä"_cp, " päivä"_cp},
    {"|", ": "},
    {"he's", "he is"},
    {"He's", "He is"},
    {"Toista video", ""},
};

// The sentence marks, in their order; "*" stands for a protected full stop.
const Replacement kSentenceMarks[] = {
    {". )", ")"},
    {"\r\n\r\n", "@@"},
    {"\r\n", "@@"},
    {"?", "?@@"},
    {"!", "!@@"},
    {"?@@)", "?)@@"},  // the closing bracket stays with its sentence
    {"!@@)", "!)@@"},
    {"?@@]", "?]@@"},
    {"!@@]", "!]@@"},
    {".", ".@@"},
    {": ", ":@@ "},
    {"*", "."},
    {"@@ @@", "@@"},
    {"@@@@", "@@"},
    {"^", "-"},
};

bool EnglishSource() { return Right(UCase(ModeString), 1) == "S" ? true : false; }

}  // namespace

char StopAbbreviationKind(std::string_view word) {
  struct Row {
    std::string_view word;  // its length known here: a row of another length is passed over at once
    char when;
  };
  static constexpr Row kRows[] = {
#include "data/fixed/stop_abbreviations.inc"
  };
  if (word.empty() || word.size() > 6) return 0;
  for (const Row& row : kRows) {
    if (word == row.word) return row.when;
  }
  return 0;
}

bool KeepsAbbreviationStop(const Text& word) {
  if (word.bad() || word.str().size() < 2 || word.str().back() != '.') return false;
  // An initial ("F." of "John F. Kennedy"), but not the pronoun "I".
  const char initial = word.str()[0];
  if (word.str().size() == 2 && initial >= 'A' && initial <= 'Z' && initial != 'I') return true;
  const Text lower = LCase(Left(word, Len(word) - 1));
  return StopAbbreviationKind(lower.str()) == '0';
}

bool IsDottedAbbreviation(const Text& word) {
  if (word.bad() || word.str().find('.') == std::string::npos) return false;
  return StopAbbreviationKind(LCase(word).str()) == '0';
}

namespace {

// A closing quote before a full stop is set apart from the word it closes
// ("\"ei\"." reads "\"ei \"."). One that opens the text or a line, or
// follows a blank, has no word to leave and takes no blank (" \".x" had an
// indentation the text never held); nor does one after a question or
// exclamation mark, which ends the sentence before it: the blank came out
// inside the quote ("Hän sanoi \"Hei!\"." gave "He said \"Hi! \".").
// The last of a run of quotes is read as the run is: after a blank it
// leaves no word either (") \"\"\".a" had gained a blank inside the run);
// after a word, before a stop that ends the sentence, it stays glued with
// the run, which the reading of the word sets apart whole (set apart
// alone, it split the run: "\"\"\"ei\"\"\"." gave "\"\"\"no\"\" \".").
Text QuoteBeforeStopApart(const Text& text) {
  if (text.bad() || text.str().find("\".") == std::string::npos) return text;
  const std::string& s = text.str();
  std::string out;
  out.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '.') {
      std::size_t run = i;
      while (run > 0 && s[run - 1] == '"') --run;
      // (The text ends with the sentence mark.)
      const bool stop_ends = i + 2 >= s.size() || s[i + 2] == ' ' || s[i + 2] == '\r' || s[i + 2] == '\n' ||
                             s.compare(i + 2, std::string::npos, SentenceMark.str()) == 0;
      if ((run == i || !stop_ends) && run > 0 && std::strchr(" \n!?", s[run - 1]) == nullptr) out += ' ';
    }
    out += s[i];
  }
  return Text(std::move(out));
}

bool DigitAt(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// A letter and its stop stand at s[i] ("C." of "B.C.").
bool DottedLetterAfter(const std::string& s, std::size_t i) {
  return i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i])) && s[i + 1] == '.';
}

// An en dash becomes a hyphen, except between two digits: "1012" keeps
// the dash as typed.
Text EnDashesAsHyphens(const Text& text) {
  if (text.bad()) return text;
  std::string s = text.str();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\x96' && !(i > 0 && DigitAt(s, i - 1) && DigitAt(s, i + 1))) s[i] = '-';
  }
  return Text(std::move(s));
}

bool SmallLetterOrDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  const Text ch(std::string(1, static_cast<char>(c)));
  return (LCaseIs(ch, ch)).is_true() && (UCase(ch) != ch).is_true();
}

// The stop of a known abbreviation before a blank becomes the protected
// stop "*", which ends no sentence and comes back as "." at the split:
// "Esim. talo" and "Dr. Jones" stay one sentence with their stops, where
// the steps after would have dropped the first stop and cut at the second.
// Returns whether any stop was protected.
bool ProtectAbbreviationStops(std::string& text) {
  bool any = false;
  for (std::size_t p = text.find(". "); p != std::string::npos; p = text.find(". ", p + 2)) {
    std::size_t start = p;
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '\n' && text[start - 1] != '\r') --start;
    while (start < p && std::strchr("(\"'[", text[start]) != nullptr) ++start;
    if (start == p || p - start > 6) continue;  // no row is longer
    const char kind = StopAbbreviationKind(LCase(Text(text.substr(start, p - start))).str());
    if (kind == 'T' || (kind == '0' && p + 2 < text.size() && SmallLetterOrDigit(static_cast<unsigned char>(text[p + 2])))) {
      text[p] = '*';
      any = true;
    }
  }
  return any;
}

// A full stop inside a closing bracket stays there, and the sentence ends
// after the bracket: "(Talo on iso.) Kissa" gives "(Talo on iso.)" and
// " Kissa" (a line break or the text's end closes it as any sentence);
// before a small letter the bracket closes no sentence ("(ks. kuva 3.) on
// iso").
// A quoted sentence followed by another quoted one ends at its closing
// quote in the same way: "\"Auta minua.\" \"En.\"" is two sentences (as
// one, the second quote's words ran into the first's).
void EndSentencesAtBracketedStops(std::string& text) {
  for (const char* closed : {".) ", ".] ", ".\" \""}) {
    for (std::size_t p = text.find(closed); p != std::string::npos; p = text.find(closed, p + 3)) {
      if (p + 3 < text.size() && !SmallLetterOrDigit(static_cast<unsigned char>(text[p + 3]))) {
        text.insert(p + 2, SentenceMark.str());
      }
    }
  }
}

// A small letter of the page (a-z, à-þ, š ž œ ÿ).
bool SmallLetter(unsigned char c) { return cp1252::Lower(c) == c && cp1252::Upper(c) != c; }

// English words that end no sentence, an article or a preposition: a line
// of hard-wrapped text that ends in one goes on after the break, whatever
// letter opens the next line ("I live in\r\nHelsinki." was two sentences,
// "Minä asun in" and "Helsinki."). (A Finnish "ja" before a capital is no
// such sure sign: the capital opened a sentence of its own.)
constexpr std::string_view kWordsBeforeMore[] = {
    "a", "an", "the", "of", "to", "in", "on", "at", "from", "with", "for", "by", "into",
};

// The word that ends `line` at line[end] is one of those.
bool EndsWithWordBeforeMore(const std::string& line, std::size_t end) {
  if (!EnglishSource()) return false;
  std::size_t begin = end;
  while (begin > 0 && cp1252::IsWordByte(static_cast<unsigned char>(line[begin - 1]))) --begin;
  if (begin == end || end - begin > 4) return false;
  std::string word = line.substr(begin, end - begin);
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return std::find(std::begin(kWordsBeforeMore), std::end(kWordsBeforeMore), word) != std::end(kWordsBeforeMore);
}

// A line break inside a sentence, as in hard-wrapped text ("Talo on\r\niso
// ja\r\nkissa on pieni."), ends no sentence: a single break after a word
// or a comma, before a small letter, becomes one blank with the blanks
// around it; so does one after a word that ends no sentence, before any
// letter (a name: "in\r\nHelsinki"). The layout copy keeps the break, and the placement puts it back
// at a word boundary of the translation.
void JoinWrappedLines(Text& text) {
  if (text.bad() || text.str().find("\r\n") == std::string::npos) return;
  const std::string& s = text.str();
  std::string out;
  out.reserve(s.size());
  // The text between two breaks is copied in one piece.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t at = s.find("\r\n", i);
    if (at == std::string::npos) {
      out.append(s, i, std::string::npos);
      break;
    }
    out.append(s, i, at - i);
    i = at;
    std::size_t before = out.size();
    while (before > 0 && out[before - 1] == ' ') --before;
    std::size_t after = i + 2;
    while (after < s.size() && s[after] == ' ') ++after;
    // (The next line's indentation may hold tabs: "Talo on\r\n\tiso ja"
    // goes on after them, a sentence of its own the line began with a
    // capital. The layout copy keeps them with the break.)
    const std::size_t letter = AfterIndentation(s, after);
    const bool joins = before > 0 &&
                       (out[before - 1] == ',' || cp1252::IsWordByte(static_cast<unsigned char>(out[before - 1]))) &&
                       letter < s.size() &&
                       (SmallLetter(static_cast<unsigned char>(s[letter])) ||
                        (cp1252::IsWordByte(static_cast<unsigned char>(s[letter])) && EndsWithWordBeforeMore(out, before)));
    if (!joins) {
      out += "\r\n";
      ++i;
      continue;
    }
    out.resize(before);
    out += ' ';
    i = letter - 1;
  }
  text = Text(std::move(out));
}

}  // namespace

void SplitSourceIntoSentences() {
  Text text;
  text = SentenceBuffer(1);

  // A leading en dash gets a blank before it.
  if (Left(text, 1) == kEnDash) text = " " + text;

  // Initials: in English text the stop of " F." is protected, so it never
  // ends a sentence and comes back as typed ("John F. Kennedy"); in
  // Finnish text " F," becomes " F.".
  // The letters that stand as " X." somewhere, found in one pass.
  bool initial[26] = {};
  // Whether any stop became the protected "*".
  bool protected_stops = false;
  {
    const std::string& t = text.str();
    for (std::size_t dot = t.find('.', 2); dot != std::string::npos; dot = t.find('.', dot + 1)) {
      const char x = t[dot - 1];
      if (t[dot - 2] == ' ' && x >= 'A' && x <= 'Z') initial[x - 'A'] = true;
    }
  }
  for (char x = 'A'; x <= 'Z'; ++x) {
    const Text letter(std::string(1, x));
    if (initial[x - 'A']) {
      if (EnglishSource()) {
        // The first letter of a dotted abbreviation ("5 B.C.", "the U.S.")
        // keeps its stop: the abbreviation stays as typed. " I." is the
        // pronoun ending its sentence ("You and I. Then we left.").
        if (x == 'I') continue;
        if (!text.bad()) {
          std::string t = text.str();
          for (std::size_t at = t.find(" " + letter.str() + "."); at != std::string::npos;
               at = t.find(" " + letter.str() + ".", at + 3)) {
            if (!DottedLetterAfter(t, at + 3)) {
              t[at + 2] = '*';
              protected_stops = true;
            }
          }
          text = Text(std::move(t));
        }
      } else {
        text = Replace(text, " " + letter + ",", " " + letter + ".");
      }
    }
  }

  // Abbreviations keep their stops: "esim. talo", "Dr. Jones", "Jan. 3".
  std::string marked = text.str();
  if (ProtectAbbreviationStops(marked)) {
    text = Text(std::move(marked));
    protected_stops = true;
  }

  // "mm." is translated as a word ("among others"): its stop goes.
  text = Replace(text, " mm.", " mm");
  // A full stop before a lower-case word is no sentence end, and it is the
  // user's: it stays, protected ("abc. x", "t.v. nyt", the date of "ma
  // 12.3. klo 10", the ordinal of "5. kerran"). The last stop of an
  // ellipsis is left as it is ("Hmm... then" keeps its three dots).
  Num p;
  p = InStr(text, ". ");
  while ((p > 0).is_true()) {
    const bool ellipsis = (p > 1).is_true() && (Mid(text, p - 1, 1) == ".").is_true();
    if (!ellipsis && CharIn(Mid(text, p + 2, 1), kSmallLetters)) {
      MidSet(text, p, 1, "*");
      protected_stops = true;
    }
    Window().Yield();
    p = InStr(p + 2, text, ". ");
  }

  if (EnglishSource() && Contains(text, " all set ")) text = Replace(text, " all set ", " ready ");

  // A list's first bullet opens no sentence's words; the layout copy keeps
  // it in front of them, as it keeps the bullets of the lines after.
  const bool first_bullet = (Left(text, 2) == "- ").is_true();
  if (first_bullet) text = Mid(text, 3);

  text = QuoteBeforeStopApart(text);

  for (const Replacement& r : kFixedReplacements) {
    text = r.find.str() == kEnDash.str() ? EnDashesAsHyphens(text) : Replace(text, r.find, r.repl);
  }

  // Number ranges: "10-20" keeps its hyphen as the range mark.
  p = InStr(text, "-");
  while ((p > 0).is_true()) {
    const Num at = p;
    if ((at >= 2).is_true()) {  // a hyphen in the first place is passed over
      if (CharIn(Mid(text, at - 1, 1), kDigits) && CharIn(Mid(text, at + 1, 1), kDigits)) {
        MidSet(text, at, 1, RangeMark);
      }
    }
    Window().Yield();
    p = InStr(at + 1, text, "-");
  }

  // The layout copy shows the protected stops as typed.
  SentenceBuffer(4) = protected_stops ? Replace(text, "*", ".") : text;
  if (first_bullet) SentenceBuffer(4) = "- " + SentenceBuffer(4).get();
  if (Contains(text, ".) ") || Contains(text, ".] ") || Contains(text, ".\" \"")) {
    std::string stops = text.str();
    EndSentencesAtBracketedStops(stops);
    text = Text(std::move(stops));
  }

  // Protected full stops: one followed by anything above a blank ("e.g",
  // "3.5", the stop before the final "@@") is no sentence end.
  p = InStr(text, ".");
  while ((p > 0).is_true()) {
    if ((Len(text) > p).is_true()) {
      if (Asc(Mid(text, p + 1, 1)) > 32) MidSet(text, p, 1, "*");
    }
    p = InStr(p + 1, text, ".");
  }

  JoinWrappedLines(text);
  text = text + SentenceMark;
  for (const Replacement& r : kSentenceMarks) text = Replace(text, r.find, r.repl);
  SentenceBuffer(1) = text;

  std::vector<Text> pieces = SplitOverlongSentences(Split(text, SentenceMark));
  for (Text& piece : pieces) piece = WithoutOpeningTabs(piece);
  if (pieces.empty()) {
    TargetSentences.Allocate(10000);
    SourceSentences.Allocate(10000);
    return;
  }
  TargetSentences.items() = pieces;
  SentenceCount = static_cast<int>(pieces.size()) - 1;
  SourceSentences.items() = pieces;
  RecordLayoutSpans(SentenceBuffer(4).get().str(), pieces);
}

SentenceLayout& SplitLayout() { return g_layout; }

namespace {

// Whether each byte is part of a word, for the walks below (a byte at a
// time over the whole text).
struct WordBytes {
  bool is[256];
  WordBytes() {
    for (int c = 0; c < 256; ++c) is[c] = cp1252::IsWordByte(static_cast<unsigned char>(c));
  }
};
const WordBytes kWordBytes;

// The character at s[i]: its length in bytes (a held character is one
// character), and whether it is counted (a letter, a digit or a character of
// another script).
struct Character {
  std::size_t len;
  bool counted;
};

Character HeldCharacterAt(std::string_view s, std::size_t i);

// A plain byte is read in place (the walks go a byte at a time over the
// whole text); a held character takes the call.
[[gnu::always_inline]] inline Character CharacterAt(std::string_view s, std::size_t i) {
  if (s[i] != cp1252::kHeldOpen) return {1, kWordBytes.is[static_cast<unsigned char>(s[i])]};
  return HeldCharacterAt(s, i);
}

Character HeldCharacterAt(std::string_view s, std::size_t i) {
  char32_t cp = 0;
  if (const std::size_t len = cp1252::HeldAt(s, i, cp)) {
    const int byte = cp1252::FromUnicode(cp);
    return {len, byte < 0 || cp1252::IsWordByte(static_cast<unsigned char>(byte))};
  }
  return {1, cp1252::IsWordByte(static_cast<unsigned char>(s[i]))};
}

bool LineSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

long long InputPlaceOfLayout(std::size_t layout_at) {
  const std::string_view layout = SentenceBuffer(4).get().str();
  const std::string_view input = InputText.str();
  // The walk goes on from where the last call left it, in a copy of its own
  // (the global one is written back once: the walks go a byte at a time).
  CaretWalk walk = g_layout.caret;
  if (layout_at < walk.layout_at) walk = CaretWalk{};
  while (walk.layout_at < layout_at && walk.layout_at < layout.size()) {
    const Character c = CharacterAt(layout, walk.layout_at);
    walk.layout_at += c.len;
    if (c.counted) ++walk.layout_units;
  }
  // The input's counted character of the same number.
  while (walk.input_at < input.size()) {
    const Character c = CharacterAt(input, walk.input_at);
    if (c.counted) {
      if (walk.input_units == walk.layout_units) break;
      ++walk.input_units;
    }
    walk.input_at += c.len;
  }
  g_layout.caret = walk;
  // Marks that open the sentence before its first letter ('"Hei', "(1)").
  std::size_t leading = 0;
  for (std::size_t k = layout_at; k < layout.size() && !LineSpace(layout[k]);) {
    const Character c = CharacterAt(layout, k);
    k += c.len;
    if (c.counted) break;
    ++leading;
  }
  std::size_t place = walk.input_at;
  while (leading > 0 && place > 0 && !LineSpace(input[place - 1])) {
    --place;
    --leading;
  }
  return static_cast<long long>(place) + 1;
}

bool SplitLayoutIsCurrent() {
  return SentenceCount.Int() >= 0 && g_layout.spans.size() == static_cast<std::size_t>(SentenceCount.Int()) + 1 &&
         g_layout.layout_size == SentenceBuffer(4).get().str().size();
}

}  // namespace parlento
