/*
 * Builds throwaway dictionary data on disk for tests to load. MakeDataFolder empties and recreates
 * a folder named after the test and the process, then WriteDictionary turns each entry list into
 * two files that belong together, since the lines of one hold byte positions in the other. Nothing
 * here deletes the folder afterwards.
 */
#pragma once
// A small data folder for whole-text tests: two dictionaries, two
// target-word files and a morphology file, written in the data files'
// formats.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace parlento::testing {

struct Entry {
  const char* source;  // Windows-1252
  const char* target;
  int word_class;      // the class digit
};

inline const std::vector<Entry>& FinnishEntries() {
  static const std::vector<Entry> entries = {
      {"kissa", "cat", 1}, {"koira", "dog", 1},   {"on", "is", 9},       {"iso", "big", 5},
      {"talo", "house", 1}, {"ja", "and", 8},     {"mies", "man", 1},    {"juoksee", "run", 3},
      {"hyv\344", "good", 5}, {"pieni", "small", 5}, {"punainen", "red", 5},
  };
  return entries;
}

inline const std::vector<Entry>& EnglishEntries() {
  static const std::vector<Entry> entries = {
      {"cat", "kissa", 1}, {"dog", "koira", 1},    {"is", "on", 3},     {"big", "iso", 5},
      {"house", "talo", 1}, {"and", "ja", 8},      {"man", "mies", 1},  {"runs", "juoksee", 3},
      {"good", "hyv\344", 5}, {"small", "pieni", 5}, {"the end", "loppu", 1},
  };
  return entries;
}

inline void WriteDictionary(const std::filesystem::path& dir, const char* db, const char* wds,
                            const std::vector<Entry>& entries) {
  std::string words, lines;
  for (const Entry& e : entries) {
    char offset[16];
    // The position counts from 1, in upper-case hex, and is taken before the word is appended:
    // "cat" gets 1, "dog" gets 6 after the five bytes of "cat" and its line end, and "is" gets B.
    std::snprintf(offset, sizeof offset, "%zX", words.size() + 1);
    words += std::string(e.target) + "\r\n";
    lines += std::string(e.source) + ";" + offset + ":" + std::to_string(e.word_class) + "\r\n";
  }
  // Binary mode keeps every line end at the two bytes the offsets count. A file that can't be
  // opened raises no error here.
  std::ofstream(dir / db, std::ios::binary) << lines;
  std::ofstream(dir / wds, std::ios::binary) << words;
}

// A fresh data folder of the given name under the temporary folder.
inline std::string MakeDataFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("parlento_" + name + "_" + std::to_string(::getpid()));
  // Clears files left by an earlier call with the same name in this process.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteDictionary(dir, "Finnish.db", "English.wds", FinnishEntries());
  WriteDictionary(dir, "English.db", "finnish.wds", EnglishEntries());
  std::ofstream(dir / "Kalvio.mph", std::ios::binary) << "xxxxx\r\nzzzzz\r\n";
  return dir.string();
}

}  // namespace parlento::testing
