// Stand-ins for the later rule stages and the procedures they call.
#include "engine/procedures.h"

namespace parlento {

// The chain's second stage passes the word on to the chain end.
PARLENTO_STUB void ApplyFiEnRulesStage02() { ApplyFiEnChainEnd(); }
// The English-to-Finnish chain entry hands every word on to the final stage.
PARLENTO_STUB void ApplyEnFiRulesStage01() { ApplyEnFiRulesStage02(); }
PARLENTO_STUB void BuildParticipleClause(Num&) {}

}  // namespace parlento
