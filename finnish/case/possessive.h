#pragma once
// The possessive-suffix analyser's working values and its three sections.
#include "finnish/case/case_analyser.h"

namespace parlento::fi_case::possessive {

// Values of one call; fresh at every call.
inline Text EntryWord;
inline Text PossessiveWord;
inline Text PersonPronoun;
inline Num SuffixLength;

// The subject pronoun of a possessive: "my" -- "I", "his" -- "he" (which
// also sets PluralFlag). Any other possessive leaves `pronoun` as it is.
void SubjectOf(const Text& possessive, Text& pronoun);
// The possessive, "my", "your", "our" or SubjectPossessive, of a word
// ending in -ni, -si, -mme or -nsa.
Text PossessiveOfEnding(const Text& word);

// The sections, in order; each returns true when it ended the analyser.
bool WholeEndingRules();
bool SplitSuffixRules();
void StemFallBacks();

}  // namespace parlento::fi_case::possessive
