// Stand-in for the rewrite of a possessive before "is" or "are" as the
// subject with the agreeing verb ("my ... is cold" gives "i ... am cold").
// Delete this file when the procedure itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Changes nothing; the callers go on with their next rule in any case.
PARLENTO_STUB void ConvertPossessiveToSubjectWithBe() {}

}  // namespace parlento
