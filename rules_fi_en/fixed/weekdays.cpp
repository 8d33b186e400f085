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
    return false;
  }
  return false;
}

}  // namespace parlento::fixed
