#include "engine/data_check.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"

namespace parlento {
namespace {

// No line of a dictionary or target-word file is anywhere near this long.
constexpr std::size_t kLongestLine = 16384;

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Splits a file's content into lines; false when the last line has no line
// break (the file was cut off in the middle of a line).
bool SplitLines(const std::string& content, std::vector<std::string_view>& lines) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find("\r\n", start);
    if (end == std::string::npos) {
      lines.emplace_back(content.data() + start, content.size() - start);
      return false;
    }
    lines.emplace_back(content.data() + start, end - start);
    start = end + 2;
  }
  return true;
}

// A dictionary line: headword ";" then groups of hex offsets separated by ","
// each closed by ":" and a class digit. Returns what is wrong, or "".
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
    if (i + 1 >= line.size() + 0 || line[i] != ':' || line[i + 1] < '0' || line[i + 1] > '9')
      return "has a target group without its class digit";
    i += 2;
  }
  return "";
}

void CheckDictionary(const std::string& db, const std::string& wds, std::vector<DataProblem>& out) {
  std::optional<std::string> target = files::ReadWholeFile(wds);
  if (!target) {
    out.push_back({wds, "is missing", true});
  } else if (target->empty()) {
    out.push_back({wds, "is empty"});
  } else if (target->size() < 2 || target->compare(target->size() - 2, 2, "\r\n") != 0) {
    out.push_back({wds, "is cut short in the middle of a line"});
  }
  std::optional<std::string> content = files::ReadWholeFile(db);
  if (!content) {
    out.push_back({db, "is missing", true});
    return;
  }
  if (content->empty()) {
    out.push_back({db, "is empty"});
    return;
  }
  std::vector<std::string_view> lines;
  if (!SplitLines(*content, lines)) out.push_back({db, "is cut short in the middle of a line"});
  const std::size_t target_size = target ? target->size() : 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    auto where = [n] { return "line " + std::to_string(n + 1) + " "; };
    if (lines[n].size() > kLongestLine) {
      out.push_back({db, where() + "is too long"});
      return;
    }
    const char* wrong = CheckDictionaryLine(lines[n], target_size);
    if (*wrong != '\0') {
      out.push_back({db, where() + wrong});
      return;  // one message a file is enough
    }
  }
}

void CheckMorphology(std::vector<DataProblem>& out) {
  const std::string name = "Kalvio.mph";
  std::optional<std::string> content = files::ReadWholeFile(name);
  if (!content) {
    out.push_back({name, "is missing", true});
    return;
  }
  if (content->empty()) {
    out.push_back({name, "is empty"});
    return;
  }
  std::vector<std::string_view> lines;
  SplitLines(*content, lines);
  bool tables_end = false;
  bool texts = false;
  for (std::string_view l : lines) {
    if (!tables_end && l.substr(0, 5) == "xxxxx") tables_end = true;
    if (tables_end && l.substr(0, 5) == "zzzzz") {
      texts = true;
      break;
    }
  }
  if (!tables_end) {
    out.push_back({name, "is cut short: its table section has no end line"});
  } else if (!texts) {
    out.push_back({name, "is cut short: it has no interface texts"});
  }
}

// A user database (your own word pairs): after its empty first line, every
// line is a word, "{", the class digit, "}" and the translation.
void CheckUserDatabase(const std::string& name, std::vector<DataProblem>& out) {
  std::optional<std::string> content = files::ReadWholeFile(name);
  if (!content || content->size() <= 4) return;  // none yet, or empty
  std::vector<std::string_view> lines;
  SplitLines(*content, lines);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (line.empty()) continue;
    const std::size_t open = line.find('{');
    const bool well_formed = line.size() <= kLongestLine && open != std::string_view::npos && open > 0 &&
                             open + 2 < line.size() && line[open + 2] == '}';
    if (!well_formed) {
      out.push_back({name, "is damaged: line " + std::to_string(n + 1) + " is not a word pair"});
      return;
    }
  }
}

}  // namespace

std::vector<DataProblem> CheckDataFiles() {
  std::vector<DataProblem> problems;
  CheckDictionary("Finnish.db", "English.wds", problems);
  CheckDictionary("English.db", "finnish.wds", problems);
  CheckMorphology(problems);
  CheckUserDatabase("Finnish.oma", problems);
  CheckUserDatabase("English.oma", problems);
  return problems;
}

std::string DescribeProblems(const std::vector<DataProblem>& problems) {
  std::string text;
  for (const auto& p : problems) text += p.file + ": " + p.message + "\n";
  return text;
}

}  // namespace parlento
