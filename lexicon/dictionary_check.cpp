/*
 * Parses dictionary lines and reports the first thing wrong as a fixed phrase, empty for a good
 * line. The whole-content check feeds numbered lines to a result object, which applies the length
 * limit before the parse. That object remembers the first bad line, so each file needs a fresh
 * one.
 */
#include "lexicon/dictionary_check.h"

#include <array>
#include <cstdint>

#include "lexicon/lexicon.h"

namespace parlento::lexicon {
namespace {

// The value of a hexadecimal digit, by byte; 16 for any other byte.
constexpr auto kHexValue = [] {
  std::array<std::uint8_t, 256> value{};
  value.fill(16);
  for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) value[c] = static_cast<std::uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) value[c] = static_cast<std::uint8_t>(c - 'a' + 10);
  return value;
}();

}  // namespace

const char* CheckDictionaryLine(std::string_view line, std::size_t target_size) {
  return CheckDictionaryLine(line, line.find(';'), target_size);
}

const char* CheckDictionaryLine(std::string_view line, std::size_t semi, std::size_t target_size) {
  // Tested before semi + 1 is formed, since npos + 1 would wrap to 0.
  if (semi == std::string_view::npos || semi == 0) return "has no headword";
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t size = line.size();
  std::size_t i = semi + 1;
  if (i >= size) return "has no target";
  while (i < size) {
    const std::size_t first_digit = i;
    unsigned long long offset = 0;
    for (; i < size; ++i) {
      const unsigned v = kHexValue[bytes[i]];
      if (v > 15) break;
      // Digits past this bound are still consumed but no longer added, so a long run cannot
      // overflow: the value stays below 2^44.
      if (offset < (1ULL << 40)) offset = offset * 16 + v;
    }
    if (i == first_digit) return "has a target offset that is not a hexadecimal number";
    // An offset equal to the size passes; a size of 0 skips the test.
    if (target_size > 0 && offset > target_size) return "points past the end of its target-word file";
    if (i < size && bytes[i] == ',') {
      ++i;
      continue;
    }
    if (i + 1 >= size || bytes[i] != ':' || bytes[i + 1] < '0' || bytes[i + 1] > '9')
      return "has a target group without its class digit";
    // The class is one digit and the next group follows directly: "1F:12B:3" reads as 1F in class
    // 1, then 2B in class 3.
    i += 2;
  }
  return "";
}

void DictionaryCheck::CheckLine(std::size_t number, std::string_view line, std::size_t target_size) {
  CheckLine(number, line, line.find(';'), target_size);
}

void DictionaryCheck::CheckLine(std::size_t number, std::string_view line, std::size_t semi, std::size_t target_size) {
  if (bad_line != 0) return;  // one message a file is enough
  const char* what =
      line.size() > kLongestDictionaryLine ? "is too long" : CheckDictionaryLine(line, semi, target_size);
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
  // NextLine moves `at` past the line break, which is what advances this loop.
  for (std::size_t at = 0; at < all.size();) check.CheckLine(++number, NextLine(all, at), target_size);
  return check;
}

}  // namespace parlento::lexicon
