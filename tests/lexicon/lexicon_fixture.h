#pragma once
// A fresh engine with its data folder in a temporary directory, and helpers
// that write small dictionaries, target-word files and user databases there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/window.h"
#include "lexicon/lexicon.h"

namespace parlento::testing {

// Timings are asserted only in optimised builds without sanitizers.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(PARLENTO_SANITIZED)
constexpr bool kTimedBuild = true;
#else
constexpr bool kTimedBuild = false;
#endif

// UTF-8 test text as the engine's Windows-1252 bytes.
inline std::string W(const std::string& utf8) { return cp1252::FromUtf8(utf8); }

class LexiconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("parlento-lexicon-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    files::SetDataFolder(dir_.string());
    files::SetUserFolder("");
    SetWindow(&window_);
  }
  void TearDown() override {
    files::CloseAll();
    SetWindow(nullptr);
    files::SetDataFolder(".");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void WriteFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(files::WriteWholeFile(name, bytes));
  }

  // Writes a dictionary and the target-word file it points into. Each entry
  // is a headword and its groups, "|" between groups, "," between
  // alternative target words, ":" and the class digit closing each group:
  // {"kuusi", "six:5|spruce,fir:1"}. Target words are written once each,
  // one per line after a line of filler, and each group gets their byte
  // positions in hex.
  void WriteDictionary(const std::string& db, const std::string& wds,
                       const std::vector<std::pair<std::string, std::string>>& entries,
                       const std::vector<std::string>& extra_target_lines = {}) {
    std::string words, lines;
    std::map<std::string, long long> at;
    auto offset_of = [&](const std::string& word) {
      auto it = at.find(word);
      if (it != at.end()) return it->second;
      long long pos = static_cast<long long>(words.size()) + 1;
      at[word] = pos;
      words += word + "\r\n";
      return pos;
    };
    // A first line of filler, so that every offset has at least two digits.
    words = "--------------------------------\r\n";
    for (const auto& line : extra_target_lines) offset_of(W(line));
    for (const auto& [head, spec] : entries) {
      std::string line = W(head) + ";";
      std::size_t start = 0;
      while (start <= spec.size()) {
        std::size_t bar = spec.find('|', start);
        std::string group = spec.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::size_t colon = group.rfind(':');
        std::string alternatives = group.substr(0, colon);
        std::size_t a = 0;
        bool first = true;
        while (a <= alternatives.size()) {
          std::size_t comma = alternatives.find(',', a);
          std::string word = alternatives.substr(a, comma == std::string::npos ? std::string::npos : comma - a);
          char hex[32];
          std::snprintf(hex, sizeof hex, "%llX", offset_of(W(word)));
          line += (first ? "" : ",") + std::string(hex);
          first = false;
          if (comma == std::string::npos) break;
          a = comma + 1;
        }
        line += group.substr(colon);
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
      lines += line + "\r\n";
    }
    WriteFile(db, lines);
    WriteFile(wds, words);
  }

  // Finnish source: Finnish.db pointing into English.wds, opened as the
  // target-word file; the dictionaries loaded.
  void FinnishDictionary(const std::vector<std::pair<std::string, std::string>>& entries,
                         const std::vector<std::string>& extra_target_lines = {}) {
    WriteDictionary("Finnish.db", "English.wds", entries, extra_target_lines);
    ModeString = "KALVIO_SE";
    LoadDictionaries();
    files::OpenInput(kTargetWordFile, "English.wds");
  }
  void EnglishDictionary(const std::vector<std::pair<std::string, std::string>>& entries,
                         const std::vector<std::string>& extra_target_lines = {}) {
    WriteDictionary("English.db", "finnish.wds", entries, extra_target_lines);
    ModeString = "KALVIO_ES";
    LoadDictionaries();
    files::OpenInput(kTargetWordFile, "finnish.wds");
  }

  // The user database as the driver holds it: an empty first line, then
  // one entry per line.
  void UserDatabase(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += "\r\n" + W(l);
    SentenceBuffer(2) = Text(text);
  }

  // Puts a sentence into the source tokens: words at odd slots, separators
  // at even slots ("talo", " ", "on" ...), and SourceIndex on `current`.
  void Sentence(const std::vector<std::string>& tokens, int current) {
    for (std::size_t i = 0; i < tokens.size(); ++i) S(static_cast<int>(i) + 1) = Text(W(tokens[i]));
    SourceTokenCount = static_cast<int>(tokens.size());
    SourceIndex = current;
  }

  // Looks `word` up with a cut and an ending; returns the ending as the
  // look-up left it.
  std::string Look(const std::string& word, int cut = 0, const std::string& ending = "") {
    CurrentWord = Text(W(word));
    Num c = cut;
    Text e = Text(W(ending));
    LookUpWord(c, e);
    return cp1252::ToUtf8(e.str());
  }

  std::string Target(int slot) { return cp1252::ToUtf8(T(slot).get().str()); }

  std::filesystem::path dir_;
  HeadlessWindow window_;
};

}  // namespace parlento::testing
