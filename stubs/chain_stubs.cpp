// Stand-ins for the later rule stages and the procedures they call.
#include "core/text_sentence.h"
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {

// The chain's fifth stage takes the word as the fourth left it, resets
// nothing and passes it on to the chain end, which appends its code.
PARLENTO_STUB void ApplyFiEnRulesStage05() { ApplyFiEnChainEnd(); }

}  // namespace parlento
