#include "lexicon/dictionary_check.h"

#include "lexicon/lexicon.h"

namespace parlento::lexicon {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

const char* CheckDictionaryLine(std::string_view line, std::size_t target_size) {
  std::size_t semi = line.find(';');
  if (semi == std::string_view::npos || semi == 0) return "has no headword";
  std::size_t i = semi + 1;
  if (i >= line.size()) return "has no target";
  while (i < line.size()) {
    std::size_t digits = 0;
    unsigned long long offset = 0;
    while (i < line.size() && IsHex(line[i])) {
      char c = line[i];
      int v = (c <= '9') ? c - '0' : (c | 0x20) - 'a' + 10;
      if (offset < (1ULL << 40)) offset = offset * 16 + static_cast<unsigned>(v);
      ++digits;
      ++i;
    }
    if (digits == 0) return "has a target offset that is not a hexadecimal number";
    if (target_size > 0 && offset > target_size) return "points past the end of its target-word file";
    if (i < line.size() && line[i] == ',') {
      ++i;
      continue;
    }
    if (i + 1 >= line.size() || line[i] != ':' || line[i + 1] < '0' || line[i + 1] > '9')
      return "has a target group without its class digit";
    i += 2;
  }
  return "";
}

void DictionaryCheck::CheckLine(std::size_t number, std::string_view line, std::size_t target_size) {
  if (bad_line != 0) return;  // one message a file is enough
  const char* what = line.size() > kLongestDictionaryLine ? "is too long" : CheckDictionaryLine(line, target_size);
  if (*what == '\0') return;
  bad_line = number;
  wrong = what;
}

DictionaryCheck CheckDictionaryContent(std::string_view all, std::size_t target_size) {
  DictionaryCheck check;
  check.loaded = true;
  check.readable = true;
  check.empty = all.empty();
  check.cut_short = CutShort(all);
  std::size_t number = 0;
  for (std::size_t at = 0; at < all.size();) check.CheckLine(++number, NextLine(all, at), target_size);
  return check;
}

}  // namespace parlento::lexicon
