// Stand-in for the seventh stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 8.
PARLENTO_STUB void ApplyFiEnRulesStage07() { ApplyFiEnRulesStage08(); }

}  // namespace parlento
