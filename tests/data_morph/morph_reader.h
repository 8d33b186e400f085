#pragma once
// A small reader of Kalvio.mph for the tests: it reads the file the way the
// program's loader does (line by line, unscrambling the table section with
// one counter, sections closed by their "**"/"***" lines) and puts the
// program's own rows and cells in the places the loader does, so that the
// tables can be checked the way the paradigm builder and the stem rebuild
// will read them.

#include <array>
#include <set>
#include <string>
#include <vector>

namespace morphtest {

struct MorphTables {
  std::vector<std::string> nounRows = std::vector<std::string>(3001);
  std::string verbParadigms;
  std::string irregularVerbs;
  std::string postpositions;
  std::string endings;
  std::string longEndings;
  std::vector<std::string> nounStemRules = std::vector<std::string>(11);
  std::vector<std::string> verbStemRules = std::vector<std::string>(11);
  std::size_t synonymStart = 0;  // 1-based byte position
  bool tableEndSeen = false;
};

struct TextBlocks {
  std::vector<std::string> english;  // index = slot (0 unused)
  std::vector<std::string> finnish;
  std::string englishHelp;
  std::string finnishHelp;
};

std::string ReadFileBytes(const std::string& path);
// UTF-8 (the Latin-1 range and the letters š ž œ Ÿ) to Windows-1252 bytes, for writing expectations in
// readable source.
std::string W(const std::string& utf8);

MorphTables ReadTables(const std::string& bytes);
TextBlocks ReadTextBlocks(const std::string& bytes);

// The nominal path of the paradigm builder without its override rows:
// ending search, row read, the two vowel-harmony mendings, derived slots,
// final cut. Returns false when no
// cell matched. slots[1..9].
bool BuildNoun(const MorphTables& t, const std::string& word, std::array<std::string, 10>& slots, int& cut);
// The verb record search and read: slots[1..6] are the record's fields.
bool BuildVerb(const MorphTables& t, const std::string& word, std::array<std::string, 7>& slots, int& cut);

// The stem-rule walk of the noun and verb rebuild over one row, with a set
// of dictionary words standing in for the look-up. Returns the base found
// or "".
std::string RebuildNoun(const MorphTables& t, int row, const std::string& candidate,
                        const std::set<std::string>& dictionary);
std::string RebuildVerb(const MorphTables& t, int row, const std::string& candidate,
                        const std::set<std::string>& dictionary);

}  // namespace morphtest
