// Stand-ins for what the per-word step calls in subsystems not built yet:
// the English compounds, genitives and pronouns. Each does the least its callers rely
// on: nothing is found, nothing is changed but the flags it reports with.
#include "engine/per_word_calls.h"

namespace parlento {

// ---- English compounds, genitives and pronouns ----
PARLENTO_STUB void TranslateEnglishNounGroup(Num& done) {
  WordHandled = 0;
  done = 0;
  CurrentWord = LCase(SourceTokens(SourceIndex));
}

// The word found, joined with the words after it while a single blank
// separates them; the longest phrase the dictionary holds wins, else the
// word keeps its own target. Always ends with done 1.
PARLENTO_STUB void LookUpEnglishNounPhrase(Num& done) {
  done = 0;
  CurrentWord = LookedUpForm;
  Text kept;
  kept = TargetTokens(TargetIndex);
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
  Num last_index;
  Num last_handled;
  Text last_target;
  Num i;
  i = SourceIndex;
  while ((SourceTokens(i + 1) == " " && SourceTokens(i + 2) != "").is_true()) {
    Text next;
    next = LCase(SourceTokens(i + 2));
    if (InList(next, " a an the ").is_true()) next = "#";
    CurrentWord = CurrentWord + " " + next;
    i = i + 2;
    Num cut = 0;
    Text ending;
    PerWordCalls.LookUpWord(cut, ending);
    if (WordHandled > 0) {
      last_index = i;
      last_target = TargetTokens(TargetIndex);
      last_handled = WordHandled;
      TargetIndex = TargetIndex - 1;
    }
  }
  if (last_handled > 0) {
    WordHandled = last_handled;
    SourceIndex = last_index;
    TargetIndex = TargetIndex + 1;
    TargetTokens(TargetIndex) = last_target;
  } else {
    WordHandled = 1;
    TargetIndex = TargetIndex + 1;
    TargetTokens(TargetIndex) = kept;
  }
  done = 1;
}

// The word as it stands; found: the rule chain is done with it.
PARLENTO_STUB void TranslateEnglishHyphenCompound() {
  Num cut = 0;
  Text ending;
  PerWordCalls.LookUpWord(cut, ending);
  if (WordHandled > 0) WordDoneFlag = 1;
}
PARLENTO_STUB void TranslateEnglishPronoun(Num&) {}

}  // namespace parlento
