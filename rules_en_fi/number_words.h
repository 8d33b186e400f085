#pragma once
// English numbers that the word list of numbers (`NumberWords`) does not
// hold, read alike by the rule of a noun after a number and by the
// adjective agreement that leaves a number alone.
#include <string>
#include <string_view>

namespace parlento::enfi {

// "forty" (the list spells it "fourty"), and a number of two words joined
// by a hyphen: "twenty-five", "forty-one". The word in lower case.
inline bool SpelledNumberOfOurOwn(const std::string& word) {
  static constexpr std::string_view kTens = " twenty thirty forty fourty fifty sixty seventy eighty ninety ";
  static constexpr std::string_view kOnes = " one two three four five six seven eight nine ";
  if (word == "forty") return true;
  const std::size_t hyphen = word.find('-');
  if (hyphen == std::string::npos) return false;
  return kTens.find(" " + word.substr(0, hyphen) + " ") != std::string_view::npos &&
         kOnes.find(" " + word.substr(hyphen + 1) + " ") != std::string_view::npos;
}

}  // namespace parlento::enfi
