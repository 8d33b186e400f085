// Stage 6 of the Finnish word analysis: stage 5 hands it a word it did not
// recognise; the blocks run in order from the word as it entered the
// analysis, and a word that none of their rules recognises goes to stage 7
// as it entered.
#include "core/rules.h"
#include "finnish/analysis/stage06/stage06.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento {

using namespace analysis;

void AnalyseFinnishSuffixesStage06() {
  core::Tolerant tolerant;
  // The stage starts again from the word as it entered the analysis.
  STEP("entry");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  for (const RuleTable* block : {&stage06::kBlockA, &stage06::kBlockB, &stage06::kBlockC, &stage06::kBlockD,
                                 &stage06::kBlockE, &stage06::kBlockF, &stage06::kBlockG, &stage06::kBlockH,
                                 &stage06::kBlockI, &stage06::kBlockJ}) {
    if (RunRows(*block) == kEnd) return;
  }
  // J35: no rule recognised the word: stage 7 takes it as it entered.
  STEP("J35");
  CurrentWord = StageWord;
  g_analysis_calls.stage[7]();
}

}  // namespace parlento
