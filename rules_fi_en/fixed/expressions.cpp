// The Finnish fixed expressions, read from data/fixed/expressions_fi_en.inc
// into one table keyed by the expression's words in small letters.
#include "engine/fixed_expressions.h"

#include <algorithm>
#include <string>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "core/cp1252.h"
#include "core/word_map.h"
#include "core/word_shape.h"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* finnish;
  const char* english;
  int word_class;
};
constexpr SourceRow kExpressions[] = {
#include "data/fixed/expressions_fi_en.inc"
};

// ---- A span of hours: "kahdeksasta kuuteen" is "from eight to six" ----
// The hour it begins with in the elative, the one it ends with in the
// illative, in the order of kHours below; "kello" may stand before them.
constexpr std::string_view kHoursFrom[] = {
    "yhdest\xE4", "kahdesta", "kolmesta", "nelj\xE4st\xE4", "viidest\xE4", "kuudesta", "seitsem\xE4st\xE4",
    "kahdeksasta", "yhdeks\xE4st\xE4", "kymmenest\xE4", "yhdest\xE4toista", "kahdestatoista",
};
constexpr std::string_view kHoursTo[] = {
    "yhteen", "kahteen", "kolmeen", "nelj\xE4\xE4n", "viiteen", "kuuteen", "seitsem\xE4\xE4n",
    "kahdeksaan", "yhdeks\xE4\xE4n", "kymmeneen", "yhteentoista", "kahteentoista",
};

struct Table {
  core::WordMap<FixedExpression> by_phrase;
  core::WordSet last_words;
  // The shapes of the last words: most words are passed over by them.
  core::ShapeTable<4096> last_shapes;
};

const Table& TheTable() {
  static const Table table = [] {
    Table t;
    for (const SourceRow& r : kExpressions) {
      // A row for a sentence alone is written "= words" and kept as "=words".
      std::string phrase = cp1252::FromUtf8(r.finnish);
      if (phrase.starts_with("= ")) phrase.erase(1, 1);
      // The first row of an expression wins.
      t.by_phrase.emplace(phrase, FixedExpression{Text(cp1252::FromUtf8(r.english)), r.word_class});
      const std::string last = phrase.substr(phrase.rfind(' ') + 1);
      t.last_shapes.Add(last);
      t.last_words.insert(last);
    }
    // The hours a span of hours ends with ("kahdeksasta kuuteen").
    for (const auto& hour : kHoursTo) {
      t.last_shapes.Add(std::string(hour));
      t.last_words.insert(std::string(hour));
    }
    return t;
  }();
  return table;
}

// ---- Clock times with yli, vaille and puoli ----
// "kello viisi yli kuusi" is "at five past six", "kello on varttia vaille
// kolme" "it is a quarter to three", "kello on puoli kuusi" "it is half past
// five" (the half before the hour named), "kello on vähän yli kuusi" "it is
// a little past six". The phrase opens with "kello" (or "klo"), and "on" or
// "oli" may follow it.
constexpr std::string_view kHours[][2] = {
    {"yksi", "one"},     {"kaksi", "two"},      {"kolme", "three"},     {"nelj\xE4", "four"},
    {"viisi", "five"},   {"kuusi", "six"},      {"seitsem\xE4n", "seven"}, {"kahdeksan", "eight"},
    {"yhdeks\xE4n", "nine"}, {"kymmenen", "ten"}, {"yksitoista", "eleven"}, {"kaksitoista", "twelve"},
};
constexpr std::string_view kMinutes[][2] = {
    {"viisi", "five"},          {"viitt\xE4", "five"},
    {"kymmenen", "ten"},        {"kymment\xE4", "ten"},
    {"varttia", "a quarter"},   {"vartti", "a quarter"},   {"vartin", "a quarter"},
    {"kaksikymment\xE4", "twenty"}, {"kahtakymment\xE4", "twenty"},
    {"kaksikymment\xE4viisi", "twenty-five"}, {"kahtakymment\xE4viitt\xE4", "twenty-five"},
    {"v\xE4h\xE4n", "a little"},
};

// Minutes a clock time alone puts in the partitive or the genitive.
bool IsMinutesOfAClockTime(std::string_view word) {
  constexpr std::string_view kOblique[] = {"varttia", "vartin", "viitt\xE4", "kymment\xE4", "kahtakymment\xE4",
                                           "kahtakymment\xE4viitt\xE4"};
  return std::find(std::begin(kOblique), std::end(kOblique), word) != std::end(kOblique);
}

int HourOf(std::string_view word) {
  for (int h = 0; h < 12; ++h) {
    if (word == kHours[h][0]) return h;
  }
  return -1;
}

// The English of a clock phrase, "" for another phrase.
std::string ClockPhraseEnglish(std::string_view phrase) {
  using namespace std::literals;
  std::vector<std::string_view> w;
  for (std::size_t i = 0; i <= phrase.size();) {
    const std::size_t blank = std::min(phrase.find(' ', i), phrase.size());
    w.push_back(phrase.substr(i, blank - i));
    i = blank + 1;
  }
  if (w.size() < 3) return "";
  // A time without "kello" where the minutes are in the partitive or the
  // genitive, which only a clock time puts before "yli" or "vaille": "Juna
  // l\xE4htee kymment\xE4 vaille seitsem\xE4n." gives "at ten to seven", "Tulen
  // vartin yli kahdeksan." "at a quarter past eight".
  if (w[0] != "kello"sv && w[0] != "klo"sv) {
    if (w.size() != 3 || !IsMinutesOfAClockTime(w[0]) || (w[1] != "yli"sv && w[1] != "vaille"sv)) return "";
    const int bare_hour = HourOf(w[2]);
    if (bare_hour < 0) return "";
    for (const auto& m : kMinutes) {
      if (w[0] == m[0]) {
        return "at " + std::string(m[1]) + (w[1] == "yli"sv ? " past " : " to ") + std::string(kHours[bare_hour][1]);
      }
    }
    return "";
  }
  std::string english = "at ";
  std::size_t at = 1;
  if (w[1] == "on"sv || w[1] == "oli"sv) {
    english = w[1] == "on"sv ? "it is " : "it was ";
    at = 2;
  }
  // ("Kello on jo yli kymmenen." "It is already past ten".)
  if (at == 2 && w.size() > 3 && w[2] == "jo"sv) {
    english += "already ";
    at = 3;
  }
  const std::size_t rest = w.size() - at;
  const int hour = HourOf(w.back());
  if (hour < 0) return "";
  if (rest == 2 && w[at] == "puoli"sv) return english + "half past " + std::string(kHours[(hour + 11) % 12][1]);
  // "kello on yli kuusi": "it is past six".
  if (rest == 2 && w[at] == "yli"sv) {
    // ("kello yli kuusi" of a clause: "after six".)
    return (english == "at " ? std::string("after ") : english + "past ") + std::string(kHours[hour][1]);
  }
  if (rest != 3 || (w[at + 1] != "yli"sv && w[at + 1] != "vaille"sv)) return "";
  for (const auto& m : kMinutes) {
    if (w[at] != m[0]) continue;
    return english + std::string(m[1]) + (w[at + 1] == "yli"sv ? " past " : " to ") + std::string(kHours[hour][1]);
  }
  return "";
}

// The English of a span of hours, "" for another phrase.
std::string HourSpanEnglish(std::string_view phrase) {
  if (phrase.starts_with("kello ")) phrase.remove_prefix(6);
  const std::size_t blank = phrase.find(' ');
  if (blank == std::string_view::npos) return "";
  const std::string_view from = phrase.substr(0, blank);
  const std::string_view to = phrase.substr(blank + 1);
  int start = -1;
  int end = -1;
  for (int h = 0; h < 12; ++h) {
    if (from == kHoursFrom[h]) start = h;
    if (to == kHoursTo[h]) end = h;
  }
  if (start < 0 || end < 0) return "";
  return "from " + std::string(kHours[start][1]) + " to " + std::string(kHours[end][1]);
}

// A clock phrase's expression, made once and kept; a span of hours too.
const FixedExpression* ClockPhrase(std::string_view phrase) {
  if (phrase.size() >= 10 && phrase.find(' ') != std::string_view::npos &&
      !(phrase.starts_with("kello ") || phrase.starts_with("klo "))) {
    const std::string span = HourSpanEnglish(phrase);
    if (!span.empty()) {
      thread_local core::WordMap<FixedExpression> spans;
      const auto it = spans.find(phrase);
      if (it != spans.end()) return &it->second;
      return &spans.emplace(std::string(phrase), FixedExpression{Text(span), 8}).first->second;
    }
    if (!IsMinutesOfAClockTime(phrase.substr(0, phrase.find(' ')))) return nullptr;
  }
  if (phrase.size() < 10) return nullptr;
  thread_local core::WordMap<FixedExpression> made;
  const auto it = made.find(phrase);
  if (it != made.end()) return &it->second;
  std::string english = ClockPhraseEnglish(phrase);
  if (english.empty()) english = HourSpanEnglish(phrase);
  if (english.empty()) return nullptr;
  return &made.emplace(std::string(phrase), FixedExpression{Text(english), 8}).first->second;
}

}  // namespace

const FixedExpression* FindFixedExpression(std::string_view phrase, bool whole) {
  if (const FixedExpression* clock = ClockPhrase(phrase)) return clock;
  const Table& t = TheTable();
  if (whole) {
    const auto alone = t.by_phrase.find("=" + std::string(phrase));
    if (alone != t.by_phrase.end()) return &alone->second;
  }
  const auto it = t.by_phrase.find(phrase);
  return it == t.by_phrase.end() ? nullptr : &it->second;
}

bool OpensAnswer(std::string_view lowered) {
  constexpr std::string_view kAnswers[] = {"kiitos", "kyll\xE4", "joo", "ei", "no"};
  return std::find(std::begin(kAnswers), std::end(kAnswers), lowered) != std::end(kAnswers);
}

bool MayEndFixedExpression(std::string_view lowered) {
  const Table& t = TheTable();
  return t.last_shapes.MayBeAsTyped(lowered) && t.last_words.count(lowered) > 0;
}

}  // namespace parlento::fixed
