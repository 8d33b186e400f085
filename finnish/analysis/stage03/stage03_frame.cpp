// Stage 3 of the Finnish word analysis: stage 2 (or the participle clause
// builder, for the word after a participle) hands it a word it did not
// recognise; the blocks run in order, and a word that none of their rules
// recognises is handed to stage 4.
#include "core/rules.h"
#include "core/window.h"
#include "finnish/analysis/stage03/stage03.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento {

using namespace analysis;

namespace analysis::stage03 {

// A word in -t: "kirjat" -- "book", plural; "tulet" -- "you" + "come".
Outcome PluralOrSecondPerson() {
  LookUp(1);
  if (!Found()) return kGoOn;
  if (WordClass < 3 || WordClass == 5) {
    PluralFlag = 1;
    return kEnd;
  }
  if (WordClass == 3) {
    PendingWord = "you";
    return kEnd;
  }
  TakeBack();
  return kGoOn;
}

}  // namespace analysis::stage03

void AnalyseFinnishSuffixesStage03() {
  core::Tolerant tolerant;
  Window().Yield();
  // A0: every stage starts again from the word as it entered the analysis.
  STEP("A0");
  StageWord = AnalysisWord;
  CurrentWord = StageWord;
  // A0a: "ovat" ("are") is left to the per-word step: after a plural noun
  // its -vat rules would read it through the imperative "ota" ("take").
  if (RULE("A0a", CurrentWord == "ovat")) {
    AnalysisWordBackup = CurrentWord;
    g_analysis_calls.stage[4]();
    return;
  }
  for (const RuleTable* block : {&stage03::kBlockA, &stage03::kBlockB, &stage03::kBlockC, &stage03::kBlockD,
                                 &stage03::kBlockE, &stage03::kBlockF, &stage03::kBlockG, &stage03::kBlockH,
                                 &stage03::kBlockI, &stage03::kBlockJ, &stage03::kBlockK, &stage03::kBlockL,
                                 &stage03::kBlockM, &stage03::kBlockN}) {
    if (RunRows(*block) == kEnd) return;
  }
  // N18: no rule recognised the word: stage 4 takes it (it starts again
  // from the word as it entered the analysis).
  STEP("N18");
  g_analysis_calls.stage[4]();
}

}  // namespace parlento
