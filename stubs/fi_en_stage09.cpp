// Stand-in for the ninth stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 10.
PARLENTO_STUB void ApplyFiEnRulesStage09() { ApplyFiEnRulesStage10(); }

}  // namespace parlento
