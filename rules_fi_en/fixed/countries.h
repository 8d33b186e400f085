#pragma once
// Finnish names of a country that are also its language
// (data/fixed/countries_fi_en.inc): "Ruotsissa" is "in Sweden", "ruotsia"
// "Swedish".
#include <string>

#include "core/text.h"

namespace parlento::fixed {

// What one form of such a name is.
struct CountryForm {
  Text country;
  Text language;
  // The English preposition of a local case ("in", "from", "to"), empty for
  // the other cases.
  Text preposition;
  bool local = false;        // inessive, elative, illative, adessive, ablative, allative
  bool partitive = false;    // "suomea", "saksaa"
  bool translative = false;  // "suomeksi"
  bool genitive = false;     // "Suomen"
};

// The form `lower` (a word in small letters) as a stem of a row and a case
// ending; false when it is none.
bool FindCountryForm(const std::string& lower, CountryForm& form);

// A sentence's English: every country or language word of the table that
// the rules lowered ("speak swedish") takes its capital again. "polish"
// stays as it is: it is also a verb.
void CapitaliseCountryWords(std::string& sentence);

// `lower` is a form of "kieli" (language), alone or at the end of a
// compound ("äidinkielensä"), so that a country word before it is its language.
bool IsLanguageNoun(const std::string& lower);

// `english` (in either case) is a country or language word of the table.
bool IsCountryWord(const Text& english);

}  // namespace parlento::fixed
