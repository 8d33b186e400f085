// The share of word tokens of the development sentences that the Finnish
// analysis recognises: first by the plain look-up of the compiled
// dictionary, then with the analysis chain for the words the plain look-up
// misses, and holds that share above a floor. The look-up here is the
// fixture lexicon filled with the headwords of Finnish.db (cut, ending,
// the ending in the other vowel harmony); without the data the test is
// skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "finnish/analysis/entry/entry.h"
#include "tests/support/fake_lexicon.h"

namespace parlento {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeLexicon;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int ClassOfDigit(char d) {
  if (d == '6' || d == '7') return 1;
  return d - '0';
}

void Nothing() {}
void NoRebuild(Num&, Num&, Text&) {}
void NoCaseForm(Num&, Text&) { WordHandled = 0; }

std::vector<std::string> WordTokens(const std::string& text) {
  std::vector<std::string> words;
  std::string cur;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0 || c == '-';
    if (letter) {
      cur += ch;
    } else if (!cur.empty()) {
      words.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

TEST(Recognition, DevelopmentSentences) {
  std::string shared = std::getenv("PARLENTO_SHARED_DIR") ? std::getenv("PARLENTO_SHARED_DIR")
                                                          : std::string(PARLENTO_SOURCE_DIR) + "/../shared";
  std::string text_path = shared + "/eval/dev.fi";
  std::string db_path = std::string(PARLENTO_DATA_DIR) + "/Finnish.db";
  if (!fs::exists(text_path) || !fs::exists(db_path)) GTEST_SKIP() << "no development sentences or dictionary";
  // The fixture lexicon holds every headword of the dictionary, its target
  // the form itself, with the class of its first sense.
  FakeLexicon::Reset({});
  std::string db = ReadFile(db_path);
  std::size_t start = 0;
  while (start < db.size()) {
    std::size_t end = db.find("\r\n", start);
    if (end == std::string::npos) end = db.size();
    std::string line = db.substr(start, end - start);
    std::size_t semi = line.find(';');
    std::size_t colon = line.find(':', semi);
    if (semi != std::string::npos && colon != std::string::npos && colon + 1 < line.size())
      FakeLexicon::Words().emplace(line.substr(0, semi),
                                   testing_support::Word{line.substr(0, semi), ClassOfDigit(line[colon + 1])});
    start = end + 2;
  }
  AnalysisCalls saved = g_analysis_calls;
  g_analysis_calls.look_up_word = &FakeLexicon::LookUp;
  g_analysis_calls.rebuild_verb_base_form = &NoRebuild;
  g_analysis_calls.rebuild_noun_base_form = &NoRebuild;
  g_analysis_calls.analyse_case_form = &NoCaseForm;
  g_analysis_calls.analyse_comparison = &Nothing;
  g_analysis_calls.make_past_form = &Nothing;
  g_analysis_calls.make_ing_form = &Nothing;
  g_analysis_calls.make_s_form = &Nothing;
  // PARLENTO_ENTRY_ONLY=1: the entry stage alone, as before the later stages.
  if (std::getenv("PARLENTO_ENTRY_ONLY")) g_analysis_calls.next_stage = &Nothing;
  ResetAllState();
  std::size_t total = 0, plain = 0, analysed = 0;
  std::map<std::string, int> misses;
  for (const std::string& token : WordTokens(cp1252::FromUtf8(ReadFile(text_path)))) {
    ++total;
    std::string lower = LCase(token).str();
    if (FakeLexicon::Words().count(lower)) {
      ++plain;
      continue;
    }
    ResetWordState();
    TargetIndex = 0;
    ClassHistory = "";
    AnalysisDoneWord = "";
    CurrentWord = lower;
    CasedSourceWord = token;
    AnalyseInflectedFinnishWord();
    FakeLexicon::LookedUp().clear();
    if (WordHandled.value() > 0) {
      ++analysed;
    } else {
      ++misses[lower];
    }
  }
  g_analysis_calls = saved;
  std::vector<std::pair<int, std::string>> top;
  for (auto& [w, n] : misses) top.emplace_back(n, w);
  std::sort(top.rbegin(), top.rend());
  std::cout << "dev.fi: " << total << " word tokens; plain look-up " << plain << " (" << 100.0 * plain / total
            << "%), with the analysis " << plain + analysed << " (" << 100.0 * (plain + analysed) / total
            << "%)\nmost frequent misses:";
  for (std::size_t i = 0; i < top.size() && i < 40; ++i)
    std::cout << " " << cp1252::ToUtf8(top[i].second) << "(" << top[i].first << ")";
  std::cout << "\n";
  // A floor under the share: the chain recognises 94.2% of the tokens (the
  // entry stage alone 76.8%); a stage that stops handing words on, or a
  // rule that stops finding, takes it below.
  const double share = 100.0 * (plain + analysed) / total;
  if (std::getenv("PARLENTO_ENTRY_ONLY")) {
    EXPECT_GE(share, 75.0);
  } else {
    EXPECT_GE(share, 93.0);
  }
}

}  // namespace
}  // namespace parlento
