// The prefix table of the compound splitter, built once from its readable
// source: two column-aligned strings of Finnish first parts and their
// English glosses.
#include <string>

#include "core/cp1252.h"
#include "unrecognised/unknown_word.h"

namespace parlento::unknown {

namespace {

struct PrefixRow {
  int column;
  const char* finnish;  // UTF-8
  const char* english;
};

constexpr PrefixRow kPrefixRows[] = {
#include "data/unknown/compound_prefixes.inc"
};

constexpr std::size_t kTableWidth = 921;

struct PrefixStrings {
  Text entries;
  Text glosses;
};

const PrefixStrings& Strings() {
  static const PrefixStrings strings = [] {
    std::string entries(kTableWidth, ' ');
    std::string glosses(kTableWidth, ' ');
    for (const PrefixRow& row : kPrefixRows) {
      entries.replace(static_cast<std::size_t>(row.column - 1), cp1252::FromUtf8(row.finnish).size(),
                      cp1252::FromUtf8(row.finnish));
      glosses.replace(static_cast<std::size_t>(row.column - 1), std::string(row.english).size(),
                      row.english);
    }
    return PrefixStrings{Text(entries), Text(glosses)};
  }();
  return strings;
}

}  // namespace

const Text& CompoundPrefixes() { return Strings().entries; }
const Text& CompoundPrefixGlosses() { return Strings().glosses; }

}  // namespace parlento::unknown
