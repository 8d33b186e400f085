#pragma once
// Where a verb looked up as a group begins among the source words.

#include "core/text.h"

namespace parlento::enfi {

// The source index of the current verb's first word: the group's where the
// verb was looked up whole ("come home" ends at "home"), else the word's own.
Num VerbGroupStart();

}  // namespace parlento::enfi
