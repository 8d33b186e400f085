// The third stage of the Finnish-to-English chain, run for every word that
// the second stage did not finish: the rule blocks run in order; the first
// rule that finishes the word ends the stage, and a word that no rule
// finished goes on to the fourth stage.
#include "rules_fi_en/stage03/stage03.h"

#include "engine/procedures.h"

namespace parlento {

using namespace stage03;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      NegatedPerfectsNumeralsClock, GenitivesPostpositionsModalsHave, InfinitivesNamesMerges,
      NumberPhrasesCoordination,    ModalsAgreementArticles,          NegatedVerbsPossessiveJoins,
      ProgressivePerfectGenitives,  GenitiveMergesParticiples,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage03() {
  core::Tolerant tolerant;
  NegationPosition = 0;
  if (RunBlocks()) return;
  ApplyFiEnRulesStage04();
}

}  // namespace parlento
