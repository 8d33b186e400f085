// Stand-ins for the later rule stages and the procedures they call.
#include "core/text_sentence.h"
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {

// The chain's fourth stage lets the window breathe and passes the word on
// to the chain end, which appends its code.
PARLENTO_STUB void ApplyFiEnRulesStage04() {
  Window().Yield();
  ApplyFiEnChainEnd();
}

}  // namespace parlento
