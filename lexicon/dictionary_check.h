#pragma once
// The check of a dictionary file that its load makes on the way: the
// loader reads each file once and hands every line to the check, which
// keeps the first thing wrong with the file for the start-up message
// (engine/data_check.h).
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace parlento::lexicon {

// No line of a dictionary or target-word file is anywhere near this long.
constexpr std::size_t kLongestDictionaryLine = 16384;

// What the last load found of one dictionary file.
struct DictionaryCheck {
  bool loaded = false;       // a load has looked at the file
  bool readable = false;     // the file could be read
  bool empty = false;
  bool cut_short = false;    // it ends in the middle of a line
  std::size_t bad_line = 0;  // the first wrong line, from 1 (0: none)
  const char* wrong = "";    // what is wrong with it

  // Checks line `number` (from 1) against a target-word file of
  // `target_size` bytes (0: not known); keeps the first wrong line only.
  void CheckLine(std::size_t number, std::string_view line, std::size_t target_size);
  // The same, where `semi` is line.find(';'), found already.
  void CheckLine(std::size_t number, std::string_view line, std::size_t semi, std::size_t target_size);
};

// The line of `all` that starts at `at`, up to its CR, LF or CR LF; `at`
// moves past the line break. A dictionary is read line by line with it.
inline std::string_view NextLine(std::string_view all, std::size_t& at) {
  const char* from = all.data() + at;
  const std::size_t rest = all.size() - at;
  const void* lf = std::memchr(from, '\n', rest);
  const std::size_t upto_lf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : rest;
  const void* cr = std::memchr(from, '\r', upto_lf);
  const std::size_t length = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - from) : upto_lf;
  const std::string_view line = all.substr(at, length);
  at += length;
  if (at < all.size()) at += (all[at] == '\r' && at + 1 < all.size() && all[at + 1] == '\n') ? 2 : 1;
  return line;
}

// A dictionary line: the headword, ";", then groups of hex offsets
// separated by "," each closed by ":" and a class digit. Returns what is
// wrong ("has no headword" ...), or "".
const char* CheckDictionaryLine(std::string_view line, std::size_t target_size);
// The same, where `semi` is line.find(';'), found already.
const char* CheckDictionaryLine(std::string_view line, std::size_t semi, std::size_t target_size);

// A file's content ends in the middle of a line: not with CR LF.
inline bool CutShort(std::string_view all) {
  return !all.empty() && (all.size() < 2 || all.compare(all.size() - 2, 2, std::string_view("\r\n")) != 0);
}

// The check of a whole dictionary file's content, read as the loader reads it.
DictionaryCheck CheckDictionaryContent(std::string_view all, std::size_t target_size);

// The check made by the last load of "Finnish.db" or "English.db".
const DictionaryCheck& LastDictionaryCheck(const std::string& name);

}  // namespace parlento::lexicon
