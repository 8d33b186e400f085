// The eleventh stage of the Finnish-to-English chain, run for every word
// that the tenth stage hands on: the rule blocks run in order; the first
// rule that finishes the word ends the stage (and the chain for the word),
// and a word that no rule finished goes on to the twelfth stage.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

namespace parlento {

using namespace stage11;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      OpeningRules,
      FinalVerbsPassivesNumbers,
      PronounsFixedWordsTenses,
      PluralsGenitivesTranslative,
      NumbersPluralsFirstMerges,
      PendingWordsGenitiveRewrites,
      ParticiplesJoinsAgreement,
      NamesParticiplesQuestions,
      CoordinationNumberMerges,
      PrepositionalPerfects,
      ToHaveProgressives,
      PerfectsDeferredWords,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage11() {
  core::Tolerant tolerant;
  if (RunBlocks()) return;
  ApplyFiEnRulesStage12();
}

}  // namespace parlento
