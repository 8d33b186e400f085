// Stand-in for the word-specific fixes of stage 7 of the Finnish-to-English
// chain.
// Delete this file when the procedure itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Fixes nothing and leaves the done flag as it was: stage 7 goes on with
// its next rule.
PARLENTO_STUB void ApplyWordSpecificRulesFiEn(Num&) {}

}  // namespace parlento
