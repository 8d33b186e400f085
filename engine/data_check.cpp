#include "engine/data_check.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string>
#include <string_view>

#include "core/content_hash.h"
#include "core/files.h"
#include "lexicon/dictionary_check.h"
#include "lexicon/morphology_format.h"

namespace parlento {
namespace {

// What is wrong with a file that could not be read, named by its real
// fault ("is missing", "is a folder, not a file" ...).
DataProblem Unreadable(const std::string& name) {
  const files::FileFault fault = files::FaultOf(name);
  if (fault == files::FileFault::kNone) return {name, "cannot be read"};
  return {name, files::FaultMessage(fault), fault == files::FileFault::kMissing};
}

// No line of a target-word file or user database is anywhere near this long.
constexpr std::size_t kLongestLine = lexicon::kLongestDictionaryLine;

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

// A dictionary and its target-word file. The dictionary's lines were
// checked as the loader read them (lexicon/dictionary_check.h); only a
// dictionary no load has read is read here. Of the target-word file only
// the size and the last two bytes are read.
void CheckDictionary(const std::string& db, const std::string& wds, std::vector<DataProblem>& out) {
  const std::optional<files::FileEnd> target = files::ReadFileEnd(wds, 2);
  if (!target) {
    out.push_back(Unreadable(wds));
  } else if (target->size == 0) {
    out.push_back({wds, "is empty"});
  } else if (target->last.compare("\r\n") != 0) {
    out.push_back({wds, "is cut short in the middle of a line"});
  }
  lexicon::DictionaryCheck check = lexicon::LastDictionaryCheck(db);
  if (!check.loaded) {
    std::optional<std::string> content = files::ReadWholeFile(db);
    if (content) check = lexicon::CheckDictionaryContent(*content, target ? static_cast<std::size_t>(target->size) : 0);
  }
  if (!check.readable) {
    out.push_back(Unreadable(db));
    return;
  }
  if (check.empty) {
    out.push_back({db, "is empty"});
    return;
  }
  if (check.cut_short) out.push_back({db, "is cut short in the middle of a line"});
  if (check.bad_line != 0) out.push_back({db, "line " + std::to_string(check.bad_line) + " " + check.wrong});
}

// Where the first line that begins with `mark` begins, or npos. Lines end
// with CR LF (the last may end without one).
std::size_t FirstLineStart(std::string_view content, std::string_view mark) {
  if (content.starts_with(mark)) return 0;
  const std::size_t at = content.find(std::string("\r\n").append(mark));
  return at == std::string_view::npos ? at : at + 2;
}

// The same for the last such line, looked for from the end.
std::size_t LastLineStart(std::string_view content, std::string_view mark) {
  for (std::size_t lf = content.rfind('\n'); lf != std::string_view::npos && lf > 0; lf = content.rfind('\n', lf - 1)) {
    if (content[lf - 1] == '\r' && content.substr(lf + 1).starts_with(mark)) return lf + 1;
  }
  return content.starts_with(mark) ? 0 : std::string_view::npos;
}

// The morphology file: its table section ends with a line beginning
// "xxxxx", and a line beginning "zzzzz" after that opens the interface
// texts. The texts are the file's last part, so the last such line is
// looked for from the end.
void CheckMorphology(std::vector<DataProblem>& out) {
  const std::string name = "Kalvio.mph";
  const std::optional<files::FileBytes> file = files::ReadFileBytes(name);
  if (!file) {
    out.push_back(Unreadable(name));
    return;
  }
  const std::string_view content = file->view();
  if (content.empty()) {
    out.push_back({name, "is empty"});
    return;
  }
  const std::size_t tables_end = FirstLineStart(content, kTableSectionEndMark);
  const std::size_t texts = LastLineStart(content, kTextBlocksMark);
  if (tables_end == std::string_view::npos) {
    out.push_back({name, "is cut short: its table section has no end line"});
  } else if (texts == std::string_view::npos || texts < tables_end) {
    out.push_back({name, "is cut short: it has no interface texts"});
  }
}

// A user database (your own word pairs): after its empty first line, every
// line is a word, "{", the class digit, "}" and the translation, ended by
// CR LF. A missing or empty file holds no pairs yet; one that is there but
// cannot be read, or holds anything else, is named (and never rewritten).
void CheckUserDatabase(const std::string& name, std::vector<DataProblem>& out) {
  std::optional<std::string> content = files::ReadWholeFile(name);
  if (!content) {
    if (files::FaultOf(name) != files::FileFault::kMissing) out.push_back(Unreadable(name));
    return;
  }
  std::vector<std::string_view> lines;
  if (!SplitLines(*content, lines)) {
    out.push_back({name, "is cut short in the middle of a line"});
    return;
  }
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

// The manifest the build wrote beside the data files: each file's size and
// hash. A file whose bytes differ (flipped, appended, cut) is named as
// damaged; a file already named for another fault is not read again. A
// data folder without a manifest (one made by hand) is not checked this way.
void CheckManifest(std::vector<DataProblem>& out) {
  const std::optional<std::string> manifest = files::ReadWholeFile(kDataManifestName);
  if (!manifest) return;
  std::vector<std::string_view> lines;
  SplitLines(*manifest, lines);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (line.empty()) continue;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
      out.push_back({kDataManifestName, "is damaged: line " + std::to_string(n + 1) + " names no file, size and hash"});
      return;
    }
    const std::string name(line.substr(0, tab1));
    const std::string size(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string hash(line.substr(tab2 + 1));
    bool named = false;
    for (const DataProblem& p : out) named = named || p.file == name;
    if (named || name.find('/') != std::string::npos) continue;
    const std::optional<files::FileBytes> file = files::ReadFileBytes(name);
    if (!file) {
      out.push_back(Unreadable(name));
      continue;
    }
    char have[17];
    std::snprintf(have, sizeof have, "%016llx", static_cast<unsigned long long>(ContentHash(file->view())));
    if (std::to_string(file->length) != size) {
      out.push_back({name, "is damaged: it holds " + std::to_string(file->length) + " bytes where the build wrote " +
                               size + " (install the data files again)"});
    } else if (hash != have) {
      out.push_back({name, "is damaged: its bytes differ from those the build wrote (install the data files again)"});
    }
  }
}

}  // namespace

std::vector<DataProblem> CheckDataFiles() {
  std::vector<DataProblem> problems;
  CheckDictionary("Finnish.db", "English.wds", problems);
  CheckDictionary("English.db", "finnish.wds", problems);
  CheckMorphology(problems);
  CheckManifest(problems);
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
