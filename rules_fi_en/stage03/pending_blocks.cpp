// Blocks of the third stage not written yet: each lets the word go on.
#include "rules_fi_en/stage03/stage03.h"

namespace parlento::stage03 {

bool NegatedPerfectsNumeralsClock() { return kGoOn; }
bool GenitivesPostpositionsModalsHave() { return kGoOn; }
bool InfinitivesNamesMerges() { return kGoOn; }
bool NumberPhrasesCoordination() { return kGoOn; }

}  // namespace parlento::stage03
