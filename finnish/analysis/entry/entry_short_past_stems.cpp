// Ending rules of the analysis entry, block P, run before all others: the
// past of a verb whose past stem is short and unlike its base form, with a
// person ending: "söin" -- "I ate", "joimme" -- "we drank", "luimme" -- "we
// read". Without it the endings read these words as other words' forms:
// "luimme" as "our bones", "söin" as a form of "sata".
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {
namespace {

// The past stem before a person ending, and the verb's base form
// (Windows-1252).
struct ShortPast {
  const char* stem;
  const char* verb;
};
constexpr ShortPast kShortPasts[] = {
    {"s\xF6i", "sy\xF6\x64\xE4"}, {"joi", "juoda"},        {"l\xF6i", "ly\xF6\x64\xE4"},
    {"toi", "tuoda"},             {"vei", "vied\xE4"},     {"sai", "saada"},
    {"j\xE4i", "j\xE4\xE4\x64\xE4"}, {"k\xE4vi", "k\xE4yd\xE4"}, {"n\xE4i", "n\xE4hd\xE4"},
    {"tei", "tehd\xE4"},          {"lui", "lukea"},
};

// The person endings and the subject each leaves pending.
struct PersonEnding {
  const char* ending;
  const char* subject;
};
constexpr PersonEnding kPersons[] = {{"n", "i"}, {"t", "you"}, {"mme", "we"}, {"tte", "you"}};

}  // namespace

bool RunBlockP() {
  // P1: a short past stem and a person ending: the verb, the past, the
  // person's subject pending. "näin" is the adverb "like this" far more
  // often than "I saw": it is left to its own entry.
  const std::string& word = CurrentWord.bad() ? std::string() : CurrentWord.str();
  if (word.size() < 4 || word.size() > 8 || word == "n\xE4in") return false;
  for (const ShortPast& past : kShortPasts) {
    if (word.compare(0, std::string_view(past.stem).size(), past.stem) != 0) continue;
    for (const PersonEnding& person : kPersons) {
      if (word != std::string(past.stem) + person.ending) continue;
      if (!RULE("P1", Tri(true))) return false;
      if (!Try(static_cast<int>(word.size()), past.verb)) return false;
      if (!KeepVerb()) return false;
      PendingWord = person.subject;
      Tense = 1;
      return true;
    }
  }
  return false;
}

}  // namespace parlento::entry
