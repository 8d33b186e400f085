#pragma once
// "koulun jälkeen" is "after school", "ennen aamiaista" "before
// breakfast": after "after" and "before" a place or a meal named for what
// one does there takes no "the" ("talon edessä" keeps it: "in front of the
// house"), nor does a season or a time of day ("before winter", "after
// sunset"), and neither does a name ("after Christmas", "after Monday").
#include "core/text.h"
#include "rules_fi_en/chain_helpers.h"

namespace parlento::fi_en {

inline bool BareAfterBefore(const Text& preposition, const Text& noun) {
  if (!InList(preposition, " after before ").is_true()) return false;
  return InList(LCase(noun), " school work lunch dinner breakfast supper class church practice training college "
                             "university christmas easter midsummer winter summer spring autumn midnight noon sunset sunrise dark ").is_true() ||
         BeginsWithCapital(noun).is_true();
}

}  // namespace parlento::fi_en
