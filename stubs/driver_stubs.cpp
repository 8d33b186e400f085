// Stand-in for the handler of unrecognised words: English words pass
// through as names and are listed; short Finnish words are copied as names.
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {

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
  if (Len(CurrentWord) < 8) {
    Text name;
    name = CurrentWord;
    if (EndsWith(name, "in")) {
      name = Left(name, Len(name) - 2);
      gen(TargetIndex + 1) = 1;
    } else if (EndsWith(name, "n")) {
      name = Left(name, Len(name) - 1);
      gen(TargetIndex + 1) = 1;
    }
    WordHandled = 1;
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = name;
    WordClass = 2;
  }
}

}  // namespace parlento
