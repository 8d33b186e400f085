// The vowel harmony of a Finnish compound whose last part has only "e"
// and "i".
#include "rules_en_fi/compound_harmony.h"

#include <string>
#include <string_view>

namespace parlento::enfi {

bool NeutralLastPartOfCompound(const Text& word) {
  if (word.bad()) return false;
  static constexpr std::string_view kParts[] = {
      "lehti", "tie",  "kirje", "liike", "piiri", "mies",  "kieli", "henki", "kivi",  "vesi",  "veli",
      "sieni", "niemi", "rinne", "penkki", "nimi", "retki", "leiri", "vene",  "merkki", "hetki", "tili",
      "virhe", "perhe", "tiski", "neste"};
  const std::string& w = word.str();
  for (std::string_view part : kParts) {
    if (w.size() >= part.size() + 2 && w.ends_with(part)) return true;
  }
  return false;
}

}  // namespace parlento::enfi
