/*
 * Turns a directory of UTF-8 sources into one byte string in memory. ReadSources converts lines to
 * Windows-1252, checks them and shapes them into records; BuildMorphologyFile writes those in a
 * fixed section order through one FileBuilder, scrambling the tables and leaving synonyms,
 * messages and help plain. Positions carry meaning: a noun row's line and its ending cell's offset
 * must agree, so gaps are filled, not skipped. The scramble counter runs on across lines, so a
 * change to one table line can alter the bytes of those after it.
 */
#include "tools/mphc/mph_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#include "lexicon/morphology_format.h"

namespace parlento::mphc {
namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 where the code
// page has no character).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Empty fields are kept, so a line gives one field more than it has tabs, and an empty line gives
// one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Reads a UTF-8 source file into Windows-1252 lines (LF or CR LF line ends,
// a UTF-8 byte-order mark dropped). A missing file reads as no lines when
// `optional` is set.
std::vector<SourceLine> ReadLines(const std::string& dir, const std::string& name, bool optional) {
  std::ifstream in(dir + "/" + name, std::ios::binary);
  if (!in) {
    if (optional) return {};
    throw MphError("cannot open source file " + dir + "/" + name);
  }
  std::vector<SourceLine> lines;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The mark must go before conversion, where it would decode to U+FEFF and be refused for
    // having no Windows-1252 code.
    if (number == 1 && StartsWith(raw, "\xEF\xBB\xBF")) raw.erase(0, 3);
    std::string where = name + ":" + std::to_string(number);
    lines.push_back({Utf8ToCp1252(raw, where), where});
  }
  return lines;
}

// Lines of a table source: blank lines and lines beginning with "#" are
// comments.
std::vector<SourceLine> ReadTableLines(const std::string& dir, const std::string& name, bool optional) {
  std::vector<SourceLine> kept;
  for (auto& line : ReadLines(dir, name, optional)) {
    if (line.text.empty() || line.text[0] == '#') continue;
    kept.push_back(std::move(line));
  }
  return kept;
}

int ParseNumber(const std::string& text, const SourceLine& line) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    throw MphError(line.where + ": expected a number, found \"" + text + "\"");
  return std::stoi(text);
}

std::vector<std::string> Fields(const SourceLine& line, std::size_t count) {
  auto fields = SplitTabs(line.text);
  if (fields.size() != count)
    throw MphError(line.where + ": expected " + std::to_string(count) + " tab-separated fields, found " +
                   std::to_string(fields.size()));
  return fields;
}

// The ten hashes are one in front and nine closing the forms. A form may be empty, so "##########"
// passes. The empty test comes before front() and back(), which need at least one character.
void CheckNounRow(const std::string& row, const SourceLine& line) {
  int hashes = 0;
  for (char c : row) hashes += c == '#';
  if (row.empty() || row.front() != '#' || row.back() != '#' || hashes != 10)
    throw MphError(line.where + ": a noun paradigm row is \"#\" and nine forms each closed by \"#\"");
}

void CheckNoSeparators(const std::string& text, const char* separators, const SourceLine& line) {
  if (text.find_first_of(separators) != std::string::npos)
    throw MphError(line.where + ": \"" + text + "\" holds one of the separators \"" + separators + "\"");
}

// Noun paradigm cells: "cell<TAB>ending<TAB>row".
void ReadCells(const std::string& dir, const std::string& name, std::size_t width, int lastCell,
               std::vector<std::string>& cells, std::vector<std::string>& rows) {
  for (const auto& line : ReadTableLines(dir, name, false)) {
    auto f = Fields(line, 3);
    int cell = ParseNumber(f[0], line);
    if (cell < 1 || cell > lastCell)
      throw MphError(line.where + ": cell " + f[0] + " is outside 1 to " + std::to_string(lastCell));
    // The text is already Windows-1252 here, so size() counts letters: "ä" is one byte, not two.
    // Equal widths let a cell be placed by its offset alone.
    if (f[1].size() != width)
      throw MphError(line.where + ": the ending \"" + f[1] + "\" must be " + std::to_string(width) +
                     " characters (pad a shorter one in front with \"-\")");
    CheckNoSeparators(f[1], "/#*", line);
    CheckNounRow(f[2], line);
    // Cells may come in any order. Both vectors grow together, keeping an ending and its row at
    // the same index; numbers passed over stay empty and are filled in when the file is built.
    if (cells.size() < static_cast<std::size_t>(cell)) {
      cells.resize(cell);
      rows.resize(cell);
    }
    // Empty means not yet given, which holds because the width test has already refused an empty
    // ending.
    if (!cells[cell - 1].empty()) throw MphError(line.where + ": cell " + f[0] + " is given twice");
    cells[cell - 1] = f[1];
    rows[cell - 1] = f[2];
  }
}

// Several rules may name the same row and stay in source order. The table has all its rows from
// the start, so a row without rules still gets its closing lines in the file.
std::vector<std::vector<SourceLine>> ReadStemRules(const std::string& dir, const std::string& name, int rows) {
  std::vector<std::vector<SourceLine>> table(rows);
  for (const auto& line : ReadTableLines(dir, name, false)) {
    auto f = Fields(line, 3);
    int row = ParseNumber(f[0], line);
    if (row < 1 || row > rows)
      throw MphError(line.where + ": stem rule row " + f[0] + " is outside 1 to " + std::to_string(rows));
    if (f[1].empty()) throw MphError(line.where + ": a stem rule needs a tail");
    CheckNoSeparators(f[1] + f[2], "/#", line);
    table[row - 1].push_back({"/" + f[1] + "#" + f[2], line.where});
  }
  return table;
}

// Places messages by slot number: "12", a tab and "Open" fills slots[11], growing the vector to 12
// if needed. Slots passed over keep an empty text and an empty where. Further tabs belong to the
// text.
std::vector<SourceLine> ReadMessages(const std::string& dir, const std::string& name) {
  std::vector<SourceLine> slots;
  for (const auto& line : ReadLines(dir, name, false)) {
    if (line.text.empty() || line.text[0] == '#') continue;
    std::size_t tab = line.text.find('\t');
    if (tab == std::string::npos) throw MphError(line.where + ": expected \"slot<TAB>text\"");
    int slot = ParseNumber(line.text.substr(0, tab), line);
    if (slot < 1 || slot > 1500) throw MphError(line.where + ": message slot outside 1 to 1500");
    if (slots.size() < static_cast<std::size_t>(slot)) slots.resize(slot);
    // The test is on where, not text, since a slot may be given with empty text.
    if (!slots[slot - 1].where.empty()) throw MphError(line.where + ": slot given twice");
    slots[slot - 1] = {line.text.substr(tab + 1), line.where};
  }
  return slots;
}

// Collects the lines of the file and checks each as it is added.
class FileBuilder {
 public:
  // A line of the table section, scrambled.
  void Scrambled(const std::string& plain, const std::string& where) {
    // ScrambleLine advances counter_, so calls must come in the order of the lines in the file;
    // empty lines and plain lines leave it unchanged.
    Add(ScrambleLine(plain, counter_, where), where, /*beforeTextMark=*/true);
  }
  // A plain line before the text-blocks mark (synonyms).
  void PlainBeforeMark(const std::string& text, const std::string& where) { Add(text, where, true); }
  // A plain line of the text blocks: only "xxxxx" is a marker there.
  void TextBlockLine(const std::string& text, const std::string& where) {
    if (StartsWith(text, kTableSectionEndMark))
      throw MphError(where + ": a message or help line may not begin with \"" +
                     std::string(kTableSectionEndMark) + "\": it would end its block");
    AddRaw(text, where);
  }
  // A marker line, written as it is.
  void Marker(const std::string& text) { AddRaw(text, "marker"); }

  std::string Take() { return std::move(bytes_); }

 private:
  void Add(const std::string& stored, const std::string& where, bool beforeTextMark) {
    // The test runs on the stored bytes, after scrambling, because a raised line can come to begin
    // with a marker although its plain text does not.
    if (beforeTextMark && (StartsWith(stored, kTextBlocksMark) || StartsWith(stored, kTableSectionEndMark)))
      throw MphError(where + ": the stored line would begin with \"" + stored.substr(0, 5) +
                     "\", a marker the program looks for");
    AddRaw(stored, where);
  }
  void AddRaw(const std::string& stored, const std::string& where) {
    // Scrambling can also make such a byte: a tab (9) raised by 1 becomes LF (10), and raised by 4
    // becomes CR (13). An extra line end would shift the rows after it.
    if (stored.find_first_of("\r\n") != std::string::npos)
      throw MphError(where + ": the stored line holds a CR or LF byte and would split");
    bytes_ += stored;
    bytes_ += "\r\n";
  }

  std::string bytes_;
  int counter_ = 0;
};

// Cell text joined from fixed-width cells, each "/" and the ending, closed by
// a "/" so that the last cell's ending is followed by a slash like the others.
// Empty cells are filled with "-".
std::vector<std::string> CellLines(const std::vector<std::string>& cells, std::size_t width, std::size_t count) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t k = 0; k < count; ++k) {
    std::string ending = k < cells.size() && !cells[k].empty() ? cells[k] : std::string(width, '-');
    // A cell takes width + 1 characters, so cell n of width 4 opens at offset (n - 1) * 5 of the
    // joined lines: cell 21 at 100, the start of the second line.
    line += "/" + ending;
    if ((k + 1) % 20 == 0) {
      lines.push_back(line);
      line.clear();
    }
  }
  line += "/";
  lines.push_back(line);
  return lines;
}

}  // namespace

// Decodes one code point a turn: the lead byte gives the number of continuation bytes, and each of
// those adds 6 bits. "ä" is C3 A4, which gives E4 and is kept as that byte. "€" is E2 82 AC, or
// 20AC, found at index 0 of kCp1252High and written as 80 (all hex).
std::string Utf8ToCp1252(const std::string& utf8, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    int extra;
    if (b < 0x80) {
      cp = b;
      extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      throw MphError(where + ": malformed UTF-8");
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
        throw MphError(where + ": malformed UTF-8");
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += extra + 1;
    // Outside 80 to 9F hex, Windows-1252 and Unicode agree up to FF; the rest must come from the
    // table, so control characters U+0080 to U+009F are refused.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kCp1252High.size(); ++k) {
      if (kCp1252High[k] != 0 && kCp1252High[k] == cp) {
        out += static_cast<char>(0x80 + k);
        found = true;
        break;
      }
    }
    if (!found) {
      std::ostringstream msg;
      msg << where << ": character U+" << std::hex << std::uppercase << static_cast<unsigned long>(cp)
          << " has no Windows-1252 code";
      throw MphError(msg.str());
    }
  }
  return out;
}

// The counter steps before a byte is raised, so the first raise is 1, and after kScrambleCycle it
// wraps to 1. From counter 0, "***" (42 each) becomes 43, 44, 45, or "+,-", given a cycle of at
// least 3.
std::string ScrambleLine(const std::string& plain, int& counter, const std::string& where) {
  std::string stored;
  stored.reserve(plain.size());
  for (char c : plain) {
    ++counter;
    if (counter > kScrambleCycle) counter = 1;
    int code = static_cast<unsigned char>(c) + counter;
    // "ä" is 228, so it can be raised by 27 at most. Whether a letter fits depends on where it
    // falls in the cycle, which earlier text can move.
    if (code > 255)
      throw MphError(where + ": character code " + std::to_string(static_cast<unsigned char>(c)) +
                     " raised by " + std::to_string(counter) + " leaves the 8-bit range");
    stored += static_cast<char>(code);
  }
  return stored;
}

MphSources ReadSources(const std::string& dir) {
  MphSources s;
  s.header = ReadLines(dir, "header.txt", false);
  if (s.header.size() != 2) throw MphError("header.txt: the table section header is exactly two lines");
  // Source cells stop at 1710: place 1711 is left for the stars of the end line that
  // BuildMorphologyFile writes after the cells.
  ReadCells(dir, "noun_paradigms.tsv", 4, kLastFileEndingCell - 1, s.endingCells, s.nounRows);
  // Long cell 1 belongs to row 1951 and the last allowed, 3000 - 1951 = 1049, to row 2999, so the
  // end line comes no later than row 3000.
  ReadCells(dir, "noun_paradigms_long.tsv", 5, kLastRow - kFirstLongRow, s.longEndingCells, s.longNounRows);
  for (const auto& line : ReadTableLines(dir, "verb_paradigms.tsv", false)) {
    auto f = Fields(line, 7);
    if (f[0].size() < 4 || f[0].size() > 6)
      throw MphError(line.where + ": a verb record's ending has 4, 5 or 6 letters");
    std::string record = "/" + f[0] + "#";
    for (std::size_t k = 1; k < f.size(); ++k) {
      CheckNoSeparators(f[k], "/#", line);
      record += f[k] + "#";
    }
    s.verbRecords.push_back({record, line.where});
  }
  for (const auto& line : ReadTableLines(dir, "irregular_verbs.tsv", false)) {
    auto f = Fields(line, 3);
    for (const auto& form : f) {
      if (form.empty()) throw MphError(line.where + ": an irregular verb needs all three forms");
      CheckNoSeparators(form, "*#,%", line);
    }
    s.irregularVerbs.push_back({"*" + f[0] + "#" + f[1] + "," + f[2] + "%", line.where});
  }
  for (const auto& line : ReadTableLines(dir, "postpositions.txt", false)) {
    CheckNoSeparators(line.text, " \t", line);
    s.postpositions.push_back({" " + line.text + " ", line.where});
  }
  s.nounStemRules = ReadStemRules(dir, "noun_stem_rules.tsv", kNounStemRows);
  s.verbStemRules = ReadStemRules(dir, "verb_stem_rules.tsv", kVerbStemRows);
  // Read with ReadLines, as the help texts are, so blank lines and lines beginning with "#" are
  // content. Only this source may be missing.
  s.synonyms = ReadLines(dir, "synonyms.txt", true);
  s.englishMessages = ReadMessages(dir, "messages_en.tsv");
  s.finnishMessages = ReadMessages(dir, "messages_fi.tsv");
  s.englishHelp = ReadLines(dir, "help_en.txt", false);
  s.finnishHelp = ReadLines(dir, "help_fi.txt", false);
  return s;
}

std::string BuildMorphologyFile(const MphSources& s) {
  // The program's own rows 1277 and 1431 serve the words that these cells
  // select; any other ending there would get the wrong forms.
  for (auto [cell, ending] : {std::pair{1277, "ines"}, std::pair{1431, "lupa"}}) {
    if (s.endingCells.size() < static_cast<std::size_t>(cell) || s.endingCells[cell - 1] != ending)
      throw MphError("noun_paradigms.tsv: cell " + std::to_string(cell) + " must hold \"" + ending +
                     "\", the ending of the program's own row " + std::to_string(cell));
  }
  FileBuilder f;
  for (const auto& line : s.header) f.Scrambled(line.text, line.where);

  // Noun paradigms: line n is row n. Rows 1..1711 are written so that the
  // rows stand against their ending cells; the end line falls on row 1712,
  // which the program fills itself.
  for (int row = 1; row <= kLastFileEndingCell; ++row) {
    std::size_t k = row - 1;
    // A row without a source still gets its line; skipping it would move later rows off their
    // cells. ReadSources ends at 1710, so its row 1711 is blank.
    f.Scrambled(k < s.nounRows.size() ? s.nounRows[k] : "", "noun paradigm row " + std::to_string(row));
  }
  f.Scrambled("*** end of noun paradigms", "noun paradigm end line");
  f.Scrambled("", "gap line");
  for (std::size_t k = 0; k < s.longNounRows.size(); ++k)
    f.Scrambled(s.longNounRows[k], "long noun paradigm row " + std::to_string(kFirstLongRow + k));
  f.Scrambled("*** end of long noun paradigms", "long noun paradigm end line");
  f.Scrambled("", "gap line");

  for (const auto& line : s.verbRecords) f.Scrambled(line.text, line.where);
  f.Scrambled("*** end of verb paradigms", "verb paradigm end line");
  f.Scrambled("", "gap line");
  f.Scrambled("*** spare verb paradigms", "spare verb paradigm end line");
  f.Scrambled("", "gap line");

  for (const auto& line : s.irregularVerbs) f.Scrambled(line.text, line.where);
  f.Scrambled("***", "irregular verb end line");
  f.Scrambled("", "gap line");
  for (const auto& line : s.postpositions) f.Scrambled(line.text, line.where);
  f.Scrambled("***", "postposition end line");
  f.Scrambled("", "gap line");

  // Ending cells: the stored cells and the end line together must be exactly
  // kEndingSectionLength characters and end with the "/" that opens the
  // program's own cell 1712.
  auto endingLines = CellLines(s.endingCells, 4, kLastFileEndingCell - 1);
  std::size_t endingLength = 0;
  for (const auto& line : endingLines) endingLength += line.size();
  if (endingLength + 4 > kEndingSectionLength)
    throw MphError("noun_paradigms.tsv: the ending section would be " + std::to_string(endingLength + 4) +
                   " characters, more than " + std::to_string(kEndingSectionLength));
  std::string endingEnd = "***" + std::string(kEndingSectionLength - endingLength - 4, '*') + "/";
  if (endingLength + endingEnd.size() != kEndingSectionLength || endingEnd.back() != '/')
    throw MphError("noun_paradigms.tsv: the ending section is not " + std::to_string(kEndingSectionLength) +
                   " characters closed by \"/\"");
  for (const auto& line : endingLines) f.Scrambled(line, "ending cells");
  f.Scrambled(endingEnd, "ending cell end line");
  f.Scrambled("", "gap line");
  for (const auto& line : CellLines(s.longEndingCells, 5, s.longEndingCells.size()))
    f.Scrambled(line, "long ending cells");
  f.Scrambled("***", "long ending cell end line");
  f.Scrambled("", "gap line");

  // Stem rules: the program puts its own rules in front of each row, and the
  // last of them is closed by the first "/" that follows; every row is
  // closed here by a "/" of its own so that its last rule has one too.
  auto writeRules = [&f](const std::vector<std::vector<SourceLine>>& rows, const char* what) {
    // A row without rules is written too, with its closing slash, end line and gap line, so the
    // groups from ReadSources stay at 10 for nouns and 6 for verbs.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (const auto& line : rows[r]) f.Scrambled(line.text, line.where);
      f.Scrambled("/", std::string(what) + " row " + std::to_string(r + 1) + " closing slash");
      f.Scrambled("***", std::string(what) + " end line");
      f.Scrambled("", "gap line");
    }
  };
  writeRules(s.nounStemRules, "noun stem rule");
  writeRules(s.verbStemRules, "verb stem rule");

  // Markers go in by way of AddRaw, since Add would refuse them. Scrambling ends here.
  f.Marker(std::string(kTableSectionEndMark) + " end of tables");

  for (const auto& line : s.synonyms) f.PlainBeforeMark(line.text, line.where);
  f.Marker(std::string(kTextBlocksMark) + " interface texts");

  // Both blocks are padded to the longer one, so a slot stands at the same line in each: with 120
  // English and 118 Finnish slots, two blank lines end the Finnish block.
  std::size_t slots = std::max(s.englishMessages.size(), s.finnishMessages.size());
  for (const auto* block : {&s.englishMessages, &s.finnishMessages}) {
    for (std::size_t k = 0; k < slots; ++k) {
      if (k < block->size()) f.TextBlockLine((*block)[k].text, (*block)[k].where.empty() ? "message slot" : (*block)[k].where);
      else f.TextBlockLine("", "message slot");
    }
    f.Marker(std::string(kTableSectionEndMark) + " end of messages");
  }
  for (const auto* block : {&s.englishHelp, &s.finnishHelp}) {
    for (const auto& line : *block) f.TextBlockLine(line.text, line.where);
    f.Marker(std::string(kTableSectionEndMark) + " end of help");
  }
  return f.Take();
}

}  // namespace parlento::mphc
