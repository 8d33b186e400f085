// The days of the week and their forms, one table and one reader.
#include "engine/fixed_weekdays.h"

#include <string_view>

namespace parlento::fixed {
namespace {

constexpr struct {
  std::string_view finnish;
  std::string_view english;
} kWeekdays[] = {
    {"maanantai", "Monday"}, {"tiistai", "Tuesday"},   {"keskiviikko", "Wednesday"}, {"torstai", "Thursday"},
    {"perjantai", "Friday"}, {"lauantai", "Saturday"}, {"sunnuntai", "Sunday"},
    {"viikonloppu", "the weekend"},
};

// A part of the day after the day's name, in the forms a day takes:
// "lauantai-ilta", "lauantai-iltana", "lauantai-iltaisin" (Windows-1252).
constexpr struct {
  std::string_view nominative;
  std::string_view essive;
  std::string_view plural;
  std::string_view english;
} kPartsOfDay[] = {
    {"ilta", "iltana", "iltaisin", "evening"},
    {"aamu", "aamuna", "aamuisin", "morning"},
    {"iltap\xE4iv\xE4", "iltap\xE4iv\xE4n\xE4", "iltap\xE4ivisin", "afternoon"},
    {"aamup\xE4iv\xE4", "aamup\xE4iv\xE4n\xE4", "aamup\xE4ivisin", "morning"},
    {"y\xF6", "y\xF6n\xE4", "\xF6isin", "night"},
};

// Words of time that "joka" before them makes "every": "joka tunti" --
// "every hour" (Windows-1252).
constexpr struct {
  std::string_view finnish;
  std::string_view english;
} kEveryTimeWords[] = {
    {"tunti", "hour"},     {"kuukausi", "month"},  {"kes\xE4", "summer"},  {"talvi", "winter"},
    {"kev\xE4t", "spring"}, {"syksy", "autumn"},    {"joulu", "Christmas"}, {"minuutti", "minute"},
    {"sekunti", "second"}, {"hetki", "moment"},    {"iltap\xE4iv\xE4", "afternoon"},
    {"aamup\xE4iv\xE4", "morning"}, {"p\xE4iv\xE4", "day"}, {"aamu", "morning"}, {"ilta", "evening"},
    {"y\xF6", "night"},     {"viikko", "week"},     {"vuosi", "year"},     {"kerta", "time"},
};

bool StartsWith(const std::string& s, std::string_view start) {
  return s.size() >= start.size() && s.compare(0, start.size(), start) == 0;
}

}  // namespace

bool FindWeekdayForm(const std::string& lower, WeekdayForm& form) {
  // Every day's name opens with one of these letters and has seven or more.
  if (lower.size() < 7 || std::string_view("mtklpsv").find(lower[0]) == std::string_view::npos) return false;
  for (const auto& day : kWeekdays) {
    if (!StartsWith(lower, day.finnish)) continue;
    const std::string_view ending = std::string_view(lower).substr(day.finnish.size());
    if (ending.empty()) {
      form = {std::string(day.english), false};
      return true;
    }
    if (ending == "na") {
      form = {std::string(day.english), true};
      return true;
    }
    // ("maanantai|sin", "keskiviikko|isin")
    if (ending == "sin" || ending == "isin") {
      form = {std::string(day.english.starts_with("the ") ? day.english.substr(4) : day.english) + "s", true};
      return true;
    }
    // A part of the day after a day's name, with a hyphen or without:
    // "perjantai-ilta" -- "Friday evening", "sunnuntaiaamuna" -- "on Sunday
    // morning", "lauantai-iltaisin" -- "on Saturday evenings".
    if (day.english.starts_with("the ")) return false;
    std::string_view part = ending;
    if (!part.empty() && part[0] == '-') part.remove_prefix(1);
    for (const auto& p : kPartsOfDay) {
      const std::string both = std::string(day.english) + " " + std::string(p.english);
      if (part == p.nominative) {
        form = {both, false};
        return true;
      }
      if (part == p.essive) {
        form = {both, true};
        return true;
      }
      if (part == p.plural) {
        form = {both + "s", true};
        return true;
      }
    }
    return false;
  }
  return false;
}

const char* EveryTimeWord(const std::string& lower) {
  for (const auto& w : kEveryTimeWords) {
    if (lower == w.finnish) return w.english.data();
  }
  return nullptr;
}

}  // namespace parlento::fixed
