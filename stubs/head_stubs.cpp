// Stand-ins for the procedures the English finishing steps and the first
// Finnish-to-English stage call in subsystems that are not built yet.
#include "engine/procedures.h"

namespace parlento {

// The look-up finds nothing: WordHandled 0, TargetIndex and the slots as
// they were.
PARLENTO_STUB void LookUpWord(Num&, Text&) { WordHandled = 0; }

}  // namespace parlento
