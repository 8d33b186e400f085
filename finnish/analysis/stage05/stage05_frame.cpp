// Stage 5 of the Finnish word analysis: stage 4 hands it a word it did not
// recognise; the blocks run in order from the word as it entered the
// analysis, and a word that none of their rules recognises goes to stage 6.
#include "core/rules.h"
#include "finnish/analysis/stage05/stage05.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento {

using namespace analysis;

void AnalyseFinnishSuffixesStage05() {
  core::Tolerant tolerant;
  // The stage starts again from the word as it entered the analysis.
  STEP("entry");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  for (const RuleTable* block : {&stage05::kBlockA, &stage05::kBlockB, &stage05::kBlockC, &stage05::kBlockD,
                                 &stage05::kBlockE, &stage05::kBlockF, &stage05::kBlockG, &stage05::kBlockH,
                                 &stage05::kBlockI}) {
    if (RunRows(*block) == kEnd) return;
  }
  // I36: no rule recognised the word: stage 6 takes it.
  STEP("I36");
  g_analysis_calls.stage[6]();
}

}  // namespace parlento
