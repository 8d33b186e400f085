// Stand-in for the twelfth stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 13.
PARLENTO_STUB void ApplyFiEnRulesStage12() { ApplyFiEnRulesStage13(); }

}  // namespace parlento
