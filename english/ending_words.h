#pragma once
// English words that Finnish says as an ending of a noun: prepositions and
// articles ("on", "in the"). A line of the user's English holding only
// these has no word of its own in a Finnish translation, nor a line of
// English articles alone in a Finnish text in an English one: the checks of
// the layout (the fuzzer's and the as-typed tests') accept it as blanks, and
// so a line of one word typed twice across a line break (below).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"

namespace parlento::english {

inline bool IsEndingWord(const std::string& lower, bool articles_only);

// A control character glued to a word of two letters or digits or more
// stands apart from it, as the engine reads it ("The\0on" is "The", "\0",
// "on"); a single letter keeps it ("ab\x01n").
inline bool ControlApart(std::string_view line, std::size_t at) {
  const auto c = static_cast<unsigned char>(line[at]);
  if (!((c < 0x20 && c != '\t') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x90)) return false;
  const auto word = [&](std::size_t k) { return k < line.size() && cp1252::IsWordByte(static_cast<unsigned char>(line[k])); };
  std::size_t before = at;
  while (before > 0 && std::string_view(".,;:\x85").find(line[before - 1]) != std::string_view::npos) --before;
  return (before >= 2 && word(before - 1) && word(before - 2)) || (word(at + 1) && word(at + 2));
}

// So does a held character (another script, or a control byte the engine
// holds: "s\x1Bon" is "s", "\x1B", "on"): the length of the one that
// opens at line[at], set apart, or 0.
inline std::size_t HeldApartAt(std::string_view line, std::size_t at) {
  char32_t cp = 0;
  const std::size_t len = line[at] == cp1252::kHeldOpen ? cp1252::HeldAt(line, at, cp) : 0;
  if (len == 0 || cp == U'\t') return 0;
  const auto word = [&](std::size_t k) { return k < line.size() && cp1252::IsWordByte(static_cast<unsigned char>(line[k])); };
  std::size_t before = at;
  while (before > 0 && std::string_view(".,;:\x85").find(line[before - 1]) != std::string_view::npos) --before;
  const bool apart = (before >= 2 && word(before - 1) && word(before - 2)) || (word(at + len) && word(at + len + 1));
  return apart ? len : 0;
}

// The words of `line` between blanks and tabs, without the marks at their
// ends ("ve?" is "ve"), in small letters; a word of marks alone is empty.
// An English article or preposition keeps a mark glued after it ("a?",
// "on,"): the mark is the user's, the word is no ending, and its line has
// a word of its own in the translation.
// (A control character or a held character set apart, as above, is a word
// of no letters.)
inline std::vector<std::string> BareWordsOf(std::string_view line) {
  std::vector<std::string> words;
  const auto apart = [&](std::size_t k) { return ControlApart(line, k) ? 1 : HeldApartAt(line, k); };
  const auto ends_word = [&](std::size_t k) { return line[k] == ' ' || line[k] == '\t' || apart(k) > 0; };
  // (A held character is stepped over whole: the bytes it is written with
  // are no control characters of the text.)
  const auto step = [&](std::size_t k) {
    char32_t cp = 0;
    return std::max<std::size_t>(1, line[k] == cp1252::kHeldOpen ? cp1252::HeldAt(line, k, cp) : 0);
  };
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t end = i + std::max<std::size_t>(1, apart(i));
    if (apart(i) == 0) {
      end = i + step(i);
      while (end < line.size() && !ends_word(end)) end += step(end);
    }
    std::string_view word = line.substr(i, end - i);
    // (A mark glued to the word goes with the noun the word becomes the
    // ending of: " .on\r\n  the hill" gives " \r\n  .m\xE4ell\xE4".)
    while (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.front()))) word.remove_prefix(1);
    std::string_view bare = word;
    while (!bare.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(bare.back()))) bare.remove_suffix(1);
    const auto lowered = [](std::string_view w) {
      std::string lower(w);
      for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      return lower;
    };
    std::string lower = lowered(bare);
    if (bare.size() < word.size() && IsEndingWord(lower, false)) lower = lowered(word);
    words.push_back(std::move(lower));
    i = end;
  }
  return words;
}

// The word, in small letters, is one of those English words (with
// `articles_only`, an English article). ("as" is the essive's: "as a
// teacher" is "opettajana"; " as\r\n\ton x." gives " \r\n\tX.".)
inline bool IsEndingWord(const std::string& lower, bool articles_only) {
  static constexpr std::string_view kEndingWords =
      " the a an in on at to from with of for by into onto under over about without as ";
  static constexpr std::string_view kArticles = " the a an ";
  return !lower.empty() && (articles_only ? kArticles : kEndingWords).find(" " + lower + " ") != std::string_view::npos;
}

// The line holds such words only (blanks and tabs between them), at least
// one; with `articles_only`, English articles only, which the reading of a
// Finnish text drops: a line of them has no word in an English translation.
inline bool EnglishEndingWordsOnly(std::string_view line, bool articles_only = false) {
  const std::vector<std::string> words = BareWordsOf(line);
  if (words.empty()) return false;
  for (const std::string& word : words) {
    if (!IsEndingWord(word, articles_only)) return false;
  }
  return true;
}

// The words of `line` as `BareWordsOf` gives them but for the English
// words above (with `articles_only`, the articles) and the words of marks
// alone.
inline std::vector<std::string> WordsBesideEndingWords(std::string_view line, bool articles_only) {
  std::vector<std::string> words;
  for (std::string& word : BareWordsOf(line)) {
    if (!word.empty() && !IsEndingWord(word, articles_only)) words.push_back(std::move(word));
  }
  return words;
}

// The line holds one word (beside such English words), which the line
// before ends with or the line after opens with: a word typed twice across
// a line break, which the rules take for a slip and keep once ("h\r\n h"
// gives "\r\n H"). No translation has a word for both lines: the checks
// of the layout accept the line left without it, as its indentation and
// blanks.
inline bool WordTypedTwiceAcrossBreak(std::string_view before, std::string_view line, std::string_view after,
                                      bool articles_only = false) {
  const std::vector<std::string> words = WordsBesideEndingWords(line, articles_only);
  if (words.size() != 1) return false;
  const std::vector<std::string> previous = WordsBesideEndingWords(before, articles_only);
  const std::vector<std::string> next = WordsBesideEndingWords(after, articles_only);
  // (The word the rules read may be glued to a mark, which they read apart
  // from it: "ve\r\nve?RRR" is "ve" twice. A hyphen or an apostrophe
  // makes one word of it: "talo\r\ntalo-auto" is no word typed twice.)
  const std::string& word = words[0];
  const auto apart = [](char c) {
    return c != '-' && c != '\'' && !cp1252::IsWordByte(static_cast<unsigned char>(c));
  };
  const auto opens = [&](const std::string& run) {
    return run == word || (run.size() > word.size() && run.starts_with(word) && apart(run[word.size()]));
  };
  const auto closes = [&](const std::string& run) {
    return run == word || (run.size() > word.size() && run.ends_with(word) && apart(run[run.size() - word.size() - 1]));
  };
  return (!previous.empty() && closes(previous.back())) || (!next.empty() && opens(next.front()));
}

}  // namespace parlento::english
