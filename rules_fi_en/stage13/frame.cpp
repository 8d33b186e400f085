// The thirteenth stage of the Finnish-to-English chain, run for every word
// that the twelfth stage did not finish: the rule blocks run in order; the
// first rule that leaves ends the stage, and a word that no rule left goes
// on to the fourteenth stage.
#include "rules_fi_en/stage13/stage13.h"

namespace parlento {

namespace stage13 {
namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      GenitiveMergesAgreement,      CapitalisedNounsVerbPairs,  PastFormsReflexives,  BeingPhrasesPerfects,
      PossessiveJoinsNegatedModals, CopulaCoordinationNumerals, NounPhrasesArticles,  ArticlesAfterBe,
      DatesPossessionNames,         QuestionsAgreement,         PerfectNegativeForms, WordRewrites,
      CoordinationModals,           DoQuestionsPerfects,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace
}  // namespace stage13

void ApplyFiEnRulesStage13() {
  core::Tolerant tolerant;
  if (stage13::RunBlocks()) return;
  ApplyFiEnRulesStage14();
}

}  // namespace parlento
