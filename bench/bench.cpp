// parlento-bench: how long the data takes to load, and how many words a
// second one thread translates: the best of several runs (a busy machine
// slows some runs, never speeds one up), and per word of every stage the
// rule checks (tests evaluated), the rules whose test held and the rules
// that acted (changed the state; counted in one more run, untimed, that
// compares the state at every firing), figures no other program on the
// machine changes.
//
//   parlento-bench DATA_DIR FINNISH_TEXT ENGLISH_TEXT [RUNS]
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "core/cp1252.h"
#include "core/rules.h"
#include "engine/data_check.h"
#include "engine/translate_api.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

bool ReadText(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;  // a folder or an unreadable file
  }
  return !in.bad();
}

// Windows-1252 with CR LF line breaks, as the engine takes it.
std::string ForEngine(const std::string& utf8) {
  std::string text = parlento::cp1252::FromUtf8(utf8), out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

long CountWords(const std::string& text) {
  std::istringstream in(text);
  long n = 0;
  std::string w;
  while (in >> w) ++n;
  return n;
}

// The stage of a rule group: "fi-en.stage01.A" is "fi-en.stage01",
// "analysis.stage03.rows" is "analysis.stage03".
std::string StageOf(const char* group) {
  std::string g = group;
  const std::size_t first = g.find('.');
  if (first == std::string::npos) return g;
  const std::size_t second = g.find('.', first + 1);
  return second == std::string::npos ? g : g.substr(0, second);
}

// Rule checks (tests evaluated), rules held and rules acted per word, stage
// by stage, of one run.
struct StageCounts {
  std::uint64_t checks = 0, held = 0, acted = 0;
};
void PrintRuleChecks(long words) {
  std::map<std::string, StageCounts> stages;
  StageCounts all;
  for (const parlento::core::RuleSite* site : parlento::core::AllRules()) {
    if (site->checks == 0 && site->hits == 0) continue;
    StageCounts& stage = stages[StageOf(site->group)];
    for (StageCounts* c : {&stage, &all}) {
      c->checks += site->checks;
      c->held += site->hits;
      c->acted += site->acted;
    }
  }
  const double w = words > 0 ? static_cast<double>(words) : 1.0;
  std::printf("  rule checks per word: %.1f (held %.2f, acted %.2f)\n", all.checks / w, all.held / w, all.acted / w);
  for (const auto& [stage, counts] : stages) {
    if (counts.checks / w < 0.5) continue;
    std::printf("    %-28s %8.1f checks %6.2f held %6.2f acted\n", stage.c_str(), counts.checks / w, counts.held / w,
                counts.acted / w);
  }
}

bool Measure(const char* label, const char* path, parlento::Direction direction, int runs) {
  std::string text;
  if (!ReadText(path, text)) {
    std::fprintf(stderr, "parlento-bench: cannot read %s\n", path);
    return false;
  }
  std::string input = ForEngine(text);
  long words = CountWords(text);
  double best = 0, worst = 0;
  std::size_t unknown = 0;
  for (int run = 0; run < runs; ++run) {
    parlento::core::ClearRuleHits();
    auto start = Clock::now();
    parlento::TranslationOutput out = parlento::TranslateDocument(input, direction);
    const double seconds = Seconds(start);
    if (run == 0 || seconds < best) best = seconds;
    if (run == 0 || seconds > worst) worst = seconds;
    unknown = out.unknown_words.size();
  }
  std::printf("%s: %ld words, best of %d runs %.3f s: %.0f words/s (slowest %.0f; %zu unknown)\n", label, words, runs,
              best, best > 0 ? words / best : 0.0, worst > 0 ? words / worst : 0.0, unknown);
  // The run that tells the rules that acted from those that only held.
  parlento::core::ClearRuleHits();
  parlento::core::g_trace.watch = true;
  (void)parlento::TranslateDocument(input, direction);
  parlento::core::g_trace.watch = false;
  PrintRuleChecks(words);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: parlento-bench DATA_DIR FINNISH_TEXT ENGLISH_TEXT [RUNS]\n");
    return 2;
  }
  const int runs = argc == 5 ? std::atoi(argv[4]) : 3;
  if (runs < 1 || runs > 1000) {
    std::fprintf(stderr, "parlento-bench: RUNS must be a number from 1 to 1000\n");
    return 2;
  }
  auto start = Clock::now();
  std::string missing = parlento::LoadTranslationData(argv[1]);
  if (!missing.empty()) {
    std::fprintf(stderr, "parlento-bench: data file not found: %s\n", missing.c_str());
    return 1;
  }
  // The start-up as the programs make it: the data loaded, then checked.
  const double load = Seconds(start);
  const std::size_t problems = parlento::CheckDataFiles().size();
  const double startup = Seconds(start);
  std::printf("start-up: %.1f ms (load %.1f ms, data check %.1f ms, %zu problems)\n", startup * 1000, load * 1000,
              (startup - load) * 1000, problems);
  bool ok = Measure("fi-en", argv[2], parlento::Direction::kFinnishToEnglish, runs);
  ok = Measure("en-fi", argv[3], parlento::Direction::kEnglishToFinnish, runs) && ok;
  return ok ? 0 : 1;
}
