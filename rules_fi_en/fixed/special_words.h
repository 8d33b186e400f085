#pragma once
// The rules of TranslateFinnishSpecialWords, in three runs: each returns
// true when a rule produced the word or ended the procedure.
#include "rules_fi_en/fixed/fixed.h"
#include "rules_fi_en/fixed/names.h"

namespace parlento::fixed {

// Rules 1 to 23: names, abbreviations, fighter planes, clock words.
bool SpecialWordsFirst();
// Rules 24 to 40: numbers, typed words, month prefixes.
bool SpecialWordsNumbers();
// Rules 41 to 63: plural verbs, hours, dates, given names, the necessive.
bool SpecialWordsLate();

}  // namespace parlento::fixed
