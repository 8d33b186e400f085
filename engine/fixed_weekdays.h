#pragma once
// The days of the week: "maanantaina" is "on Monday", "maanantaisin" "on
// Mondays", "ensi maanantaina" "next Monday" ("viikonloppuna" "on the
// weekend"), and the day alone a name
// without an article ("Perjantai on hyvä päivä." -- "Friday is a good
// day."). The per-word step reads it; rules_fi_en/fixed/weekdays.cpp holds
// it.
#include <string>

namespace parlento::fixed {

struct WeekdayForm {
  std::string english;  // "Monday", "Mondays"
  bool essive = false;  // "maanantaina", "maanantaisin": "on ..."
};

// `lower` (a word in small letters, Windows-1252) as a day of the week in
// the nominative, the essive or the plural -sin form; false for any other
// word.
bool FindWeekdayForm(const std::string& lower, WeekdayForm& form);

}  // namespace parlento::fixed
