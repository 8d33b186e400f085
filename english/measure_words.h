#pragma once
// Measures and containers: English joins one to what it holds with "of"
// ("kuppi kahvia" is "a cup of coffee", "kaksi kiloa omenoita" "two kilos
// of apples"), where Finnish puts the thing measured in the partitive. The
// rules that meet a measure before a partitive ask here, by the English
// word they wrote.
#include <string>
#include <string_view>

#include "core/cp1252.h"

namespace parlento {

// Singular and plural of each measure.
inline constexpr std::string_view kMeasureNouns[] = {
    "cup",       "cups",       "glass",     "glasses",     "bottle",     "bottles",     "litre",   "litres",
    "liter",     "liters",     "decilitre", "decilitres",  "kilo",       "kilos",       "kilogram", "kilograms",
    "gram",      "grams",      "gramme",    "grammes",     "piece",      "pieces",      "slice",   "slices",
    "packet",    "packets",    "package",   "packages",    "bag",        "bags",        "box",     "boxes",
    "bowl",      "bowls",      "jar",       "jars",        "can",        "cans",        "tin",     "tins",
    "plate",     "plates",     "mug",       "mugs",        "pot",        "pots",        "carton",  "cartons",
    "loaf",      "loaves",     "bunch",     "bunches",     "bucket",     "buckets",     "basket",  "baskets",
    "sack",      "sacks",      "spoonful",  "spoonfuls",   "portion",    "portions",    "pound",   "pounds",
    "bit",       "bits",       "jug",       "jugs",       "layer",     "layers",       "serving",   "servings",    "cupful",     "cupfuls",
    "plateful",  "platefuls",  "glassful",  "glassfuls",   "tablespoon", "tablespoons", "teaspoon", "teaspoons",
};

// The last word of `phrase` (any capitals; "a cup", "two kilos") is a measure.
inline bool EndsInMeasureNoun(const std::string& phrase) {
  std::string last = phrase.substr(phrase.rfind(' ') == std::string::npos ? 0 : phrase.rfind(' ') + 1);
  for (char& c : last) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (std::string_view measure : kMeasureNouns) {
    if (last == measure) return true;
  }
  return false;
}

// `word` alone (small letters) is a measure in the singular ("cup",
// "packet"; every first of a pair above).
inline bool IsSingularMeasureWord(const std::string& word) {
  for (std::size_t i = 0; i < std::size(kMeasureNouns); i += 2) {
    if (word == kMeasureNouns[i]) return true;
  }
  return false;
}

}  // namespace parlento
