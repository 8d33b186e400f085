// parlento-cli: the headless runner. Reads UTF-8 text on standard input,
// translates it in one run and writes the translation, placed as the window
// would place it, on standard output.
//
//   parlento-cli [--fi-en | --en-fi] [--data DIR] [--unknown] [--trace]
//                [--rule-report FILE] [--check-gates] [--lemmas]
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/files.h"
#include "engine/data_check.h"
#include "engine/translate_api.h"
#include "engine/version.h"

namespace {

using parlento::Direction;

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: parlento-cli [--fi-en | --en-fi] [--data DIR] [--unknown] [--trace] [--rule-report FILE]\n"
               "       [--check-gates] [--lemmas]\n"
               "Translates standard input (UTF-8) to standard output.\n"
               "--lemmas writes, in place of the translation, a line for each source word:\n"
               "word, headword (empty when none was found), class and form codes, tab-separated.\n");
}

// CR LF and lone CR inside the engine; LF outside.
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

std::string FromEngine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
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

void TraceWord(bool before) {
  static std::size_t first_fired = 0;
  if (before) {
    first_fired = parlento::core::g_trace.fired.size();
    std::fprintf(stderr, "word %lld \"%s\"\n  before: %s\n", parlento::SourceIndex.Int(),
                 Utf8(parlento::S(parlento::SourceIndex).get()).c_str(), Slots().c_str());
    return;
  }
  const auto& fired = parlento::core::g_trace.fired;
  for (std::size_t i = first_fired; i < fired.size(); ++i) {
    std::fprintf(stderr, "  rule %s %s\n", fired[i]->group, fired[i]->name);
  }
  std::fprintf(stderr, "  after:  %s\n", Slots().c_str());
  parlento::core::g_trace.fired.clear();
}

// One line a source word: "luimme<TAB>lukea<TAB>3<TAB>03 t3".
void NoteLemma(std::string& lines) {
  const parlento::WordAnalysis& a = parlento::LastWordAnalysis();
  if (!a.word) return;
  lines += a.token + '\t' + a.headword + '\t' + std::to_string(a.word_class) + '\t' + a.codes + "\r\n";
}

bool WriteRuleReport(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << "group\trule\tline\thits\tchecks\n";
  for (const parlento::core::RuleSite* site : parlento::core::AllRules()) {
    out << site->group << '\t' << site->name << '\t' << site->line << '\t' << site->hits << '\t' << site->checks << '\n';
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
  bool trace = false;
  bool check_gates = false;
  bool lemmas = false;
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
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "parlento-cli: --data needs the name of a data folder\n");
        return 2;
      }
      data_folder = argv[++i];
    } else if (std::strcmp(arg, "--unknown") == 0) {
      list_unknown = true;
    } else if (std::strcmp(arg, "--trace") == 0) {
      trace = true;
    } else if (std::strcmp(arg, "--lemmas") == 0) {
      lemmas = true;
    } else if (std::strcmp(arg, "--check-gates") == 0) {
      check_gates = true;
    } else if (std::strcmp(arg, "--rule-report") == 0 && i + 1 < argc) {
      rule_report = argv[++i];
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      Usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "parlento-cli: unknown option '%s'\n", arg);
      Usage(stderr);
      return 2;
    }
  }
  if (data_folder.empty()) data_folder = DefaultDataFolder(argv[0]);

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
  // A UTF-8 byte-order mark before the text is not part of it.
  if (input.compare(0, 3, "\xEF\xBB\xBF") == 0) input.erase(0, 3);
  std::string lemma_lines;
  if (trace) parlento::core::g_trace.on = true;
  if (trace || lemmas) {
    parlento::SetWordObserver([trace, lemmas, &lemma_lines](bool before) {
      if (trace) TraceWord(before);
      if (lemmas && !before) NoteLemma(lemma_lines);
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

  std::string output = FromEngine(lemmas ? lemma_lines : result.text);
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
