// Stand-ins for the lexicon procedures that the Finnish word analysis calls.
#include "engine/procedures.h"

namespace parlento {

// Finds nothing: the analysis then hands the word on.
PARLENTO_STUB void LookUpWord(Num&, Text&) { WordHandled = 0; }
PARLENTO_STUB void RebuildVerbBaseForm(Num&, Num&, Text&) { WordHandled = 0; }

}  // namespace parlento
