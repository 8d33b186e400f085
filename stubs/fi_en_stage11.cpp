// Stand-in for the eleventh stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 12.
PARLENTO_STUB void ApplyFiEnRulesStage11() { ApplyFiEnRulesStage12(); }

}  // namespace parlento
