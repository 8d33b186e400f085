// parlento-bench: how long the start-up takes (the data loaded and checked,
// as the programs start), and how many words a second one thread
// translates.
//
//   parlento-bench DATA_DIR FINNISH_TEXT ENGLISH_TEXT
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/cp1252.h"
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

bool Measure(const char* label, const char* path, parlento::Direction direction) {
  std::string text;
  if (!ReadText(path, text)) {
    std::fprintf(stderr, "parlento-bench: cannot read %s\n", path);
    return false;
  }
  std::string input = ForEngine(text);
  long words = CountWords(text);
  auto start = Clock::now();
  parlento::TranslationOutput out = parlento::TranslateDocument(input, direction);
  double seconds = Seconds(start);
  std::printf("%s: %ld words in %.3f s, %.0f words/s (%zu unknown)\n", label, words, seconds,
              seconds > 0 ? words / seconds : 0.0, out.unknown_words.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: parlento-bench DATA_DIR FINNISH_TEXT ENGLISH_TEXT\n");
    return 2;
  }
  auto start = Clock::now();
  std::string missing = parlento::LoadTranslationData(argv[1]);
  if (!missing.empty()) {
    std::fprintf(stderr, "parlento-bench: data file not found: %s\n", missing.c_str());
    return 1;
  }
  const double load = Seconds(start);
  const std::size_t problems = parlento::CheckDataFiles().size();
  const double startup = Seconds(start);
  std::printf("start-up: %.1f ms (load %.1f ms, data check %.1f ms, %zu problems)\n", startup * 1000, load * 1000,
              (startup - load) * 1000, problems);
  bool ok = Measure("fi-en", argv[2], parlento::Direction::kFinnishToEnglish);
  ok = Measure("en-fi", argv[3], parlento::Direction::kEnglishToFinnish) && ok;
  return ok ? 0 : 1;
}
