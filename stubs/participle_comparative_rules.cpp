// Stand-in for the sub-stage of stage 10: present participles, comparatives
// with "than", object pronouns, possession questions, name sequences and
// aspect adverbs.
// Delete this file when the sub-stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Finishes no word: changes nothing and leaves the done flag as it was, so
// stage 10 goes on with its next rule.
PARLENTO_STUB void ApplyFiEnParticipleAndComparativeRules(Num&) {}

}  // namespace parlento
