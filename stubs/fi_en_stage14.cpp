// Stand-in for the fourteenth stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to the chain end, which appends its code.
PARLENTO_STUB void ApplyFiEnRulesStage14() { ApplyFiEnChainEnd(); }

}  // namespace parlento
