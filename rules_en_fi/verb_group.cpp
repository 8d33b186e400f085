// Where a verb looked up as a group begins among the source words.
#include "rules_en_fi/verb_group.h"

#include "core/state.h"
#include "core/text_head.h"

namespace parlento::enfi {

Num VerbGroupStart() {
  const Num blanks = Len(LookedUpForm) - Len(Replace(LookedUpForm, " ", ""));
  if (!(blanks > 0).is_true() || !(SourceIndex > 2 * blanks).is_true()) return SourceIndex;
  const Num start = SourceIndex - 2 * blanks;
  return LCaseIs(S(start), FirstWordOf(LookedUpForm)).is_true() ? start : SourceIndex;
}

}  // namespace parlento::enfi
