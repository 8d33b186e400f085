#pragma once
// The compound translator's rule groups, in running order. Each returns
// true when it ended the procedure (a word produced, or given up).
#include "rules_fi_en/fixed/fixed.h"

namespace parlento::fixed {

// The values of one call: w the word at entry, h the first hyphen of the
// typed word, r the restore copy of the word, e an abbreviation's English.
struct Compound {
  Text w;
  Num h;
  Text r;
  Text e;
};

bool CompoundFirstGroups(Compound& c);    // whole word, two parts, tails, prefixes
bool CompoundNumberPrefixes(Compound& c); // "30-vuotias", "1990-luvulla"
bool CompoundSplitAtHyphen(Compound& c);  // "sähkö-auto" part by part
bool CompoundLaterGroups(Compound& c);    // endings, three parts, prefix list
void CompoundPartByPart(Compound& c);     // every part by itself

// Look x up as it stands: CurrentWord := x, then the plain look-up.
inline void LookUpAs(const Text& x) {
  CurrentWord = x;
  LookUp(0, "");
}
// Look x up; when it is not found, analyse it.
inline void LookUpOrAnalyse(const Text& x) {
  LookUpAs(x);
  if (WordHandled == 0) Analyse();
}
// T(TI) begins with a preposition: its first word, blank included, stands
// in PrepositionList.
inline Tri BeginsWithPreposition() {
  Num b;
  b = InStr(T(TargetIndex), " ");
  return b > 0 && Contains(PrepositionList, " " + Left(T(TargetIndex), b));
}

}  // namespace parlento::fixed
