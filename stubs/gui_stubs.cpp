// Stand-ins for the lexicon loaders and the translation driver, so that the
// desktop program runs before they are linked in. The stand-in translation
// copies the text through word by word, takes a word's translation from the
// user database of the source language when it has one, and lists every
// other word once as unrecognised.
#include <string>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "lexicon/lexicon_state.h"

namespace parlento {
namespace {

std::string g_stand_in_output;

bool IsWordByte(unsigned char c) { return c >= 'A'; }

std::string LowerBytes(std::string s) {
  for (char& c : s) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return s;
}

// The target word of `word` in a user database text, or nothing.
bool UserDatabaseWord(const std::string& db, const std::string& word, std::string& target) {
  if (db.empty() || word.empty()) return false;
  auto hit = db.find("\n" + word + "{");
  if (hit == std::string::npos) return false;
  auto start = hit + 1;
  auto end = db.find('\r', start);
  std::string line = db.substr(start, end == std::string::npos ? std::string::npos : end - start);
  auto comma = line.find(',');
  if (comma != std::string::npos) line.resize(comma);
  auto brace = line.find('}');
  if (brace == std::string::npos) return false;
  target = line.substr(brace + 1);
  return true;
}

}  // namespace

PARLENTO_STUB void SetUpWordLists() {}

PARLENTO_STUB void LoadDictionaries() {
  files::CloseAll();
  Window().Yield();
  FinnishKeyIndex = "*";
  EnglishKeyIndex = "*";
  Window().HideBanner();
}

PARLENTO_STUB void SelectDictionaryBucket(Text& word) {
  BucketHolder(1) = "xxx";
  LastBucketKey = Left(word, 3);
}

PARLENTO_STUB void TranslateText() {
  files::CloseAll();
  RunningFlag = 1;
  InterruptFlag = 0;
  Window().ClearUnknownWords();
  Window().Yield();
  if (WindowLookupMode == 1) {
    LookedUpForm = "";
    WordHandled = 0;
    RunningFlag = 0;
    return;
  }
  const std::string& mode = ModeString.str();
  bool english_source = mode.size() >= 8 && (mode[7] == 'E' || mode[7] == 'e');
  UserDatabaseFileName = english_source ? "English.oma" : "Finnish.oma";
  std::string db = files::ReadWholeFile(UserDatabaseFileName.str()).value_or("");
  if (db.size() <= 4) db.clear();

  const std::string in = InputText.str();
  std::string out;
  std::string listed = "*";
  std::size_t i = 0;
  while (i < in.size()) {
    if (!IsWordByte(static_cast<unsigned char>(in[i]))) {
      out += in[i++];
      continue;
    }
    std::size_t start = i;
    while (i < in.size() && IsWordByte(static_cast<unsigned char>(in[i]))) ++i;
    std::string word = in.substr(start, i - start);
    std::string lower = LowerBytes(word);
    std::string target;
    if (UserDatabaseWord(db, lower, target)) {
      out += target;
    } else {
      out += word;
      if (listed.find("*" + lower + "*") == std::string::npos) {
        listed += lower + "*";
        Window().AddUnknownWord(lower);
      }
    }
    Window().MoveCaret(static_cast<int>(SourceBox.value()), static_cast<long>(start + 1));
    Window().Yield();
    if (InterruptFlag == 1) {
      out += in.substr(i);
      break;
    }
  }
  g_stand_in_output = out;
  RunningFlag = 0;
}

PARLENTO_STUB void WriteTranslation() {
  Window().SetBoxText(static_cast<int>(TargetBox.value()), g_stand_in_output);
}

}  // namespace parlento
