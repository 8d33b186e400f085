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

// The English of a word of time in the nominative that "joka" before it
// makes "every" ("tunti" -- "hour", "kes\xE4" -- "summer"); nullptr for any
// other word.
const char* EveryTimeWord(const std::string& lower);

}  // namespace parlento::fixed
