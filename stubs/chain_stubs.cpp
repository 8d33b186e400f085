// Stand-ins for the later rule stages and the procedures they call.
#include "engine/procedures.h"

namespace parlento {

// The chain's second stage passes the word on to the chain end.
PARLENTO_STUB void ApplyFiEnRulesStage02() { ApplyFiEnChainEnd(); }
PARLENTO_STUB void BuildParticipleClause(Num&) {}
// The analysis gives up after its first stage: the word stays unhandled.
PARLENTO_STUB void AnalyseFinnishSuffixesStage02() {}
PARLENTO_STUB void TranslateEnglishWord(Num&) {}
PARLENTO_STUB void StripAffixesOfUnknownWord() {}

}  // namespace parlento
