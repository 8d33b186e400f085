// Stand-ins for the Finnish word analysis stages and analysers not built
// yet. A stage that is not built hands the word on to the next stage, as
// the real stage does when none of its rules recognises the word; the last
// stage gives the word up (it stays unhandled, as the driver expects).
#include "finnish/analysis_entry.h"

namespace parlento {

// Stage 3 keeps its copy of the word for stage 4 and hands it on.
PARLENTO_STUB void AnalyseFinnishSuffixesStage03() {
  CurrentWord = AnalysisWord;
  AnalysisWordBackup = CurrentWord;
  g_analysis_calls.stage[4]();
}
PARLENTO_STUB void AnalyseFinnishSuffixesStage05() { g_analysis_calls.stage[6](); }
PARLENTO_STUB void AnalyseFinnishSuffixesStage06() { g_analysis_calls.stage[7](); }
PARLENTO_STUB void AnalyseFinnishSuffixesStage07() { g_analysis_calls.stage[8](); }
// The last stage: the word stays unrecognised (WordHandled 0).
PARLENTO_STUB void AnalyseFinnishSuffixesStage08() {}
// Stages 2 and 4 and the question verbs until they are linked in.
PARLENTO_STUB void AnalyseFinnishSuffixesStage02() { g_analysis_calls.stage[3](); }
PARLENTO_STUB void AnalyseFinnishSuffixesStage04() { g_analysis_calls.stage[5](); }
PARLENTO_STUB void TranslateFinnishQuestionVerb() { WordHandled = 0; }

// The case analyser finds nothing: W and TI stay, WordHandled 0.
PARLENTO_STUB void AnalyseFinnishCaseForm(Num&, Text&) { WordHandled = 0; }
// The comparison analyser finds nothing and changes nothing.
PARLENTO_STUB void AnalyseFinnishComparison() {}

}  // namespace parlento
