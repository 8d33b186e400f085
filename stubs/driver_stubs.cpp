// Stand-ins for the lexicon, the sentence splitting and preparation, the
// per-word step and the handler of unrecognised words, so that a text
// translates end to end with the dictionary's glosses until the real ones
// are linked in.
#include <string>
#include <unordered_map>

#include "core/files.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "lexicon/lexicon_state.h"

namespace parlento {
namespace {

// Headword to the rest of its dictionary line, per source language.
std::unordered_map<std::string, std::string>& Dictionary(bool finnish_source) {
  static std::unordered_map<std::string, std::string> finnish, english;
  return finnish_source ? finnish : english;
}

void LoadDictionaryFile(const char* name, bool finnish_source, Text& key_index) {
  auto& dict = Dictionary(finnish_source);
  dict.clear();
  key_index = "*";
  auto lines = files::ReadLines(name);
  if (!lines) return;
  for (const std::string& line : *lines) {
    std::size_t semi = line.find(';');
    if (semi == std::string::npos || semi == 0) continue;
    dict.emplace(line.substr(0, semi), line.substr(semi + 1));
  }
}

bool FinnishSourceMode() { return UCase(ModeString) == "KALVIO_SE" ? true : false; }

}  // namespace

PARLENTO_STUB void LoadMorphologyTables() { TablesLoaded = 1; }

PARLENTO_STUB void SetUpWordLists() {
  if (TablesLoaded == 0) LoadMorphologyTables();
  const Text marks = Text("\"") + "\224" + "\240" + "\223";
  if (UCase(Mid(ModeString, 8, 1)) == "E") {
    PunctuationChars = "?.!:;,/()]\273\253{}\224'-<>" + marks;
  } else {
    PunctuationChars = "?.!:;,/()]\273\253{}\224" + marks;
  }
}

PARLENTO_STUB void LoadDictionaries() {
  files::CloseAll();
  LoadDictionaryFile("Finnish.db", true, FinnishKeyIndex);
  LoadDictionaryFile("English.db", false, EnglishKeyIndex);
}

PARLENTO_STUB void LookUpWord(Num& cut, Text& ending) {
  WordHandled = 0;
  Text form;
  form = Left(CurrentWord, Len(CurrentWord) - cut);
  if (ending != "0") form = form + ending;
  // The user's own words first: lines "word{class}target".
  Text user;
  user = SentenceBuffer(2);
  Num p;
  p = InStr(user, "\n" + form + "{");
  if (p > 0) {
    Text line;
    Num end;
    end = InStr(p + 1, user, "\r");
    line = end > 0 ? Mid(user, p + 1, end - p - 1) : Mid(user, p + 1);
    if (InStr(line, ",") > 0) line = Left(line, InStr(line, ",") - 1);
    Num brace;
    brace = InStr(line, "}");
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = Mid(line, brace + 1);
    WordClass = Val(Mid(line, brace - 1, 1));
    SavedWordClass = WordClass;
    LookUpResultLine = line;
    DictionaryHeadword = Left(line, InStr(line, "{") - 1);
    LookedUpForm = DictionaryHeadword;
    WordHandled = p;
    return;
  }
  auto& dict = Dictionary(FinnishSourceMode());
  auto it = dict.find(form.str());
  if (it == dict.end()) return;
  const std::string& senses = it->second;
  std::size_t colon = senses.find(':');
  if (colon == std::string::npos || colon + 1 >= senses.size()) return;
  std::string offsets = senses.substr(0, colon);
  std::size_t comma = offsets.find(',');
  if (comma != std::string::npos) offsets.resize(comma);
  long long offset = std::strtoll(offsets.c_str(), nullptr, 16);
  auto word = files::ReadLineAt(47, offset);
  if (!word) return;
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = Text(*word);
  WordClass = senses[colon + 1] - '0';
  LookedUpForm = form;
  WordHandled = 1;
}

PARLENTO_STUB void SelectDictionaryBucket(Text& word) { LastBucketKey = Left(word, 3); }
PARLENTO_STUB void RebuildVerbBaseForm(Num&, Num&, Text&) {}
PARLENTO_STUB void RebuildNounBaseForm(Num&, Num&, Text&) {}
PARLENTO_STUB void LookUpEnglishWord(Text&, Num&, Text&) {}
PARLENTO_STUB void LookUpMultiWordPhrase(Num&) {}

// Sentences end after ".", "?", "!" and at line breaks; the copy with the
// layout is kept in slot 4.
PARLENTO_STUB void SplitSourceIntoSentences() {
  SlotRef<Text> text = SentenceBuffer(1);
  SentenceBuffer(4) = text.get();
  std::string s = text.get().str();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '.' && static_cast<unsigned char>(s[i + 1]) > 32) s[i] = '*';
  }
  Text t(s + "@@");
  static const char* const kMarks[][2] = {{"\r\n\r\n", "@@"}, {"\r\n", "@@"}, {"?", "?@@"}, {"!", "!@@"},
                                          {".", ".@@"},       {"*", "."},     {"@@ @@", "@@"}, {"@@@@", "@@"}};
  for (const auto& m : kMarks) t = Replace(t, m[0], m[1]);
  text = t;
  std::vector<std::string> pieces;
  std::size_t from = 0;
  const std::string& all = t.str();
  for (;;) {
    std::size_t at = all.find("@@", from);
    pieces.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  SourceSentences.Allocate(static_cast<int>(pieces.size()) - 1);
  TargetSentences.Allocate(static_cast<int>(pieces.size()) - 1);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SourceSentences.items()[i] = Text(pieces[i]);
    TargetSentences.items()[i] = Text(pieces[i]);
  }
  SentenceCount = static_cast<long long>(pieces.size()) - 1;
}

// Words at odd slots, separators at even slots; a closing mark ends up in
// the separator and in front of slot 1.
PARLENTO_STUB void PrepareSentenceTokens() {
  SlotRef<Text> sentence = SourceSentences(SentenceIndex);
  sentence = Trim(sentence);
  SourceTokenCount = 0;
  SentenceResult = "";
  ClassHistory = "";
  TargetTags = Space(kTokenSlots);
  Num p;
  p = InStr(SentenceBuffer(1), sentence);
  if (p > SentenceSearchPos) {
    Window().MoveCaret(static_cast<int>(SourceBox.Int()), static_cast<long>(p.Int()));
    SentenceSearchPos = p;
  }
  if (sentence == "") return;
  const std::string closing = ".,;?!)}]'\"";
  std::string s = sentence.get().str();
  // A sentence without its own end mark gets a full stop.
  if (std::string(".!:;?").find(s.back()) == std::string::npos) s += '.';
  std::size_t from = 0;
  for (;;) {
    std::size_t blank = s.find(' ', from);
    std::string word = s.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
    std::string separator = " ";
    if (!word.empty() && closing.find(word.back()) != std::string::npos) {
      separator = std::string(1, word.back()) + " ";
      SentenceBuffer(1) = Text(std::string(1, word.back())) + SentenceBuffer(1);
      word.pop_back();
    }
    SourceTokenCount = SourceTokenCount + 1;
    S(SourceTokenCount) = Text(word);
    SourceTokenCount = SourceTokenCount + 1;
    S(SourceTokenCount) = Text(separator);
    if (blank == std::string::npos) break;
    from = blank + 1;
  }
  S(SourceTokenCount) = Trim(S(SourceTokenCount));
}

PARLENTO_STUB void TranslateSourceWord() {
  CasedSourceWord = S(SourceIndex);
  Num cut;
  Text ending;
  cut = 0;
  ending = "";
  LookUpWord(cut, ending);
}

// English source: the word as typed, a name, listed. Finnish source: the
// handler gives up (it splits compounds and rebuilds base forms, which a
// stand-in cannot), so the driver's own fall-backs copy and list the word;
// cutting an "n" or "in" off any short word made "ostin" "ost".
PARLENTO_STUB void TranslateUnknownWord() {
  if (Right(UCase(ModeString), 1) == "S") {
    WordHandled = 1;
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = CasedSourceWord;
    WordClass = 2;
    Window().AddUnknownWord(S(SourceIndex).get().str());
    return;
  }
  WordHandled = 0;
}

}  // namespace parlento
