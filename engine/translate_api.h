#pragma once
// Translating a whole text without a desktop: the entry the runner, the
// benchmark and the tests share. It does what the window's translate command
// does, with a window that has no screen.
#include <functional>
#include <string>
#include <vector>

namespace parlento {

enum class Direction { kFinnishToEnglish, kEnglishToFinnish };

// The data files a translation reads, by bare name.
const std::vector<std::string>& RequiredDataFiles();

// Makes `folder` the data folder (the user databases live there too) and
// loads the dictionaries and tables, once per folder. Returns the path of
// the first required file that is missing, or "" when all are there.
std::string LoadTranslationData(const std::string& folder);

struct TranslationOutput {
  std::string text;                        // Windows-1252, CR LF line breaks
  std::vector<std::string> unknown_words;  // in the order listed
};

// Translates `text` (Windows-1252, CR LF line breaks) in one run and places
// it as the window would.
TranslationOutput TranslateDocument(const std::string& text, Direction direction);

// Called before and after each source word of a run (for tracing); empty
// for none.
void SetWordObserver(std::function<void(bool before)> observer);

// What the analysis decided for the source word just done, kept only while
// a word observer is set (for `parlento-cli --lemmas`). Windows-1252.
struct WordAnalysis {
  bool word = false;       // false: a blank, a mark or a line break passed through
  std::string token;       // the word as typed
  std::string headword;    // the dictionary form it was found as; "" when none
  int word_class = 0;      // the class the word ended with
  std::string codes;       // the class codes the word added, then its flags
  std::string flags;       // the analysis's flags, each after a blank
};
const WordAnalysis& LastWordAnalysis();

}  // namespace parlento
