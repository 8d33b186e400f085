// Output placement: every translated sentence takes the place of its source
// sentence in the text with its layout, so that line breaks and paragraphs
// stay, and the result goes into the empty text box.
//
// The split recorded where each sentence stands in the layout copy, so the
// text is walked once from start to end: the layout between two sentences
// is copied as it is, and within each sentence's stretch the source
// sentence is replaced by its translation.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/held_apart.h"
#include "core/window.h"
#include "engine/driver.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

constexpr const char* kSoftHyphen = "\255";
constexpr const char* kEnDash = "\226";

// The held characters of `text` (another script, control characters, codes
// held whole) in one form each, the plain held form, whatever blanks set
// them apart; every other byte as it is.
std::string PlainHeldForms(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    if (const std::size_t len = cp1252::HeldAt(text, i, cp)) {
      out += cp1252::Held(cp);
      i += len;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::size_t Occurrences(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// What the engine held aside comes out: a run of held characters of the
// source sentence that a rule of the translation dropped with the word
// beside it ("at\0 a sa" lost the NUL with the "at" that "a" took) is put
// back after the word of the translation that stands where its own place
// in the source was, counted in words.
std::string KeepHeldRuns(const std::string& source, std::string translation) {
  if (source.find(cp1252::kHeldOpen) == std::string::npos) return translation;
  const std::string plain_source = PlainHeldForms(source);
  const auto held_at = [](std::string_view t, std::size_t at) {
    char32_t cp = 0;
    return cp1252::HeldAt(t, at, cp);
  };
  std::size_t words = 0;
  bool in_word = false;
  for (std::size_t i = 0; i < plain_source.size();) {
    std::size_t end = i;
    while (end < plain_source.size()) {
      const std::size_t len = held_at(plain_source, end);
      if (len == 0) break;
      end += len;
    }
    if (end == i) {
      const bool blank = plain_source[i] == ' ';
      if (!blank && !in_word) ++words;
      in_word = !blank;
      ++i;
      continue;
    }
    const std::string_view run = std::string_view(plain_source).substr(i, end - i);
    i = end;
    // Only a run the translation lost whole: one written elsewhere, or
    // within a longer run, the rules placed themselves.
    if (Occurrences(PlainHeldForms(translation), run) > 0) continue;
    // After the translation's word of the same count, or at its end.
    std::size_t at = 0;
    std::size_t seen = 0;
    bool word = false;
    while (at < translation.size()) {
      const std::size_t len = held_at(translation, at);
      const bool blank = len == 0 && translation[at] == ' ';
      if (!blank && !word && ++seen > words) break;
      word = !blank;
      at += len > 0 ? len : 1;
    }
    while (at > 0 && translation[at - 1] == ' ') --at;
    translation.insert(at, at == 0 ? std::string(run) + " " : " " + std::string(run));
  }
  return translation;
}

// The layout's own clean-up, on each stretch of it: soft hyphens, and
// double blanks inside a sentence's stretch. The blanks between sentences,
// an indentation and the blanks that end a line stay as typed.
std::string CleanLayout(const std::string& stretch, bool sentence) {
  // Most stretches hold nothing it changes.
  if ((!sentence || stretch.find("  ") == std::string::npos) && stretch.find(kSoftHyphen) == std::string::npos &&
      stretch.find("\na@@") == std::string::npos) {
    return stretch;
  }
  std::size_t lead = 0;
  while (sentence && lead < stretch.size() && stretch[lead] == ' ') ++lead;
  Text text(stretch.substr(lead));
  if (sentence) text = Replace(text, "  ", " ");
  text = Replace(text, kSoftHyphen, "-");
  text = Replace(text, "\na@@", "\n@@");
  text = Replace(text, kSoftHyphen, "-");
  if (sentence) text = Replace(text, "  ", " ");
  return stretch.substr(0, lead) + text.str();
}

// The trimmed part of a stretch: [first, last) without blanks at its ends.
void TrimmedPart(const std::string& s, std::size_t& first, std::size_t& last) {
  first = 0;
  last = s.size();
  while (first < last && s[first] == ' ') ++first;
  while (last > first && s[last - 1] == ' ') --last;
}

// The words of `text`, counted as the runs of characters between blanks
// that hold a letter, a digit or a held character (a quote the preparation
// set apart, "ei \"", is none; a held one is a word, as the translation's
// places count it: "\xE2 i\r\n e*\"\"  \" \xAB\xAB\xA9 \x85" put its break two
// tokens late).
// With `beside_articles` an English article is not counted (also after a
// mark glued to it: "\x97The").
bool ArticleAt(std::string_view text, std::size_t at);
std::size_t WordsIn(std::string_view text, bool beside_articles = false) {
  std::size_t words = 0;
  bool counted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      counted = false;
    } else if (!counted && (cp1252::IsWordByte(static_cast<unsigned char>(text[i])) || text[i] == cp1252::kHeldOpen)) {
      counted = true;
      if (beside_articles && ArticleAt(text, i)) continue;
      ++words;
    }
  }
  return words;
}

// The English article ("the", "a", "an", any case) is the word that begins
// at text[at] and ends at a blank or the text's end.
bool ArticleAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] != ' ') ++end;
  std::string word(text.substr(at, end - at));
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return word == "the" || word == "a" || word == "an";
}

// A common English preposition (or "as", which Finnish makes the essive's
// ending) is the word that begins at text[at].
bool PrepositionAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] != ' ') ++end;
  std::string word(text.substr(at, end - at));
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kPrepositions = " in on at to from with of for by into onto under over about without as ";
  return !word.empty() && kPrepositions.find(" " + word + " ") != std::string_view::npos;
}

// WordsIn without the English articles: the Finnish translation has none
// ("The big  house" is "Iso  talo").
std::size_t WordsBesideArticles(std::string_view text) { return WordsIn(text, true); }

// The translation goes into English, or comes from it.
bool IntoEnglish() { return !ModeString.bad() && !ModeString.str().empty() && ModeString.str().back() == 'E'; }
bool FromEnglish() { return !ModeString.bad() && !ModeString.str().empty() && ModeString.str().back() == 'S'; }

// The words of the source before a run of blanks, or in all: from English
// the articles are not counted.
std::size_t SourceWordsForRuns(std::string_view text) { return FromEnglish() ? WordsBesideArticles(text) : WordsIn(text); }

// A gap of the layout inside a sentence: a line break (a wrapped line) or
// a run of blanks, with the words of the sentence before it.
struct LayoutGap {
  std::size_t words_before;
  std::string text;  // "\r\n" and the indentation of the next line, or the blanks as typed
  std::size_t at = 0;  // where it stands in the sentence read without gaps
  bool LineBreak() const { return text.starts_with("\r\n"); }
};

// The words of the source before a gap, as the gap counts them: from
// English no article is counted, which the Finnish translation has none of
// (counted, a wrapped line's break came a word late: "The big dog\r\nate
// the food\r\nand slept." gave "Iso koira\r\ns\xF6i ruoan ja\r\nnukkui.").
std::size_t WordsBeforeGap(std::string_view flat) { return SourceWordsForRuns(flat); }

// The word of `text` that ends at text[end] or begins at text[begin],
// without the marks around it: a run between blanks.
std::string_view TokenEndingAt(std::string_view text, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && text[begin - 1] != ' ') --begin;
  return text.substr(begin, end - begin);
}
std::string_view TokenBeginningAt(std::string_view text, std::size_t begin) {
  std::size_t end = begin;
  while (end < text.size() && text[end] != ' ') ++end;
  return text.substr(begin, end - begin);
}

// What a word beside a run is matched by in the translation: a number by
// its digits ("8.15" is "8:15"), a code or a held character as typed, a
// conjunction by its translation; else nothing ("").
constexpr std::pair<std::string_view, std::string_view> kConjunctions[] = {
    {"ja", "and"}, {"tai", "or"}, {"mutta", "but"}, {"koska", "because"}, {"jos", "if"}, {"kun", "when"},
};
std::string AnchorKey(std::string_view token, bool source_side) {
  std::size_t first = 0, last = token.size();
  while (first < last && !cp1252::IsWordByte(static_cast<unsigned char>(token[first])) && token[first] != cp1252::kHeldOpen) {
    ++first;
  }
  while (last > first && !cp1252::IsWordByte(static_cast<unsigned char>(token[last - 1])) &&
         token[last - 1] != cp1252::kHeldClose) {
    --last;
  }
  const std::string_view word = token.substr(first, last - first);
  if (word.empty()) return {};
  std::string digits;
  for (const char c : word) {
    if (c >= '0' && c <= '9') digits += c;
  }
  if (!digits.empty()) return "#" + digits;
  if (word.find(cp1252::kHeldOpen) != std::string_view::npos) return std::string(word);
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // The conjunction in the target's language: from Finnish into English or
  // back.
  const bool finnish_source = IntoEnglish() == source_side;
  for (const auto& [fi, en] : kConjunctions) {
    if (lower == (finnish_source ? fi : en)) return "&" + std::string(en);
  }
  return {};
}

// How often `key` is the key of a word of `text`.
std::size_t KeyCount(std::string_view text, const std::string& key, bool source_side) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::string_view token = TokenBeginningAt(text, i);
    if (AnchorKey(token, source_side) == key) ++n;
    i += token.size();
  }
  return n;
}

// The place (1-based, of `places`) of a run that stood at source[at] by a
// word beside it that both sentences hold once: after the word before it,
// else before the word after it; 0 when there is none.
std::size_t AnchoredPlace(std::string_view source, std::size_t at, const std::string& target,
                          const std::vector<std::size_t>& places) {
  if (at >= source.size()) return 0;
  const std::string before = AnchorKey(TokenEndingAt(source, at), true);
  const std::string after = at + 1 < source.size() ? AnchorKey(TokenBeginningAt(source, at + 1), true) : std::string();
  for (const std::string* key : {&before, &after}) {
    if (key->empty() || KeyCount(source, *key, true) != 1 || KeyCount(target, *key, false) != 1) continue;
    for (std::size_t k = 0; k < places.size(); ++k) {
      const std::string_view beside =
          key == &before ? TokenEndingAt(target, places[k]) : TokenBeginningAt(target, places[k] + 1);
      if (AnchorKey(beside, false) == *key) return k + 1;
    }
  }
  return 0;
}

// The token is held layout characters alone (tabs).
bool LayoutHeldOnly(std::string_view token) {
  if (token.empty()) return false;
  for (std::size_t i = 0; i < token.size();) {
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(token, i, cp);
    if (len == 0 || !cp1252::HeldLayout(cp)) return false;
    i += len;
  }
  return true;
}

// A sentence the split read across line breaks (a wrapped line) or with
// runs of blanks: each gap goes back into the translation at the blank
// after the word that stands as far into it, of `words` in all: "Talo
// on\r\niso ja\r\nkissa on pieni." gives "House is\r\nbig and\r\ncat is
// little.".
// The line holds English prepositions and articles only ("on", "in the"),
// which Finnish makes an ending of the noun after them; from Finnish, the
// English articles only, which the reading of Finnish drops ("  a").
bool EndingWordsOnly(std::string_view line) {
  bool any = false;
  const bool from_english = FromEnglish();
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    // (A mark glued before the word goes with the noun the word becomes
    // the ending of: ">on\r\n unde" is "\r\n >undella". One after it keeps
    // the word as typed, "on,", "The\xA4"; a held character is no mark.)
    const std::string_view token = TokenBeginningAt(line, i);
    // (A tab after such a word ends the line's cell, and is no word: " in\t"
    // is a line of a preposition alone. One before it is the line's own,
    // "]\ton".)
    if (any && LayoutHeldOnly(token)) {
      i += token.size();
      continue;
    }
    std::size_t first = 0;
    while (first < token.size() && !cp1252::IsWordByte(static_cast<unsigned char>(token[first])) &&
           token[first] != cp1252::kHeldOpen) {
      ++first;
    }
    const std::string_view word = token.substr(first);
    if (word.empty() || (!ArticleAt(word, 0) && (!from_english || !PrepositionAt(word, 0)))) return false;
    any = true;
    i += token.size();
  }
  return any;
}

// The line is one word, the last word of the text before it typed again
// (letter case aside): the rules keep one copy, and the line has no word
// of its own in the translation ("ve\r\nve\r\nv" gave "Ven\r\nv\r\n", the
// last line's word on the line before and the last line blank).
bool WordOfLineBefore(std::string_view before, std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
  if (line.empty() || line.find(' ') != std::string_view::npos || before.size() < line.size()) return false;
  const std::size_t at = before.size() - line.size();
  if (at > 0 && before[at - 1] != ' ') return false;
  return std::equal(line.begin(), line.end(), before.begin() + static_cast<std::ptrdiff_t>(at), [](char a, char b) {
    return cp1252::Lower(static_cast<unsigned char>(a)) == cp1252::Lower(static_cast<unsigned char>(b));
  });
}

// A line of an English preposition or article alone has no word of its
// own in the translation: its break goes with the next one, and it is the
// line left without a word, with its indentation as typed ("The
// cat\r\non\r\n  the table" gave "Kissa\r\np\xF6yd\xE4ll\xE4\r\n  ", the table's line
// without its word and its indentation; it gives "Kissa\r\n\r\n  p\xF6yd\xE4ll\xE4").
// (Counted by the words, the next line's word went onto it, and the last
// line lost its word and its indentation.) An indented one ("The house
// is\r\n on\r\n  the hill.") keeps its blanks: an empty line that keeps
// its indentation is better than a line that loses its word (it gave
// "Talo on\r\n m\xE4ell\xE4.\r\n", the hill's line empty and its indentation lost).
// (Runs of blanks between such words go with the breaks: " a  a" between
// two lines kept its break apart, and the next line's word went onto it.)
std::vector<LayoutGap> JoinBreaksOfEndingLines(std::vector<LayoutGap> gaps, std::string_view source) {
  for (std::size_t g = 0; g + 1 < gaps.size();) {
    std::size_t h = g + 1;
    while (h < gaps.size() && !gaps[h].LineBreak()) ++h;
    if (h == gaps.size()) break;
    const LayoutGap& a = gaps[g];
    const LayoutGap& b = gaps[h];
    if (a.LineBreak() && a.at != std::string::npos && b.at != std::string::npos && a.at < b.at &&
        b.at <= source.size() &&
        (EndingWordsOnly(source.substr(a.at + 1, b.at - a.at - 1)) ||
         WordOfLineBefore(source.substr(0, a.at), source.substr(a.at + 1, b.at - a.at - 1)))) {
      std::string joined;
      for (std::size_t k = g; k <= h; ++k) joined += gaps[k].text;
      gaps[h].text = std::move(joined);
      gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(g), gaps.begin() + static_cast<std::ptrdiff_t>(h));
    } else {
      ++g;
    }
  }
  return gaps;
}

// The translation opens with a word that the source holds before
// source[at], as typed (a code, held characters, a word copied): not all
// the words before a line break there went ("\0\0on\r\n on" is "\0\0",
// which stays on the first line).
bool OpensWithWordBefore(std::string_view target, std::string_view source, std::size_t at) {
  const std::size_t first = target.find_first_not_of(' ');
  if (first == std::string_view::npos || at == std::string::npos || at > source.size()) return false;
  std::string_view word = TokenBeginningAt(target, first);
  // (Without a tab glued to it, which is the layout's.)
  char32_t cp = 0;
  for (std::size_t i = 0, len = 0; i < word.size(); i += std::max<std::size_t>(len, 1)) {
    len = cp1252::HeldAt(word, i, cp);
    if (len > 0 && cp1252::HeldLayout(cp)) {
      word = word.substr(0, i);
      break;
    }
  }
  if (word.empty()) return false;
  // (Nor where it opens with held characters the source holds before the
  // break alone, which the rules glued to a word of the lines after it:
  // " \0@n\r\n on\r\nin\t" is "\0@nin\t", which stays on the first line.)
  std::size_t held_end = 0;
  while (held_end < word.size()) {
    const std::size_t len = cp1252::HeldAt(word, held_end, cp);
    if (len == 0) break;
    held_end += len;
  }
  if (held_end > 0 && held_end < word.size()) {
    const std::string_view held = word.substr(0, held_end);
    if (source.substr(0, at).find(held) != std::string_view::npos && source.substr(at).find(held) == std::string_view::npos) {
      return true;
    }
  }
  const auto holds = [&word](std::string_view part) {
    for (std::size_t i = 0; i < part.size();) {
      if (part[i] == ' ') {
        ++i;
        continue;
      }
      const std::string_view token = TokenBeginningAt(part, i);
      if (token.size() == word.size() &&
          std::equal(word.begin(), word.end(), token.begin(), [](char a, char b) {
            return cp1252::Lower(static_cast<unsigned char>(a)) == cp1252::Lower(static_cast<unsigned char>(b));
          })) {
        return true;
      }
      i += token.size();
    }
    return false;
  };
  // (A word the source holds after the break too is the later one: of a
  // word typed twice the rules keep the later copy, "h\r\n h" is "H" of
  // the second line, which kept its word before the break and lost its
  // indentation.)
  return holds(source.substr(0, at)) && !holds(source.substr(at));
}

// The text ends with a held character and a blank after it (a tab's mark
// opening a line, with the blank that sets it apart).
bool EndsWithHeldAndBlank(std::string_view text) {
  return text.size() >= 2 && text.back() == ' ' && text[text.size() - 2] == cp1252::kHeldClose;
}

// A tab's mark (or a blank held beside one) set apart from the word after
// it ends at text[end - 1]: the blank at text[end] is the one the release
// takes away.
bool LayoutHeldApartEndsAt(std::string_view text, std::size_t end) {
  if (end == 0 || text[end - 1] != cp1252::kHeldClose) return false;
  for (std::size_t at = end - 1; at-- > 0 && end - at <= 9;) {
    if (text[at] != cp1252::kHeldOpen) continue;
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(text, at, cp);
    return len == end - at && cp1252::HeldLayout(cp) && (cp1252::HeldApartSides(text, at, len) & 2) != 0;
  }
  return false;
}

// The token of `target` at target[at] is marks alone (no letter, digit or
// held character) that the source holds only glued to a word: the rules
// set them apart ("o)\"\"" into "o) \"\""), and the blank before them is
// none of the user's, so no line break goes there ("o\r\no)\"\"\t\"" put its
// break before the quotes, which the marks' placement glued back to the
// word, and the line opened with the tab).
bool MarksSetApartByRules(std::string_view target, std::size_t at, std::string_view source) {
  const std::string_view token = TokenBeginningAt(target, at);
  if (token.empty()) return false;
  for (const char c : token) {
    if (cp1252::IsWordByte(static_cast<unsigned char>(c)) || c == cp1252::kHeldOpen || c == cp1252::kHeldClose) {
      return false;
    }
  }
  for (std::size_t i = 0; i < source.size();) {
    if (source[i] == ' ') {
      ++i;
      continue;
    }
    const std::string_view typed = TokenBeginningAt(source, i);
    if (typed == token) return false;
    // (Nor where they are all that is left of an English preposition or
    // article typed glued to them, which Finnish makes an ending: they
    // stand in the word's place, the first of its line ("x\r\n in,\r\n
    // house" put the break after the comma, and the house's line lost its
    // word: "X ,\r\n talo\r\n ").)
    // (Any of the marks after it: "in+," gave "X + ,\r\n \r\n", the marks
    // set apart from each other both on the line before.)
    if (FromEnglish() && typed.size() > token.size()) {
      std::size_t letters = 0;
      while (letters < typed.size() && cp1252::IsWordByte(static_cast<unsigned char>(typed[letters]))) ++letters;
      const std::string_view word = typed.substr(0, letters);
      const std::string_view marks = typed.substr(letters);
      if (!word.empty() && marks.find(token) != std::string_view::npos &&
          std::none_of(marks.begin(), marks.end(), [](char c) {
            return cp1252::IsWordByte(static_cast<unsigned char>(c)) || c == cp1252::kHeldOpen;
          }) &&
          (ArticleAt(word, 0) || PrepositionAt(word, 0))) {
        return false;
      }
    }
    i += typed.size();
  }
  return source.find(token) != std::string_view::npos;
}

std::string WithLayoutGaps(const std::string& target, const std::vector<LayoutGap>& typed_gaps, std::size_t words,
                           std::size_t run_words, std::string_view source, bool line_goes_on,
                           bool opens_indented_line, bool opens_line) {
  if (typed_gaps.empty()) return target;
  words = std::max<std::size_t>(words, 1);
  run_words = std::max<std::size_t>(run_words, 1);
  // English puts articles before the words of a Finnish sentence: a run of
  // blanks goes after the word as far in, counted without them, and never
  // right after one ("Kissa  istuu." is "The cat  sits.", not "The  cat
  // sits.").
  const bool into_english = IntoEnglish();
  std::vector<std::size_t> blanks;  // where each word but the first begins, less one
  std::vector<std::size_t> all_blanks;  // the same, with those after an article
  std::vector<std::size_t> run_blanks;  // the same, for a run of blanks
  std::size_t run_places_in_tabs = 0;  // of them, those inside the opening tabs
  std::vector<std::size_t> before_held_apart;  // the blanks of `blanks` a release takes away
  // (The blanks before the first word are none: " \0 \"  '" gave its run
  // to the line's indentation.)
  const std::size_t opening = target.find_first_not_of(' ');
  // (Only where the sentence opens its line are its opening tabs the
  // line's indentation: after a mark of the line before it, "]\ton\r\n
  // Kissa", the break went before the tab, which opened the next line.)
  const std::size_t opening_tabs = opens_line ? AfterIndentation(target, 0) : 0;
  for (std::size_t i = opening == std::string::npos ? target.size() : opening + 1; i < target.size(); ++i) {
    if (target[i - 1] == ' ' && target[i] != ' ') {
      // (A line break never goes before a tab of the sentence, which would
      // open the next line as its indentation: "talo\t\0f\r\no" gave a
      // line "\t\0f o".)
      // Before a held character set apart from the word before it, whose
      // blank the release takes away, it keeps that blank after it: there
      // it took one of the next line's indentation ("On\r\n  iso\x04" gave
      // "\r\n \x04"). (Left out of the places, the held characters went to
      // another line: "n\0x\r\n\ton\0x" gave "N\0x\0x\r\n\t".)
      char32_t cp = 0;
      const std::size_t held = cp1252::HeldAt(target, i, cp);
      std::size_t word = i - 1;
      while (word > 0 && target[word - 1] != ' ') --word;
      const std::string_view before(std::string_view(target).substr(0, i - 1));
      // (Between a preposition and its article: "sleeps  on the sofa".)
      const bool bound = ArticleAt(before, word) || (ArticleAt(target, i) && PrepositionAt(before, word));
      // Nor after the translation's own opening tabs alone, which would
      // make a line of tabs ("\t\x08,\r\nab" gave "\t\r\n\x08, av").
      // Nor, into English, after an article, which the Finnish source has
      // no word for: the break goes before it, and the article is not
      // counted ("Talo on\r\niso ja vanha." gave "The house\r\nis big and
      // old.").
      if ((held == 0 || !cp1252::HeldLayout(cp)) && i > opening_tabs && !MarksSetApartByRules(target, i, source)) {
        all_blanks.push_back(i - 1);
        if (!into_english || !ArticleAt(before, word)) blanks.push_back(i - 1);
        if (held > 0 && (cp1252::HeldApartSides(target, i, held) & 1) != 0) before_held_apart.push_back(i - 1);
      }
      // (Nor beside a tab's mark set apart, whose blank the release takes
      // away: a run put there kept one blank beside the tab, " \t" for
      // "\t" ("I  +tx\t \0" gave "The I +tx \t \0", "s\ti  i" "S\t min\xE4").)
      const bool beside_tab = (held > 0 && cp1252::HeldLayout(cp)) || LayoutHeldApartEndsAt(target, i - 1);
      if ((!into_english || !bound) && !beside_tab) {
        run_blanks.push_back(i - 1);
        if (i <= opening_tabs) ++run_places_in_tabs;
      }
    }
  }
  // Where each word of the translation ends, counted as the source's words
  // are: a token of marks alone ("\"", "-") is none. The share of the words
  // before a gap names a word of the translation, and the gap goes at the
  // first place after it: counted among the tokens, a quote set apart took
  // a word's share, and the break went a word late (" 'a wi\r\n et  \"
  // te" put "not" on the first line).
  std::vector<std::size_t> word_ends;
  std::vector<std::size_t> all_word_ends;  // with the articles
  bool marks_alone = false;
  for (std::size_t i = 0; i < target.size();) {
    if (target[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(target.find(' ', i), target.size());
    bool word = false;
    // (A held character stands for a word here, as the places have always
    // counted it.)
    for (std::size_t k = i; k < end && !word; ++k) {
      word = cp1252::IsWordByte(static_cast<unsigned char>(target[k])) || target[k] == cp1252::kHeldOpen;
    }
    if (word) {
      // (Into English its articles are none, as for the places.)
      if (!into_english || !ArticleAt(target, i)) word_ends.push_back(end);
      all_word_ends.push_back(end);
    } else if (i > 0) {
      marks_alone = true;
    }
    i = end;
  }
  // (Where the places left are fewer than the line breaks, an article
  // stands for a word of the source, "he\r\nna\r\nhe" is "The na the":
  // the places after the articles are kept, so that each line keeps a word.)
  const std::size_t line_breaks = static_cast<std::size_t>(
      std::count_if(typed_gaps.begin(), typed_gaps.end(), [](const LayoutGap& gap) { return gap.LineBreak(); }));
  if (blanks.size() < line_breaks) {
    blanks = std::move(all_blanks);
    word_ends = std::move(all_word_ends);
  }
  // The token at target[at] is marks alone that close what the words
  // before opened: a closing bracket or quote, or a straight quote after
  // an odd count of them (" stop \" closes its quote).
  const auto closing_marks_at = [&target](std::size_t at) {
    const std::size_t end = std::min(target.find(' ', at), target.size());
    if (at >= end) return false;
    for (std::size_t k = at; k < end; ++k) {
      if (cp1252::IsWordByte(static_cast<unsigned char>(target[k])) || target[k] == cp1252::kHeldOpen) return false;
    }
    const char c = target[at];
    if (c == '"') return std::count(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 1;
    return std::string_view(")]}\x94\xBB").find(c) != std::string_view::npos;
  };
  // The place (1-based, of `places`) after the translation's word `n` and
  // the marks that close after it.
  const auto place_after_word = [&](const std::vector<std::size_t>& places, std::size_t n) {
    if (n == 0) return std::size_t{1};
    if (n > word_ends.size()) return places.size() + 1;
    auto it = std::lower_bound(places.begin(), places.end(), word_ends[n - 1]);
    while (it != places.end() && closing_marks_at(*it + 1)) ++it;
    return static_cast<std::size_t>(it - places.begin()) + 1;
  };
  const std::vector<LayoutGap> gaps = JoinBreaksOfEndingLines(typed_gaps, source);
  std::string out = target;
  std::size_t taken = 0;  // the blanks up to here are taken: no two gaps at one
  bool any_taken = false;
  std::vector<std::pair<std::size_t, std::string>> at;
  std::string left_over;  // line breaks with no blank left for them, each with its indentation
  std::string lead;  // line breaks before the translation's first word
  // The line breaks still to place: each leaves a place for those after it,
  // so that every line keeps a word while the translation has a word for
  // each ("\0On\r\n  \xE9osOn\r\n  \xE9ossT" put its second break after the
  // last word, and the last line lost its words and indentation).
  // A sentence whose last line is such a line has no word for it: its break
  // closes the translation, with that line's indentation (" is\r\non" is
  // " On\r\n"; the break went before the translation, and the first line
  // lost its indentation).
  // (Such a line that ends with the sentence's stop keeps the stop: the
  // break goes before the translation's stop, and a next sentence stays
  // after it on that line. Put after the break placed last, it took the
  // line before's word along: "x\r\n the.s\r\n the.\0y" gave "X\r\n
  // \r\n the.s.\0Y". Closing the text too: "x\r\n om\r\n the ." gave
  // "X\r\n om.\r\n ", the stop on the line before and the last line
  // blank; and where both lines are indented, " oM\r\n  the ." put the
  // break before the translation, the first line left blank.)
  // (So does one with a run of blanks before its stop, " the  .": the
  // run, the last gap, hid the line's break, and the stop went to the line
  // before, "x\r\n om\r\n them\r\n the  ." gave "X\r\n om\r\n them.\r\n ". The
  // run stood beside the word the translation lacks, and goes with it.)
  std::size_t stop_at = std::string::npos;
  const auto ends_with_stop = [&](const LayoutGap& gap) {
    if (!gap.LineBreak() || gap.at == std::string::npos || gap.at >= source.size()) return false;
    const std::string_view last_line = source.substr(gap.at + 1);
    const std::size_t line_words = last_line.find_last_not_of(".!?");
    const std::size_t target_words = target.find_last_not_of(".!?");
    if (line_words != std::string_view::npos && line_words + 1 < last_line.size() &&
        EndingWordsOnly(last_line.substr(0, line_words + 1)) && target_words != std::string::npos &&
        target_words + 1 < target.size()) {
      stop_at = target_words + 1;
      return true;
    }
    return false;
  };
  const LayoutGap* closing = gaps.empty() ? nullptr : &gaps.back();
  bool runs_after_closing = false;
  if (closing != nullptr && !ends_with_stop(*closing) && !closing->LineBreak()) {
    const LayoutGap* line_break = closing;
    while (line_break > &gaps.front() && !line_break->LineBreak()) --line_break;
    if (ends_with_stop(*line_break)) {
      closing = line_break;
      runs_after_closing = true;
    }
  }
  const bool closes_with_ending_line = (!line_goes_on || stop_at != std::string::npos) && closing != nullptr &&
                                       closing->LineBreak() && closing->at != std::string::npos &&
                                       closing->at < source.size() &&
                                       (stop_at != std::string::npos || EndingWordsOnly(source.substr(closing->at + 1)));
  std::string before_stop;  // the line break that goes before the translation's stop
  std::size_t breaks_after = 0;
  for (const LayoutGap& gap : gaps) {
    breaks_after += gap.LineBreak() && !(closes_with_ending_line && &gap == closing) ? 1 : 0;
  }
  // (A sentence whose first line is such a line opens with its break: "on\r\n
  // the table" is "\r\np\xF6yd\xE4ll\xE4". So does one whose first line holds
  // a run of blanks between such words, which goes before the break: "A  a\r\n
  // dog" put the run after the dog, and the break after it took the dog's
  // line's place.)
  std::size_t first_break = 0;
  while (first_break < gaps.size() && !gaps[first_break].LineBreak()) ++first_break;
  const bool opens_with_ending_line = first_break < gaps.size() && gaps[first_break].at != std::string::npos &&
                                      gaps[first_break].at <= source.size() &&
                                      EndingWordsOnly(source.substr(0, gaps[first_break].at));
  for (const LayoutGap& gap : gaps) {
    const bool run = !gap.LineBreak();
    if (!run && !(closes_with_ending_line && &gap == closing)) --breaks_after;
    if (runs_after_closing && closes_with_ending_line && &gap > closing) continue;
    if (opens_with_ending_line && &gap <= &gaps[first_break]) {
      lead += gap.text;
      continue;
    }
    if (closes_with_ending_line && &gap == closing && !(opens_with_ending_line && &gap <= &gaps[first_break])) {
      (stop_at != std::string::npos ? before_stop : left_over) += gap.text;
      continue;
    }
    const std::vector<std::size_t>& places = run ? run_blanks : blanks;
    const std::size_t all = run ? run_words : words;
    // (From English a line break half-way between two places goes to the
    // earlier one: the subject pronouns and auxiliaries that English puts
    // first have no word of their own in Finnish, "I waited for\r\nAnna at
    // the station." is "Odotin\r\nAnnaa asemalla.".)
    const std::size_t round = !run && FromEnglish() ? (all - 1) / 2 : all / 2;
    std::size_t k = marks_alone ? place_after_word(places, (gap.words_before * word_ends.size() + round) / all)
                                : (gap.words_before * (places.size() + 1) + round) / all;
    // Into English a run nearer the sentence's end is counted from it:
    // English puts its subjects and auxiliaries first ("Menen kauppaan
    // huomenna." is "I will go to the shop  tomorrow."). (Not into Finnish,
    // where the English prepositions are endings: counted from the end, the
    // run came too early.)
    const std::size_t after = all > gap.words_before ? all - gap.words_before : 0;
    if (run && into_english && after > 0 && after < gap.words_before) {
      if (marks_alone) {
        k = place_after_word(places, word_ends.size() > after ? word_ends.size() - after : 0);
      } else {
        k = places.size() + 1 > after ? places.size() + 1 - after : 1;
      }
    }
    // A word both sentences hold beside the run, the same in each (a
    // number, a code) or a conjunction, places it exactly.
    std::size_t anchored = 0;
    if (run && gap.at != std::string::npos) {
      anchored = AnchoredPlace(source, gap.at, target, places);
      if (anchored > 0) k = anchored;
    }
    // (Into English a line break that would part a preposition from its
    // article goes before the preposition: "Koira juoksee\r\npuistossa."
    // gave "The dog runs in\r\nthe park.".)
    if (!run && into_english && k >= 2 && k <= places.size() && ArticleAt(target, places[k - 1] + 1)) {
      std::size_t word = places[k - 1];
      while (word > 0 && target[word - 1] != ' ') --word;
      if (places[k - 2] + 1 == word && PrepositionAt(target, word)) --k;
    }
    if (!run && places.size() > breaks_after) k = std::min(k, places.size() - breaks_after);
    k = std::max<std::size_t>(k, 1);
    // A run before line breaks leaves them their places: at or after it
    // there are blanks for all of them (the first may go with the run).
    // Counted by the words alone, a run put late in a short translation
    // took the next break along with it, and the word between them went
    // to the line before ("I saw  a\r\n  dog\r\nhere" gave "N\xE4in koiran
    // \r\n  \r\nt\xE4\xE4ll\xE4", the dog's line without its word).
    const auto room = [&blanks, &places, breaks_after](std::size_t place) {
      return static_cast<std::size_t>(std::count_if(blanks.begin(), blanks.end(), [&](std::size_t b) {
               return b >= places[place - 1];
             })) >= breaks_after;
    };
    // (So does one that a word both sentences hold would place where the
    // breaks after it have no room left: "x  \xFF\xFFx of\r\n ff\r\n f" put
    // the run after "X", before the last word, and the last line lost its
    // word, "Ff:n f X  \r\n \xFF\xFFx\r\n ".)
    if (run && anchored > 0 && breaks_after > 0 && !places.empty() && room(1) &&
        !room(std::min(anchored, places.size()))) {
      anchored = 0;
    }
    const bool leaves_room = run && anchored == 0 && breaks_after > 0 && !places.empty() && room(1);
    if (leaves_room) {
      k = std::min(k, places.size());
      while (k > 1 && !room(k)) --k;
    }
    // A run after a word goes after a word, not among the opening tabs
    // ("\teles  gipn" gave "\t  Eles gipn", the line's indentation changed).
    if (run && gap.words_before > 0) k = std::max(k, run_places_in_tabs + 1);
    // A line break whose place a run of blanks took, or that a run placed
    // further on passed, goes with the run, after it: the word between them
    // had none of its own ("I saw  a\r\n  dog." gave "N\xE4in  koiran.\r\n  ",
    // the dog's line without its word; "I saw  a\r\n  dog\0." the same).
    // Only one break goes with a run: the next takes a place of its own
    // after it (a code held whole is no word counted, so the breaks after
    // it came early: "I \xFF a1a  a\r\n b\r\nx" put both breaks after the
    // run, and b's line lost its word).
    if (!run && any_taken && k <= places.size() && places[k - 1] <= taken && !at.empty() && at.back().first == taken &&
        at.back().second.find("\r\n") == std::string::npos) {
      // (Before a held character set apart from the word before it, the
      // blank the release takes away stays after the line's indentation.)
      char32_t cp = 0;
      const std::size_t held = cp1252::HeldAt(target, taken + 1, cp);
      const bool apart = held > 0 && !cp1252::HeldLayout(cp) && (cp1252::HeldApartSides(target, taken + 1, held) & 1) != 0;
      at.back().second += gap.text + (apart && !EndsWithHeldAndBlank(gap.text) ? " " : "");
      continue;
    }
    const std::size_t own_place = k;
    while (k <= places.size() && any_taken && places[k - 1] <= taken) ++k;
    // (Nor does a run whose place another gap took pass on into the places
    // of the breaks after it: it is one blank. "I saw  a  a\r\n  dog\r\n
    // here." put its second run after the dog, which went to the first
    // line.)
    if (run && breaks_after > 0 && k != own_place) continue;
    if (k > places.size()) {
      // (A run of blanks with no place left is one blank.) A line break
      // with no place in a translation that took none goes before it, with
      // the next line's indentation: the words before it went ("on\r\n \t
      // iso." gave "Iso.\r\n", the indentation lost).
      // One whose line has an indentation goes after the line break placed
      // last, where that opened a line with none: the line left without a
      // word is the one that had no indentation to lose ("Talo on\r\non\r\n
      // \t i" gave "Talo\r\nmin\xE4\r\n \t ").
      // (Not the first line's break where that line is indented and the
      // next is not: the line left without a word is the one that had no
      // indentation to lose, " is on\r\nt" gave " \r\nT".)
      const bool keeps_first_line = opens_indented_line && lead.empty() && left_over.empty() && gap.text == "\r\n";
      if (gap.LineBreak() && !any_taken && !keeps_first_line && !OpensWithWordBefore(target, source, gap.at)) {
        lead += gap.text;
      } else if (gap.LineBreak() && gap.text != "\r\n" && left_over.empty() && !at.empty() &&
                 at.back().second.ends_with("\r\n")) {
        at.back().second += gap.text;
      } else if (gap.LineBreak()) {
        left_over += gap.text;
      }
      continue;
    }
    // (Not after a tab's mark with its blank, which the release keeps as
    // the blank between two held characters.)
    const bool keep_blank = !run && !EndsWithHeldAndBlank(gap.text) &&
                            std::find(before_held_apart.begin(), before_held_apart.end(), places[k - 1]) !=
                                before_held_apart.end();
    at.emplace_back(places[k - 1], gap.text + (keep_blank ? " " : ""));
    taken = places[k - 1];
    any_taken = true;
  }
  // Where the line goes on after the sentence (another sentence after it),
  // the line breaks left over go after the break placed last: closing the
  // sentence, they made the blank before the next sentence an indentation
  // it never had (">on\r\ncat\r\nis. Talo." gave ">kissalla\r\non.\r\n Talo.").
  // (Not after a break with the indentation of its line: that line would
  // be left without its words, and the translation's stop takes the break
  // before it, the next sentence after it as typed: "x\r\n unde\r\ns
  // the.\0y" gave "X\r\n \r\nundes.\0Y".)
  if (line_goes_on && !left_over.empty()) {
    for (auto it = at.rbegin(); it != at.rend(); ++it) {
      if (it->second.find("\r\n") == std::string::npos) continue;
      const std::size_t stop = target.find_last_not_of(".!?");
      const bool indented = it->second.size() > it->second.rfind("\r\n") + 2;
      if (!indented || stop == std::string::npos || stop + 1 == target.size()) {
        it->second += left_over;
      } else if (!before_stop.empty()) {
        // (Where the stop takes the break of a last line of such words
        // already, they go before that one: put after the indented break,
        // they left its line without its word, "x\r\n unde\r\ns\r\n
        // the.\0y" gave "X\r\n \r\nundes\r\n .\0Y".)
        before_stop = left_over + before_stop;
      } else {
        stop_at = stop + 1;
        before_stop = left_over;
      }
      left_over.clear();
      break;
    }
  }
  // (Every blank placed stands before the stop: inserted first, the break
  // leaves their places as they are.)
  if (!before_stop.empty()) out.insert(stop_at, before_stop);
  for (auto it = at.rbegin(); it != at.rend(); ++it) out.replace(it->first, 1, it->second);
  // A translation of fewer words than the lines keeps every line end: the
  // rest close it, each with the tabs and blanks that opened its line (a
  // tab held there was lost).
  out += left_over;
  if (lead.empty()) return out;
  // (A held character set apart before it keeps a blank for the release
  // to take; not after a tab's mark with its blank, which the release
  // keeps as the blank between two held characters: "a\r\n\ton\0x" gave
  // "\r\n\t \0X".)
  const std::size_t first = std::min(out.find_first_not_of(' '), out.size());
  char32_t cp = 0;
  const std::size_t held = cp1252::HeldAt(out, first, cp);
  const bool apart = held > 0 && (cp1252::HeldApartSides(out, first, held) & 1) != 0 && !EndsWithHeldAndBlank(lead);
  return lead + (apart ? " " : "") + out.substr(first);
}

// A stretch with its line breaks inside the sentence read as blanks, each
// break with the blanks around it one blank, and each run of blanks
// between its first and last characters one blank; `gaps` receives them,
// a break with the indentation of the line after it ("Kissa on\r\n
// pieni." keeps the two blanks before "small").
std::string WithoutLayoutGaps(const std::string& stretch, std::size_t first, std::size_t last,
                              std::vector<LayoutGap>& gaps) {
  std::string flat;
  flat.reserve(stretch.size());
  for (std::size_t i = 0; i < stretch.size(); ++i) {
    if (stretch.compare(i, 2, "\r\n") == 0) {
      while (!flat.empty() && flat.back() == ' ') flat.pop_back();
      const std::size_t break_at = i;
      // (The break takes the indentation after it, tabs and all.)
      i = AfterIndentation(stretch, i + 2) - 1;
      gaps.push_back({WordsBeforeGap(flat), stretch.substr(break_at, i + 1 - break_at), flat.size()});
      flat += ' ';
      continue;
    }
    if (stretch[i] == ' ' && i > first && i < last && i + 1 < stretch.size() && stretch[i + 1] == ' ') {
      std::size_t end = i;
      while (end < stretch.size() && stretch[end] == ' ') ++end;
      if (stretch.compare(end, 2, "\r\n") != 0 && end < last) {
        gaps.push_back({WordsBeforeGap(flat), stretch.substr(i, end - i), flat.size()});
        flat += ' ';
        i = end - 1;
        continue;
      }
    }
    flat += stretch[i];
  }
  return flat;
}

// Where the sentence `source` stands in `stretch`, or npos. A sentence
// typed in capitals is read, and kept as its source, in small letters: it
// is found again letter case aside, so that the marks before it stay
// ("(KISSA ON ISO.)" lost its brackets, "— KISSA TALO" its dash). The
// layout's en dashes are hyphens (a range "4–4" is "4-4" there: "—talo
// 3–4" with two blanks lost its dash).
std::size_t FindSource(const std::string& stretch, const std::string& source) {
  std::size_t at = stretch.find(source);
  if (at == std::string::npos) {
    std::string lower_stretch = stretch;
    for (char& c : lower_stretch) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    at = lower_stretch.find(source);
  }
  if (at == std::string::npos && source.find(*kEnDash) != std::string::npos) {
    std::string hyphens = source;
    std::replace(hyphens.begin(), hyphens.end(), *kEnDash, '-');
    at = stretch.find(hyphens);
  }
  return at;
}

// Where the sentence `source` stands in `stretch`: [begin, end). When the
// preparation rewrote the sentence so that it no longer stands there as it
// was, the whole stretch but the blanks at its ends.
void LocateSource(const std::string& stretch, const std::string& source, std::size_t& begin, std::size_t& end) {
  std::size_t first = 0, last = 0;
  TrimmedPart(stretch, first, last);
  if (const std::size_t at = FindSource(stretch, source); at != std::string::npos) {
    begin = at;
    end = at + source.size();
    return;
  }
  // The sentence marks made ". )" a ")" of the source ("— talo. )kis" is
  // "talo)kis" there): the source is found with them read so, so that the
  // marks before it stay ("— talo. )kis" lost its dash).
  if (stretch.find(". )") != std::string::npos) {
    std::string read;
    std::vector<std::size_t> place;  // where each byte of `read` stands in the stretch
    for (std::size_t k = 0; k < stretch.size(); ++k) {
      if (stretch.compare(k, 3, ". )") == 0) k += 2;
      read += stretch[k];
      place.push_back(k);
    }
    std::size_t found = read.find(source);
    // (Letter case aside too, as above: "— KISO. )KIS".)
    if (found == std::string::npos) {
      for (char& c : read) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      found = read.find(source);
    }
    if (found != std::string::npos && !source.empty()) {
      begin = place[found];
      end = place[found + source.size() - 1] + 1;
      return;
    }
  }
  // Else the whole stretch gives way to the translation, but for the marks
  // before the source's first character ("?\u2014-\u2026\":' x" lost its
  // dash, which opened the stretch and not the source): what stands before
  // it holds no letter or digit, and stays.
  begin = first;
  end = last;
  if (!source.empty()) {
    // (A held character is found whole: every one opens with the same byte.)
    char32_t cp = 0;
    const std::size_t head = std::max<std::size_t>(cp1252::HeldAt(source, 0, cp), 1);
    std::size_t start = stretch.find(source.substr(0, head), first);
    // (A sentence typed in capitals is its source in small letters: its
    // first letter is found letter case aside, "\u2014QQ ABCD :" lost its
    // dash.)
    if (start == std::string::npos && head == 1) {
      const unsigned char c = static_cast<unsigned char>(source[0]);
      start = stretch.find(static_cast<char>(cp1252::Upper(c)), first);
    }
    if (start != std::string::npos && start > first && start < last &&
        std::none_of(stretch.begin() + static_cast<std::ptrdiff_t>(first),
                     stretch.begin() + static_cast<std::ptrdiff_t>(start),
                     [](char c) { return cp1252::IsWordByte(static_cast<unsigned char>(c)); })) {
      begin = start;
    }
  }
}

// Puts `target` in place of `source` in one sentence's stretch of the
// layout (where LocateSource finds it).
std::string PlaceInStretch(const std::string& stretch, const std::string& source, const std::string& target,
                           bool line_goes_on = false, bool opens_indented_line = false, bool opens_line = true) {
  // A sentence the run left as it was keeps the blanks that open it in
  // the layout: read with them, it was found at the blank after its first
  // character (" abc123   \0" wrote the code twice).
  if (target == source && !source.empty() && source[0] == ' ') {
    const std::size_t lead = std::min(source.find_first_not_of(' '), source.size());
    return PlaceInStretch(stretch, source.substr(lead), target.substr(lead), line_goes_on, opens_indented_line,
                          opens_line);
  }
  // Line breaks and runs of blanks inside the sentence, between its first
  // and last characters.
  std::size_t first = 0, last = 0;
  TrimmedPart(stretch, first, last);
  const std::size_t inner_break = stretch.find("\r\n", first);
  const std::size_t inner_blanks = stretch.find("  ", first);
  if ((inner_break != std::string::npos && inner_break < last) ||
      (inner_blanks != std::string::npos && inner_blanks < last)) {
    std::vector<LayoutGap> gaps;
    const std::string flat = WithoutLayoutGaps(stretch, first, last, gaps);
    std::size_t begin = 0, end = 0;
    LocateSource(flat, source, begin, end);
    // A sentence the run left as it was (marks only) takes its gaps back
    // where they stood (" \0 \"  '" gave its run to the line's opening).
    if (target == source && end - begin == target.size()) {
      std::string out = target;
      for (auto gap = gaps.rbegin(); gap != gaps.rend(); ++gap) {
        if (gap->at >= begin && gap->at < end && out[gap->at - begin] == ' ') out.replace(gap->at - begin, 1, gap->text);
      }
      return flat.substr(0, begin) + out + flat.substr(end);
    }
    // (A mark glued to the source's first word, "\u2014talo", is no word
    // before it: the word is counted with the source's.)
    const std::string_view before_source = std::string_view(flat).substr(0, begin);
    const bool glued = begin > 0 && begin < flat.size() && flat[begin - 1] != ' ' && flat[begin] != ' ';
    std::size_t words_before = SourceWordsForRuns(before_source);
    if (words_before > 0 && glued) --words_before;
    std::size_t run_words_before = words_before;
    std::vector<LayoutGap> inside;
    for (const LayoutGap& gap : gaps) {
      const std::size_t skip = gap.LineBreak() ? words_before : run_words_before;
      const std::size_t at = gap.at >= begin ? gap.at - begin : std::string::npos;
      if (gap.words_before > skip) {
        inside.push_back({gap.words_before - skip, gap.text, at});
      } else if (gap.LineBreak() && gap.at > begin) {
        // A line break inside the source after marks alone, before its
        // first word (",\r\nkissa"), goes at the first blank: it was lost.
        inside.push_back({0, gap.text, at});
      } else if (!gap.LineBreak() && gap.at > begin) {
        // A run after the source's first article alone ("A  dog barks."),
        // or after marks or tabs alone ("\t  talo"), goes at the first place.
        inside.push_back({0, gap.text, at});
      }
    }
    const std::string_view source_part = std::string_view(flat).substr(begin, end - begin);
    return flat.substr(0, begin) +
           WithLayoutGaps(target, inside, SourceWordsForRuns(source_part), SourceWordsForRuns(source_part), source_part,
                          line_goes_on && flat.find_first_not_of(' ', end) == std::string::npos,
                          opens_indented_line && WordsIn(before_source) == 0,
                          opens_line && before_source.find_first_not_of(' ') == std::string_view::npos) +
           flat.substr(end);
  }
  std::size_t begin = 0, end = 0;
  LocateSource(stretch, source, begin, end);
  return stretch.substr(0, begin) + target + stretch.substr(end);
}

// Without recorded places (a layout copy given by hand): the first
// occurrence of `source` from `from` on that is followed by a line break,
// else by a blank, else any, is replaced by `target`. Returns where the
// search goes on, or `from` when the source is not there.
std::size_t PlaceBySearch(std::string& text, std::size_t from, const std::string& source, const std::string& target) {
  std::size_t first = std::string::npos, first_blank = std::string::npos, first_cr = std::string::npos;
  for (std::size_t at = text.find(source, from); at != std::string::npos; at = text.find(source, at + 1)) {
    if (first == std::string::npos) first = at;
    std::size_t next = at + source.size();
    if (next < text.size()) {
      if (text[next] == ' ' && first_blank == std::string::npos) first_blank = at;
      if (text[next] == '\r' && first_cr == std::string::npos) first_cr = at;
    }
    if (first_cr != std::string::npos) break;
  }
  std::size_t at = first_cr != std::string::npos ? first_cr : first_blank != std::string::npos ? first_blank : first;
  if (at == std::string::npos) return from;
  text.replace(at, source.size(), target);
  return at + target.size();
}

// Titles written short before a name ("Mr. Virtanen"): the split cuts each
// off as a sentence of its own, and its stop is no sentence's end.
constexpr const char* kShortTitles = " mr mrs ms dr prof st jr sr mt rev hra rva nti tri ";

// Whether a one-word translation keeps its full stop: when its source ended
// with a stop of its own ("Yes." gives "Kyllä."), unless that source is a
// short title ("Mr." gives "Herra"). The stop the preparation gave a source
// without one goes ("talo" gives "house"). A stop inside closing quotes or
// brackets is the source's own too ("\"Ei.\"" gave "\"No\"").
bool KeepsOwnStop(const Text& source) {
  Text word = Trim(source);
  while (!word.bad() && !word.str().empty() && std::string_view("\"')]\x94\x92\xBB").find(word.str().back()) != std::string_view::npos) {
    word = Left(word, Len(word) - 1);
  }
  if (!EndsWith(word, ".").is_true()) return false;
  return !LCaseIn(Left(word, Len(word) - 1), kShortTitles).is_true();
}

// The translation holds full stops alone, and the source opens with one
// typed apart from the words after it (". the").
bool StopsOnlyOfTypedStop(std::string_view source, std::string_view target) {
  if (target.empty() || target.find_first_not_of('.') != std::string_view::npos) return false;
  const std::size_t first = source.find_first_not_of(' ');
  return first != std::string_view::npos && source[first] == '.' && first + 1 < source.size() &&
         source[first + 1] == ' ';
}
bool StopsOnlyOfTypedStop(const Text& source, const Text& target) {
  return !source.bad() && !target.bad() && StopsOnlyOfTypedStop(std::string_view(source.str()), target.str());
}

// The marks a sentence ends with, blanks after them left out: a run of
// characters of `marks`. `start` and `end` receive where the run lies.
std::string ClosingMarks(const std::string& s, const char* marks, std::size_t& start, std::size_t& end) {
  end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  start = end;
  while (start > 0 && std::strchr(marks, s[start - 1]) != nullptr) --start;
  return s.substr(start, end - start);
}

// The marks the run leaves in a translated sentence: a doubled full stop
// ("etc.." from an abbreviation and the sentence's stop) and a stop before
// a colon. (Not where the source holds a run of stops itself: the run is
// the user's, "\x01.....\x02" lost its stops and joined the two held
// characters.)
std::string CleanTranslation(const std::string& source, const std::string& target) {
  if (target.find("..") == std::string::npos && target.find(".:") == std::string::npos) return target;
  Text text(target);
  if (source.find("..") == std::string::npos) {
    text = Replace(text, "..", ".");
    text = Replace(text, "..", ".");
  }
  text = Replace(text, ".:", ":");
  return text.str();
}

// A translation ends with the closing marks of its source when these are
// more than one mark ("Wait..." keeps its ellipsis in "Odota..."), or when
// the translation doubled them ("are you ok?" has the gloss "kävikö
// mitenkään?", and the sentence's own "?" follows it). A single mark is the
// rules' own choice and stays ("Talo." gives "House:").
std::string KeepClosingMarks(const std::string& source, const std::string& target) {
  std::size_t start = 0, end = 0;
  const std::string from = ClosingMarks(source, ".!?", start, end);
  if (from.empty()) return target;
  const std::string own = ClosingMarks(target, ".!?:", start, end);
  if (own == from || start == 0 || (from.size() < 2 && own.size() < 2)) return target;
  return target.substr(0, start) + from + target.substr(end);
}

// A full stop inside the closing quote that ends the sentence stays inside
// it: the run writes the sentence's stop after the quote ("He said \"I am
// here.\"" gave "... täällä\".").
std::string KeepStopInsideQuote(const std::string& source, std::string target) {
  const auto is_quote = [](char c) { return c == '"' || c == '\'' || c == '\x91' || c == '\x92'; };
  std::size_t s = source.find_last_not_of(' ');
  std::size_t t = target.find_last_not_of(' ');
  if (s == std::string::npos || t == std::string::npos || s < 1 || t < 1) return target;
  if (source[s - 1] != '.' || !is_quote(source[s]) || target[t] != '.' || !is_quote(target[t - 1])) return target;
  std::swap(target[t - 1], target[t]);
  return target;
}

// A sentence typed without a closing mark (a heading, a list item, a table
// row, a text's last words) gets none in its translation: the full stop
// the preparation gave it goes ("Talo on iso" gave "House is big.").
std::string NoInventedStop(const std::string& source, std::string target) {
  const auto closing = [](char c) { return std::strchr("\"')]\x94\x92\xBB", c) != nullptr; };
  std::size_t s = source.find_last_not_of(' ');
  while (s != std::string::npos && s > 0 && closing(source[s])) --s;
  if (s == std::string::npos) return target;
  std::size_t t = target.find_last_not_of(' ');
  // A comma that ends the source ends the translation too: the greeting
  // of a letter ("Hei Matti," gave "Hi Matti"), a text cut off after one,
  // a line ending in one before a line that opens a sentence. The rules
  // close a sentence with a stop, or a one-word one with none.
  // (So where the rules dropped every word before it, a preposition
  // alone on its line: " in," keeps its comma, " ,".)
  if (source[s] == ',' && t == std::string::npos) return target + ",";
  if (source[s] == ',' && t != std::string::npos) {
    std::size_t m = t;
    while (m > 0 && closing(target[m])) --m;
    if (target[m] == ',') return target;
    if (target[m] == '.' && (m == 0 || target[m - 1] != '.')) {
      // (Where the comma stands already, before closing marks, the stop
      // after them goes: "Talo on iso,)" gave "The house is big,),".)
      std::size_t c = m;
      while (c > 0 && closing(target[c - 1])) --c;
      if (c > 0 && target[c - 1] == ',') {
        target.erase(m, 1);
      } else {
        target[m] = ',';
      }
    } else if (m == t && (cp1252::IsWordByte(static_cast<unsigned char>(target[m])) || target[m] == cp1252::kHeldClose)) {
      target.insert(m + 1, ",");
    }
    return target;
  }
  if (t == std::string::npos || target[t] != '.' || (t > 0 && target[t - 1] == '.')) return target;
  // A colon or semicolon that ends the source inside its closing marks
  // ends the translation there too: a stop after it and the closing marks
  // is none the user typed ("(TALO ON ISO :)" gave "(THE HOUSE IS ISO:).").
  if (source[s] == ':' || source[s] == ';') {
    std::size_t m = t;
    while (m > 0 && closing(target[m - 1])) --m;
    if (m == 0 || target[m - 1] != source[s]) return target;
  } else if (source[s] == '\x85') {
    // (After a typed ellipsis sign the rules' stop is none of the user's:
    // "Talo on iso\u2026" gave "The house is big\u2026.", and so after
    // closing marks.)
    std::size_t c = t;
    while (c > 0 && closing(target[c - 1])) --c;
    if (c == 0 || target[c - 1] != '\x85') return target;
  } else if (std::strchr(".!?", source[s]) != nullptr) {
    return target;
  }
  // (Not the stop the user typed opening the sentence, all that is left
  // of it: ". the".)
  if (StopsOnlyOfTypedStop(source, std::string_view(target).substr(0, t + 1))) return target;
  // A stop inside a closing quote or bracket of the translation that the
  // source lacks goes too; the marks after it stay.
  target.erase(t, 1);
  return target;
}

// A bracket of the text and the words before it: those whose first letter
// or digit stands before it.
struct BracketPlace {
  std::size_t words_before;
};

// The brackets of one group in `text` (round and square together, as the
// preparation reads them, or one kind of brace), each with its place.
std::vector<BracketPlace> BracketPlaces(std::string_view text, std::string_view group) {
  std::vector<BracketPlace> places;
  std::size_t words = 0;
  bool in_word = false;  // a letter or digit of the current blank-delimited run was counted
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\r' || c == '\n') {
      in_word = false;
      continue;
    }
    if (group.find(c) != std::string_view::npos) places.push_back({words});
    if (!in_word && cp1252::IsWordByte(static_cast<unsigned char>(c))) {
      in_word = true;
      ++words;
    }
  }
  return places;
}

// Which of the source's brackets the translation's stand for, in order,
// each as near its own number of words before it as can be: the ones left
// over are those it lost.
std::vector<bool> BracketsKept(const std::vector<BracketPlace>& from, const std::vector<BracketPlace>& kept) {
  const std::size_t n = from.size(), k = kept.size();
  std::vector<bool> matched(n, false);
  // (A sentence of very many brackets: the first ones are taken as kept.)
  if (n > 64) {
    for (std::size_t i = 0; i < k && i < n; ++i) matched[i] = true;
    return matched;
  }
  const auto far = [&](std::size_t i, std::size_t j) {
    const std::size_t a = from[i].words_before, b = kept[j].words_before;
    return a > b ? a - b : b - a;
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1) / 4;
  // cost[i][j]: the first i of the source matched with the first j kept.
  std::vector<std::vector<std::size_t>> cost(n + 1, std::vector<std::size_t>(k + 1, kNone));
  for (std::size_t i = 0; i <= n; ++i) cost[i][0] = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= std::min(i, k); ++j) {
      cost[i][j] = std::min(cost[i - 1][j], cost[i - 1][j - 1] + far(i - 1, j - 1));
    }
  }
  for (std::size_t i = n, j = k; i > 0 && j > 0; --i) {
    if (cost[i][j] == cost[i - 1][j - 1] + far(i - 1, j - 1)) {
      matched[i - 1] = true;
      --j;
    }
  }
  return matched;
}

// A bracket of the source that a rule of the translation dropped with the
// separator it stood in (a word joined to the next across "talo {ja", a
// name's genitive across "an {aa") is put back where it stood, counted in
// words: an opening one before the first letter of the word after, a
// closing one after the last letter of the word before.
std::string KeepBrackets(const std::string& source, std::string translation) {
  if (source.find_first_of("()[]{}") == std::string::npos) return translation;
  static constexpr std::string_view kGroups[] = {"([", ")]", "{", "}"};
  for (const std::string_view group : kGroups) {
    const std::vector<BracketPlace> from = BracketPlaces(source, group);
    const std::vector<BracketPlace> kept = BracketPlaces(translation, group);
    if (kept.size() >= from.size()) continue;
    const std::vector<bool> matched = BracketsKept(from, kept);
    const bool opening = group[0] == '(' || group[0] == '{';
    const char mark = group[0];
    // From the last lost one back, so that the places before stay.
    for (std::size_t i = from.size(); i-- > 0;) {
      if (matched[i]) continue;
      const std::size_t want = from[i].words_before + (opening ? 1 : 0);
      // The first letter or digit of word `want` (opening), or the last of
      // it (closing), in the translation.
      std::size_t words = 0, at = std::string::npos;
      bool in_word = false;
      for (std::size_t p = 0; p < translation.size(); ++p) {
        const char c = translation[p];
        if (c == ' ' || c == '\r' || c == '\n') {
          in_word = false;
          continue;
        }
        if (!cp1252::IsWordByte(static_cast<unsigned char>(c))) continue;
        if (!in_word) {
          in_word = true;
          ++words;
          if (opening && words == want) {
            at = p;
            break;
          }
        }
        if (!opening && words == want) at = p + 1;
      }
      if (want == 0) at = 0;
      if (at == std::string::npos) {
        // No word so far in: at the end, before the sentence's own mark.
        at = translation.size();
        while (at > 0 && std::strchr(".!?", translation[at - 1]) != nullptr) --at;
        translation.insert(at, opening ? std::string(" ") + mark : std::string(1, mark));
      } else {
        translation.insert(at, 1, mark);
      }
    }
  }
  return translation;
}

// The user's kind of bracket: the preparation reads a square bracket as a
// round one, so the translation takes back the kinds its source holds,
// bracket by bracket in their order ("Katso [kohta 4]" gives "Look [item
// 4]"). Where the translation holds another number of brackets than the
// source, only a source of square brackets alone is sure: all of them.
std::string RestoreBracketKinds(const std::string& source, std::string translation) {
  std::string opening, closing;
  for (const char c : source) {
    if (c == '(' || c == '[') opening += c;
    if (c == ')' || c == ']') closing += c;
  }
  const bool square = opening.find('[') != std::string::npos || closing.find(']') != std::string::npos;
  if (!square) return translation;
  const bool square_only = opening.find('(') == std::string::npos && closing.find(')') == std::string::npos;
  const auto count = [&](char c) { return static_cast<std::size_t>(std::count(translation.begin(), translation.end(), c)); };
  const bool in_step = count('(') == opening.size() && count(')') == closing.size();
  if (!in_step && !square_only) return translation;
  std::size_t o = 0, k = 0;
  for (char& c : translation) {
    if (c == '(') c = in_step ? opening[o++] : '[';
    if (c == ')') c = in_step ? closing[k++] : ']';
  }
  return translation;
}

// A kind of quote: its straight form and its typographic ones.
struct QuoteMarks {
  char straight;
  char opening;
  char closing;
};
constexpr QuoteMarks kDoubleQuotes{'"', '\x93', '\x94'};
constexpr QuoteMarks kSingleQuotes{'\'', '\x91', '\x92'};

// The quotes of one kind `s` holds, in their order.
std::string QuotesOf(std::string_view s, const QuoteMarks& q) {
  std::string kinds;
  for (const char c : s) {
    if (c == q.straight || c == q.opening || c == q.closing) kinds += c;
  }
  return kinds;
}

// Whether a straight quote at text[at] opens a quotation: at the text's
// start or after a blank or an opening bracket, and before a character
// that is no blank.
bool OpensQuotation(const std::string& text, std::size_t at) {
  const bool before = at == 0 || std::strchr(" \r\n([", text[at - 1]) != nullptr;
  return before && at + 1 < text.size() && std::strchr(" \r\n", text[at + 1]) == nullptr;
}

// The user's kinds of quote: the run reads typographic quotes as straight
// ones, so the straight quotes of a stretch of the translation take back
// the kinds of the quotes in its source, one by one in their order ("Hän
// sanoi \x93ei\x94" gives "He said \x93no\x94"). Where the translation
// holds another number of them, a source of one kind gives all of them
// that kind, and one of the kind's two typographic quotes alone gives each
// the one of where it stands (an opening one before a word); otherwise
// they stay straight.
void RestoreQuoteKinds(std::string& text, std::size_t from, std::string_view kinds, const QuoteMarks& q) {
  if (kinds.empty() || kinds.find_first_not_of(q.straight) == std::string_view::npos) return;
  const std::size_t count =
      static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), q.straight));
  const bool one_kind = kinds.find_first_not_of(kinds[0]) == std::string_view::npos;
  const bool typographic = kinds.find_first_not_of(std::string{q.opening, q.closing}) == std::string_view::npos;
  if (count != kinds.size() && !one_kind && !typographic) return;
  std::size_t k = 0;
  for (std::size_t at = text.find(q.straight, from); at != std::string::npos; at = text.find(q.straight, at + 1)) {
    if (count == kinds.size()) {
      text[at] = kinds[k++];
    } else if (one_kind) {
      text[at] = kinds[0];
    } else {
      text[at] = OpensQuotation(text, at) ? q.opening : q.closing;
    }
  }
}

// The words of a stretch as the mark placement below counts them: runs of
// characters between blanks (or line ends) that hold a letter or a digit,
// each with where it begins and ends and where its first and last letter
// or digit stand.
struct MarkWord {
  std::size_t begin, first, last, end;  // [begin, end) the run; [first, last) its letters
};

bool LayoutBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

std::vector<MarkWord> MarkWordsOf(std::string_view text, char mark) {
  std::vector<MarkWord> words;
  for (std::size_t i = 0; i < text.size();) {
    if (LayoutBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !LayoutBlank(text[end])) ++end;
    std::size_t first = i;
    while (first < end && (text[first] == mark || !cp1252::IsWordByte(static_cast<unsigned char>(text[first])))) ++first;
    if (first < end) {
      std::size_t last = end;
      while (!cp1252::IsWordByte(static_cast<unsigned char>(text[last - 1]))) --last;
      words.push_back({i, first, last, end});
    } else {
      // A run of other marks (")\"", "-") counts as a word too, its marks
      // other than `mark` for its letters: a quote glued to it stays by it
      // (") \"" had sent the quote to the stretch's start, before the ")").
      first = i;
      while (first < end && text[first] == mark) ++first;
      if (first < end) {
        std::size_t last = end;
        while (text[last - 1] == mark) --last;
        words.push_back({i, first, last, end});
      }
    }
    i = end;
  }
  return words;
}

// The user's quotes come out as often as typed: where the translation of a
// stretch holds another number of `mark` than the stretch of the text (a
// rule took a quote glued to a word for an apostrophe, or wrote one the
// text lacked: "Talo on iso, -," gave "The house is big\""), its marks go
// and each of the text's is put back at the word of the translation that
// stands as far into it, on the side of that word it stood on (an opening
// one before the word, a closing one after it, one between blanks apart),
// in their order. The kinds are given back after this, one by one.
void KeepMarksAsTyped(std::string_view typed, std::string& placed, std::size_t from, char mark) {
  const std::string_view out = std::string_view(placed).substr(from);
  const std::size_t want = static_cast<std::size_t>(std::count(typed.begin(), typed.end(), mark));
  if (static_cast<std::size_t>(std::count(out.begin(), out.end(), mark)) == want) return;
  // A mark between two held characters keeps them apart: taken out, it
  // joined their runs into one ("ta\u00ff\u00bb\u00ff" gave "ta\u00bb\u00ff\u00ff").
  // Such marks stay where they stand, and as many typed ones there are not
  // put back; where the translation holds more of them than the text, the
  // stretch keeps its marks as the translation wrote them.
  // (So do the marks of a run between two held characters: "\0\u00bb\u00bb\0"
  // had joined the two runs of NULs.)
  const auto between_held = [mark](std::string_view t, std::size_t at) {
    std::size_t begin = at, end = at + 1;
    while (begin > 0 && t[begin - 1] == mark) --begin;
    while (end < t.size() && t[end] == mark) ++end;
    return begin > 0 && end < t.size() && t[begin - 1] == cp1252::kHeldClose && t[end] == cp1252::kHeldOpen;
  };
  const auto pinned = [&](std::string_view t) {
    std::size_t n = 0;
    for (std::size_t at = t.find(mark); at != std::string_view::npos; at = t.find(mark, at + 1)) n += between_held(t, at);
    return n;
  };
  std::size_t kept_in_place = pinned(out);
  if (kept_in_place > pinned(typed)) return;
  // The translation without its marks (one standing alone takes a blank
  // beside it with it).
  std::string bare;
  bare.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != mark || between_held(out, i)) {
      bare += out[i];
      continue;
    }
    // One glued between a closing bracket and what follows it keeps them
    // apart: taken out, it joined the bracket to the next word (") \"\"x"
    // came as ")\"x" and gave ")x \"\"", the quotes moved past the word).
    if (!bare.empty() && (bare.back() == ')' || bare.back() == ']' || bare.back() == '}') && i + 1 < out.size() &&
        !LayoutBlank(out[i + 1]) && out[i + 1] != mark) {
      bare += ' ';
      continue;
    }
    const bool alone = (bare.empty() || LayoutBlank(bare.back())) && (i + 1 >= out.size() || LayoutBlank(out[i + 1]));
    if (alone && !bare.empty() && bare.back() == ' ' && i + 1 < out.size() && out[i + 1] == ' ') {
      // (Not a blank of the line's indentation: the blank after the mark
      // goes instead. " \"\"\" \"\"x \"\" \"\"x" lost the blank opening its line.)
      const std::size_t line = bare.rfind('\n');
      const std::size_t opening = line == std::string::npos ? 0 : line + 1;
      if (bare.find_first_not_of(' ', opening) == std::string::npos) {
        ++i;
      } else {
        bare.pop_back();
      }
    }
    // (One opening a line takes the blank after it: left, that blank
    // became the line's indentation, "\" 'te" gave " 'te". A run of blanks
    // after it goes before the line break: the line opened with the mark,
    // and left, the run became its indentation, "s\noô \"  ÿÿn" into
    // Finnish gave "S Oô \"\n ÿÿn".)
    if (alone && (bare.empty() || bare.back() == '\n') && i + 1 < out.size() && out[i + 1] == ' ') {
      ++i;
      std::size_t run = 0;
      while (i + 1 + run < out.size() && out[i + 1 + run] == ' ') ++run;
      if (run > 0 && !bare.empty()) {
        const std::size_t line_end = bare.size() - (bare.size() >= 2 && bare[bare.size() - 2] == '\r' ? 2 : 1);
        bare.insert(line_end, run, ' ');
        i += run;
      }
    }
  }
  const std::vector<MarkWord> source_words = MarkWordsOf(typed, mark);
  const std::vector<MarkWord> words = MarkWordsOf(bare, mark);
  // Each typed mark as a place among the words: 2j after the j-th word
  // (a closing mark, or one between blanks), 2j + 1 before the (j + 1)-th
  // (an opening mark); and where it stands against the word's other marks.
  struct Insert {
    std::size_t at;
    std::string text;
  };
  std::vector<Insert> inserts;
  long long previous = -1;
  std::size_t seen = 0;  // the typed words before the mark
  // A typed word the translation holds unchanged (letters, held characters
  // and other marks alike, case aside) keeps its marks where they stood in
  // it: each goes back at the same place among the word's other characters.
  // (Put back beside the word's letters, a quote inside a word went to its
  // end, "\u00c2\0\u00bb\u00bb\0H" gave "\u00c2\0\0H\u00bb\u00bb", and the two runs of
  // NULs it had kept apart were joined.)
  const auto without_marks = [mark](std::string_view t) {
    std::string s;
    for (const char c : t) {
      if (c != mark) s += static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    }
    return s;
  };
  // (Only where the translation holds that word as often as the typed
  // words do, each the one of its place among them: "\"\u2018a \"\"a \u2018a",
  // whose first "\u2018a" the rules changed, sent its quote to the last.)
  const auto unchanged_word = [&](std::size_t typed_word, std::size_t near) -> long long {
    const MarkWord& tw = source_words[typed_word];
    const std::string key = without_marks(typed.substr(tw.begin, tw.end - tw.begin));
    std::size_t typed_before = 0, typed_all = 0;
    for (std::size_t w = 0; w < source_words.size(); ++w) {
      const MarkWord& other = source_words[w];
      if (without_marks(typed.substr(other.begin, other.end - other.begin)) != key) continue;
      typed_before += w < typed_word;
      ++typed_all;
    }
    long long found = -1;
    std::size_t count = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
      const std::string_view run = std::string_view(bare).substr(words[w].begin, words[w].end - words[w].begin);
      if (without_marks(run) != key) continue;
      const auto distance = [near](std::size_t x) { return x > near ? x - near : near - x; };
      if (typed_all == 1 && (found < 0 || distance(w) < distance(static_cast<std::size_t>(found)))) {
        found = static_cast<long long>(w);
      }
      if (typed_all > 1 && count == typed_before) found = static_cast<long long>(w);
      ++count;
    }
    return typed_all > 1 && count != typed_all ? -1 : found;
  };
  // A typed word the translation holds unchanged but split at its signs,
  // as consecutive words ("g+\"\"\"\u00c2" as "g + \u00c2", "b\"+" as "b +"),
  // keeps its marks at the same place among its characters too: the first
  // and last of those words, nearest its place. (Put back as a changed
  // word's, the quotes inside went after its last piece and joined the
  // quotes there into a run the text had held once: "b\u00ab+\u00ab\u00ab\u00ab"
  // gave "b +\u00ab\u00ab\u00ab\u00ab".) Only a typed word of its own kind once.
  // (A typed word whose letters the translation changed but whose signs it
  // kept, each between the same runs of letters, "b\u00ab+ja\u00ab+" as "b +
  // and +", keeps its marks at the same place among those runs: `runs`
  // holds, for each run of the typed word, the translation's places of its
  // characters.)
  struct Pieces {
    std::size_t first = 0, last = 0;
    bool found = false;
    std::vector<std::pair<std::size_t, std::size_t>> typed_runs;  // [begin, end) among the typed word's characters
    std::vector<std::vector<std::size_t>> runs;                   // the places in `bare` of each run's characters
  };
  // The runs of letters and digits and the single other characters of
  // `t`, marks aside (a mark inside a run does not end it); `shape` gets a
  // 1 byte for each run of letters, the character itself for the others.
  const auto runs_of = [mark](std::string_view t, std::size_t base, std::vector<std::vector<std::size_t>>& runs,
                              std::string& shape) {
    bool in_letters = false;
    for (std::size_t c = 0; c < t.size(); ++c) {
      if (t[c] == mark) continue;
      const bool letter = cp1252::IsWordByte(static_cast<unsigned char>(t[c]));
      if (!(letter && in_letters)) {
        runs.emplace_back();
        shape += letter ? '\x01' : static_cast<char>(cp1252::Lower(static_cast<unsigned char>(t[c])));
      }
      runs.back().push_back(base + c);
      in_letters = letter;
    }
  };
  const auto split_word = [&](std::size_t typed_word, std::size_t near) {
    Pieces best;
    const MarkWord& tw = source_words[typed_word];
    const std::string key = without_marks(typed.substr(tw.begin, tw.end - tw.begin));
    if (key.empty()) return best;
    for (std::size_t w = 0; w < source_words.size(); ++w) {
      const MarkWord& other = source_words[w];
      if (w != typed_word && without_marks(typed.substr(other.begin, other.end - other.begin)) == key) return best;
    }
    constexpr std::size_t kMostPieces = 8;
    const auto distance = [near](std::size_t x) { return x > near ? x - near : near - x; };
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::string joined;
      for (std::size_t e = w; e < words.size() && e < w + kMostPieces && joined.size() < key.size(); ++e) {
        joined += without_marks(std::string_view(bare).substr(words[e].begin, words[e].end - words[e].begin));
        if (e > w && joined == key && (!best.found || distance(w) < distance(best.first))) best = {w, e, true};
      }
    }
    if (best.found) return best;
    std::vector<std::vector<std::size_t>> typed_runs;
    std::string typed_shape;
    runs_of(typed.substr(tw.begin, tw.end - tw.begin), 0, typed_runs, typed_shape);
    // (Two runs of letters at least, a sign between them: a word of one run
    // beside marks, "\u2018\"a", would match any word the translation put
    // there, "\u2018 b" after its "a" was dropped.)
    if (std::count(typed_shape.begin(), typed_shape.end(), '\x01') < 2) return best;
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::vector<std::vector<std::size_t>> runs;
      std::string shape;
      for (std::size_t e = w; e < words.size() && e < w + kMostPieces && shape.size() < typed_shape.size(); ++e) {
        runs_of(std::string_view(bare).substr(words[e].begin, words[e].end - words[e].begin), words[e].begin, runs, shape);
        if (e > w && shape == typed_shape && (!best.found || distance(w) < distance(best.first))) {
          best.first = w;
          best.last = e;
          best.found = true;
          best.runs = runs;
        }
      }
    }
    if (best.found) {
      // The runs of the typed word, counted in its characters other than marks.
      std::size_t count = 0;
      for (const auto& run : typed_runs) {
        best.typed_runs.push_back({count, count + run.size()});
        count += run.size();
      }
    }
    return best;
  };
  // The typed words the translation holds unchanged, each with its place
  // among the translation's words (-1 for the others): a word typed as
  // often as the translation holds it (its characters but the marks, case
  // aside), the k-th typed at the k-th.
  std::vector<long long> anchored(source_words.size(), -1);
  {
    std::map<std::string, std::vector<std::size_t>> typed_at, placed_at;
    for (std::size_t w = 0; w < source_words.size(); ++w) {
      typed_at[without_marks(typed.substr(source_words[w].begin, source_words[w].end - source_words[w].begin))].push_back(w);
    }
    for (std::size_t w = 0; w < words.size(); ++w) {
      const std::string key = without_marks(std::string_view(bare).substr(words[w].begin, words[w].end - words[w].begin));
      if (typed_at.contains(key)) placed_at[key].push_back(w);
    }
    for (const auto& [key, at] : placed_at) {
      const std::vector<std::size_t>& typed_words = typed_at[key];
      if (key.empty() || typed_words.size() != at.size()) continue;
      for (std::size_t k = 0; k < at.size(); ++k) anchored[typed_words[k]] = static_cast<long long>(at[k]);
    }
  }
  for (std::size_t i = 0; i < typed.size(); ++i) {
    while (seen < source_words.size() && source_words[seen].first < i) ++seen;
    if (typed[i] != mark) continue;
    if (kept_in_place > 0 && between_held(typed, i)) {
      --kept_in_place;
      continue;
    }
    // The typed word the mark stands in, and the mark's place among the
    // word's other characters.
    std::size_t in_word = source_words.size();
    for (std::size_t w = seen > 0 ? seen - 1 : 0; w < source_words.size() && source_words[w].begin <= i; ++w) {
      if (source_words[w].end > i) in_word = w;
    }
    if (in_word < source_words.size() && !(source_words[in_word].begin == i && source_words[in_word].end == i + 1)) {
      const MarkWord& tw = source_words[in_word];
      const std::size_t n = std::max<std::size_t>(source_words.size(), 1);
      const long long w = unchanged_word(in_word, (in_word * words.size() + n / 2) / n);
      if (w >= 0) {
        // The characters of the word before the mark, other than marks.
        std::size_t others = 0;
        for (std::size_t c = tw.begin; c < i; ++c) others += typed[c] != mark;
        const MarkWord& target = words[static_cast<std::size_t>(w)];
        std::size_t at = target.begin;
        for (std::size_t left = others; at < target.end && (left > 0 || bare[at] == mark); ++at) {
          if (bare[at] != mark) --left;
        }
        inserts.push_back({at, std::string(1, mark)});
        previous = std::max(previous, static_cast<long long>(2 * (static_cast<std::size_t>(w) + 1)));
        continue;
      }
      if (const Pieces pieces = split_word(in_word, (in_word * words.size() + n / 2) / n); pieces.found) {
        std::size_t left = 0;
        for (std::size_t c = tw.begin; c < i; ++c) left += typed[c] != mark;
        // Between two pieces it closes the one before after a letter or
        // digit ("b\"+" gives "b\" +"), else it opens the one after ("+\"\u00c2"
        // gives "+ \"\u00c2").
        std::size_t before_run = i;
        while (before_run > tw.begin && typed[before_run - 1] == mark) --before_run;
        const bool closes = before_run > tw.begin && cp1252::IsWordByte(static_cast<unsigned char>(typed[before_run - 1]));
        std::size_t at = words[pieces.first].begin;
        for (std::size_t r = 0; r < pieces.typed_runs.size(); ++r) {
          // A mark at the start of a run opens it, unless it closes the run
          // before; one inside a run goes as far into that run.
          const auto [begin, end] = pieces.typed_runs[r];
          const std::vector<std::size_t>& run = pieces.runs[r];
          if (left == begin && r > 0 && closes) {
            at = pieces.runs[r - 1].back() + 1;
            break;
          }
          if (left == begin) {
            at = run.front();
            break;
          }
          if (left < end) {
            at = run[std::min(left - begin, run.size() - 1)];
            break;
          }
          at = run.back() + 1;
        }
        for (std::size_t p = pieces.first; pieces.runs.empty() && p <= pieces.last; ++p) {
          const MarkWord& piece = words[p];
          std::size_t length = 0;
          for (std::size_t c = piece.begin; c < piece.end; ++c) length += bare[c] != mark;
          if (left > length || (left == length && !closes && p < pieces.last)) {
            left -= length;
            continue;
          }
          at = piece.begin;
          for (std::size_t k = left; at < piece.end && (k > 0 || bare[at] == mark); ++at) {
            if (bare[at] != mark) --k;
          }
          break;
        }
        inserts.push_back({at, std::string(1, mark)});
        previous = std::max(previous, static_cast<long long>(2 * (pieces.last + 1)));
        continue;
      }
    }
    const bool blank_before = i == 0 || LayoutBlank(typed[i - 1]);
    const bool blank_after = i + 1 >= typed.size() || LayoutBlank(typed[i + 1]);
    // A mark of a run of them ("\"\"\".a", "iso.\"\"") stands where the
    // run stands: before the word's other marks when a blank opens the run,
    // after them when one closes it. (Each read alone, the second and third
    // of "\"\"\".a" went after the stop, and the quotes of a run parted.)
    std::size_t run_begin = i, run_end = i + 1;
    while (run_begin > 0 && typed[run_begin - 1] == mark) --run_begin;
    while (run_end < typed.size() && typed[run_end] == mark) ++run_end;
    const bool run_blank_before = run_begin == 0 || LayoutBlank(typed[run_begin - 1]);
    const bool run_blank_after = run_end >= typed.size() || LayoutBlank(typed[run_end]);
    // Glued to the word after it and to no letter before it: it opens that
    // word; else it closes the word before it (one inside a word, "ta\"lo",
    // closes it).
    // (Read for the whole run: the first quotes of a run standing between
    // blanks had opened the word after it, the last closed the word before:
    // "IS \"\"\" \"\"+a" gave "IS \"\"+a\"\"\"".)
    const bool inside_word = seen > 0 && source_words[seen - 1].end > i;
    const bool opening = !run_blank_after && !inside_word;
    const std::size_t before = seen;
    // The same place, in words, of the translation.
    const std::size_t n = std::max<std::size_t>(source_words.size(), 1);
    std::size_t j = std::min(words.size(), (before * words.size() + n / 2) / n);
    // Between the nearest typed words on either side that the translation
    // holds unchanged: counted by the share of the words alone, the quote
    // of a word the rules dropped went to a word kept before it (")\"a. c
    // 'a \"a \"'\"" into Finnish, its article dropped, quoted the "'a").
    {
      std::size_t lo = 0, hi = words.size();
      for (std::size_t w = before; w-- > 0;) {
        if (anchored[w] >= 0) {
          lo = static_cast<std::size_t>(anchored[w]) + 1;
          break;
        }
      }
      for (std::size_t w = before; w < source_words.size(); ++w) {
        if (anchored[w] >= 0) {
          hi = static_cast<std::size_t>(anchored[w]);
          break;
        }
      }
      if (lo <= hi) j = std::clamp(j, lo, hi);
    }
    long long place = opening ? static_cast<long long>(2 * j + 1) : static_cast<long long>(2 * j);
    // In the order typed: a closing mark after an opening one closes at
    // least the word that one opened.
    if (place < previous) place = previous;
    if (!opening && place % 2 == 1) ++place;
    previous = place;
    const std::size_t k = std::min(static_cast<std::size_t>(place / 2), words.size());
    Insert insert{0, std::string(1, mark)};
    if (opening) {
      if (k >= words.size()) {
        insert.at = bare.size();
      } else {
        // Before the word's marks where it stood before them ("\"(talo").
        insert.at = run_blank_before ? words[k].begin : words[k].first;
        // Before the other characters that stood between it and the word's
        // letters where the translation keeps them there ("-\u201c\x14\u201d\u00cc",
        // its hyphen dropped, put the quote after the held \x14).
        if (!run_blank_before && in_word < source_words.size() && run_end < source_words[in_word].first) {
          std::string between;
          for (std::size_t c = run_end; c < source_words[in_word].first; ++c) {
            if (typed[c] != mark) between += typed[c];
          }
          const MarkWord& w = words[k];
          if (!between.empty() && w.first >= w.begin + between.size() &&
              bare.compare(w.first - between.size(), between.size(), between) == 0) {
            insert.at = w.first - between.size();
          }
        }
        // Before a word the translation holds unchanged from another typed
        // word, its own word gone, it stands apart: glued, it quoted that
        // word (") \"\u2018a" lost its "a", and ".a \u2018a" gave "\"\u2018a").
        if (k < words.size() && in_word < source_words.size() && anchored[in_word] < 0) {
          for (std::size_t w = 0; w < source_words.size(); ++w) {
            if (w != in_word && anchored[w] == static_cast<long long>(k)) {
              insert.text += ' ';
              break;
            }
          }
        }
        // A word of the marks that stood before it in the typed word, its
        // letters dropped, takes it after them ("\u2018\"a" whose "a" went
        // gave "\"\u2018", the quotes swapped).
        const MarkWord& w = words[k];
        if (!run_blank_before && in_word < source_words.size() && source_words[in_word].begin < run_begin &&
            without_marks(typed.substr(source_words[in_word].begin, run_begin - source_words[in_word].begin)) ==
                without_marks(std::string_view(bare).substr(w.begin, w.end - w.begin))) {
          insert.at = w.end;
        }
      }
    } else if (k == 0) {
      std::size_t at = 0;
      while (at < bare.size() && LayoutBlank(bare[at])) ++at;
      insert.at = at;
      if (blank_after) insert.text += ' ';
    } else {
      const MarkWord& w = words[k - 1];
      // After the word's closing marks where it stood after them ("iso.\""),
      // before them where it stood before them ("iso\".").
      insert.at = run_blank_after ? w.end : w.last;
      if (blank_before) insert.text.insert(insert.text.begin(), ' ');
    }
    inserts.push_back(std::move(insert));
  }
  // A mark put right before a held character set apart from what stood
  // before it goes before the blank the release takes away there: put
  // after it, it kept that blank, which opened its line ("a x\r\ni
  // .\xBBy|\xBB\xBB" gave "X i.y\r\n \xBB|\xBB\xBB").
  for (Insert& insert : inserts) {
    char32_t cp = 0;
    const std::size_t held =
        insert.text.front() != ' ' && insert.at > 0 && bare[insert.at - 1] == ' ' ? cp1252::HeldAt(bare, insert.at, cp) : 0;
    if (held > 0 && (cp1252::HeldApartSides(bare, insert.at, held) & 1) != 0) --insert.at;
  }
  // From the last place back, so that each goes where it was found; marks
  // at one place in the order typed. (Taken in the order typed, a place
  // before an earlier mark's moved that one into a held character: "talo
  // \x01 \u00bb\u00ab\u00bb\u00bb" broke the \x01.)
  std::reverse(inserts.begin(), inserts.end());
  std::stable_sort(inserts.begin(), inserts.end(), [](const Insert& a, const Insert& b) { return a.at > b.at; });
  for (const Insert& insert : inserts) bare.insert(insert.at, insert.text);
  placed.replace(from, std::string::npos, bare);
}

// The kinds of quote of the run's text, taken stretch by stretch: the
// layout copy holds one straight quote for each (the split neither adds
// nor drops any); when it does not, the translation keeps straight ones.
class QuoteKindsInOrder {
 public:
  explicit QuoteKindsInOrder(const std::string& layout)
      : kinds_(UserQuoteKinds()),
        usable_(static_cast<std::size_t>(std::count(layout.begin(), layout.end(), '"')) == kinds_.size()) {}
  // The kinds of the quotes `layout_stretch` holds.
  std::string_view Next(std::string_view layout_stretch) {
    const std::size_t n = static_cast<std::size_t>(std::count(layout_stretch.begin(), layout_stretch.end(), '"'));
    if (!usable_ || n == 0) return {};
    const std::string_view kinds = std::string_view(kinds_).substr(next_, n);
    next_ += n;
    return kinds;
  }

 private:
  const std::string& kinds_;
  bool usable_;
  std::size_t next_ = 0;
};

}  // namespace

void WriteTranslation() {
  WindowPort& window = Window();
  NumeralSourceIndex = 0;
  if (window.BoxText(0).empty()) {
    TargetBox = 0;
    SourceBox = 1;
  }
  if (window.BoxText(1).empty()) {
    TargetBox = 1;
    SourceBox = 0;
  }
  // Both keep the length of the layout copy, so the recorded places stay.
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kEnDash, "-");
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kSoftHyphen, "-");
  const bool recorded = SplitLayoutIsCurrent();
  const std::string layout = SentenceBuffer(4).get().str();

  std::string placed;
  std::size_t cursor = 0;
  QuoteKindsInOrder quote_kinds(layout);
  if (!recorded) placed = CleanLayout(layout, true);
  for (long long i = 0; i <= SentenceCount.Int(); ++i) {
    SlotRef<Text> source = SourceSentences(i);
    SlotRef<Text> target = TargetSentences(i);
    // A one-word translation loses its full stop ("3.14159" keeps the stop
    // inside the number), unless the source had a stop of its own.
    // (Nor a translation of stops alone, whose source opens with a stop
    // typed apart from its words: the stop is the user's, ". the" lost it
    // when the reading of Finnish dropped the article.)
    // (The tests of the translation first: most sentences are more than a
    // word, and the source's are not made for them.)
    // (The first && is of two plain truths, so that it stops at a false one;
    // the verdict of the rest is the test's as written.)
    const Tri one_word = !Contains(target, " ") && EndsWith(target, ".");
    if (one_word.value() != Tri::kFalse &&
        static_cast<bool>(one_word && !KeepsOwnStop(source.get()) && !StopsOnlyOfTypedStop(source.get(), target.get()))) {
      if (KeepsInnerStops(target.get()) || StopBeforeMark(target.get())) {
        target = Left(target, Len(target) - 1);
      } else {
        target = Replace(target, ".", "");
      }
    }
    // (A sentence the run left as it was stays so once its source is read
    // with single blanks: "  \"' \"", marks alone, kept both blanks of its
    // indentation and gained the one its source kept, three.)
    const bool left_as_typed = !source.get().bad() && !target.get().bad() && source.get().str() == target.get().str();
    // (A source without the blanks or the hyphen stays as it is, uncopied.)
    if (!source.ok() || source.get().bad() || core::HoldsText(source.get().str(), "  ")) source = Replace(source, "  ", " ");
    if (!source.ok() || source.get().bad() || Contains(source.get(), kSoftHyphen).value() != Tri::kFalse) {
      source = Replace(source, kSoftHyphen, "-");
    }
    if (left_as_typed) target = source.get();
    // An empty source sentence (the piece after the last sentence mark) has
    // no place in the text.
    if (source == "") continue;
    if (source.get().bad() || target.get().bad()) continue;
    // A sentence the run left as it was (marks only, or not reached) keeps
    // the user's text unchanged ("...!?;:").
    std::string translation = target.get().str();
    if (translation != source.get().str()) {
      translation = KeepClosingMarks(source.get().str(), CleanTranslation(source.get().str(), translation));
      translation = KeepStopInsideQuote(source.get().str(), std::move(translation));
      translation = KeepBrackets(source.get().str(), std::move(translation));
      translation = RestoreBracketKinds(source.get().str(), std::move(translation));
      translation = NoInventedStop(source.get().str(), std::move(translation));
      RestoreQuoteKinds(translation, 0, QuotesOf(source.get().str(), kSingleQuotes), kSingleQuotes);
      translation = KeepHeldRuns(source.get().str(), std::move(translation));
      // A held character set apart from the word before it opens the
      // translation when the rules dropped that word ("The\0house" gives
      // "\0 talo"): the blank the holding put before it goes with it, and
      // the release would take the blank of the layout in its place (" The\0house"
      // lost its indentation, "Hei. The\0house" the blank after the stop).
      char32_t cp = 0;
      // (Not where it opened the source too: the blank before it is then
      // the layout's, before the source. Nor after a held character of the
      // layout, a tab opening the line: the release keeps a blank between
      // two held characters, and "\ton\0x" gave "\t \0X".)
      const bool after_held = recorded && static_cast<std::size_t>(i) < SplitLayout().spans.size() &&
                              SplitLayout().spans[static_cast<std::size_t>(i)].placed &&
                              SplitLayout().spans[static_cast<std::size_t>(i)].begin >= 2 &&
                              layout[SplitLayout().spans[static_cast<std::size_t>(i)].begin - 1] == ' ' &&
                              layout[SplitLayout().spans[static_cast<std::size_t>(i)].begin - 2] == cp1252::kHeldClose;
      if (const std::size_t len = cp1252::HeldAt(translation, 0, cp);
          !after_held && len > 0 && (cp1252::HeldApartSides(translation, 0, len) & 1) != 0 &&
          source.get().str().compare(0, len, translation, 0, len) != 0) {
        translation.insert(0, " ");
      }
    }
    if (!recorded) {
      cursor = PlaceBySearch(placed, cursor, source.get().str(), translation);
      continue;
    }
    const SentenceSpan& span = SplitLayout().spans[static_cast<std::size_t>(i)];
    if (!span.placed || span.begin < cursor) continue;
    const std::size_t stretch_start = placed.size();
    placed += CleanLayout(layout.substr(cursor, span.begin - cursor), false);
    // (The runs of blanks inside the sentence stay: the placement puts them
    // back in the translation.)
    // (Whether the line goes on after the sentence, with more than blanks.)
    const std::size_t next = layout.find_first_not_of(" @", span.end);
    const bool line_goes_on = next != std::string::npos && layout[next] != '\r' && layout[next] != '\n';
    // (Whether the sentence opens a line after blanks, its indentation:
    // before its stretch or at its opening.)
    // (The tabs opening the line are its indentation too, held with the
    // blanks beside them: "\tGe\r\ns the." gave "\t\r\nGes.", the first
    // line left with its tab alone.)
    std::size_t line_start = span.begin;
    while (line_start > 0) {
      if (layout[line_start - 1] == ' ') {
        --line_start;
        continue;
      }
      const std::size_t open = layout[line_start - 1] == cp1252::kHeldClose ? layout.rfind(cp1252::kHeldOpen, line_start - 1)
                                                                           : std::string::npos;
      char32_t cp = 0;
      if (open == std::string::npos || cp1252::HeldAt(layout, open, cp) != line_start - open || !cp1252::HeldLayout(cp)) break;
      line_start = open;
    }
    const bool opens_indented_line = (line_start == 0 || layout[line_start - 1] == '\n') &&
                                     (line_start < span.begin || (span.begin < span.end && layout[span.begin] == ' '));
    placed += PlaceInStretch(CleanLayout(layout.substr(span.begin, span.end - span.begin), false), source.get().str(),
                             translation, line_goes_on, opens_indented_line,
                             line_start == 0 || layout[line_start - 1] == '\n');
    KeepMarksAsTyped(std::string_view(layout).substr(cursor, span.end - cursor), placed, stretch_start, '"');
    RestoreQuoteKinds(placed, stretch_start,
                      quote_kinds.Next(std::string_view(layout).substr(cursor, span.end - cursor)), kDoubleQuotes);
    cursor = span.end;
  }
  if (recorded) {
    const std::size_t stretch_start = placed.size();
    placed += CleanLayout(layout.substr(cursor), false);
    RestoreQuoteKinds(placed, stretch_start, quote_kinds.Next(std::string_view(layout).substr(cursor)), kDoubleQuotes);
  } else {
    RestoreQuoteKinds(placed, 0, quote_kinds.Next(layout), kDoubleQuotes);
  }

  Text text(placed);
  text = Replace(text, "@@", "");
  // "From the new" inside a sentence is a leftover of an article.
  Num p;
  p = InStr(text, "From the new");
  if (p > 1 && InStr("abcdefghijklmnopqrstuvwxyz", LCase(Mid(text, p - 1, 1))) > 0) {
    text = Replace(text, "From the new", "a");
  }
  window.SetBoxText(static_cast<int>(TargetBox.Int()), ReleaseEngineMarks(text.str()));
  window.Yield();
  window.MoveCaret(0, 0);
  window.MoveCaret(1, 0);
}

}  // namespace parlento
