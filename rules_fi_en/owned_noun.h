#pragma once
// "taloni", "\xE4itins\xE4", "yst\xE4v\xE4ni": a noun with an owner's suffix reads the
// same in the nominative and the genitive, so before a postposition it is
// the postposition's genitive ("taloni edess\xE4" -- "in front of my house",
// "\xE4itins\xE4 luo" -- "to her mother"). The word before the current one is
// such a noun where it is a noun and its owner's word still waits to go
// before it.
#include "rules_fi_en/chain_helpers.h"

namespace parlento::fi_en {

inline bool AfterOwnedNoun() {
  return (CodesEndWith("01") && InList(PreviousPendingWord, " my your his her its our their ")).is_true();
}

}  // namespace parlento::fi_en
