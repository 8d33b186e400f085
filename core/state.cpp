#include "core/state.h"
#include "core/stage_memories.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/cp1252.h"

namespace parlento {
namespace {

struct Hook {
  void (*fn)();
  ResetKind kind;
};

std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}

bool IsEmpty(const Text& t) { return !t.bad() && t.size() == 0 && t.tag() == 0; }
bool IsEmpty(const Num& n) { return !n.bad() && n.value() == 0 && !std::signbit(n.value()); }

// Makes a token array anew, all slots empty. The array is made anew for
// every translation, and a short text touches few of its 2001 slots: an
// array of that size already empties only the slots that are not empty.
template <class V>
void AllocateEmpty(CheckedArray<V>& array, int upper) {
  std::vector<V>& items = array.items();
  if (items.size() != static_cast<std::size_t>(upper) + 1) {
    array.Allocate(upper);
    return;
  }
  for (V& item : items) {
    if (!IsEmpty(item)) item = V();
  }
}

}  // namespace

ResetHook::ResetHook(void (*fn)(), ResetKind kind) { Hooks().push_back({fn, kind}); }

#define PARLENTO_RESET_STATE(type, name, init) name = type(init);

// The eleventh stage's memory of the last target word it checked.
Text LastCheckedTargetWord;

namespace {
// The run state but the message table.
void ResetRunFields() {
  PARLENTO_RUN_STATE(PARLENTO_RESET_STATE)
  FormTable.Allocate(kFormSlots);
}
}  // namespace

void ResetRunState() {
  ResetRunFields();
  MessageTable.Allocate(kMessageSlots);
}

namespace {
std::uint64_t g_translations = 0;
}  // namespace

std::uint64_t TranslationCount() { return g_translations; }

void ResetTranslationState() {
  ++g_translations;
  PARLENTO_TRANSLATION_STATE(PARLENTO_RESET_STATE)
  // The first-mention flag goes with the memory of mentioned nouns: a
  // translation never reads the flag its predecessor's last word left, so
  // one text translated twice comes out the same.
  FirstMention = 0;
  // The same for the words the eleventh stage remembers from word to word:
  // a translation never starts from the last words of the one before it.
  LastCheckedTargetWord = "";
  LastPendingNounEnding = "";
  EmptyTokenArrays();
  SentenceBuffer.Allocate(kSentenceBufferSlots);
  SourceSentences.Allocate(0);
  TargetSentences.Allocate(0);
}

void EmptyTokenArrays() {
  AllocateEmpty(SourceTokens, kTokenSlots);
  AllocateEmpty(TargetTokens, kTokenSlots);
  AllocateEmpty(GenitiveFlags, kTokenSlots);
}

void ResetSentenceState() {
  PARLENTO_SENTENCE_STATE(PARLENTO_RESET_STATE)
  // Copied into the room the tags of the sentence before leave, not made
  // anew for every sentence.
  static const Text kBlankTags(std::string(kTokenSlots, ' '));
  TargetTags = kBlankTags;
}

void ResetWordState() { PARLENTO_WORD_STATE(PARLENTO_RESET_STATE) }

#undef PARLENTO_RESET_STATE

void ResetAllState() {
  ResetRunState();
  ResetTranslationState();
  ResetSentenceState();
  ResetWordState();
  for (const Hook& hook : Hooks()) hook.fn();
}

// The message table is read from the data files: it is kept too.
void ResetAllStateKeepingData() {
  ResetRunFields();
  ResetTranslationState();
  ResetSentenceState();
  ResetWordState();
  for (const Hook& hook : Hooks()) {
    if (hook.kind != ResetKind::kLoadedData) hook.fn();
  }
}

void AppendCode(const Num& word_class) {
  if (word_class.bad()) {
    core::Failed();
    return;
  }
  Text c = Str(word_class);
  if (c.size() < 2) c = "0" + c;
  ClassHistory = ClassHistory + c;
}

void AppendCode(const Text& two_digits) { ClassHistory = ClassHistory + two_digits; }

void DropCodes(int n) {
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2 * n);  // fails when too short
}

bool ModeLetterIs(int position, char letter) {
  if (ModeString.bad()) {  // the failed test runs the block
    core::Failed();
    return true;
  }
  const std::string& mode = ModeString.str();
  if (position < 1 || static_cast<std::size_t>(position) > mode.size()) return false;
  return cp1252::Upper(static_cast<unsigned char>(mode[static_cast<std::size_t>(position - 1)])) ==
         static_cast<unsigned char>(letter);
}

bool ModeIs(const char* upper) {
  if (ModeString.bad()) {
    core::Failed();
    return true;
  }
  // Compared letter by letter up to the literal's end, without measuring
  // it first.
  const std::string& mode = ModeString.str();
  std::size_t i = 0;
  for (; i < mode.size(); ++i) {
    if (upper[i] == '\0' || cp1252::Upper(static_cast<unsigned char>(mode[i])) != static_cast<unsigned char>(upper[i]))
      return false;
  }
  return upper[i] == '\0';
}


}  // namespace parlento
