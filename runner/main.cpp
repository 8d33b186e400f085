// parlento-cli: the headless runner. Reads UTF-8 text on standard input,
// translates it in one run and writes the translation, placed as the window
// would place it, on standard output. Usage() lists the options.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/files.h"
#include "core/utf16.h"
#include "engine/data_check.h"
#include "engine/translate_api.h"
#include "engine/version.h"

namespace {

using parlento::Direction;

void Usage(std::FILE* to) {
  std::fputs(
      "usage: parlento-cli [OPTION]... < TEXT\n"
      "Translates the text on standard input (UTF-8) and writes the translation on\n"
      "standard output, line breaks and paragraphs kept. Finnish to English unless\n"
      "--en-fi is given. My words, the word pairs of your own that the window\n"
      "saved, are read from the window's user folder\n"
      "($XDG_DATA_HOME/Parlento/Parlento, by default ~/.local/share/Parlento/Parlento).\n"
      "\n"
      "  --fi-en              Finnish to English (the default)\n"
      "  --en-fi              English to Finnish\n"
      "  --data DIR           read the data files from DIR (default: data beside the program)\n"
      "  --user-folder DIR    read My words (Finnish.oma, English.oma) from DIR\n"
      "  --no-user-pairs      translate without My words\n"
      "  --unknown            list the words not recognised on standard error\n"
      "  --trace              show on standard error, for every source word, the rules\n"
      "                       whose test held, each marked acted (it changed the state)\n"
      "                       or held (it changed nothing), and the target slots before\n"
      "                       and after\n"
      "  --trace=changes      show on standard error, for every source word, only the\n"
      "                       rules that acted, each with the values it changed, before\n"
      "                       and after\n"
      "  --lemmas             write, in place of the translation, a line for each source\n"
      "                       word: the word, its headword (empty when none was found),\n"
      "                       its class and its form codes, tab-separated; an empty line\n"
      "                       between sentences\n"
      "  --rule-report FILE   write to FILE every rule with how often its test held, how\n"
      "                       often it acted and how often its test was evaluated\n"
      "  --check-gates        name every rule that fired behind a gate that would have\n"
      "                       been shut\n"
      "  --version            print the version and end\n"
      "  --help, -h           print this help and end\n"
      "\n"
      "A line of the input that is not valid UTF-8 is named in a warning on standard\n"
      "error, and each of its bytes that is not part of a UTF-8 character is read\n"
      "as a Windows-1252 character.\n",
      to);
}

// CR LF inside the engine for every line end; outside, the kind typed.
std::string ToEngine(const std::string& utf8) {
  std::string text = parlento::cp1252::FromUtf8(utf8);
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// The line end the text was typed with (its first one): CR LF, a lone CR
// or LF. The translation's line ends are written that way.
std::string LineEndOf(const std::string& text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string::npos || text[at] == '\n') return "\n";
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

std::string FromEngine(const std::string& text, const std::string& line_end) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += line_end;
      ++i;
      continue;
    }
    out += text[i];
  }
  return parlento::cp1252::ToUtf8(out);
}

// A slot or a word as the trace shows it: UTF-8, control bytes written as
// "\xNN" (a NUL cut the trace line short).
std::string Utf8(const parlento::Text& t) {
  return parlento::cp1252::EscapeControls(parlento::cp1252::ToUtf8(t.bad() ? "" : t.str()));
}

// The target slots of the sentence so far.
std::string Slots() {
  std::string s;
  long long last = parlento::TargetIndex.Int();
  for (long long i = 1; i <= last && i <= parlento::kTokenSlots; ++i) {
    s += "[" + Utf8(parlento::T(i).get()) + "]";
  }
  return s;
}

std::string Utf8(const std::string& bytes) { return Utf8(parlento::Text(bytes)); }

// --trace gives every rule whose test held; --trace=changes only those that
// acted, with what they changed.
enum class TraceForm { kNone, kFull, kChanges };

void TraceWord(bool before, TraceForm form) {
  static std::size_t first_fired = 0;
  auto& trace = parlento::core::g_trace;
  if (before) {
    first_fired = trace.fired.size();
    std::fprintf(stderr, "word %lld \"%s\"\n", parlento::SourceIndex.Int(),
                 Utf8(parlento::S(parlento::SourceIndex).get()).c_str());
    if (form == TraceForm::kFull) std::fprintf(stderr, "  before: %s\n", Slots().c_str());
    return;
  }
  for (std::size_t i = first_fired; i < trace.fired.size(); ++i) {
    static const std::vector<parlento::core::StateChange> kNone;
    const auto& changes = i < trace.changes.size() ? trace.changes[i] : kNone;
    if (form == TraceForm::kFull) {
      std::fprintf(stderr, "  rule %s %s %s\n", trace.fired[i]->group, trace.fired[i]->name,
                   changes.empty() ? "held" : "acted");
      continue;
    }
    if (changes.empty()) continue;
    std::string line;
    for (const parlento::core::StateChange& c : changes) {
      line += (line.empty() ? "" : "; ") + c.name + " \"" + Utf8(c.before) + "\" -> \"" + Utf8(c.after) + "\"";
    }
    std::fprintf(stderr, "  %s %s: %s\n", trace.fired[i]->group, trace.fired[i]->name, line.c_str());
  }
  if (form == TraceForm::kFull) std::fprintf(stderr, "  after:  %s\n", Slots().c_str());
  trace.fired.clear();
  trace.changes.clear();
}

// One line a source word: "luimme<TAB>lukea<TAB>3<TAB>03 t3", and an empty
// line between sentences: a sentence's word loop starts again at its first
// word, so a word that starts no further on than the one before begins a
// new sentence.
struct LemmaLines {
  std::string text;
  long long last_start = 0;
  bool new_sentence = false;

  void Before() {
    const long long index = parlento::SourceIndex.Int();
    if (index <= last_start) new_sentence = true;
    last_start = index;
  }
  void After() {
    const parlento::WordAnalysis& a = parlento::LastWordAnalysis();
    if (!a.word) return;
    if (new_sentence && !text.empty()) text += "\r\n";
    new_sentence = false;
    text += a.token + '\t' + a.headword + '\t' + std::to_string(a.word_class) + '\t' + a.codes + "\r\n";
  }
};

// The lines of the input that are not valid UTF-8, by their numbers from 1.
std::vector<std::size_t> LinesNotUtf8(const std::string& text) {
  std::vector<std::size_t> lines;
  std::size_t line = 1;
  bool noted = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      ++line;
      noted = false;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = parlento::cp1252::Utf8CharAt(text, i, cp);
    if (len == 0 && !noted) {
      lines.push_back(line);
      noted = true;
    }
    i += len == 0 ? 1 : len;
  }
  return lines;
}

// The window's user folder, where QStandardPaths puts the application data
// of "Parlento/Parlento" on Linux.
std::string DefaultUserFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::string();
  }
  return (base / "Parlento" / "Parlento").string();
}

bool WriteRuleReport(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << "group\trule\tline\theld\tacted\tchecks\n";
  for (const parlento::core::RuleSite* site : parlento::core::AllRules()) {
    out << site->group << '\t' << site->name << '\t' << site->line << '\t' << site->hits << '\t' << site->acted << '\t'
        << site->checks << '\n';
  }
  return static_cast<bool>(out);
}

std::string DefaultDataFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return (exe.parent_path() / "data").string();
}

}  // namespace

int main(int argc, char** argv) {
  Direction direction = Direction::kFinnishToEnglish;
  std::string data_folder;
  std::string rule_report;
  bool list_unknown = false;
  TraceForm trace = TraceForm::kNone;
  bool check_gates = false;
  bool lemmas = false;
  bool user_pairs = true;
  std::string user_folder;
  // An option that takes a value: its value, or a message naming what is
  // missing (empty when it is there).
  auto value = [argc, argv](int& i, const char* what) -> const char* {
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      std::fprintf(stderr, "parlento-cli: %s needs %s\n", argv[i], what);
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("parlento-cli %s\n", parlento::EngineVersion());
      return 0;
    } else if (std::strcmp(arg, "--fi-en") == 0) {
      direction = Direction::kFinnishToEnglish;
    } else if (std::strcmp(arg, "--en-fi") == 0) {
      direction = Direction::kEnglishToFinnish;
    } else if (std::strcmp(arg, "--data") == 0) {
      const char* v = value(i, "the name of a data folder");
      if (!v) return 2;
      data_folder = v;
    } else if (std::strcmp(arg, "--user-folder") == 0) {
      const char* v = value(i, "the name of the folder of your own word pairs");
      if (!v) return 2;
      user_folder = v;
    } else if (std::strcmp(arg, "--no-user-pairs") == 0) {
      user_pairs = false;
    } else if (std::strcmp(arg, "--unknown") == 0) {
      list_unknown = true;
    } else if (std::strcmp(arg, "--trace") == 0) {
      trace = TraceForm::kFull;
    } else if (std::strcmp(arg, "--trace=changes") == 0) {
      trace = TraceForm::kChanges;
    } else if (std::strcmp(arg, "--lemmas") == 0) {
      lemmas = true;
    } else if (std::strcmp(arg, "--check-gates") == 0) {
      check_gates = true;
    } else if (std::strcmp(arg, "--rule-report") == 0) {
      const char* v = value(i, "the name of the file to write the report to");
      if (!v) return 2;
      rule_report = v;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      Usage(stdout);
      return 0;
    } else if (arg[0] != '-' || arg[1] == '\0') {
      std::fprintf(stderr,
                   "parlento-cli: '%s' is not an option: the text is read from standard input, "
                   "not from a file named on the command line (parlento-cli < %s)\n",
                   arg, arg);
      return 2;
    } else {
      std::fprintf(stderr, "parlento-cli: unknown option '%s' (parlento-cli --help lists them)\n", arg);
      return 2;
    }
  }
  if (data_folder.empty()) data_folder = DefaultDataFolder(argv[0]);
  if (user_folder.empty()) user_folder = DefaultUserFolder();

  std::string missing = parlento::LoadTranslationData(data_folder);
  if (!missing.empty()) {
    // Named by its real fault: missing, a folder, a pipe or a device.
    std::string fault = parlento::files::FaultMessage(parlento::files::FileFault::kMissing);
    for (const std::string& name : parlento::RequiredDataFiles()) {
      if (parlento::files::PathOf(name) == missing) fault = parlento::files::FaultMessage(parlento::files::FaultOf(name));
    }
    std::fprintf(stderr, "parlento-cli: data file %s %s\n", missing.c_str(), fault.c_str());
    return 1;
  }
  // The user's own word pairs, from the window's folder (the loading set
  // the folders back to the data folder alone).
  if (user_pairs && !user_folder.empty()) {
    parlento::files::SetUserFolder(user_folder);
  } else {
    parlento::files::SetNoUserDatabases();
  }
  // A damaged file is named and nothing is translated: a translation made
  // with what could be read would look like a real one. (The window names
  // the file and goes on.)
  const std::vector<parlento::DataProblem> problems = parlento::CheckDataFiles();
  for (const parlento::DataProblem& problem : problems) {
    std::fprintf(stderr, "parlento-cli: %s: %s\n", parlento::files::PathOf(problem.file).c_str(),
                 problem.message.c_str());
  }
  if (!problems.empty()) {
    std::fprintf(stderr, "parlento-cli: nothing translated: a data file is damaged\n");
    return 1;
  }

  // A folder or a closed standard input is an error, not an empty text.
  std::string input;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) input.append(buffer, got);
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "parlento-cli: cannot read the text from standard input: %s\n", std::strerror(errno));
    return 1;
  }
  // A UTF-8 byte-order mark before the text is not part of it; a UTF-16
  // one says the text is UTF-16, read as such (never as Windows-1252 bytes).
  if (input.compare(0, 3, "\xEF\xBB\xBF") == 0) input.erase(0, 3);
  if (parlento::cp1252::HasUtf16Mark(input)) {
    std::optional<std::string> utf8 = parlento::cp1252::Utf16ToUtf8(input);
    if (!utf8) {
      std::fprintf(stderr, "parlento-cli: the text is UTF-16 cut inside a character (an odd number of bytes); "
                           "nothing translated\n");
      return 1;
    }
    input = std::move(*utf8);
  }
  const std::string line_end = LineEndOf(input);
  // Bytes that are not UTF-8 are read as Windows-1252 characters, one a
  // byte (text saved in that code page comes through), and each line that
  // holds them is named: the user sees why a letter came out changed.
  const std::vector<std::size_t> not_utf8 = LinesNotUtf8(input);
  constexpr std::size_t kNamedLines = 10;
  for (std::size_t k = 0; k < not_utf8.size() && k < kNamedLines; ++k) {
    std::fprintf(stderr, "parlento-cli: line %zu is not valid UTF-8: its stray bytes are read as Windows-1252\n",
                 not_utf8[k]);
  }
  if (not_utf8.size() > kNamedLines) {
    std::fprintf(stderr, "parlento-cli: and %zu more lines that are not valid UTF-8\n", not_utf8.size() - kNamedLines);
  }
  LemmaLines lemma_lines;
  // The trace and the rule report tell the rules that acted from those
  // that only held: the state is compared at every firing.
  parlento::core::g_trace.on = trace != TraceForm::kNone;
  parlento::core::g_trace.watch = trace != TraceForm::kNone || !rule_report.empty();
  if (trace != TraceForm::kNone || lemmas) {
    parlento::SetWordObserver([trace, lemmas, &lemma_lines](bool before) {
      if (trace != TraceForm::kNone) TraceWord(before, trace);
      if (lemmas) before ? lemma_lines.Before() : lemma_lines.After();
    });
  }
  // Every gate opens and every rule runs as if ungated; a rule whose block
  // ran behind a gate that would have been shut is named.
  parlento::core::g_check_gates = check_gates;
  parlento::TranslationOutput result = parlento::TranslateDocument(ToEngine(input), direction);
  parlento::SetWordObserver(nullptr);
  parlento::core::g_check_gates = false;
  for (const parlento::core::RuleSite* site : parlento::core::g_gate_faults) {
    std::fprintf(stderr, "parlento-cli: gate shut in front of a rule that fired: %s %s (line %d)\n", site->group,
                 site->name, site->line);
  }

  std::string output = FromEngine(lemmas ? lemma_lines.text : result.text, line_end);
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "parlento-cli: cannot write the translation to standard output\n");
    return 1;
  }
  if (list_unknown) {
    for (const std::string& word : result.unknown_words) {
      std::fprintf(stderr, "%s\n", parlento::cp1252::ToUtf8(word).c_str());
    }
  }
  if (!rule_report.empty() && !WriteRuleReport(rule_report)) {
    std::fprintf(stderr, "parlento-cli: cannot write the rule report to %s\n", rule_report.c_str());
    return 1;
  }
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "parlento-cli: cannot write the translation to standard output\n");
    return 1;
  }
  return 0;
}
