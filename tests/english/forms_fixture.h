#pragma once
// A prepared sentence for the word-form procedures: a fresh engine, the
// driver's auxiliary list, a small irregular-verb table, and the current
// word at a chosen slot with blank separators before it.
#include <string>

#include "core/state.h"

namespace parlento::test {

inline const char* const kAuxiliaryList =
    " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
inline const char* const kIrregularVerbs =
    "*go#went,gone%*see#saw,seen%*eat#ate,eaten%*overeat#overate,overeaten%*knit#knit,knit%"
    "*run#ran,run%*come#came,come%*begin#began,begun%*break#broke,broken%*pay#paid,paid%";

inline void FreshSentence() {
  ResetAllState();
  AuxiliaryList = kAuxiliaryList;
  IrregularVerbTable = kIrregularVerbs;
}

// The current word `target` at slot `ti` (source slot `ti` too), translated
// from `source`; every even slot before it holds a blank separator, and the
// driver's SavedTargetIndex is the slot before.
inline void PutWord(int ti, const std::string& target, const std::string& source) {
  TargetIndex = ti;
  SourceIndex = ti;
  for (int k = 2; k < ti; k += 2) {
    TargetTokens(k) = " ";
    SourceTokens(k) = " ";
  }
  TargetTokens(ti) = Text(target);
  SourceTokens(ti) = Text(source);
  TypedSourceWord = Text(source);
  CasedSourceWord = Text(source);
  SavedTargetIndex = ti - 1;
}

inline std::string Slot(int i) { return TargetTokens(i).get().str(); }

}  // namespace parlento::test
