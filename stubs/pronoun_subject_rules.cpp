// Stand-in for the side block of stage 7: object-case pronouns with
// impersonal verbs as English subjects ("minua" before an impersonal verb
// gives "i am"), possessives, agreement and word-specific rewrites.
// Delete this file when the side block itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Changes nothing; stage 7 goes on with its next rule in any case.
PARLENTO_STUB void ApplyFiEnPronounSubjectRules() {}

}  // namespace parlento
