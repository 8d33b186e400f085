// Fuzzes the translation entry: any bytes, read as the runner reads its
// input (UTF-8, a byte that is not taken as a Windows-1252 byte, every line
// break made CR LF), are translated in both directions with the real data
// files, and the output must keep what passes through the engine
// untranslated.
//
// The data files are loaded once. Before every input the engine's state is
// put back as it stood after the load, so that each input is translated as
// by a freshly started program and a failure reproduces from its input
// alone. (The message table, which only the load writes, is kept as it is.)
//
// What passes through, checked class by class:
// - held: every character the engine holds aside (characters outside
//   Windows-1252, addresses, e-mail addresses and file names, tabs and the
//   engine's own mark characters). Each run of such characters in the
//   input appears in the output, and no more often than in the input:
//   nothing of it lost, nothing of it written twice. (A word the input
//   repeats may come out once: the rules take a doubled word for a slip.
//   A run is looked for in the output in its own case, and it is written
//   twice where the output holds it more often than the input holds its
//   letters in any case: a word typed with the same letters in other
//   capitals, which the engine does not hold, may come out as it ("lLLLLL",
//   ending in a capital, is written "LLLLLL"; "\x9F\xFF" in small letters
//   "\xFF\xFF"), and a letter of the other case is no copy of it ("a\x9F"
//   said into Finnish is "a\x9F\x9Fn"). A run of one mark repeated,
//   tabs or guillemets, is written twice where the output holds its mark
//   more often than the input: two of them may join where a word between
//   them is dropped.)
// - lines: every line end comes out, none added.
// - digits: every digit of the input's numbers comes out (the rules may
//   write digits of their own: "2nd").
// - indentation: every line keeps the blanks and tabs that open it (an
//   English line of prepositions and articles alone, which Finnish says as
//   endings, keeps them as a line of blanks only; so does a line of English
//   articles alone in a Finnish text, which the reading of Finnish drops,
//   a line of one word typed twice across a line break, which the rules
//   keep once, and a line of a translation with fewer words than the
//   lines of its sentence, which cannot give each line one).
// - marks: each bracket and double quote comes out as often as typed, in
//   its kind.
// PARLENTO_FUZZ_INVARIANT names the classes checked, separated by commas
// ("held,lines"); "wide" is all of them; unset, the classes that hold
// (kDefaultChecks). A broken invariant aborts the run; with "report" in
// the list it is written to standard error and counted, and the run goes
// on ("report" alone: every class).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>
#include <string>

#include "core/cp1252.h"
#include "english/ending_words.h"
#include "core/state.h"
#include "engine/driver.h"
#include "engine/translate_api.h"

namespace {

using namespace parlento;

// The values the program keeps for its whole run, as the load left them.
struct RunSnapshot {
#define PARLENTO_SNAPSHOT_FIELD(type, name, init) type name = parlento::name;
  PARLENTO_RUN_STATE(PARLENTO_SNAPSHOT_FIELD)
#undef PARLENTO_SNAPSHOT_FIELD
  TextArray forms = FormTable;

  void Restore() const {
    ResetAllStateKeepingData();
#define PARLENTO_RESTORE_FIELD(type, name, init) parlento::name = name;
    PARLENTO_RUN_STATE(PARLENTO_RESTORE_FIELD)
#undef PARLENTO_RESTORE_FIELD
    FormTable = forms;
  }
};

const RunSnapshot* g_loaded = nullptr;
bool g_report_only = false;
std::size_t g_broken = 0;

// The classes of the invariant, and those checked when none are named.
struct Checks {
  bool held = false, lines = false, digits = false, indentation = false, marks = false;
};
Checks g_checks;
constexpr std::string_view kDefaultChecks = "held,lines,digits,marks,indentation";

Checks ChecksNamed(std::string_view names) {
  using namespace std::string_view_literals;
  Checks c;
  for (std::size_t at = 0; at <= names.size();) {
    std::size_t end = names.find(',', at);
    if (end == std::string_view::npos) end = names.size();
    const std::string_view name = names.substr(at, end - at);
    // "report" alone counts every class; beside class names ("held,report")
    // it counts only those.
    const bool all = name == "wide"sv || (name == "report"sv && names == "report"sv);
    c.held |= all || name == "held"sv;
    c.lines |= all || name == "lines"sv;
    c.digits |= all || name == "digits"sv;
    c.indentation |= all || name == "indentation"sv;
    c.marks |= all || name == "marks"sv;
    at = end + 1;
  }
  return c;
}

// The engine's text of the input, as the runner and the window give it.
std::string EngineText(const std::string& bytes) {
  const std::string text = cp1252::FromUtf8(bytes);
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// Text in lower case, as UTF-8: a held "ÿ" is also the small letter of "Ÿ",
// which the rules may write in small letters ("ŽŸÿa" gives "Žÿÿa").
std::string Folded(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return cp1252::ToUtf8(lower);
}

// The runs of held characters in the engine's view of `text`, released
// (Windows-1252, as typed), each with the number of times it occurs.
std::map<std::string, std::size_t> HeldRuns(const std::string& text) {
  const std::string held = HoldEngineMarks(text);
  std::map<std::string, std::size_t> runs;
  std::string run;
  for (std::size_t i = 0; i <= held.size();) {
    char32_t cp = 0;
    const std::size_t len = i < held.size() ? cp1252::HeldAt(held, i, cp) : 0;
    if (len > 0) {
      run += held.substr(i, len);
      i += len;
      continue;
    }
    if (!run.empty()) ++runs[ReleaseEngineMarks(run)];
    run.clear();
    ++i;
  }
  return runs;
}

// Text as a C string literal would write it, so that a broken case can be
// pasted into a test: the control bytes and the line breaks escaped.
std::string Escaped(const std::string& utf8) { return cp1252::EscapeControls(utf8, true); }

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// How often each digit occurs in `text`.
std::array<std::size_t, 10> DigitCounts(const std::string& text) {
  std::array<std::size_t, 10> counts{};
  for (const char c : text) {
    if (c >= '0' && c <= '9') ++counts[static_cast<std::size_t>(c - '0')];
  }
  return counts;
}

// The brackets and double quotes the user types, Windows-1252: each comes
// out once, in the kind typed (round, square, curly; straight, curved,
// guillemets, low-nine).
constexpr std::string_view kTypedMarks = "()[]{}\"\x93\x94\xAB\xBB\x84";

std::array<std::size_t, kTypedMarks.size()> CountMarks(const std::string& text) {
  std::array<std::size_t, kTypedMarks.size()> counts{};
  for (const char c : text) {
    const std::size_t at = kTypedMarks.find(c);
    if (at != std::string_view::npos) ++counts[at];
  }
  return counts;
}

// The blanks and tabs that open each line of `text` (lines end in CR LF).
std::vector<std::string> Indentations(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::size_t k = at;
    while (k < end && (text[k] == ' ' || text[k] == '\t')) ++k;
    // A line of blanks only is layout whatever its length.
    lines.push_back(k == end ? std::string() : text.substr(at, k - at));
    at = end + 2;
  }
  return lines;
}

// The lines of `text` (lines end in CR LF), as typed.
std::vector<std::string_view> Lines(const std::string& text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(std::string_view(text).substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The runs between blanks and tabs of a line, and those of them that hold
// a letter or a digit.
struct LineTokens {
  std::size_t all = 0, words = 0;
};
LineTokens TokensOfLine(std::string_view line) {
  LineTokens t;
  bool in_token = false, word = false;
  for (const char c : line) {
    if (c == ' ' || c == '\t') {
      in_token = word = false;
      continue;
    }
    if (!in_token) ++t.all;
    in_token = true;
    if (!word && cp1252::IsWordByte(static_cast<unsigned char>(c))) {
      ++t.words;
      word = true;
    }
  }
  return t;
}

// The line ends a sentence (its last mark a full stop, a question or an
// exclamation mark) or a paragraph (a line of blanks only).
bool EndsSentence(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t");
  return last == std::string_view::npos || std::string_view(".!?").find(line[last]) != std::string_view::npos;
}

// The lines of the typed text that line `k` shares a sentence with, as far
// as the lines show it: from the line after one that ends a sentence up to
// the next that ends one, [first, last).
void SentenceLines(const std::vector<std::string_view>& typed_lines, std::size_t k, std::size_t& first,
                   std::size_t& last) {
  first = k;
  while (first > 0 && !EndsSentence(typed_lines[first - 1])) --first;
  last = k;
  while (last + 1 < typed_lines.size() && !EndsSentence(typed_lines[last])) ++last;
  ++last;
}

// The translation of the lines [first, last) has fewer tokens than those
// typed lines that hold words, and each of its lines holds one token at
// most: no placement can give every line of the sentence a word (two
// Finnish words for three lines, "I a\n aws \n  dog." is "Awsin\n
// koira.\n  ", whatever sentences stand before or after it).
bool FewerWordsThanLines(const std::vector<std::string_view>& typed_lines,
                         const std::vector<std::string_view>& translated_lines, std::size_t first, std::size_t last) {
  std::size_t lines_with_words = 0;
  std::size_t tokens = 0;
  for (std::size_t k = first; k < last && k < typed_lines.size() && k < translated_lines.size(); ++k) {
    lines_with_words += TokensOfLine(typed_lines[k]).words > 0 ? 1 : 0;
    const std::size_t n = TokensOfLine(translated_lines[k]).all;
    if (n > 1) return false;
    tokens += n;
  }
  return tokens < lines_with_words;
}

// A broken invariant: reported, and the run ends unless only counting.
bool Broken(const std::string& input, const std::string& translated, Direction direction, const std::string& what) {
  std::fprintf(stderr, "fuzz_translate (%s): %s\n", direction == Direction::kFinnishToEnglish ? "fi-en" : "en-fi",
               what.c_str());
  std::fprintf(stderr, "input:  %s\noutput: %s\n", Escaped(cp1252::ToUtf8(input)).c_str(),
               Escaped(cp1252::ToUtf8(translated)).c_str());
  if (!g_report_only) std::abort();
  ++g_broken;
  return true;
}

bool AsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The same for a run of letters or digits held whole (a code, "iPhone"):
// only where it is no part of a longer word ("sKe" is not in "skelnää").
std::size_t WholeCount(const std::string& text, const std::string& piece) {
  if (piece.empty() || !AsciiAlnum(piece.front()) || !AsciiAlnum(piece.back())) return Count(text, piece);
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    const bool before = at > 0 && AsciiAlnum(text[at - 1]);
    const bool after = at + piece.size() < text.size() && AsciiAlnum(text[at + piece.size()]);
    if (!before && !after) ++n;
  }
  return n;
}

// A run of ASCII letters and digits with a capital: a code held with its
// own capitals ("iPhone", "hOuse", "LL"). The rules write it only as typed,
// so it is counted in its own case: a word of the translation with the same
// letters ("Talo on hOuse." gives "The house is hOuse.", "LLn\nLL" gives
// "Ll\nLL") is no copy of it, and a copy that lost its capitals is no copy
// either.
bool CodeOfOwnCapitals(std::string_view run) {
  bool upper = false;
  for (const char c : run) {
    if (!AsciiAlnum(c)) return false;
    upper = upper || (c >= 'A' && c <= 'Z');
  }
  return upper;
}

// A run of two or more bytes that are no letters or digits: marks the user
// typed together (tabs, guillemets, a quote and an apostrophe).
bool RunOfMarks(std::string_view run) {
  if (run.size() < 2) return false;
  for (char c : run) {
    if (cp1252::IsWordByte(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void Check(const std::string& input, Direction direction) {
  const std::string translated = TranslateDocument(input, direction).text;
  // The input as the engine's output would show it: held characters released.
  const std::string shown = Folded(ReleaseEngineMarks(HoldEngineMarks(input)));
  const std::string shown_as_typed = cp1252::ToUtf8(ReleaseEngineMarks(HoldEngineMarks(input)));
  const std::string output_as_typed = cp1252::ToUtf8(translated);
  for (const auto& [typed_run, runs] : g_checks.held ? HeldRuns(input) : std::map<std::string, std::size_t>{}) {
    (void)runs;
    const bool as_typed = CodeOfOwnCapitals(typed_run);
    const std::string run = as_typed ? typed_run : Folded(typed_run);
    const std::size_t want = WholeCount(as_typed ? shown_as_typed : shown, run);
    // The run comes out as typed, so the output is searched in its own
    // case: a letter of the other case that only looks like it (the
    // capital of a held "\xFF") is the user's own letter, which the rules
    // may double ("a\xC5\xB8" into "a\xC5\xB8\xC5\xB8n").
    const std::size_t have = WholeCount(output_as_typed, as_typed ? run : cp1252::ToUtf8(typed_run));
    // At most as often as the input holds its letters in any case: the
    // words that may come out as a code, the capitals the rules may write
    // in small letters (a typed "\xC5\xB8" as a "\xC3\xBF").
    const std::size_t most = WholeCount(shown, Folded(typed_run));
    // A run of marks ("\t\t", the held empty quotes "\xAB\xAB", a quote
    // and an apostrophe "\x93\x91") is kept where it comes out whole and
    // each of its marks no more often than typed: counted as runs, two
    // joined where the rules drop a word between them by design ("\tThe\t\t"
    // in Finnish gives "\t\t\t", "\x91a \x93\x91" "\x91 \x93\x91", the English
    // article dropped) read as a run written twice.
    if (RunOfMarks(typed_run)) {
      const std::string typed_text = ReleaseEngineMarks(HoldEngineMarks(input));
      bool none_more = translated.find(typed_run) != std::string::npos;
      for (char mark : typed_run) {
        none_more = none_more && std::count(translated.begin(), translated.end(), mark) <=
                                     std::count(typed_text.begin(), typed_text.end(), mark);
      }
      if (none_more) continue;
    }
    if (have == 0 || have > most) {
      std::fprintf(stderr, "fuzz_translate (%s): \"%s\" occurs %zu times in the input and %zu in the output\n",
                   direction == Direction::kFinnishToEnglish ? "fi-en" : "en-fi", Escaped(run).c_str(), want, have);
      std::fprintf(stderr, "input:  %s\noutput: %s\n", Escaped(cp1252::ToUtf8(input)).c_str(),
                   Escaped(cp1252::ToUtf8(translated)).c_str());
      if (!g_report_only) std::abort();
      ++g_broken;
      return;
    }
  }
  // Every line end comes out, none is added.
  const std::size_t lines_in = Count(input, "\r\n");
  const std::size_t lines_out = Count(translated, "\r\n");
  if (g_checks.lines && lines_in != lines_out) {
    Broken(input, translated, direction,
           std::to_string(lines_in) + " line ends in the input and " + std::to_string(lines_out) + " in the output");
    return;
  }
  // Every digit of the numbers comes out (the rules may write digits of
  // their own: "2nd"). That two numbers stay apart ("3– 10" gave "310") is
  // not checked.
  if (g_checks.digits) {
    const std::array<std::size_t, 10> in_digits = DigitCounts(shown);
    const std::array<std::size_t, 10> out_digits = DigitCounts(translated);
    for (std::size_t d = 0; d < 10; ++d) {
      if (out_digits[d] < in_digits[d]) {
        Broken(input, translated, direction,
               "the digit " + std::to_string(d) + " occurs " + std::to_string(in_digits[d]) + " times in the input and " +
                   std::to_string(out_digits[d]) + " in the output");
        return;
      }
    }
  }
  // Each bracket and double quote comes out as often as typed: none lost,
  // none written twice or invented. (Both in Windows-1252: the input as the
  // engine shows it, unfolded.)
  const std::string typed = ReleaseEngineMarks(HoldEngineMarks(input));
  const auto in_marks = CountMarks(typed);
  const auto out_marks = CountMarks(translated);
  for (std::size_t k = 0; g_checks.marks && k < kTypedMarks.size(); ++k) {
    if (out_marks[k] != in_marks[k]) {
      Broken(input, translated, direction,
             "\"" + cp1252::ToUtf8(std::string(1, kTypedMarks[k])) + "\" occurs " + std::to_string(in_marks[k]) +
                 " times in the input and " + std::to_string(out_marks[k]) + " in the output");
      return;
    }
  }
  // Every line keeps its indentation.
  if (g_checks.indentation) {
    const std::vector<std::string> in_lines = Indentations(typed);
    const std::vector<std::string> out_lines = Indentations(translated);
    const std::vector<std::string_view> typed_lines = Lines(typed);
    const std::vector<std::string_view> translated_lines = Lines(translated);
    // (The whole text, or the sentence the line stands in.)
    const bool short_translation = FewerWordsThanLines(typed_lines, translated_lines, 0, typed_lines.size());
    for (std::size_t k = 0; k < in_lines.size() && k < out_lines.size(); ++k) {
      // A line of English words that Finnish says as endings keeps its
      // indentation as a line of blanks only, opening with its indentation
      // as typed (and the blanks that ended it): no translation has a word
      // to put after it. So does a line of English articles alone in a
      // Finnish text, which the reading of Finnish drops.
      // So does a line of one word typed twice across a line break (the
      // line before ends with it or the line after opens with it), which
      // the rules keep once.
      const bool from_finnish = direction == Direction::kFinnishToEnglish;
      const bool ending_line =
          k < typed_lines.size() && k < translated_lines.size() &&
          (english::EnglishEndingWordsOnly(typed_lines[k], from_finnish) ||
           english::WordTypedTwiceAcrossBreak(k > 0 ? typed_lines[k - 1] : std::string_view(), typed_lines[k],
                                              k + 1 < typed_lines.size() ? typed_lines[k + 1] : std::string_view(),
                                              from_finnish)) &&
          translated_lines[k].starts_with(in_lines[k]) &&
          translated_lines[k].find_first_not_of(" \t", in_lines[k].size()) == std::string_view::npos;
      // So does a line of a translation with fewer words than the lines
      // that hold words, each of its words on a line of its own (" was\n
      // sat" is " \n  Istuttiin"): a line is left without a word.
      std::size_t first = 0, last = 0;
      SentenceLines(typed_lines, k, first, last);
      const bool line_left_without_word =
          (short_translation || FewerWordsThanLines(typed_lines, translated_lines, first, last)) &&
          k < translated_lines.size() && !typed_lines[k].empty() &&
          translated_lines[k].starts_with(in_lines[k]) &&
          translated_lines[k].find_first_not_of(" \t", in_lines[k].size()) == std::string_view::npos;
      if (in_lines[k] != out_lines[k] && !ending_line && !line_left_without_word) {
        Broken(input, translated, direction, "line " + std::to_string(k + 1) + " lost its indentation");
        return;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("PARLENTO_FUZZ_DATA");
  std::string missing = LoadTranslationData(folder ? folder : PARLENTO_DATA_DIR);
  if (!missing.empty()) {
    std::fprintf(stderr, "fuzz_translate: data file missing: %s\n", missing.c_str());
    std::abort();
  }
  g_loaded = new RunSnapshot;
  // Each input starts from the loaded engine: a known sentence must come out
  // translated, or the fuzzing would run on an empty dictionary.
  g_loaded->Restore();
  if (TranslateDocument(cp1252::FromUtf8("Talo on iso."), Direction::kFinnishToEnglish).text.find("ouse") ==
      std::string::npos) {
    std::fprintf(stderr, "fuzz_translate: the loaded data is not in use after the state is put back\n");
    std::abort();
  }
  const char* invariant = std::getenv("PARLENTO_FUZZ_INVARIANT");
  const std::string_view names = invariant && *invariant ? std::string_view(invariant) : kDefaultChecks;
  g_checks = ChecksNamed(names);
  g_report_only = ("," + std::string(names) + ",").find(",report,") != std::string::npos;
  if (g_report_only) {
    std::atexit([] { std::fprintf(stderr, "fuzz_translate: %zu translations broke the invariant\n", g_broken); });
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = EngineText(std::string(reinterpret_cast<const char*>(data), size));
  for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
    g_loaded->Restore();
    Check(text, direction);
  }
  return 0;
}
