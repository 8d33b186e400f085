#pragma once
// The vowel harmony of a Finnish compound whose last part has only "e"
// and "i".

#include "core/text.h"

namespace parlento::enfi {

// The word ends in a noun of "e" and "i" alone that ends compounds, after
// a first part of at least two letters ("sanomalehti", "moottoritie",
// "takapenkki", "isoveli"): its endings take that part's "\xE4", the first
// part's vowels notwithstanding.
bool NeutralLastPartOfCompound(const Text& word);

}  // namespace parlento::enfi
