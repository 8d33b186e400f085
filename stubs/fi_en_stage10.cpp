// Stand-in for the tenth stage of the Finnish-to-English rule chain.
// Delete this file when the stage itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Takes the word as the stage before left it, changes nothing and hands it
// on to stage 11.
PARLENTO_STUB void ApplyFiEnRulesStage10() { ApplyFiEnRulesStage11(); }

}  // namespace parlento
