// Stage 7 of the Finnish word analysis: the blocks run in order on the word
// as it entered the analysis; a word that none of their rules recognises is
// handed to stage 8.
#include "core/rules.h"
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento {

using namespace analysis;

void AnalyseFinnishSuffixesStage07() {
  core::Tolerant tolerant;
  // A0: every stage starts again from the word as it entered the analysis.
  STEP("A0");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  stage07::CliticWord = "";
  stage07::IllativeContext = false;
  stage07::PluralSubjectLevel = 0;
  for (const RuleTable* block : {&stage07::kBlockA, &stage07::kBlockB, &stage07::kBlockC, &stage07::kBlockD,
                                 &stage07::kBlockE, &stage07::kBlockF, &stage07::kBlockG, &stage07::kBlockH,
                                 &stage07::kBlockI, &stage07::kBlockJ, &stage07::kBlockK}) {
    if (RunRows(*block) == kEnd) return;
  }
  if (stage07::RunBlockL() == kEnd) return;
  if (RunRows(stage07::kBlockM) == kEnd) return;
  if (stage07::RunBlockN() == kEnd) return;
  if (stage07::RunBlockO() == kEnd) return;
  // O22: no rule recognised the word: stage 8 takes it.
  STEP("O22");
  g_analysis_calls.stage[8]();
}

}  // namespace parlento
