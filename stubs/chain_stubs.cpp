// Stand-ins for the later rule stages and the procedures they call.
#include "core/text_sentence.h"
#include "engine/procedures.h"

namespace parlento {

// The chain's third stage passes the word on to the chain end.
PARLENTO_STUB void ApplyFiEnRulesStage03() { ApplyFiEnChainEnd(); }

}  // namespace parlento
