// Stage 4 of the Finnish word analysis: stage 3 hands it a word it did not
// recognise; the blocks run in order from the word as it entered the
// analysis, and a word that none of their rules recognises goes to stage 5.
#include "core/rules.h"
#include "finnish/analysis/stage04/stage04.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento {

using namespace analysis;

namespace analysis::stage04 {
Tri CaseEndingOfW() { return InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ") > 0; }
}  // namespace analysis::stage04

void AnalyseFinnishSuffixesStage04() {
  core::Tolerant tolerant;
  // The stage starts again from the word as it entered the analysis.
  STEP("entry");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  for (const RuleTable* block : {&stage04::kBlockA, &stage04::kBlockB, &stage04::kBlockC, &stage04::kBlockD,
                                 &stage04::kBlockE, &stage04::kBlockF, &stage04::kBlockG, &stage04::kBlockH,
                                 &stage04::kBlockI, &stage04::kBlockJ, &stage04::kBlockK, &stage04::kBlockL}) {
    if (RunRows(*block) == kEnd) return;
  }
  // L29: no rule recognised the word: stage 5 takes it.
  STEP("L29");
  g_analysis_calls.stage[5]();
}

}  // namespace parlento
