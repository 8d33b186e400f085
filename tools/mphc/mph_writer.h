#pragma once
// Builds the bytes of the morphology file Kalvio.mph from the readable sources
// under data/morph (see data/morph/README.md for their layout).

#include <stdexcept>
#include <string>
#include <vector>

namespace parlento::mphc {

// A fault in the sources that would give a file the program cannot read
// back. The message names the source file and line where it can.
class MphError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sizes the program relies on.
constexpr int kEndingCellWidth = 5;
constexpr int kLongEndingCellWidth = 6;
// The ending cells stored in the file and their end line together: the
// program's own four cells "unta/uste/unti/ulli/" follow as cells 1712 to 1715.
constexpr std::size_t kEndingSectionLength = 8556;
constexpr int kLastFileEndingCell = 1711;
constexpr int kFirstLongRow = 1951;
constexpr int kLastRow = 3000;
constexpr int kNounStemRows = 10;
constexpr int kVerbStemRows = 6;

// One text line of a source, already in Windows-1252, with where it came from.
struct SourceLine {
  std::string text;
  std::string where;  // "file:line"
};

struct MphSources {
  std::vector<SourceLine> header;                 // two lines
  std::vector<std::string> nounRows;              // index = row - 1, rows 1..1711
  std::vector<std::string> endingCells;           // index = cell - 1, 4 characters each
  std::vector<std::string> longNounRows;          // index = row - 1951
  std::vector<std::string> longEndingCells;       // index = cell - 1, 5 characters each
  std::vector<SourceLine> verbRecords;            // "/ending#f1#...#f6#"
  std::vector<SourceLine> irregularVerbs;         // "*base#past,participle%"
  std::vector<SourceLine> postpositions;          // " word "
  std::vector<std::vector<SourceLine>> nounStemRules;  // rows 1..10, "/tail#replacement"
  std::vector<std::vector<SourceLine>> verbStemRules;  // rows 1..6
  std::vector<SourceLine> synonyms;
  std::vector<SourceLine> englishMessages;        // index = slot - 1
  std::vector<SourceLine> finnishMessages;
  std::vector<SourceLine> englishHelp;
  std::vector<SourceLine> finnishHelp;
};

// UTF-8 text to Windows-1252 bytes; throws MphError (naming `where`) for a
// character the code page does not have or for malformed UTF-8.
std::string Utf8ToCp1252(const std::string& utf8, const std::string& where);

// Reads every source file of `dir`. Throws MphError on a malformed line.
MphSources ReadSources(const std::string& dir);

// The whole file, CR LF line ends. Throws MphError on anything the reader
// could not take back: a stored line beginning with a marker before its place,
// a scrambled code above 255, a CR or LF byte inside a line, an ending
// section of the wrong size.
std::string BuildMorphologyFile(const MphSources& sources);

// The scrambling step: raises each byte by a counter that runs
// 1..kScrambleCycle over the whole table section. `counter` carries on from
// line to line. Throws MphError when a raised code leaves the 8-bit range.
std::string ScrambleLine(const std::string& plain, int& counter, const std::string& where);

}  // namespace parlento::mphc
