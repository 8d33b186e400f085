// Stage 2 of the Finnish word analysis: the entry stage hands it a word it
// did not recognise; the blocks run in order, and a word that none of their
// rules recognises is handed to stage 3 as it entered the analysis.
#include "core/rules.h"
#include "finnish/analysis/stage02/stage02.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage02"

namespace parlento {

using namespace analysis;

void AnalyseFinnishSuffixesStage02() {
  core::Tolerant tolerant;
  // A1: every stage starts again from the word as it entered the analysis.
  STEP("A1");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  if (RunRows(stage02::kBlockA) == kEnd) return;
  if (RunRows(stage02::kBlockB) == kEnd) return;
  if (RunRows(stage02::kBlockC) == kEnd) return;
  if (RunRows(stage02::kBlockD) == kEnd) return;
  // D23: no rule recognised the word: stage 3 takes it as it entered.
  STEP("D23");
  CurrentWord = StageWord;
  g_analysis_calls.stage[3]();
}

}  // namespace parlento
