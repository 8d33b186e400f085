#pragma once
// The vocabulary of the per-word attempts at words of particular shapes
// (rules_en_fi/shapes/): word groups and phrases looked up as one
// dictionary entry, English function words kept as placeholders,
// hyphenated words, clock times and ages, possessive determiners.
//
// On entry TI is the last filled target slot; a look-up that finds the word
// writes it at TI + 1 and moves TI there.
#include "core/rules.h"
#include "core/state.h"
#include "core/text_finnish.h"
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento::shapes {

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;

// "look up (k, e)": CurrentWord less its last k letters, then e.
inline void Look(const Num& cut, const Text& ending) {
  Num c(cut);
  Text e(ending);
  LookUpWord(c, e);
}
inline void Look(const Num& cut) { Look(cut, ""); }
// The English look-up through lemmas, with a sense marker (":1" noun).
inline void LookEnglish(const char* marker) {
  Text m = marker;
  Num c = 0;
  Text e;
  LookUpEnglishWord(m, c, e);
}
inline bool Found() { return (WordHandled > 0).is_true(); }
// A hit given up: the slot no longer counts.
inline void TakeBack() {
  TI = TI - 1;
  WordHandled = 0;
}
// A word of its own in the next slot.
inline void Emit(const Text& text, const Num& word_class) {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = text;
  WordClass = word_class;
}

}  // namespace parlento::shapes
