// Stand-in for the handler of unrecognised words: English words pass
// through as names and are listed; short Finnish words are copied as names.
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {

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
