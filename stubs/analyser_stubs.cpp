// Stand-in for the participle stem look-up of the last Finnish analysis
// stages: nothing is found, and CurrentWord stays as it was.
#include "engine/procedures.h"

namespace parlento {

PARLENTO_STUB void LookUpParticipleStemAndPerfect(Num&, Text&) { WordHandled = 0; }

}  // namespace parlento
