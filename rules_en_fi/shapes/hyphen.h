#pragma once
// TranslateEnglishHyphenCompound in two portions (hyphen.cpp,
// hyphen_parts.cpp) and the words they share.
#include "rules_en_fi/shapes/shapes.h"

namespace parlento::shapes {

struct HyphenWord {
  Text entry;  // CurrentWord as the caller passed it
  Text held;   // the word taken at the phrase rule, and again later
  Text split;  // the word as the split into a first part and a noun began
  // The token lower-cased, and the next source word lower-cased.
  static Text Token() { return LCase(S(SourceIndex)); }
  static Text Next() { return LCase(S(SourceIndex + 2)); }
};

// Rules 1 to 18 (affixes, phrases, ages, the first split); true when the
// procedure returns.
bool RunHyphenAffixRules(HyphenWord& h);
bool SplitFirstPartAndNoun(HyphenWord& h);
// Rules 19 to 32 (abbreviations, numbers, parts joined with hyphens).
void RunHyphenPartRules(HyphenWord& h);

}  // namespace parlento::shapes
