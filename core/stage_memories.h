#pragma once
// Words a rule stage remembers from one word to the next, kept apart from
// core/state.h so that the one stage that reads them is all that depends
// on them. Like the rest of the run's memories they are cleared at the
// start of every translation (ResetTranslationState), so a translation
// never depends on the text translated before it.
#include "core/text.h"

namespace parlento {

// The eleventh stage: the target word of the last word that reached its
// name-merging rules ("Matti Virtasen": the genitive joins the name copied
// through before it).
extern Text LastCheckedTargetWord;

}  // namespace parlento
