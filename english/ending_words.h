#pragma once
// English words that Finnish says as an ending of a noun: prepositions and
// articles ("on", "in the"). A line of the user's English holding only
// these has no word of its own in a Finnish translation, nor a line of
// English articles alone in a Finnish text in an English one: the checks of
// the layout (the fuzzer's and the as-typed tests') accept it as blanks.
#include <string>
#include <string_view>

#include "core/cp1252.h"

namespace parlento::english {

// The line holds such words only (blanks and tabs between them), at least
// one; with `articles_only`, English articles only, which the reading of a
// Finnish text drops: a line of them has no word in an English translation.
inline bool EnglishEndingWordsOnly(std::string_view line, bool articles_only = false) {
  static constexpr std::string_view kEndingWords =
      " the a an in on at to from with of for by into onto under over about without ";
  static constexpr std::string_view kArticles = " the a an ";
  bool any = false;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    std::string word(line.substr(i, end - i));
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    if ((articles_only ? kArticles : kEndingWords).find(" " + word + " ") == std::string_view::npos) return false;
    any = true;
    i = end;
  }
  return any;
}

}  // namespace parlento::english
