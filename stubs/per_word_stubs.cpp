// Stand-ins for what the per-word step calls in subsystems not built yet:
// the Finnish fixed expressions. Each does the least its callers rely
// on: nothing is found, nothing is changed but the flags it reports with.
#include "engine/per_word_calls.h"

namespace parlento {

// ---- Finnish fixed expressions and postpositions ----
PARLENTO_STUB void ExpandFinnishAbbreviation() {}
PARLENTO_STUB void TranslateFinnishHyphenCompound() { WordHandled = 0; }
PARLENTO_STUB void TranslateFinnishSpecialWords() {}
// "talotta": the word as it stands, then without the ending with
// "without" pending; a failure puts the word back.
PARLENTO_STUB void TranslateFinnishAbessive(Num& done) {
  if (EndsWith(CurrentWord, "utta") || EndsWith(CurrentWord, "ytt\xE4")) return;
  Num cut = 0;
  Text ending;
  PerWordCalls.LookUpWord(cut, ending);
  if (WordHandled > 0) {
    done = 1;
    return;
  }
  done = 0;
  cut = 3;
  PerWordCalls.LookUpWord(cut, ending);
  if (WordHandled > 0) {
    PendingWord = "without";
    done = 1;
    return;
  }
  CurrentWord = LCase(CasedSourceWord);
}
PARLENTO_STUB void ApplyFinnishWordSpecials(Num&) {}
PARLENTO_STUB void ApplyFinnishIdioms(Num&) {}
PARLENTO_STUB void TranslateFinnishClockTime() {}

}  // namespace parlento
