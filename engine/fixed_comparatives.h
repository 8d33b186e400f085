#pragma once
// Finnish comparatives ("isompi", "kylmempää", "halvemman", "nopeammin")
// that the dictionary does not hold: the adjective they come from and the
// English comparative of its gloss ("bigger", "colder", "cheaper",
// "faster"); and whether a "kuin" compares ("isompi kuin" is "bigger than").
// The engine reads this table (sentence preparation, per-word step, post-edits);
// rules_fi_en/fixed/comparatives.cpp holds it.
#include <string>
#include <vector>

#include "core/text.h"

namespace parlento::fixed {

// One reading of a comparative form: the Finnish adjective it may come
// from, and what the ending says.
struct ComparativeReading {
  std::string adjective;  // a candidate base form, in small letters
  bool plural = false;    // "isommat", "isompia"
  bool genitive = false;  // "isomman"
  bool adverb = false;    // "nopeammin"
  std::string preposition;  // of a local case: "in" for "isommassa", "to" for "isompaan"
};

// The candidate base forms of `lower` (a word in small letters) as a
// comparative, most likely first; empty when its ending is no comparative's.
std::vector<ComparativeReading> ComparativeReadings(const std::string& lower);

// `lower` ends with a comparative's ending ("-mpi", "-mman", "-mmin" ...).
bool HasComparativeEnding(const std::string& lower);

// The candidate base forms of `lower` as a superlative in its plain form
// ("nuorin" -- "nuori", "kaunein" -- "kaunis") or in the genitive, the
// partitive or the plural ("kalleimman" -- "kallis"), most likely first.
std::vector<std::string> SuperlativeReadings(const std::string& lower);

// The English superlative of an adjective's gloss: "young" -- "youngest",
// "beautiful" -- "most beautiful", "good" -- "best".
std::string EnglishSuperlative(const std::string& gloss);

// The English comparative of an adjective's gloss: "big" -- "bigger",
// "cold" -- "colder", "easy" -- "easier", "expensive" -- "more expensive",
// "good" -- "better".
std::string EnglishComparative(const std::string& gloss);

// The English adverb of an adjective's gloss: "careful" -- "carefully",
// "easy" -- "easily", "gentle" -- "gently", "basic" -- "basically"; an
// adverb of the adjective's own form stays: "fast", "hard", "late".
std::string EnglishAdverb(const std::string& gloss);

// `lower` is a comparative form by its ending, or a word of comparison
// ("enemmän", "vähemmän", "mieluummin"): a "kuin" after it is "than".
bool ComparesWithKuin(const std::string& lower);

// `lower` is a conditional verb form by its ending ("olisin", "tulisi"):
// a "kuin" before it is "as if".
bool IsConditionalForm(const std::string& lower);

}  // namespace parlento::fixed
