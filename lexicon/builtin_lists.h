#pragma once
// Lists built into the program: given names by gender (Finnish and English)
// and English multi-word prepositions, and the UTF-8 to Windows-1252
// conversion of the literals they are written in.
#include <string>

namespace parlento::lexicon {

// A literal written in UTF-8 in the source, as Windows-1252 bytes.
std::string Cp(const char* utf8);

// PostpositionPhrases: "*in the area between*alongside* ... *in fear of*".
void BuildPostpositionPhrases();
// FinnishMaleNames, FinnishFemaleNames, EnglishFemaleNames, EnglishMaleNames,
// all in lower case: " aapeli aapo ... ".
void BuildNameLists();
// PrepositionPhrases: "*in favour of* ... *in the ongoing*".
void BuildPrepositionPhrases();

}  // namespace parlento::lexicon
