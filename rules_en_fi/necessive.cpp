// "We didn't have to pay." -- "Meid\xE4n ei tarvinnut maksaa.": a negated
// need is "tarvita" in the third person, its subject in the genitive.
#include "rules_en_fi/necessive.h"

#include <string_view>

namespace parlento::enfi {

namespace {

struct PersonRow {
  const char* negation;  // the negation verb of the person
  const char* pronoun;   // the subject pronoun, "" where the verb alone says
  const char* genitive;
};
constexpr PersonRow kPersons[] = {
    {"en", "", "minun"},       {"et", "", "sinun"},       {"emme", "", "meid\xE4n"},
    {"ette", "", "teid\xE4n"},   {"ei", "h\xE4n", "h\xE4nen"}, {"ei", "se", "sen"},
    {"eiv\xE4t", "he", "heid\xE4n"},
};

}  // namespace

Text NecessiveSubject(const Text& negation, const Text& subject, bool& keep) {
  keep = false;
  const Text verb = LCase(negation);
  const Text who = LCase(Trim(subject));
  for (const PersonRow& row : kPersons) {
    if (!(verb == row.negation).is_true()) continue;
    if (std::string_view(row.pronoun).empty() || (who == row.pronoun).is_true()) return Text(row.genitive);
  }
  // A noun with its owner's suffix is its own genitive: "veljeni", "lapsemme".
  if ((verb == "ei" || verb == "eiv\xE4t").is_true() && !Contains(who, " ").is_true()) {
    for (const char* suffix : {"ni", "si", "mme", "nne", "nsa", "ns\xE4"}) {
      if (EndsWith(who, suffix).is_true() && (Len(who) > Len(Text(suffix)) + 2).is_true()) keep = true;
    }
  }
  return Text();
}

Text NotNeeded(bool past) { return past ? Text("tarvinnut") : Text("tarvitse"); }

}  // namespace parlento::enfi
