// Stand-in for the thirteenth stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 14.
PARLENTO_STUB void ApplyFiEnRulesStage13() { ApplyFiEnRulesStage14(); }

}  // namespace parlento
