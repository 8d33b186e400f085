#include "core/state.h"

#include <vector>

namespace parlento {
namespace {

std::vector<void (*)()>& Hooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

}  // namespace

ResetHook::ResetHook(void (*fn)()) { Hooks().push_back(fn); }

#define PARLENTO_RESET_STATE(type, name, init) name = type(init);

void ResetRunState() {
  PARLENTO_RUN_STATE(PARLENTO_RESET_STATE)
  MessageTable.Allocate(kMessageSlots);
  FormTable.Allocate(kFormSlots);
}

void ResetTranslationState() {
  PARLENTO_TRANSLATION_STATE(PARLENTO_RESET_STATE)
  // The first-mention flag goes with the memory of mentioned nouns: a
  // translation never reads the flag its predecessor's last word left, so
  // one text translated twice comes out the same.
  FirstMention = 0;
  SourceTokens.Allocate(kTokenSlots);
  TargetTokens.Allocate(kTokenSlots);
  GenitiveFlags.Allocate(kTokenSlots);
  SentenceBuffer.Allocate(kSentenceBufferSlots);
  SourceSentences.Allocate(0);
  TargetSentences.Allocate(0);
}

void ResetSentenceState() {
  PARLENTO_SENTENCE_STATE(PARLENTO_RESET_STATE)
  TargetTags = Text(std::string(kTokenSlots, ' '));
}

void ResetWordState() { PARLENTO_WORD_STATE(PARLENTO_RESET_STATE) }

#undef PARLENTO_RESET_STATE

void ResetAllState() {
  ResetRunState();
  ResetTranslationState();
  ResetSentenceState();
  ResetWordState();
  for (auto* fn : Hooks()) fn();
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

bool FinnishToEnglish() { return Mid(UCase(ModeString), 8, 1) == "S" ? true : false; }
bool EnglishToFinnish() { return Mid(UCase(ModeString), 8, 1) == "E" ? true : false; }

}  // namespace parlento
