// Stand-in for the attachment of a pending preposition to a word whose
// target already stands complete ("taloksi": "to be a house").
// Delete this file when the procedure itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Changes nothing and leaves the done flag as it was: the caller goes on
// with its next rule.
PARLENTO_STUB void AttachPendingPreposition(Num&) {}

}  // namespace parlento
